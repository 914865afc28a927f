#!/usr/bin/env python3
"""The soak's trace checker passes a sound frame and catches each broken limit."""
import copy
import unittest

from trace_check import check_record

SOUND_GAME = {
    "t": 1000, "mode": "game", "level": 3, "score": 7, "lives": 2,
    "diver": [319.5, 150.25, 0.5, -0.25, 640, 990, 1, 5000, 0],
    "boat": [400.0, 99.0, 0.5, 0.0],
    "pearls": [[319.5, 150.25, 0.0, 0.0, 2], [12.0, 478.0, 0.0, 0.0, 3]],
    "fish": [[-57.0, 104.0, 0.7, 0.0, 1, 0, 2, 4], [200.0, 475.0, 12.5, -3.0, 0, 1, 4, 4]],
}
SOUND_MENU = {"t": 30, "mode": "menu", "fish": [[-49.3, 3.0, 0.7, 0.0, 1, 0, 15, 3]]}


def broken(path, value, record=SOUND_GAME):
    rec = copy.deepcopy(record)
    *head, last = path
    target = rec
    for key in head:
        target = target[key]
    target[last] = value
    return rec


# (what is broken, the record)
BROKEN = [
    ("diver x not a number", broken(["diver", 0], float("nan"))),
    ("diver speed infinite", broken(["diver", 2], float("inf"))),
    ("oxygen above 1000", broken(["diver", 4], 1001)),
    ("oxygen below 0", broken(["diver", 4], -1)),
    ("energy below what two bites take", broken(["diver", 5], -21)),
    ("energy above 1000", broken(["diver", 5], 1001)),
    ("carried past the pearl count", broken(["diver", 6], 3)),
    ("weapon charge above full", broken(["diver", 7], 5005)),
    ("weapon on with no charge", broken(["diver", 7], 0) | {"diver": [1, 200, 0, 0, 5, 5, 0, 0, 1]}),
    ("diver far below the screen", broken(["diver", 1], 900.0)),
    ("pearl of size 0", broken(["pearls", 1, 4], 0)),
    ("too many pearls", broken(["pearls"], [[1.0, 200.0, 0.0, 0.0, 1]] * 21)),
    ("too many fish", broken(["fish"], [[100.0, 200.0, 0.7, 0.0, 1, 0, 2, 3]] * 31)),
    ("fish above the surface band", broken(["fish", 0, 1], 103.5)),
    ("fish below the bottom band", broken(["fish", 1, 1], 475.5)),
    ("fish past the left wrap", broken(["fish", 0, 0], -58.5)),
    ("fish radius 5", broken(["fish", 0, 7], 5)),
    ("lives 0 in a frame", broken(["lives"], 0)),
    ("boat malformed", broken(["boat"], [1.0, 2.0])),
    ("menu fish above the screen band", broken(["fish", 0, 1], 2.5, SOUND_MENU)),
    ("unknown mode", broken(["mode"], "box", SOUND_MENU)),
]


class TraceCheckTest(unittest.TestCase):
    def test_sound_frames_pass(self):
        self.assertEqual(check_record(SOUND_GAME), [])
        self.assertEqual(check_record(SOUND_MENU), [])

    def test_each_broken_limit_is_reported(self):
        for what, rec in BROKEN:
            with self.subTest(what):
                self.assertNotEqual(check_record(rec), [])


if __name__ == "__main__":
    unittest.main()

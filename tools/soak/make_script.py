#!/usr/bin/env python3
"""Writes a random vexa-replay script from a seed: games played with random
keys, pauses, boxes answered, names typed, and a clean way out at the end.

The script cannot see the screen, so every step is safe in any state the
program may be in: each Enter comes after Up has been held long enough to
bring the menu back to NOVA GAMESA, so a game that ended early never makes
an Enter leave the program or open a viewer.
"""
import argparse
import random
import sys

PASS_MS = 30  # a menu pass: the 10 ms floor plus its own 20 ms
PLAY_KEYS = ["Left", "Right", "Up", "Down", "Space", "Alt", "Ctrl"]
NAME_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"
DEFAULT_DIFFICULTY = 2
DEFAULT_DELAY = 5


class Script:
    def __init__(self):
        self.events = []  # (time, order, text)
        self.t = 0

    def add(self, time, text):
        self.events.append((time, len(self.events), text))

    def press(self, key, hold=60, gap=60):
        self.add(self.t, f"down {key}")
        self.add(self.t + hold, f"up {key}")
        self.t += hold + gap

    def menu_pass_press(self, key, passes):
        """Holds key over exactly `passes` menu passes; needs the start-up phase."""
        first = (self.t // PASS_MS + 1) * PASS_MS
        self.add(first - 5, f"down {key}")
        self.add(first + (passes - 1) * PASS_MS + 5, f"up {key}")
        self.t = first + (passes + 1) * PASS_MS

    def back_to_top_and_enter(self):
        # Up held for more passes than the list has items.
        self.press("Up", hold=12 * PASS_MS, gap=40)
        self.press("Enter", hold=60, gap=120)

    def type_name(self, rng):
        for _ in range(rng.randint(1, 3)):
            text = "".join(rng.choice(NAME_CHARS) for _ in range(rng.randint(0, 12)))
            self.add(self.t, f"type {text}")
            self.t += 20 * len(text) + 40
            for _ in range(rng.randint(0, 2)):
                self.press("Backspace", hold=30, gap=30)

    def lines(self):
        return [f"{t} {text}" for t, _, text in sorted(self.events)]


def choose_settings(script, difficulty, delay):
    """From the fresh menu: difficulty on item 1, speed on item 4."""
    script.t = 60
    script.menu_pass_press("Down", 1)
    for _ in range((difficulty - DEFAULT_DIFFICULTY) % 3):
        script.menu_pass_press("Right", 2)
    script.menu_pass_press("Down", 3)
    steps = (delay - DEFAULT_DELAY) // 5
    for _ in range(abs(steps)):
        script.menu_pass_press("Left" if steps > 0 else "Right", 2)


def play_chunk(script, rng, length):
    start = script.t
    for _ in range(rng.randint(3, 12)):
        key = rng.choice(PLAY_KEYS)
        begin = start + rng.randrange(0, length - 100)
        hold = rng.randint(20, min(1500, start + length - begin - 10))
        script.add(begin, f"down {key}")
        script.add(begin + hold, f"up {key}")
    script.t = start + length


def play_game(script, rng, chunks):
    script.back_to_top_and_enter()
    for _ in range(chunks):
        play_chunk(script, rng, rng.randint(500, 6000))
        roll = rng.random()
        if roll < 0.35:
            script.back_to_top_and_enter()  # answers a lost-life or level box
        elif roll < 0.55:
            script.press("Esc", gap=rng.randint(50, 400))  # pause, then go on
            script.press("Esc", gap=100)
    # Quit from the pause box and give a name if the score is ranked.
    script.press("Esc", gap=100)
    script.back_to_top_and_enter()
    script.type_name(rng)
    script.press("Enter", hold=60, gap=200)


def leave(script, rng):
    """Ends the run from whatever is on the screen: game, box, name or menu."""
    for _ in range(3):
        script.press("Esc", gap=100)
        script.press("Down", hold=12 * PASS_MS, gap=40)
        script.press("Enter", gap=200)
        script.type_name(rng)
        script.press("Down", hold=12 * PASS_MS, gap=40)
        script.press("Enter", gap=200)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--difficulty", type=int, choices=[1, 2, 3], default=DEFAULT_DIFFICULTY)
    parser.add_argument("--delay", type=int, choices=range(0, 55, 5), default=DEFAULT_DELAY,
                        help="frameDelayMs to set in the menu")
    parser.add_argument("--games", type=int, default=4)
    parser.add_argument("--chunks", type=int, default=40, help="stretches of play per game")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    script = Script()
    choose_settings(script, args.difficulty, args.delay)
    for _ in range(args.games):
        play_game(script, rng, args.chunks)
    leave(script, rng)
    out = sys.stdout
    out.write(f"# seed {args.seed} difficulty {args.difficulty} delay {args.delay}\n")
    out.write("\n".join(script.lines()) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes a replay script by playing: every 150 ms of game time it reruns the
script so far through vexa-replay, reads where the diver stands in the trace,
and steers it at a goal: the pearls (largest first, then into the boat) or the
fish (with the weapon switched on when it is full). Boxes are answered with
Enter. The scripts of tests/fixtures/pinned were made this way (the deliveries
one after a hand-written opening that takes the first pearl), then cut and
given an ending by hand.

Usage: play_bot.py REPLAY {pearls|fish} END_MS > script.txt"""
import json
import os
import subprocess
import sys
import tempfile

STEP = 150


def run(replay, lines, workdir):
    script = os.path.join(workdir, "script.txt")
    trace = os.path.join(workdir, "trace.jsonl")
    for name in ("vexa.dat", "trace.jsonl"):
        if os.path.exists(os.path.join(workdir, name)):
            os.remove(os.path.join(workdir, name))
    with open(script, "w") as out:
        out.write("\n".join(sorted(lines, key=lambda l: int(l.split()[0]))) + "\n")
    subprocess.run([replay, "--trace", trace, script], cwd=workdir,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(trace) as rows:
        return [json.loads(line) for line in rows]


def goal(frame, mode):
    """Where to swim, and the key to tap there, if any."""
    x, y, carried, charge = frame["diver"][0], frame["diver"][1], frame["diver"][6], frame["diver"][7]
    if mode == "fish":
        fish = min(frame["fish"], key=lambda f: (f[0] - x) ** 2 + (f[1] - y) ** 2)
        return fish[0], fish[1], "Alt" if charge >= 5000 else None
    if carried:
        boat = frame["boat"]
        return boat[0] + 25 + boat[2] * 20, 60, None
    if not frame["pearls"]:
        return x, y, None
    pearl = min(frame["pearls"], key=lambda p: (-p[4], (p[0] - x) ** 2 + (p[1] - y) ** 2))
    near = (pearl[0] - x) ** 2 + (pearl[1] - y) ** 2 < 350
    return pearl[0], pearl[1], "Space" if near else None


def main():
    replay, mode, end = os.path.abspath(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    lines = ["60 down Enter", "90 up Enter"]
    with tempfile.TemporaryDirectory() as workdir:
        for t in range(300, end, STEP):
            past = [r for r in run(replay, lines, workdir) if r["t"] <= t]
            games = [r for r in past if r["mode"] == "game"]
            if not games or games[-1]["t"] < t - 60 or past[-1]["mode"] == "menu":
                lines += [f"{t} down Enter", f"{t + 40} up Enter"]  # a box waits
                continue
            frame = games[-1]
            x, y = frame["diver"][0], frame["diver"][1]
            tx, ty, tap = goal(frame, mode)
            keys = ["Right"] if tx > x + 3 else ["Left"] if tx < x - 3 else []
            keys += ["Down"] if ty > y + 3 else ["Up"] if ty < y - 3 else []
            lines += [f"{t} down {k}" for k in keys]
            if tap:
                lines += [f"{t} down {tap}", f"{t + 40} up {tap}"]
            lines += [f"{t + STEP - 10} up {k}" for k in keys]
    print("\n".join(sorted(lines, key=lambda l: int(l.split()[0]))))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Saves killed at random moments, as a player's crash or kill -9 would.

Runs vexa-replay through a game whose score enters the table, and kills it
with SIGKILL after a random delay within one run's length. After every kill
vexa.dat must be missing (a run that started without one and died before its
first save), the old table or the new one, each whole; temporaries a kill
leaves must be gone after the next run that saves. Half the runs start
without vexa.dat, so the save at start-up is hit as well as the one at the
end. Then the in-process test that kills saving children (unnamed and named
temporaries) is repeated.

Usage: scripts/bench/save_kills.py [kills] [build dir]   (default 300, build/default)
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

KILLS = int(sys.argv[1]) if len(sys.argv) > 1 else 300
BUILD = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else
                        os.path.join(os.path.dirname(__file__), "..", "..", "build", "default"))
REPLAY = os.path.join(BUILD, "vexa-replay")
SCORE_TESTS = os.path.join(BUILD, "tests", "tests_scores")

# Start a game, quit it from the pause box, type a name, leave the program.
SCRIPT = ("60 down Enter\n90 up Enter\n500 down Esc\n550 up Esc\n700 down Enter\n750 up Enter\n"
          "1000 type KILL\n3000 down Enter\n3050 up Enter\n3500 down Down\n3900 up Down\n"
          "4100 down Enter\n4150 up Enter\n")


def run(directory, kill_after=None):
    """One run in directory; True when the kill landed before it ended."""
    process = subprocess.Popen([REPLAY, "script.txt"], cwd=directory,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if kill_after is None:
        return process.wait() != 0
    time.sleep(kill_after)
    process.send_signal(signal.SIGKILL)
    return process.wait() == -signal.SIGKILL


def temporaries(directory):
    return [name for name in os.listdir(directory) if name.startswith("vexa.dat.tmp-")]


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def main():
    work = tempfile.mkdtemp(prefix="vexa-kills-")
    path = os.path.join(work, "vexa.dat")
    try:
        with open(os.path.join(work, "script.txt"), "w") as f:
            f.write(SCRIPT)
        # The tables a whole run leaves: from nothing, and from that table.
        run(work)
        old = read(path)
        run(work)
        after_old = read(path)
        # The shortest of a few whole runs: kills land anywhere within one.
        lengths = []
        for _ in range(5):
            with open(path, "wb") as f:
                f.write(old)
            begun = time.monotonic()
            run(work)
            lengths.append(time.monotonic() - begun)
        length = min(lengths)
        defaults = (b"\x04pruk" + bytes(8)) * 30  # what the save at start-up writes

        random.seed(20240613)
        counts = {"killed": 0, "ended before the kill": 0, "missing": 0, "defaults": 0,
                  "old": 0, "new": 0, "broken": 0, "kills that left a temporary": 0}
        for _ in range(KILLS):
            if random.random() < 0.5:
                if os.path.exists(path):
                    os.remove(path)
                allowed = {None: "missing", defaults: "defaults", old: "new"}
            else:
                with open(path, "wb") as f:
                    f.write(old)
                allowed = {old: "old", after_old: "new"}
            litter = len(temporaries(work))
            killed = run(work, random.uniform(0, length))
            counts["killed" if killed else "ended before the kill"] += 1
            counts[allowed.get(read(path), "broken")] += 1
            if len(temporaries(work)) > litter:
                counts["kills that left a temporary"] += 1
        litter = len(temporaries(work))
        run(work)
        left = temporaries(work)
        print(f"one whole run: {length * 1000:.1f} ms; {KILLS} runs killed at random moments")
        for key, value in counts.items():
            print(f"  {key}: {value}")
        print(f"  temporaries before one more whole run: {litter}, after it: {len(left)}")
        failed = counts["broken"] > 0 or len(left) > 0
    finally:
        shutil.rmtree(work)

    print("in-process saving children killed at random moments, 10 per round:")
    rounds = max(1, KILLS // 10)
    result = subprocess.run([SCORE_TESTS, "--gtest_filter=SaveFaultsTest.SaveKilled*",
                             f"--gtest_repeat={rounds}", "--gtest_brief=1"],
                            capture_output=True, text=True)
    print(f"  {rounds} rounds of both temporaries: " + ("passed" if result.returncode == 0 else
                                                        "FAILED\n" + result.stdout))
    sys.exit(1 if failed or result.returncode != 0 else 0)


main()

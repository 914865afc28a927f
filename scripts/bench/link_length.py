#!/usr/bin/env python3
"""The length of the page's links ("Copy link") for long sessions played by a
script: each session is a player's keys at random (seeded) through several
games, recorded by vexa_record_session as the window records, then deflated
at zlib's default level (as the page's CompressionStream does) and put in
base64url. Prints each session's minutes, games, recording and link sizes,
the link's characters per minute of play, and the 95th percentile of the
ten-minute sessions' links.

Usage: link_length.py [BUILD_DIR] [SESSIONS]"""
import base64
import json
import math
import os
import random
import subprocess
import sys
import tempfile
import zlib

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                        os.path.join(os.path.dirname(__file__), "../../build/default"))
sessions = int(sys.argv[2]) if len(sys.argv) > 2 else 20
recorder = os.path.join(build, "bench/vexa_record_session")
replay = os.path.join(build, "vexa-replay")
GAME_KEYS = ["Left", "Right", "Up", "Down", "Left", "Right", "Down", "Space", "Alt"]


def session_script(minutes, seed):
    """A busy player: a key every 0.1 to 1 s, held 60 ms to 1.2 s, often two
    at once; Enter after a long Up answers the boxes and starts a new game
    from the menu; at the end the pause box's KONIEC, a name and the way
    out, twice (a game may still be under way the first time)."""
    rng = random.Random(seed)
    lines = []
    t = 100

    def press(key, hold):
        nonlocal t
        lines.append(f"{t} down {key}")
        lines.append(f"{t + hold} up {key}")

    press("Up", 400)
    t += 450
    press("Enter", 60)
    t += 110
    end = minutes * 60000
    while t < end:
        if rng.random() < 0.04:
            press("Up", 600)
            t += 650
            press("Enter", 60)
            t += 110
            continue
        press(rng.choice(GAME_KEYS), rng.randint(60, 1200))
        t += rng.randint(100, 1000)
    t += 1300  # every key let go
    for _ in range(2):
        for key, hold in (("Esc", 60), ("Down", 400), ("Enter", 60)):
            press(key, hold)
            t += hold + 50
        lines.append(f"{t} type BENCH")
        t += 200
        for key, hold in (("Down", 400), ("Enter", 60), ("Down", 400), ("Enter", 60)):
            press(key, hold)
            t += hold + 50
    lines.sort(key=lambda line: int(line.split()[0]))
    return "\n".join(lines) + "\n"


def games_and_minutes(recording, work):
    """Games begun (a game frame after a menu pass) and the session's length."""
    trace = os.path.join(work, "trace.jsonl")
    dat = os.path.join(work, "vexa.dat")
    if os.path.exists(dat):
        os.remove(dat)
    subprocess.run([replay, "--trace", trace, recording], cwd=work, check=True,
                   stdout=subprocess.DEVNULL)
    games, mode, last = 0, "menu", 0
    with open(trace) as rows:
        for row in rows:
            playing = row.startswith('{"t":') and '"mode":"game"' in row[:40]
            if playing and mode == "menu":
                games += 1
            mode = "game" if playing else "menu"
            last = row
    os.remove(trace)
    return games, json.loads(last)["t"] / 60000


def link_length(recording):
    with open(recording, "rb") as text:
        raw = text.read()
    data = base64.urlsafe_b64encode(zlib.compress(raw)).decode().rstrip("=")
    return len(raw), len("#watch=") + len(data)


def measure(minutes, seed, work):
    script = os.path.join(work, "session.replay")
    recording = os.path.join(work, "session.vexa")
    with open(script, "w") as out:
        out.write(session_script(minutes, seed))
    dat = os.path.join(work, "vexa.dat")
    if os.path.exists(dat):
        os.remove(dat)
    subprocess.run([recorder, script, recording], cwd=work, check=True,
                   stdout=subprocess.DEVNULL)
    games, played = games_and_minutes(recording, work)
    size, link = link_length(recording)
    return games, played, size, link


def percentile(values, share):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


def main():
    with tempfile.TemporaryDirectory() as work:
        print("minutes games recording_bytes link_chars link_chars_per_minute")
        per_minute = []
        ten = []
        for minutes in (2, 5, 10, 20):
            count = sessions if minutes == 10 else max(3, sessions // 4)
            for seed in range(count):
                games, played, size, link = measure(minutes, 1000 * minutes + seed, work)
                per_minute.append(link / played)
                if minutes == 10:
                    ten.append(link)
                print(f"{played:.1f} {games} {size} {link} {link / played:.0f}")
        print(f"link characters per minute of play: median {percentile(per_minute, 0.5):.0f}, "
              f"largest {max(per_minute):.0f}")
        print(f"ten-minute sessions ({len(ten)}): link median {percentile(ten, 0.5)} characters, "
              f"95th percentile {percentile(ten, 0.95)}, largest {max(ten)}")


main()

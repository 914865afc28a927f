#!/usr/bin/env python3
"""Random-input soak: plays generated scripts through vexa-replay over every
difficulty and several speeds, checks every trace line, and fails on a
non-zero exit, a sanitizer report or a body out of its limits.

Replay a failure with the printed seed: run_soak.py REPLAY --seed S."""
import argparse
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

from trace_check import check_record

HERE = pathlib.Path(__file__).resolve().parent
GENERATOR = HERE.parent.parent / "tools" / "soak" / "make_script.py"
# (difficulty, frameDelayMs) of the runs, taken in turn.
SETTINGS = [(1, 0), (2, 5), (3, 10), (1, 20), (2, 50), (3, 0), (1, 5), (2, 35), (3, 5)]
MAX_PROBLEMS = 20


def run_one(replay, seed, difficulty, delay, tmp):
    workdir = pathlib.Path(tmp) / f"run-{seed}"  # its own vexa.dat
    workdir.mkdir()
    script = workdir / f"soak-{seed}.txt"
    with open(script, "w") as out:
        subprocess.run([sys.executable, str(GENERATOR), "--seed", str(seed), "--difficulty",
                        str(difficulty), "--delay", str(delay)], stdout=out, check=True)
    # The trace goes through a pipe: a long run's trace is large.
    read_end, write_end = os.pipe()
    errors = open(workdir / "stderr.txt", "w+")
    proc = subprocess.Popen([replay, "--trace", f"/dev/fd/{write_end}", str(script)],
                            cwd=workdir, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                            stderr=errors)
    os.close(write_end)
    game_frames, lines, problems, last_t = 0, 0, [], -1
    with os.fdopen(read_end) as trace:
        for line in trace:
            lines += 1
            rec = json.loads(line)
            if rec["t"] < last_t:
                problems.append(f"clock went back to {rec['t']}")
            last_t = rec["t"]
            game_frames += rec["mode"] == "game"
            for p in check_record(rec) if len(problems) < MAX_PROBLEMS else []:
                problems.append(f"line {lines} (t={rec['t']}): {p}")
    status = proc.wait()
    errors.seek(0)
    stderr = errors.read()
    errors.close()
    if status != 0:
        problems.append(f"exit status {status}")
    if stderr.strip():
        problems.append("standard error:\n" + stderr[-4000:])
    return game_frames, lines, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("replay", type=os.path.abspath, help="path of vexa-replay")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--frames", type=int, default=200000, help="game frames to play at least")
    parser.add_argument("--jobs", type=int, default=4, help="runs at the same time")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int(time.time()) % 100000
    print(f"soak seed {seed}", flush=True)

    total, run, failed = 0, 0, False
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="vexa-soak-") as tmp, \
            concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        while total < args.frames:
            batch = []
            for _ in range(args.jobs):
                difficulty, delay = SETTINGS[run % len(SETTINGS)]
                batch.append((seed + run, difficulty, delay,
                              pool.submit(run_one, args.replay, seed + run, difficulty, delay, tmp)))
                run += 1
            for run_seed, difficulty, delay, future in batch:
                frames, lines, problems = future.result()
                total += frames
                print(f"seed {run_seed} difficulty {difficulty} delay {delay}: "
                      f"{frames} game frames, {lines} trace lines", flush=True)
                for p in problems:
                    print(f"  {p}")
                failed = failed or bool(problems)
    print(f"{total} game frames in {run} runs, {time.monotonic() - started:.1f} s, "
          f"{'FAILED' if failed else 'ok'} (seed {seed})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

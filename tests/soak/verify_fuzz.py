#!/usr/bin/env python3
"""The recording checker fed a real recording with one line edited at
random: taken out, doubled, swapped with the next, cut short, a field or a
character replaced, a line of the format's own words put after it. Every
run of vexa-replay --verify --json must end within its time in one of the
check's statuses (0 held, 1 a claim fails, 2 malformed, 5 another
version), its report saying the same verdict, anything but 0 said on
standard error, and nothing left where it ran.

  verify_fuzz.py REPLAY SEED RUNS RECORDING"""
import concurrent.futures
import json
import os
import random
import subprocess
import sys
import tempfile

VERDICTS = {0: "held", 1: "claim fails", 2: "malformed", 5: "other version"}
# Far longer than the check of the longest edit takes: one that runs
# past it hangs.
RUN_SECONDS = 120
# Words and edges a field may become.
PIECES = ["0", "1", "-1", "4000000000", "4294967295", "99999999999", "x", "", "-", "claim",
          "end", "quit", "pass", "program", "format", "table", "none", "vexa", "0.53", "2",
          "score=9", "rank=0", "name=-", "name=41", "frames=1", "difficulty=3", "0x1e", "61",
          "Enter", "#", "\t", "\xff"]
# Lines a run may put in.
LINES = ["{t} end", "{t} quit", "{t} pass", "{t} claim difficulty=2 speed=0 score=0 level=1 "
         "frames=1 rank=0 name=-", "0 program vexa 0.54", "0 format 2", "{t} down Enter",
         "{t} type abc", "{t} table none", "{t} wall {t}"]


# One edit in this many is of the comment, the heading or the table, which
# a line taken at random would seldom be.
HEADING_LINES = 4
HEADING_EDITS = 20


def edit(lines, rng):
    at = rng.randrange(HEADING_LINES if rng.randrange(HEADING_EDITS) == 0 else len(lines))
    line = lines[at]
    kind = rng.randrange(7)
    if kind == 0:
        return lines[:at] + lines[at + 1:], f"line {at + 1} taken out"
    if kind == 1:
        return lines[:at + 1] + [line] + lines[at + 1:], f"line {at + 1} doubled"
    if kind == 2 and at + 1 < len(lines):
        return lines[:at] + [lines[at + 1], line] + lines[at + 2:], f"line {at + 1} swapped"
    if kind == 3:
        cut = rng.randrange(len(line) + 1)
        return lines[:at] + [line[:cut]] + lines[at + 1:], f"line {at + 1} cut at {cut}"
    if kind == 4:
        fields = line.split(" ")
        field = rng.randrange(len(fields))
        fields[field] = rng.choice(PIECES)
        return lines[:at] + [" ".join(fields)] + lines[at + 1:], \
            f"line {at + 1} field {field + 1} now {fields[field]!r}"
    if kind == 5 and line:
        where = rng.randrange(len(line))
        char = chr(rng.randrange(32, 127))
        new = line[:where] + char + line[where + 1:]
        return lines[:at] + [new] + lines[at + 1:], f"line {at + 1} char {where} now {char!r}"
    time = line.split(" ")[0] if line[:1].isdigit() else "0"
    put = rng.choice(LINES).format(t=time)
    return lines[:at + 1] + [put] + lines[at + 1:], f"{put!r} after line {at + 1}"


def check(replay, text, what, tmp, number):
    where = os.path.join(tmp, f"run-{number}")
    os.mkdir(where)
    path = os.path.join(where, "edited.vexa")
    with open(path, "w", encoding="latin1", newline="") as out:
        out.write(text)
    try:
        run = subprocess.run([replay, "--verify", path, "--json"], cwd=where,
                             capture_output=True, timeout=RUN_SECONDS)
    except subprocess.TimeoutExpired:
        return None, f"{what}: still running after {RUN_SECONDS} s"
    status = run.returncode
    if status not in VERDICTS:
        return status, f"{what}: status {status}: {run.stderr.decode(errors='replace')[:300]}"
    try:
        report = json.loads(run.stdout)
    except ValueError:
        return status, f"{what}: status {status} with no report: {run.stdout[:200]!r}"
    if report["verdict"] != VERDICTS[status] or report["status"] != status:
        return status, f"{what}: status {status} but the report says {report['verdict']}"
    if (status != 0) != bool(run.stderr):
        return status, f"{what}: status {status} with standard error {run.stderr[:200]!r}"
    if sorted(os.listdir(where)) != ["edited.vexa"]:
        return status, f"{what}: left {sorted(os.listdir(where))}"
    return status, None


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    replay, seed, runs, recording = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    with open(recording, encoding="latin1", newline="") as source:
        lines = source.read().split("\n")[:-1]
    rng = random.Random(seed)
    edits = []
    for _ in range(runs):
        edited, what = edit(lines, rng)
        edits.append(("".join(line + "\n" for line in edited), what))
    seen = {status: 0 for status in VERDICTS}
    problems = []
    with tempfile.TemporaryDirectory() as tmp, \
            concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = pool.map(lambda job: check(replay, job[1][0], job[1][1], tmp, job[0]),
                           enumerate(edits))
        for number, (status, problem) in enumerate(results):
            if problem:
                problems.append(f"edit {number}: {problem}")
            elif status is not None:
                seen[status] += 1
    # Edits that reach every verdict, or the fuzz tests less than it says.
    for status, count in seen.items():
        if count == 0 and runs >= 100:
            problems.append(f"no edit ended as {VERDICTS[status]}")
    for problem in problems[:20]:
        print(problem, file=sys.stderr)
    tally = ", ".join(f"{count} {VERDICTS[status]}" for status, count in seen.items())
    print(f"{runs} edits, seed {seed}: {tally}; {len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()

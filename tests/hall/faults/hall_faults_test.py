#!/usr/bin/env python3
"""vexa-hall under faults, black-box: the real server killed in the middle of
sends, on a full disk, fed fuzzed bodies, sent two hundred runs at once, and
two of it sharing one PostgreSQL. After each, the database is read directly:
every run answered with success is there whole, none twice, none half.

usage: hall_faults_test.py HALL REPLAY FIXTURES (--sqlite | --db POSTGRES_ADDRESS)"""

import json
import os
import random
import sqlite3
import subprocess
import sys
import tempfile
import threading
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "api"))
from hall_process import Hall  # noqa: E402

GAMES_PER_RUN = 2  # the fixture's two named games
FUZZED_BODIES = 1000
BODY_LIMIT = 64 * 1024
SENDS_AT_ONCE = 200
# A burst waits in the queue for four verifiers: the last of 200 is answered
# after 50 checks in turn, minutes on two cores under the sanitizers.
BURST_DEADLINE_S = 480


class Database:
    """The hall's tables, read without the server."""

    def __init__(self, address):
        self.address = address

    def rows(self, sql):
        if self.address.startswith("postgresql://"):
            out = subprocess.run(["psql", "-At", "-F", "|", "-c", sql, self.address],
                                 check=True, capture_output=True, text=True).stdout
            return [tuple(line.split("|")) for line in out.splitlines()]
        with sqlite3.connect(self.address) as connection:
            return [tuple(str(v) for v in row) for row in connection.execute(sql)]

    def check_whole(self, answered):
        """Every recording answered with success (ANSWERED: its hash and how
        many games entered, the fixture's two unless said) is kept with all
        its games, any other kept has the fixture's two, no game is kept
        twice; answers the hashes kept."""
        if not isinstance(answered, dict):
            answered = {recording: GAMES_PER_RUN for recording in answered}
        kept = {row[0] for row in self.rows("SELECT hash FROM recordings")}
        missing = set(answered) - kept
        assert not missing, "answered but not kept: %s" % sorted(missing)
        counts = {h: int(n) for h, n in
                  self.rows("SELECT recording, COUNT(*) FROM entries GROUP BY recording")}
        half = {h: counts.get(h, 0) for h in kept
                if counts.get(h, 0) != answered.get(h, GAMES_PER_RUN)}
        assert not half, "recordings without all their games: %s" % half
        twice = self.rows("SELECT recording, game FROM entries GROUP BY recording, game"
                          " HAVING COUNT(*) > 1")
        assert not twice, "games kept twice: %s" % twice
        return kept


def fill_disk(path):
    """Writes PATH until the disk has no room left."""
    descriptor = os.open(path, os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        while True:
            os.write(descriptor, b"\0" * 4096)
    except OSError:
        pass
    finally:
        os.close(descriptor)


class Cases:
    def __init__(self, hall_binary, replay, fixtures, db, work):
        self.hall_binary = hall_binary
        self.replay = replay
        self.db = db
        self.work = work
        self.halls = []
        self.site = os.path.join(work, "site")
        os.makedirs(self.site)
        recordings = os.path.join(fixtures, "recordings")
        with open(os.path.join(recordings, "claimed.vexa"), "rb") as claimed:
            self.claimed = claimed.read()
        self.real_recordings = [self.claimed]
        for name in ("page.vexa", "window.vexa"):
            with open(os.path.join(recordings, name), "rb") as more:
                self.real_recordings.append(more.read())
        self.sent = 0

    def fresh_db(self, name):
        """A database of the case's own: a file beside the others, or one
        more database on the PostgreSQL server."""
        if not self.db.startswith("postgresql://"):
            return os.path.join(self.work, name + ".sqlite")
        subprocess.run(["psql", "-q", "-c", "CREATE DATABASE " + name, self.db], check=True)
        return self.db + "&dbname=" + name

    def start(self, db, *options):
        hall = Hall(self.hall_binary, db, self.site, "--replay", self.replay,
                    "--sends-per-minute", "1000000", "--body-limit", str(BODY_LIMIT), *options)
        self.halls.append(hall)
        return hall

    def stop(self, hall):
        hall.stop()
        self.halls.remove(hall)

    def fresh_run(self):
        """The fixture's recording made a new one by a comment of its own."""
        self.sent += 1
        return b"# send %d\n" % self.sent + self.claimed

    @staticmethod
    def send(hall, body, deadline_s=120):
        """The answer's status and JSON; None when no answer came."""
        try:
            status, _, answer = hall.request("POST", "/api/runs", body=body,
                                             deadline_s=deadline_s)
        except OSError as fault:
            print("no answer:", repr(fault), flush=True)
            return None, None
        return status, json.loads(answer)

    def send_all_at_once(self, sends):
        """Sends each (hall, body) from a thread of its own, all let go
        together; their answers in the same order."""
        answers = [None] * len(sends)
        go = threading.Barrier(len(sends))

        def one(i):
            go.wait()
            answers[i] = self.send(*sends[i], deadline_s=BURST_DEADLINE_S)

        threads = [threading.Thread(target=one, args=(i,)) for i in range(len(sends))]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        return answers

    def test_killed_in_the_middle_of_sends(self):
        db = self.fresh_db("killed")
        hall = self.start(db, "--verifiers", "4", "--queue", "64")
        answered = []
        wrong = []
        lock = threading.Lock()
        enough = threading.Event()

        def sender():
            while True:
                with lock:
                    body = self.fresh_run()
                status, answer = self.send(hall, body)
                if status is None:
                    return  # the server is gone
                with lock:
                    if status != 201:
                        wrong.append((status, answer))
                        enough.set()
                        return
                    answered.append(answer["recording"])
                    if len(answered) >= 12:
                        enough.set()

        senders = [threading.Thread(target=sender) for _ in range(8)]
        for thread in senders:
            thread.start()
        assert enough.wait(60), "no twelve sends answered in 60 s"
        hall.process.kill()
        hall.process.wait(timeout=30)
        self.halls.remove(hall)
        for thread in senders:
            thread.join(60)
        assert not wrong, wrong
        database = Database(db)
        kept = database.check_whole(answered)
        # Started again on the same database, it serves every one of them.
        hall = self.start(db)
        for recording in answered:
            status, _, body = hall.request("GET", "/api/recordings/" + recording)
            assert status == 200 and body.startswith(b"# send "), (recording, status)
        status, again = self.send(hall, b"# send 1\n" + self.claimed)
        assert status == 200 and again["already"], (status, again)
        database.check_whole(kept)
        self.stop(hall)

    def test_full_disk(self):
        if self.db.startswith("postgresql://"):
            return  # the server's own disk is PostgreSQL's to guard
        if os.geteuid() != 0:
            print("skipped test_full_disk: mounting a small tmpfs needs root")
            return
        disk = os.path.join(self.work, "disk")
        os.makedirs(disk)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", disk], check=True)
        try:
            self.on_full_disk(os.path.join(disk, "hall.sqlite"), os.path.join(disk, "filler"))
        finally:
            for hall in list(self.halls):
                self.stop(hall)
            subprocess.run(["umount", "-l", disk], check=True)

    def on_full_disk(self, db, filler):
        hall = self.start(db)
        status, first = self.send(hall, self.fresh_run())
        assert status == 201, (status, first)
        fill_disk(filler)
        answered = [first["recording"]]
        refused = 0
        # What the WAL already holds may take a send or two: the disk fills
        # by the next.
        for _ in range(40):
            status, answer = self.send(hall, self.fresh_run() + b"# " + b"x" * 30000 + b"\n")
            if status == 201:
                answered.append(answer["recording"])
                continue
            assert (status, answer["error"]) == (507, "storage full"), (status, answer)
            refused += 1
            if refused == 3:
                break
        assert refused == 3, "the full disk never refused a send"
        self.stop(hall)
        kept = Database(db).check_whole(answered)
        assert Database(db).rows("PRAGMA integrity_check") == [("ok",)]
        # With room again, the same file takes sends and keeps the others.
        os.remove(filler)
        hall = self.start(db)
        status, answer = self.send(hall, self.fresh_run())
        assert status == 201, (status, answer)
        assert len(Database(db).check_whole(kept)) == len(kept) + 1

    def fuzzed_bodies(self, count):
        """Random bytes, real recordings mutated, and huge lines."""
        rng = random.Random(25)
        for i in range(count):
            kind = i % 4
            if kind == 0:
                yield bytes(rng.randrange(256) for _ in range(rng.randrange(1, 2000)))
            elif kind == 1:
                body = bytearray(rng.choice(self.real_recordings))
                for _ in range(rng.randrange(1, 8)):
                    body[rng.randrange(len(body))] = rng.randrange(256)
                yield bytes(body)
            elif kind == 2:
                lines = rng.choice(self.real_recordings).split(b"\n")
                for _ in range(rng.randrange(1, 4)):
                    at = rng.randrange(len(lines))
                    choice = rng.randrange(3)
                    if choice == 0:
                        del lines[at]
                    elif choice == 1:
                        lines.insert(at, lines[rng.randrange(len(lines))])
                    else:
                        lines[at] = lines[at].replace(b"1", b"9")
                yield b"\n".join(lines)
            else:
                line = bytes([rng.choice(b"0123456789 abcxyz\t")]) * rng.randrange(1000, 2 * BODY_LIMIT)
                yield self.claimed[:rng.randrange(len(self.claimed))] + line

    def verifies(self, body):
        """Whether vexa-replay itself takes the body as a recording whose
        claims hold: a mutation may leave one."""
        with tempfile.NamedTemporaryFile(dir=self.work, suffix=".vexa") as file:
            file.write(body)
            file.flush()
            return subprocess.run([self.replay, "--verify", file.name], capture_output=True,
                                  timeout=120).returncode == 0

    def test_fuzzed_bodies(self):
        db = self.fresh_db("fuzzed")
        hall = self.start(db, "--verifiers", "4", "--queue", "64")
        bodies = list(self.fuzzed_bodies(FUZZED_BODIES))
        answers = [None] * len(bodies)

        def sender(start):
            for i in range(start, len(bodies), 4):
                answers[i] = self.send(hall, bodies[i])

        senders = [threading.Thread(target=sender, args=(s,)) for s in range(4)]
        for thread in senders:
            thread.start()
        for thread in senders:
            thread.join()
        taken = {}
        for body, (status, answer) in zip(bodies, answers):
            assert status is not None, "no answer: the server fell"
            if status in (200, 201) and self.verifies(body):
                taken[answer["recording"]] = len(answer["entered"])
                continue
            assert 400 <= status < 500, (status, answer, body[:200])
            assert answer["error"] and answer["problem"], answer
        print("fuzzed bodies: %d refused, %d still recordings whose claims hold"
              % (len(bodies) - len(taken), len(taken)))
        assert hall.process.poll() is None
        status, _, _ = hall.request("GET", "/api/hall")
        assert status == 200
        status, answer = self.send(hall, self.fresh_run())
        assert status == 201, (status, answer)
        taken[answer["recording"]] = GAMES_PER_RUN
        Database(db).check_whole(taken)
        self.stop(hall)

    def test_sends_at_once(self):
        db = self.fresh_db("at_once")
        hall = self.start(db, "--verifiers", "4", "--queue", str(SENDS_AT_ONCE))
        bodies = [self.fresh_run() for _ in range(SENDS_AT_ONCE)]
        answers = self.send_all_at_once([(hall, body) for body in bodies])
        statuses = [status for status, _ in answers]
        assert statuses == [201] * SENDS_AT_ONCE, statuses
        recordings = [answer["recording"] for _, answer in answers]
        assert len(set(recordings)) == SENDS_AT_ONCE
        for _, answer in answers:
            assert len(answer["entered"]) == GAMES_PER_RUN, answer
        Database(db).check_whole(recordings)
        self.stop(hall)

    def test_two_instances_on_one_postgres(self):
        if not self.db.startswith("postgresql://"):
            return  # one SQLite file is for one server
        db = self.fresh_db("two_instances")
        halls = [self.start(db, "--verifiers", "2", "--queue", "64") for _ in range(2)]
        bodies = [self.fresh_run() for _ in range(30)]
        # Each recording to both at the same moment.
        answers = self.send_all_at_once([(hall, body) for body in bodies for hall in halls])
        for n in range(len(bodies)):
            pair = sorted([answers[2 * n][0], answers[2 * n + 1][0]])
            assert pair == [200, 201], (n, answers[2 * n], answers[2 * n + 1])
            assert answers[2 * n][1]["recording"] == answers[2 * n + 1][1]["recording"]
        Database(db).check_whole([answers[2 * n][1]["recording"] for n in range(len(bodies))])
        for hall in halls:
            self.stop(hall)

    def test_two_copies_of_a_visit_on_two_instances(self):
        if not self.db.startswith("postgresql://"):
            return  # one SQLite file is for one server
        db = self.fresh_db("two_copies")
        halls = [self.start(db, "--verifiers", "2", "--queue", "64") for _ in range(2)]
        pairs = []
        for _ in range(10):
            visit = self.fresh_run()
            lines = visit.split(b"\n")
            claim = next(i for i, line in enumerate(lines) if b" claim " in line)
            time = lines[claim].split()[0]
            # Saved after its first game as the page saves it: a pass line
            # first, where the claim shares its time with the pass under way.
            pairs.append([b"\n".join(lines[:claim + 1]) + b"\n%s pass\n%s end\n" % (time, time),
                          visit])
        bodies = [body for pair in pairs for body in pair]
        # The halls take the bodies in turn: each copy of a visit to another.
        answers = self.send_all_at_once(
            [(halls[i % len(halls)], body) for i, body in enumerate(bodies)])
        taken = {}
        for n in range(len(pairs)):
            part_way, whole = answers[2 * n], answers[2 * n + 1]
            assert (part_way[0], whole[0]) == (201, 201), (n, part_way, whole)
            first_games = [e for a in (part_way, whole) for e in a[1]["entered"] if e["game"] == 1]
            assert len(first_games) == 1, (n, part_way, whole)
            assert [g["reason"].startswith("in the hall already (place ")
                    for a in (part_way, whole) for g in a[1]["left_out"]] == [True], (n, answers)
            for _, answer in (part_way, whole):
                taken[answer["recording"]] = len(answer["entered"])
        Database(db).check_whole(taken)
        for hall in halls:
            self.stop(hall)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    hall_binary, replay, fixtures = (os.path.abspath(p) for p in sys.argv[1:4])
    db = sys.argv[4]
    failures = 0
    with tempfile.TemporaryDirectory(prefix="vexa-hall-faults-") as work:
        if db == "--sqlite":
            db = os.path.join(work, "hall.sqlite")
        cases = Cases(hall_binary, replay, fixtures, db, work)
        wanted = os.environ.get("VEXA_HALL_FAULTS", "")
        try:
            for name in [n for n in Cases.__dict__ if n.startswith("test_")]:
                if wanted and wanted not in name:
                    continue
                try:
                    getattr(cases, name)()
                    print("ok", name, flush=True)
                except Exception:
                    failures += 1
                    print("FAIL", name, flush=True)
                    traceback.print_exc()
                    for hall in cases.halls:
                        sys.stderr.write("".join(hall.log))
                    for hall in list(cases.halls):
                        cases.stop(hall)
        finally:
            for hall in cases.halls:
                hall.stop()
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""vexa-hall's API, black-box: the real server, the real vexa-replay, a real
database (an SQLite file, or the PostgreSQL address given), recordings of the
test fixtures and edits of them.

usage: hall_api_test.py HALL FIXTURES (--sqlite | --db ADDRESS)"""

import hashlib
import json
import os
import subprocess
import sys
import tempfile
import threading
import traceback

from hall_process import Hall

BODY_LIMIT = 64 * 1024
# The longest a send's answer may take: a check of the sanitizer build's
# runs twenty times as long as the optimised one's.
CHECK_DEADLINE_S = 120
SESSION_LIMIT_MINUTES = 90
SECRET = "the diver's own pearls"
HEADING = "0 program vexa 0.53\n0 format 1\n"


def idle_session(minutes):
    """A session left in the menu: a check of it takes about a second for
    every twenty minutes."""
    return (HEADING + "0 table none\n%d wall %d\n" % (minutes * 60000, minutes * 60000)).encode()


def edited(text, old, new):
    assert old in text, old
    return text.replace(old, new, 1)


class Cases:
    def __init__(self, hall_binary, fixtures, db, work):
        self.halls = []
        self.hall_binary = hall_binary
        self.db = db
        self.work = work
        with open(os.path.join(fixtures, "recordings", "claimed.vexa")) as claimed:
            self.claimed = claimed.read()
        self.site = self.make_site()
        self.hall = self.start("--body-limit", str(BODY_LIMIT),
                               "--session-limit-minutes", str(SESSION_LIMIT_MINUTES),
                               "--sends-per-minute", "1000")

    def start(self, *options):
        hall = Hall(self.hall_binary, self.db, self.site, *options)
        self.halls.append(hall)
        return hall

    def make_site(self):
        site = os.path.join(self.work, "site")
        os.makedirs(os.path.join(site, "sub"))
        for name, text in [("index.html", "<p>game</p>"), ("hall.html", "<p>hall</p>"),
                           ("vexa.js", "let pearls;"), ("vexa.wasm", "\0asm"),
                           ("vexa.wasm.br", "brotli's"),
                           ("sub/index.html", "<p>sub</p>"), ("../secret.txt", SECRET)]:
            with open(os.path.join(site, name), "w") as out:
                out.write(text)
        os.symlink("vexa.js", os.path.join(site, "inside.js"))
        os.symlink(os.path.join(self.work, "secret.txt"), os.path.join(site, "outside.txt"))
        return site

    def send(self, body, hall=None, headers=None):
        status, answer_headers, answer = (hall or self.hall).request(
            "POST", "/api/runs", body=body, headers=headers)
        return status, answer_headers, json.loads(answer)

    def table(self, difficulty):
        status, _, answer = self.hall.request("GET", "/api/table?difficulty=%d" % difficulty)
        assert status == 200, status
        return json.loads(answer)["difficulties"][0]["entries"]

    def refused(self, body, status, kind, problem_start, hall=None):
        """A send refused as said, leaving the hall as it was."""
        before = [self.table(d) for d in (1, 2, 3)]
        got, _, answer = self.send(body, hall)
        assert (got, answer["error"]) == (status, kind), (got, answer)
        assert answer["problem"].startswith(problem_start), answer
        assert [self.table(d) for d in (1, 2, 3)] == before

    # The cases, in this order: each finds the hall as the ones before left it.

    def test_hall_says_it_is_one(self):
        status, headers, answer = self.hall.request("GET", "/api/hall")
        assert status == 200 and headers["Content-Type"] == "application/json"
        assert json.loads(answer) == {
            "hall": "vexa-hall", "version": "0.53", "format": "1",
            "limits": {"body_bytes": BODY_LIMIT, "session_minutes": SESSION_LIMIT_MINUTES,
                       "sends_per_minute": 1000}}

    def test_recording_enters_at_its_places(self):
        status, _, answer = self.send(self.claimed.encode())
        assert status == 201, (status, answer)
        hash_ = hashlib.sha256(self.claimed.encode()).hexdigest()
        assert answer["recording"] == hash_ and answer["already"] is False
        assert answer["verdict"] == "every claim holds: 2 games, ended at quit"
        got = [(e["game"], e["line"], e["name"], e["difficulty"], e["score"], e["frames"],
                e["place"]) for e in answer["entered"]]
        assert got == [(1, 140, "Zuzka", 2, 1, 2588, 1), (2, 177, "Bo", 2, 0, 63, 2)], got
        assert answer["left_out"] == []
        entries = self.table(2)
        assert [(e["place"], e["name"], e["score"], e["recording"], e["game"])
                for e in entries] == [(1, "Zuzka", 1, hash_, 1), (2, "Bo", 0, hash_, 2)]
        assert self.table(1) == [] and self.table(3) == []
        status, headers, body = self.hall.request("GET", "/api/recordings/" + hash_)
        assert status == 200 and body == self.claimed.encode()
        assert headers["Content-Type"].startswith("text/plain")
        assert headers["X-Content-Type-Options"] == "nosniff"
        assert headers["Content-Security-Policy"] == "default-src 'none'; sandbox"
        status, headers, _ = self.hall.request("GET", "/api/recordings/%s?download=1" % hash_)
        assert headers["Content-Disposition"] == \
            'attachment; filename="vexa-%s.vexa"' % hash_[:12]

    def test_sent_again_adds_nothing(self):
        before = self.table(2)
        status, _, answer = self.send(self.claimed.encode())
        assert status == 200 and answer["already"] is True, (status, answer)
        assert [e["place"] for e in answer["entered"]] == [1, 2]
        assert self.table(2) == before
        # Not checked again: a hall whose every check fails still answers it.
        failing = self.start("--replay", "/bin/false")
        status, _, answer = self.send(self.claimed.encode(), failing)
        assert status == 200 and answer["already"] is True, (status, answer)
        assert answer["verdict"] == "in the hall already: every claim held when it came"
        assert [(e["name"], e["place"]) for e in answer["entered"]] == [("Zuzka", 1), ("Bo", 2)]
        got, _, answer = self.send(edited(self.claimed, "# A VEXA", "# Another VEXA").encode(),
                                   failing)
        assert (got, answer["error"]) == (500, "verifier"), (got, answer)
        assert self.table(2) == before

    def test_games_left_out_for_their_names(self):
        # An empty name entry stores the game's own "Mr. Bezmen"; a score
        # below a table of hundreds takes no name at all.
        bezmen = edited(edited(edited(self.claimed, "34968 key 0x30 42  # \"B\"\n", ""),
                               "34971 key 0x18 6f  # \"o\"\n", ""),
                        "name=426f", "name=" + b"Mr. Bezmen".hex())
        # Its first game, the same as the fixture's, is in the hall already.
        status, _, answer = self.send(bezmen.encode())
        assert status == 201 and answer["entered"] == [], (status, answer)
        assert answer["left_out"] == [
            {"game": 1, "line": 140, "reason": "in the hall already (place 1)"},
            {"game": 2, "line": 175, "reason":
             "a name the hall does not show: only A-Z, a-z, 0-9 and _, up to ten"}]
        lines = self.claimed.split("\n")
        table = lines[3][len("0 table "):]
        ranks = [table[i:i + 26] for i in range(0, len(table), 26)]
        ranks[10:20] = [rank[:22] + "6400" for rank in ranks[10:20]]
        lines[3] = "0 table " + "".join(ranks)
        nameless = edited(edited("\n".join(lines), "rank=2 name=5a757a6b61", "rank=0 name=-"),
                          "frames=63 rank=4 name=426f", "frames=271 rank=0 name=-")
        status, _, answer = self.send(nameless.encode())
        assert status == 201 and answer["entered"] == [], (status, answer)
        assert [g["reason"] for g in answer["left_out"]] == \
            ["no name: the score did not reach the table"] * 2

    def test_game_sent_part_way_then_whole_enters_once(self):
        # Another visit: the fixture with another first line.
        visit = edited(self.claimed, "# A VEXA", "# One more VEXA")
        lines = visit.split("\n")
        assert lines[139].split()[1] == "claim", lines[139]
        # Saved after the first game as the page saves it: the pass under
        # way shares its time with the claim's, so a pass line comes first.
        claim_time = lines[139].split()[0]
        part_way = "\n".join(lines[:140]) + "\n%s pass\n%s end\n" % (claim_time, claim_time)
        status, _, answer = self.send(part_way.encode())
        assert status == 201, (status, answer)
        assert [(e["name"], e["line"], e["place"]) for e in answer["entered"]] == \
            [("Zuzka", 140, 2)], answer
        status, _, answer = self.send(visit.encode())
        assert status == 201 and answer["already"] is False, (status, answer)
        assert [(e["name"], e["game"], e["place"]) for e in answer["entered"]] == \
            [("Bo", 2, 4)], answer
        assert answer["left_out"] == [
            {"game": 1, "line": 140, "reason": "in the hall already (place 2)"}]
        part_way_hash = hashlib.sha256(part_way.encode()).hexdigest()
        assert [(e["name"], e["recording"]) for e in self.table(2)][:3] == [
            ("Zuzka", hashlib.sha256(self.claimed.encode()).hexdigest()),
            ("Zuzka", part_way_hash), ("Bo", hashlib.sha256(self.claimed.encode()).hexdigest())]
        assert len(self.table(2)) == 4

    def test_refusals_change_nothing(self):
        cases = [
            (edited(self.claimed, "score=1 level=1 frames=2588", "score=2 level=1 frames=2588"),
             422, "claim fails", "line 140: score not as claimed"),
            (edited(self.claimed, "0 format 1\n", "0 format 1\n0 bogus\n"),
             400, "malformed", "line 4: "),
            (edited(self.claimed, "0 program vexa 0.53", "0 program vexa 0.54"),
             422, "other version", "made by vexa 0.54, format 1; this is vexa 0.53, format 1"),
            ("0 table none\n100 down Enter\n",
             422, "other version", "no heading"),
            (idle_session(SESSION_LIMIT_MINUTES + 1).decode(),
             422, "too long", "the session lasts 91 minutes"),
        ]
        for body, status, kind, problem in cases:
            self.refused(body.encode(), status, kind, problem)

    def test_body_over_the_limit(self):
        large = self.claimed + "#" * BODY_LIMIT + "\n"
        for headers in (None, {"Transfer-Encoding": "chunked"}):
            body = large.encode() if headers is None else iter([large.encode()])
            status, _, answer = self.send(body, headers=headers)
            assert (status, answer["error"]) == (413, "too large"), (headers, status, answer)

    def test_too_many_sends_from_one_address(self):
        limited = self.start("--sends-per-minute", "2", "--trust-proxy")
        sender = {"X-Forwarded-For": "198.51.100.9"}
        for _ in range(2):
            status, _, answer = self.send(b"not a recording\n", limited, sender)
            assert status == 400, (status, answer)
        status, headers, answer = self.send(b"not a recording\n", limited, sender)
        assert (status, answer["error"]) == (429, "too many"), (status, answer)
        assert int(headers["Retry-After"]) > 0
        # Another sender behind the same proxy is counted apart.
        status, _, _ = self.send(b"not a recording\n", limited, {"X-Forwarded-For": "192.0.2.1"})
        assert status == 400

    def test_busy_verifiers(self):
        busy = self.start("--verifiers", "1", "--queue", "0", "--sends-per-minute", "1000")
        slow = {}
        # A second's check (twenty under the sanitizers) to find busy.
        sending = threading.Thread(target=lambda: slow.update(answer=self.send(
            idle_session(20), busy)))
        sending.start()
        busy.wait_for_check()
        # A recording the hall has not got: one it has is answered unchecked.
        status, headers, answer = self.send(
            edited(self.claimed, "# A VEXA", "# A busy VEXA").encode(), busy)
        assert (status, answer["error"]) == (503, "busy"), (status, answer)
        assert int(headers["Retry-After"]) > 0
        sending.join(CHECK_DEADLINE_S)
        status, _, answer = slow["answer"]
        assert status == 201 and answer["entered"] == [], (status, answer)

    def test_static_files(self):
        for path, status, content_type, body in [
                ("/", 200, "text/html; charset=utf-8", b"<p>game</p>"),
                ("/hall/", 200, "text/html; charset=utf-8", b"<p>hall</p>"),
                ("/vexa.js", 200, "text/javascript; charset=utf-8", b"let pearls;"),
                ("/vexa.wasm", 200, "application/wasm", b"\0asm"),
                ("/inside.js", 200, "text/javascript; charset=utf-8", b"let pearls;"),
                ("/sub/", 200, "text/html; charset=utf-8", b"<p>sub</p>")]:
            got = self.hall.request("GET", path)
            assert (got[0], got[1]["Content-Type"], got[2]) == (status, content_type, body), path
        # The wasm goes out as its precompressed twin where the browser takes it.
        status, headers, body = self.hall.request("GET", "/vexa.wasm",
                                                  headers={"Accept-Encoding": "gzip, br"})
        assert (status, headers["Content-Encoding"], body) == (200, "br", b"brotli's"), headers
        for escape in ["/../secret.txt", "/sub/../../secret.txt", "/%2e%2e/secret.txt",
                       "/sub/%2E%2E/%2E%2E/secret.txt", "/outside.txt", "/..%2fsecret.txt",
                       "/sub", "/missing.html"]:
            status, headers, body = self.hall.request("GET", escape)
            assert status in (400, 404) and SECRET.encode() not in body, (escape, status, body)
            assert headers["Content-Type"] == "application/json", escape

    def test_no_start_without_a_verifier(self):
        missing = os.path.join(self.work, "no-vexa-replay")
        run = subprocess.run([self.hall_binary, "--db", self.db, "--port", "0", "--replay",
                              missing], capture_output=True, text=True, timeout=60)
        assert run.returncode == 1, run
        assert run.stderr == "vexa-hall: no vexa-replay to verify with at %s\n" % missing, run

    def test_bad_reads(self):
        for path, status in [("/api/table?difficulty=4", 400), ("/api/table?limit=0", 400),
                             ("/api/table?limit=101", 400), ("/api/table?difficulty=x", 400),
                             ("/api/recordings/" + "0" * 64, 404),
                             ("/api/recordings/..", 404)]:
            got, _, answer = self.hall.request("GET", path)
            assert got == status and "problem" in json.loads(answer), (path, got, answer)
        status, _, answer = self.hall.request("GET", "/api/table")
        assert [d["difficulty"] for d in json.loads(answer)["difficulties"]] == [1, 2, 3]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    hall_binary, fixtures, db = sys.argv[1:]
    failures = 0
    with tempfile.TemporaryDirectory(prefix="vexa-hall-api-") as work:
        if db == "--sqlite":
            db = os.path.join(work, "hall.sqlite")
        cases = Cases(hall_binary, fixtures, db, work)
        try:
            for name in [n for n in Cases.__dict__ if n.startswith("test_")]:
                try:
                    getattr(cases, name)()
                    print("ok", name)
                except Exception:
                    failures += 1
                    print("FAIL", name)
                    traceback.print_exc()
        finally:
            for hall in cases.halls:
                hall.stop()
            if failures:
                for hall in cases.halls:
                    sys.stderr.write("".join(hall.log))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

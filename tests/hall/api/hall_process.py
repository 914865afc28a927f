"""A vexa-hall of the build's, started on a free port and stopped after."""

import http.client
import os
import re
import subprocess
import threading
import time

START_DEADLINE_S = 30
LISTENING = re.compile(r"listening on http://127\.0\.0\.1:(\d+)/")


class Hall:
    def __init__(self, binary, db, site, *options):
        self.process = subprocess.Popen(
            [binary, "--db", db, "--site", site, "--port", "0", *options],
            stderr=subprocess.PIPE, text=True)
        self.log = []
        self.port = None
        started = threading.Event()
        threading.Thread(target=self._read_log, args=(started,), daemon=True).start()
        if not started.wait(START_DEADLINE_S) or self.port is None:
            self.stop()
            raise RuntimeError("vexa-hall did not start:\n" + "".join(self.log))

    def _read_log(self, started):
        for line in self.process.stderr:
            self.log.append(line)
            found = LISTENING.search(line)
            if found:
                self.port = int(found.group(1))
                started.set()
        started.set()

    def request(self, method, path, body=None, headers=None, deadline_s=120):
        """The answer's status, headers and bytes."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=deadline_s)
        try:
            connection.request(method, path, body=body, headers=headers or {},
                               encode_chunked=headers is not None
                               and headers.get("Transfer-Encoding") == "chunked")
            answer = connection.getresponse()
            return answer.status, dict(answer.getheaders()), answer.read()
        finally:
            connection.close()

    def checking_children(self):
        """The pids of the checks this hall has under way."""
        children = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == self.process.pid:
                children.append(int(entry))
        return children

    def wait_for_check(self, deadline_s=30):
        """Waits until a check is under way, for a send that must find the
        verifiers busy."""
        end = time.monotonic() + deadline_s
        while time.monotonic() < end:
            if self.checking_children():
                return
            time.sleep(0.005)
        raise AssertionError("no check started within %d s" % deadline_s)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)

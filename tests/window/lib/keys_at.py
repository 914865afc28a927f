# Presses and releases keys with xdotool at set times from its start, as a
# player keeping to a plan would. Each argument is MS:down:KEY or MS:up:KEY.
# Usage: keys_at.py 0:down:Return 60:up:Return 300:down:space ...
import subprocess
import sys
import time

start = time.monotonic()
for step in sys.argv[1:]:
    ms, verb, key = step.split(":")
    delay = start + int(ms) / 1000 - time.monotonic()
    if delay > 0:
        time.sleep(delay)
    subprocess.run(["xdotool", "key" + verb, key], check=True)

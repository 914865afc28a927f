#!/usr/bin/env python3
"""An include pointing up or sideways is refused both by the build (the
compiler finds no such file with a layer's own flags) and by
scripts/check-layers.py; one down a layer passes both."""
import json
import pathlib
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
COMPILE_COMMANDS = None  # the build's compile_commands.json, from the command line

# (a source of the including layer, the header, whether the layers allow it)
CASES = [
    ("src/world/boat.cpp", "recording/recorder.h", False),
    ("src/world/boat.cpp", "backends/sdl/sdl_backend.h", False),
    ("src/world/boat.cpp", "scores/ranking.h", False),
    ("src/machine/console.cpp", "host/files.h", False),
    ("src/game/play.cpp", "frontend/menu.h", False),
    ("src/recording/recorder.cpp", "game/play.h", False),
    ("src/backends/sdl/fill_scale.cpp", "backends/headless/headless_backend.h", False),
    ("src/world/boat.cpp", "machine/graphics.h", True),
    ("src/scores/ranking.cpp", "host/save_lock.h", True),
    ("src/backends/sdl/fill_scale.cpp", "options/window_options.h", True),
    ("src/shell/recorded_runs.cpp", "recording/recorder.h", True),
]

# Files no build of this host compiles: only the check reads them.
UNBUILT_CASES = [
    ("src/host/windows/files.cpp", "game/play.h", False),
    ("src/backends/web/web_page.cpp", "backends/sdl/sdl_backend.h", False),
    ("src/shell/web_main.cpp", "backends/sdl/sdl_backend.h", False),
    ("src/shell/web_main.cpp", "backends/web/web_page.h", True),
]


def compile_with_flags_of(source, header):
    """Compiles a file holding only the include, with the flags source is built with."""
    entries = json.loads(pathlib.Path(COMPILE_COMMANDS).read_text())
    entry = next(e for e in entries if e["file"] == str(ROOT / source))
    words = shlex.split(entry["command"])
    output = words.index("-o")
    del words[output:output + 2]
    with tempfile.TemporaryDirectory() as scratch:
        probe = pathlib.Path(scratch) / "probe.cpp"
        probe.write_text(f'#include "{header}"\n')
        words[words.index(str(ROOT / source))] = str(probe)
        return subprocess.run(words + ["-fsyntax-only"], cwd=entry["directory"],
                              capture_output=True, text=True)


def not_found(header):
    """The compiler's words, GCC's or Clang's, for a header it cannot find."""
    return rf"{header}'? ?(: No such file or directory|file not found)"


class TreeCopy:
    """A copy of the tree the check reads, changed one file at a time."""

    def __init__(self, scratch):
        self.root = pathlib.Path(scratch)
        for part in ("src", "cmake", "scripts"):
            shutil.copytree(ROOT / part, self.root / part)

    def check_with(self, path, text):
        """The check's run with path (new or not) holding text, then put back."""
        target = self.root / path
        before = target.read_text() if target.exists() else None
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)
        try:
            return subprocess.run([sys.executable, str(self.root / "scripts/check-layers.py")],
                                  capture_output=True, text=True)
        finally:
            if before is None:
                target.unlink()
            else:
                target.write_text(before)


class BuildRefusesTest(unittest.TestCase):
    def test_only_headers_of_the_layers_below_are_found(self):
        for source, header, allowed in CASES:
            with self.subTest(source=source, header=header):
                run = compile_with_flags_of(source, header)
                if allowed:
                    self.assertEqual(run.returncode, 0, run.stderr)
                else:
                    self.assertNotEqual(run.returncode, 0)
                    # Refused for want of the file, not for anything else.
                    self.assertRegex(run.stderr, not_found(header))


class CheckRefusesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.tree = TreeCopy(cls.scratch.name)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_the_tree_as_it_stands_passes(self):
        run = subprocess.run([sys.executable, str(ROOT / "scripts/check-layers.py")],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)

    def test_an_include_up_or_sideways_is_named(self):
        for source, header, allowed in CASES + UNBUILT_CASES:
            with self.subTest(source=source, header=header):
                text = f'#include "{header}"\n' + (ROOT / source).read_text()
                run = self.tree.check_with(source, text)
                if allowed:
                    self.assertEqual(run.returncode, 0, run.stderr)
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertIn(f"{source}:1: ", run.stderr)

    def test_a_folder_in_no_layer_is_named(self):
        run = self.tree.check_with("src/stray/loose.cpp", '#include "core/numbers.h"\n')
        self.assertEqual(run.returncode, 1)
        self.assertIn("src/stray/loose.cpp: in no layer", run.stderr)


if __name__ == "__main__":
    COMPILE_COMMANDS = sys.argv.pop(1)
    unittest.main()

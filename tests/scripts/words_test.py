#!/usr/bin/env python3
"""The words of scripts/run and scripts/test. Each call runs in a copy of the scripts in which every command that
could install, build, test or start something is a stand-in that writes its call down: a word that a script does not
take ends it with status 2, one line that names the word and the usage line, before anything is started; --help
prints the usage and ends with 0, starting nothing; the words it takes reach what they are for.

    words_test.py PATH-TO-THE-SOURCES
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

SOURCES = os.path.abspath(sys.argv[1])
SCRIPTS = ["run", "test", "deps"]
# Nothing is built, so a call ends at once; this only keeps a script that goes astray from holding the test up.
CALL_TIMEOUT = 20

# A stand-in writes its name and words down, one line a call, and succeeds.
STAND_IN = '#!/bin/sh\nprintf "%s\\n" "${0##*/} $*" >> "$CALLS"\n'
# The package query answers that every package asked about is installed, so that the packages' tool is not called.
PACKAGE_QUERY = STAND_IN + 'for word; do case $word in -*) ;; *) echo "ii $word" ;; esac; done\n'
STAND_INS = {"dpkg-query": PACKAGE_QUERY, "apt-get": STAND_IN, "sudo": STAND_IN, "cmake": STAND_IN,
             "ctest": STAND_IN, "git": STAND_IN, "clang-format": STAND_IN}

USAGE = {"run": "usage: scripts/run [--size WxH] [--help]",
         "test": "usage: scripts/test [--no-asan] [--help] [ctest words...]"}
WORDS = {"run": ["--size WxH", "-h, --help"], "test": ["--no-asan", "-h, --help"]}
SIZE_RANGE = "is not WxH with W and H from 1 to 32767, W*H at most 536870102"


class Checkout:
    """A folder with copies of the scripts, the display wrapper as a stand-in, and the stand-ins first on PATH."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="orvane-words-")
        os.makedirs(os.path.join(self.root, "scripts"))
        for script in SCRIPTS:
            shutil.copy2(os.path.join(SOURCES, "scripts", script), os.path.join(self.root, "scripts", script))
        self.bin = os.path.join(self.root, "bin")
        os.makedirs(self.bin)
        for name, text in STAND_INS.items():
            self.write_stand_in(os.path.join(self.bin, name), text)
        self.write_stand_in(os.path.join(self.root, "tests", "support", "with-xserver"), STAND_IN)
        self.calls = os.path.join(self.root, "calls.txt")

    @staticmethod
    def write_stand_in(path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        os.chmod(path, 0o755)

    def call(self, script, words):
        """Runs the script with the words, without a display; gives its status, its output and error lines and the
        stand-ins' calls."""
        if os.path.exists(self.calls):
            os.remove(self.calls)
        env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
        env.update(PATH=self.bin + os.pathsep + os.environ["PATH"], CALLS=self.calls)
        done = subprocess.run([os.path.join(self.root, "scripts", script), *words], env=env,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=CALL_TIMEOUT)
        calls = []
        if os.path.exists(self.calls):
            with open(self.calls, encoding="utf-8") as f:
                calls = f.read().splitlines()
        return done.returncode, done.stdout.splitlines(), done.stderr.splitlines(), calls

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


@dataclass
class Call:
    """One call of a script and what must follow: the status; the first line of its output (None: no output) and the
    words that the output goes on to list, a line each; its error lines, each holding its text in turn; and the
    display asked for or the ctest runs made, regular expressions matched in order (None: nothing may be started at
    all, not even the package query)."""

    script: str
    words: list
    status: int = 0
    printed: str = None
    listed: list = field(default_factory=list)
    errors: list = field(default_factory=list)
    started: list = None

    def problems(self, checkout):
        code, out, err, calls = checkout.call(self.script, self.words)
        problems = []
        if code != self.status:
            problems.append(f"status {code}, expected {self.status}")
        if (out[:1] or [None])[0] != self.printed:
            problems.append(f"printed {out}, expected {self.printed!r} first")
        unlisted = [word for word in self.listed if not any(line.startswith(f"  {word} ") for line in out)]
        if unlisted:
            problems.append(f"printed {out}, with no line for {unlisted}")
        if len(err) != len(self.errors) or not all(text in line for text, line in zip(self.errors, err)):
            problems.append(f"said {err} on its errors, expected lines with {self.errors}")
        if self.started is None:
            if calls:
                problems.append(f"started {calls}")
        else:
            ran = [call for call in calls if call.startswith(("with-xserver", "ctest"))]
            if len(ran) != len(self.started) or not all(re.fullmatch(s, c) for s, c in zip(self.started, ran)):
                problems.append(f"ran {ran}, expected {self.started}")
        return problems

    def name(self):
        return " ".join(["scripts/" + self.script, *(w if w and " " not in w else repr(w) for w in self.words)])


def refused(script, words, named):
    """A word that the script does not take: status 2, the line naming it and the usage line, nothing started."""
    return Call(script, words, status=2, errors=[f"scripts/{script}: {named}", USAGE[script]])


def helped(script, words):
    """The usage, then a line for each of the script's own words; nothing started."""
    return Call(script, words, printed=USAGE[script], listed=WORDS[script])


def display_of(size):
    """The private display that scripts/run asks the wrapper for."""
    return [rf"with-xserver --size {size} -- sh -c .*"]


def ctest_passes(*presets, words=""):
    """The ctest runs of scripts/test: one per preset, each with the words given to ctest."""
    return [rf"ctest --preset {preset} -j \d+ --no-tests=error{re.escape(words)}" for preset in presets]


CALLS = [
    helped("run", ["--help"]),
    helped("run", ["-h"]),
    helped("run", ["--size", "800x600", "--help"]),
    refused("run", ["--sise", "800x600"], 'unknown word "--sise"'),
    refused("run", ["--size", "800x600", "extra"], 'unknown word "extra"'),
    refused("run", ["--size"], "--size needs a value"),
    *[refused("run", ["--size", size], f'--size "{size}" {SIZE_RANGE}')
      for size in ["foo", "12x", "x600", "0x0", "800x0", "0x600", "-800x600", "800x600x24", "800X600", " 800x600",
                   "32768x1", "1x32768", "23171x23171", "32767x16385", "99999999999999999999x1", ""]],
    Call("run", [], started=display_of("1280x800")),
    Call("run", ["--size", "800x600"], started=display_of("800x600")),
    Call("run", ["--size", "0800x0600"], started=display_of("800x600")),
    # The corners of what Xvfb makes.
    Call("run", ["--size", "1x1"], started=display_of("1x1")),
    Call("run", ["--size", "32767x16384"], started=display_of("32767x16384")),
    Call("run", ["--size", "23170x23170"], started=display_of("23170x23170")),
    Call("run", ["--size", "800x600", "--size", "1024x768"], started=display_of("1024x768")),
    helped("test", ["--help"]),
    helped("test", ["-h"]),
    helped("test", ["-R", "e2e", "--help"]),
    Call("test", [], started=ctest_passes("debug", "asan")),
    Call("test", ["-R", "e2e"], started=ctest_passes("debug", "asan", words=" -R e2e")),
    Call("test", ["--no-asan", "-R", "e2e"], started=ctest_passes("debug", words=" -R e2e")),
    Call("test", ["-R", "e2e", "--no-asan"], started=ctest_passes("debug", words=" -R e2e")),
    Call("test", ["-R", "e2e", "--no-asan", "-L", "x11"], started=ctest_passes("debug", words=" -R e2e -L x11")),
]


def main():
    checkout = Checkout()
    failed = 0
    try:
        for call in CALLS:
            problems = call.problems(checkout)
            if problems:
                failed += 1
                print(f"FAIL {call.name()}: {'; '.join(problems)}", flush=True)
            else:
                print(f"PASS {call.name()}", flush=True)
    finally:
        checkout.remove()
    print(f"{len(CALLS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

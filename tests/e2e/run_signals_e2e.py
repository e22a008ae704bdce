#!/usr/bin/env python3
"""End-to-end test of a run on a private display as scripts/run makes one where no DISPLAY is set: the real program
wrapped in tests/support/with-xserver. A termination signal to the wrapper alone (a logout, a supervisor, `kill`),
or Ctrl-C at its terminal, ends the program as it ends on its own (the settings saved, status 0), then the X server,
window manager and compositor: the wrapper ends with the program's status and leaves no process of the run behind.
It makes its display itself, so it needs none of its own.

    run_signals_e2e.py PATH-TO-ORVANE
"""

import os
import re
import signal
import subprocess
import sys
import time

import e2e
from e2e import Failure, Home, check, settings_lines

WITH_XSERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "with-xserver")
# As scripts/run starts the program: through sh, which says where it runs and then becomes the program.
WRAPPED = 'echo "$DISPLAY $WITH_XSERVER_PID $$"; exec "$0"'
STARTED = re.compile(r"^(?P<display>:\d+) (?P<xvfb>\d+) (?P<orvane>\d+)$", re.MULTILINE)

# What ends the run, and whether it reaches the wrapper's whole process group, as Ctrl-C at a terminal does.
CASES = [
    ("SIGTERM", signal.SIGTERM, False),
    ("SIGINT", signal.SIGINT, False),
    ("SIGHUP", signal.SIGHUP, False),
    ("Ctrl-C", signal.SIGINT, True),
]


def stat(pid):
    """The process's state, parent, start time and name, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as f:
            head, _, tail = f.read().rpartition(")")
    except OSError:
        return None
    fields = tail.split()
    return fields[0], int(fields[1]), fields[19], head.partition("(")[2]


def descendants(root):
    """The ids of the process's children, their children and so on."""
    children = {}
    for pid in (int(entry) for entry in os.listdir("/proc") if entry.isdigit()):
        if found := stat(pid):
            children.setdefault(found[1], []).append(pid)
    found, todo = [], [root]
    while todo:
        below = children.get(todo.pop(), [])
        found += below
        todo += below
    return found


class Run:
    """One run of the wrapper around the program, in a home of its own. It is started as a terminal starts a
    command: in a process group of its own, with SIGINT at its default action (a test run in the background of a
    shell gets it ignored, and a shell cannot trap a signal ignored at its start)."""

    def __init__(self, home):
        env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
        env.update(HOME=home.root, XDG_CONFIG_HOME=home.config, XDG_RUNTIME_DIR=home.runtime)
        self.log_path = os.path.join(home.root, "run.log")
        with open(self.log_path, "w", encoding="utf-8") as log:
            self.wrapper = subprocess.Popen([WITH_XSERVER, "--", "sh", "-c", WRAPPED, e2e.ORVANE], env=env,
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                            start_new_session=True,
                                            preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        self.processes = {}
        self.note([self.wrapper.pid])
        self.orvane = None

    def output(self):
        with open(self.log_path, encoding="utf-8") as f:
            return f.read()

    def running(self):
        check(self.wrapper.poll() is None, f"the wrapper ended with {self.wrapper.returncode}")
        return True

    def note(self, pids):
        for pid in pids:
            self.processes.setdefault(pid, stat(pid))

    def note_all(self):
        """Notes the X server (a child of the wrapper, or an orphan of its start) and the wrapper's descendants:
        window manager, compositor, program."""
        started = STARTED.search(self.output())
        self.note(([int(started["xvfb"])] if started else []) + descendants(self.wrapper.pid))

    def wait_for_panel(self):
        started = e2e.wait_until(lambda: self.running() and STARTED.search(self.output()), "the program's start")
        self.orvane = int(started["orvane"])
        env = dict(os.environ, DISPLAY=started["display"])
        search = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.orvane), "--name", "^Orvane$"]
        e2e.wait_until(lambda: self.running() and subprocess.run(search, env=env, capture_output=True, text=True,
                                                                 timeout=20).stdout.split(), "the panel showing")
        self.note_all()

    def left(self):
        """Those of the run's processes that are still there (a zombie has ended), by id and name."""
        left = {}
        for pid, started in self.processes.items():
            now = stat(pid)
            if started and now and now[2] == started[2] and now[0] != "Z":
                left[pid] = now[3]
        return left

    def end(self):
        self.note_all()
        for pid in self.left():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.wrapper.wait()


def ends_whole(name, number, to_group):
    home = Home()
    run = Run(home)
    try:
        run.wait_for_panel()
        check(not os.path.exists(home.settings), f"{name}: a settings file was there before the end")
        # The program is held up as the signal comes, as a slow save would hold it: until it has ended, everything
        # of the run must stay, the display it closes on above all.
        before = run.left()
        os.kill(run.orvane, signal.SIGSTOP)
        e2e.wait_until(lambda: (stat(run.orvane) or [None])[0] == "T", "the program stopping")
        (os.killpg if to_group else os.kill)(run.wrapper.pid, number)
        time.sleep(e2e.QUIET_PERIOD)
        during = run.left()
        os.kill(run.orvane, signal.SIGCONT)
        gone = [process for pid, process in before.items() if pid not in during]
        check(not gone, f"{name}: {gone} ended before the program")
        try:
            code = run.wrapper.wait(timeout=e2e.SHOW_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{name}: the wrapper did not end; running: {run.left()}") from None
        check(code == 0, f"{name}: the wrapper ended with {code}")
        home.expect_settings(settings_lines(), f"after {name}")
        check(not run.left(), f"{name}: processes of the run were left: {run.left()}")
        return None
    except (Failure, subprocess.SubprocessError, OSError) as error:
        return f"{error}\n  --- output ---\n{run.output()}"
    finally:
        run.end()
        home.remove()


def main():
    failed = 0
    for name, number, to_group in CASES:
        problem = ends_whole(name, number, to_group)
        if problem is None:
            print(f"PASS {name}", flush=True)
        else:
            failed += 1
            print(f"FAIL {name}: {problem}", flush=True)
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

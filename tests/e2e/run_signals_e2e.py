#!/usr/bin/env python3
"""End-to-end test of a run on a private display as scripts/run makes one where no DISPLAY is set: the real program
wrapped in tests/support/with-xserver. A termination signal to the wrapper alone (a logout, a supervisor, `kill`),
or Ctrl-C at its terminal, ends the program as it ends on its own (the settings saved, status 0), then the X server,
window manager and compositor: the wrapper ends with the program's status and leaves no process of the run behind.
The same holds when the program ends on its own and leaves a helper that ignores SIGTERM, and when the program
ignores the signal: a second one kills it at once. Killed outright itself (SIGKILL, `timeout -k`), the wrapper leaves
nothing running for more than a few seconds either, and however it ends, the X server's socket is not left in /tmp.
Killed in the instant after it has forked its X server, the wrapper leaves no X server to start.
It makes its display itself, so it needs none of its own.

    run_signals_e2e.py PATH-TO-ORVANE
"""

import functools
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import e2e
from e2e import Failure, Home, check, settings_lines

WITH_XSERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "with-xserver")
# As scripts/run starts the program: through sh, which says where it runs and then becomes the program.
WRAPPED = 'echo "$DISPLAY $WITH_XSERVER_PID $$"; exec "$0"'
# A command that ignores SIGTERM: the program keeps a signal that it was started ignoring, and so does a helper of its
# own in its process group, which is no X client either (the X server's end would end it).
STUBBORN = 'trap "" TERM; sleep 600 & ' + WRAPPED
STARTED = re.compile(r"^(?P<display>:\d+) (?P<xvfb>\d+) (?P<orvane>\d+)$", re.MULTILINE)

# timeout(1) over the wrapper, as a supervisor runs it: SIGTERM when its time is up, SIGKILL that many seconds later.
KILL_AFTER = 2
# How soon a run that is ended outright must be over, its processes and the wrapper.
AT_ONCE = 5.0


def stat(pid):
    """The process's state, parent, start time and name, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as f:
            head, _, tail = f.read().rpartition(")")
    except OSError:
        return None
    fields = tail.split()
    return fields[0], int(fields[1]), fields[19], head.partition("(")[2]


def identity(path):
    """What tells this file from another one made later under its name, or None where there is none."""
    try:
        found = os.lstat(path)
    except FileNotFoundError:
        return None
    return found.st_ino, found.st_ctime_ns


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
    """One run of the wrapper around the program, in a home of its own, started as a terminal starts a command: in a
    process group of its own, with SIGINT at its default action (a test run in the background of a shell gets it
    ignored, and a shell cannot trap a signal ignored at its start). `process` is the wrapper, or the command given
    in `over` that runs it."""

    def __init__(self, home, command, over=(), environment=None):
        env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
        env.update(HOME=home.root, XDG_CONFIG_HOME=home.config, XDG_RUNTIME_DIR=home.runtime, **(environment or {}))
        self.log_path = os.path.join(home.root, "run.log")
        with open(self.log_path, "w", encoding="utf-8") as log:
            self.process = subprocess.Popen([*over, WITH_XSERVER, "--", "sh", "-c", command, e2e.ORVANE], env=env,
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                            start_new_session=True,
                                            preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
        self.processes = {}
        self.note([self.process.pid])
        self.orvane = self.panel = self.display = None
        self.display_files = {}

    def output(self):
        with open(self.log_path, encoding="utf-8") as f:
            return f.read()

    def running(self):
        check(self.process.poll() is None, f"the wrapper ended with {self.process.returncode}")
        return True

    def note(self, pids):
        for pid in pids:
            self.processes.setdefault(pid, stat(pid))

    def note_all(self):
        """Notes the X server (a child of the wrapper, or an orphan of its start) and the wrapper's descendants:
        window manager, compositor, guard, program and the program's own children."""
        started = STARTED.search(self.output())
        self.note(([int(started["xvfb"])] if started else []) + descendants(self.process.pid))

    def wait_for_panel(self):
        started = e2e.wait_until(lambda: self.running() and STARTED.search(self.output()), "the program's start")
        self.orvane = int(started["orvane"])
        self.display = dict(os.environ, DISPLAY=started["display"])
        # The X server's socket, and its lock where it makes one (Xvfb makes none when it picks its own number), which
        # it removes as it ends, unless it is killed outright. Another test's server may take the display's number once
        # it is free: its files are others.
        number = started["display"][1:]
        socket, lock = f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock"
        self.display_files = {path: identity(path) for path in (socket, lock) if identity(path)}
        check(socket in self.display_files, f"the X server has no {socket}")
        search = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.orvane), "--name", "^Orvane$"]
        found = e2e.wait_until(lambda: self.running() and subprocess.run(search, env=self.display, capture_output=True,
                                                                         text=True, timeout=20).stdout.split(),
                               "the panel showing")
        self.panel = found[0]
        self.note_all()

    def left(self):
        """Those of the run's processes that are still there (a zombie has ended), by id and name."""
        left = {}
        for pid, started in self.processes.items():
            now = stat(pid)
            if started and now and now[2] == started[2] and now[0] != "Z":
                left[pid] = now[3]
        return left

    def wait_until_gone(self, within, watch=lambda: None):
        """Waits at most `within` seconds for the run's processes to be gone, calling `watch` between two looks."""
        deadline = time.monotonic() + within
        while self.left() and time.monotonic() < deadline:
            watch()
            time.sleep(0.005)

    def files_left(self):
        """Those of the display's files in /tmp that are still there."""
        return [path for path, found in self.display_files.items() if identity(path) == found]

    def end(self):
        self.note_all()
        for pid in self.left():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.process.wait()
        for path in self.files_left():
            os.remove(path)


# How a case ends the run: each is called with the run.
def signal_to_run(number):
    """The signal to the wrapper alone (or to the command over it): a logout, a supervisor, `kill`."""
    return lambda run: os.kill(run.process.pid, number)


def signal_to_group(number):
    """The signal to the wrapper's whole process group, as Ctrl-C at its terminal sends it."""
    return lambda run: os.killpg(run.process.pid, number)


def close_panel(run):
    """The program ends on its own: its panel closed through the window manager, as its close button does."""
    subprocess.run(["wmctrl", "-i", "-c", run.panel], env=run.display, check=True, timeout=20)


def held(end):
    """The end while the program is held up, as a slow save would hold it: until the program has ended, everything of
    the run must stay, the display it closes on above all."""
    def held_end(run):
        before = run.left()
        os.kill(run.orvane, signal.SIGSTOP)
        e2e.wait_until(lambda: (stat(run.orvane) or [None])[0] == "T", "the program stopping")
        end(run)
        time.sleep(e2e.QUIET_PERIOD)
        during = run.left()
        os.kill(run.orvane, signal.SIGCONT)
        gone = [process for pid, process in before.items() if pid not in during]
        check(not gone, f"{gone} ended before the program")
    return held_end


def one_after_another(*ends):
    def ends_in_turn(run):
        for end in ends:
            end(run)
    return ends_in_turn


# Each case: its name, the command the wrapper runs, what runs the wrapper, how the run is ended and what must follow
# within so many seconds: the wrapper ends with the status given (0: the program has saved its settings), or is killed
# itself (None); either way no process of the run is left, nor the X server's socket or lock in /tmp, once the wrapper
# has ended or, when it was killed, once those seconds are over.
CASES = [
    ("SIGTERM", WRAPPED, (), held(signal_to_run(signal.SIGTERM)), 0, e2e.SHOW_TIMEOUT),
    ("SIGINT", WRAPPED, (), held(signal_to_run(signal.SIGINT)), 0, e2e.SHOW_TIMEOUT),
    ("SIGHUP", WRAPPED, (), held(signal_to_run(signal.SIGHUP)), 0, e2e.SHOW_TIMEOUT),
    ("Ctrl-C", WRAPPED, (), held(signal_to_group(signal.SIGINT)), 0, e2e.SHOW_TIMEOUT),
    # The program's helper, left behind when it ends, ignores SIGTERM: the wrapper must neither wait for it for ever
    # nor leave it.
    ("panel closed, a helper left that ignores SIGTERM", STUBBORN, (), close_panel, 0, e2e.SHOW_TIMEOUT),
    # The first signal, ignored, keeps the display up for the program; a second kills the program at once (its
    # status is the wrapper's: a SIGKILL's), then the display.
    ("a second signal after an ignored one", STUBBORN, (),
     one_after_another(held(signal_to_run(signal.SIGTERM)), signal_to_run(signal.SIGINT)), 128 + signal.SIGKILL,
     AT_ONCE),
    # Killed outright, the wrapper can end nothing itself.
    ("SIGKILL", STUBBORN, (), signal_to_run(signal.SIGKILL), None, AT_ONCE),
    # timeout signals its own process group, which the display and the program have left; sent SIGTERM itself, it
    # does what it does when its time is up: passes it on, and KILL_AFTER seconds later sends SIGKILL.
    ("timeout -k over a program that ignores SIGTERM", STUBBORN, ("timeout", "-k", str(KILL_AFTER), "600"),
     signal_to_run(signal.SIGTERM), None, KILL_AFTER + AT_ONCE),
]


def outcome(home, run, checks):
    """Runs the checks on the run: None where they hold, else what failed and the wrapper's output. The run's processes
    and its home go either way."""
    try:
        checks()
        return None
    except (Failure, subprocess.SubprocessError, OSError) as error:
        return f"{error}\n  --- output ---\n{run.output()}"
    finally:
        run.end()
        home.remove()


def ends_whole(command, over, end, status, within):
    home = Home()
    run = Run(home, command, over)

    def checks():
        run.wait_for_panel()
        check(not os.path.exists(home.settings), "a settings file was there before the end")
        end(run)
        try:
            code = run.process.wait(timeout=within)
        except subprocess.TimeoutExpired:
            raise Failure(f"the wrapper did not end within {within} s; running: {run.left()}") from None
        if status is None:
            run.wait_until_gone(within)
        else:
            check(code == status, f"the wrapper ended with {code}, expected {status}")
        if status == 0:
            home.expect_settings(settings_lines(), "after the end")
        check(not run.left(), f"processes of the run were left: {run.left()}")
        check(not run.files_left(), f"the display's files were left: {run.files_left()}")

    return outcome(home, run, checks)


# A setpriv that waits before it sets the parent-death signal: the instant between a process's fork and that setting,
# made long. It writes down its process id first, which stays the id of what it becomes.
SLOW_SETPRIV = '#!/bin/sh\necho $$ >> "$SETPRIV_CALLS"\nsleep {wait}\nexec {setpriv} "$@"\n'
SETPRIV_WAIT = 1


def killed_before_the_signal_is_set():
    """The wrapper killed while its X server, forked already, has not yet had its parent-death signal set: that signal
    would never come, so the X server must not start once the wrapper has gone. (Started, it would end soon after,
    when it cannot tell the wrapper its display's number; a command that is no X client would live on.)"""
    home = Home()
    folder = os.path.join(home.root, "bin")
    os.makedirs(folder)
    with open(os.path.join(folder, "setpriv"), "w", encoding="utf-8") as f:
        f.write(SLOW_SETPRIV.format(wait=SETPRIV_WAIT, setpriv=shutil.which("setpriv")))
    os.chmod(os.path.join(folder, "setpriv"), 0o755)
    calls = os.path.join(home.root, "setpriv-calls")
    run = Run(home, WRAPPED, environment={"PATH": folder + os.pathsep + os.environ["PATH"], "SETPRIV_CALLS": calls})

    def first_call():
        run.running()
        if os.path.exists(calls):
            with open(calls, encoding="utf-8") as f:
                return f.read().split()
        return None

    def checks():
        xvfb = int(e2e.wait_until(first_call, "the X server's start")[0])
        run.note([xvfb])
        os.kill(run.process.pid, signal.SIGKILL)
        run.process.wait()
        # What the X server's process runs as, watched until it ends: an X server takes far longer to start and end
        # than the time between two looks.
        names = set()
        run.wait_until_gone(SETPRIV_WAIT + AT_ONCE, lambda: names.add((stat(xvfb) or [None] * 4)[3]))
        check(not run.left(), f"processes of the run were left: {run.left()}")
        check("Xvfb" not in names, "the X server started after the wrapper had been killed")

    return outcome(home, run, checks)


def main():
    checks = [(name, functools.partial(ends_whole, *how)) for name, *how in CASES]
    checks.append(("SIGKILL before the X server's parent-death signal is set", killed_before_the_signal_is_set))
    failed = 0
    for name, ends_well in checks:
        problem = ends_well()
        if problem is None:
            print(f"PASS {name}", flush=True)
        else:
            failed += 1
            print(f"FAIL {name}: {problem}", flush=True)
    print(f"{len(checks) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

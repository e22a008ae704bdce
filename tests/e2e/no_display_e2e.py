#!/usr/bin/env python3
"""The real program started where its X display cannot be opened: it ends with status 1 and one plain line that
names the display and says what to do, before it does anything else (no settings file is read or written), whatever
platform a desktop names for every program (a Wayland session's QT_QPA_PLATFORM and WAYLAND_DISPLAY). Needs no
display of its own.

    no_display_e2e.py PATH-TO-ORVANE
"""

import os
import subprocess
import sys
import tempfile

ORVANE = os.path.abspath(sys.argv[1])


def start_without_display(display, platform):
    """Runs the program with DISPLAY set to `display` (None: unset) in a home of its own, in a Wayland session's
    environment where `platform` is given as its QT_QPA_PLATFORM; returns its exit status, its output lines and
    whether anything was written in its home."""
    with tempfile.TemporaryDirectory() as home:
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE")}
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        if display is not None:
            env["DISPLAY"] = display
        if platform is not None:
            env.update(QT_QPA_PLATFORM=platform, WAYLAND_DISPLAY="wayland-0", XDG_SESSION_TYPE="wayland")
        done = subprocess.run([ORVANE], env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              timeout=20)
        return done.returncode, (done.stdout + done.stderr).splitlines(), os.listdir(home)


def main():
    # No X server listens on a display this high: its socket would be /tmp/.X11-unix/X259. Where a platform is
    # named, Qt would abort without the program's own check, with its advice to reinstall.
    cases = [(":259", None, ':259" cannot be opened'), (None, None, "no X display is set"),
             (":259", "wayland", ':259" cannot be opened'), (None, "wayland", "no X display is set"),
             (None, "wayland;xcb", "no X display is set"), (":259", "no-such-platform", ':259" cannot be opened')]
    failures = []
    for display, platform, named in cases:
        code, lines, left = start_without_display(display, platform)
        what = f"DISPLAY={display}" if display is not None else "DISPLAY unset"
        if platform is not None:
            what += f", QT_QPA_PLATFORM={platform}"
        if code != 1:
            failures.append(f"{what}: exit status {code}, expected 1; output {lines}")
        if len(lines) != 1 or named not in lines[0] or "X11 session" not in lines[0] or "scripts/run" not in lines[0]:
            failures.append(f"{what}: expected one line naming the display and what to do, saw {lines}")
        if left:
            failures.append(f"{what}: the program left {left} in its home")
    for failure in failures:
        print(f"FAIL {failure}")
    print("PASS" if not failures else f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

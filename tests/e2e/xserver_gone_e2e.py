#!/usr/bin/env python3
"""End-to-end test of the X server going away under the real program (see e2e.py), as at a logout or when a remote
session drops. It takes the display away, so it has a file, and a display, of its own.

    xserver_gone_e2e.py PATH-TO-ORVANE
"""

import os
import signal
import sys

import e2e
from e2e import blend, case, check, settings_lines


@case
def the_x_server_going_away_ends_the_program_with_a_failure_and_no_crash(screen, start):
    orvane = start(settings_lines(tint="Blue", glasses="On"))
    # The tint is shown: the overlays and the hot key grabs are held on the server when it goes.
    screen.wait_for(blend((0, 0, 127), 85, screen.desktop), "a saved \"On\" at start")
    os.kill(int(os.environ["WITH_XSERVER_PID"]), signal.SIGTERM)
    code = orvane.wait_for_end("once the X server had gone")
    output = orvane.output()
    # A negative code is a signal's (a crash's); the sanitizer build reports its findings and exits with 1.
    check(code > 0, f"orvane ended with code {code} once the X server had gone")
    check("Sanitizer" not in output and "runtime error" not in output, "the sanitizer build reported an error")


if __name__ == "__main__":
    sys.exit(e2e.main())

#!/usr/bin/env python3
"""End-to-end tests of the end of a session on the real program (see e2e.py): the signals that end it save the
settings as closing the panel does, also with a modal box up (the hot key box at the start among them), after which
nothing more is built, shown or sent, and a file size limit cancels a save without killing the program.

    session_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import signal
import subprocess
import sys
import time

import e2e
from e2e import blend, case, check, message_box, run, settings_lines, wait_until
from website import WebSite, check_for_updates

PINK = (127, 0, 0)
# The custom colour swatch's middle, in the panel's content area: clicking it opens the colour picker.
SWATCH = (88 + 11, 77 + 11)


def move_panel(orvane, left, top):
    """Moves the panel through the window manager, as dragging its title bar does, and lets it settle."""
    run("xdotool", "windowmove", "--sync", orvane.panel, str(left), str(top))
    time.sleep(e2e.QUIET_PERIOD)


@case
def each_termination_signal_saves_the_changed_settings_and_ends_with_0(screen, start, home):
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        name = signal.Signals(number).name
        orvane = start(settings_lines(position="200,300", tint="Pink", glasses="Off"))
        orvane.click_checkbox()
        screen.wait_for(blend(PINK, 85, screen.desktop), f"{name}: the tint switched on")
        move_panel(orvane, 420, 260)
        position = orvane.position()
        check(position != "200,300", f"{name}: the panel did not move")
        orvane.process.send_signal(number)
        code = orvane.wait_for_end(f"on {name}")
        check(code == 0, f"orvane ended with code {code} on {name}")
        home.expect_settings(settings_lines(position=position, tint="Pink", glasses="On"), f"after {name}")


@case
def a_termination_signal_with_the_colour_picker_up_saves_and_ends_with_0(screen, start, home):
    orvane = start(settings_lines(tint="Pink", glasses="Off", color="1,2,3"))
    orvane.click_checkbox()
    orvane.click(SWATCH)
    orvane.wait_for_window("Select a Color")
    orvane.process.send_signal(signal.SIGTERM)
    code = orvane.wait_for_end("on SIGTERM with the colour picker up")
    check(code == 0, f"orvane ended with code {code} on SIGTERM with the colour picker up")
    # The picker was not confirmed: the custom colour stays as it was.
    home.expect_settings(settings_lines(tint="Pink", glasses="On", color="1,2,3"), "after SIGTERM")


class RootWatch:
    """The windows shown on the screen from now on: each top-level window, or the frame the window manager gives
    it, is mapped as a child of the root, which the X server reports."""

    def __init__(self):
        self.process = subprocess.Popen(["xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        time.sleep(0.3)  # until xev has asked for the root's events

    def shown(self):
        self.process.terminate()
        out, _ = self.process.communicate(timeout=20)
        lines = out.splitlines()
        return [" ".join(lines[i:i + 3]) for i, line in enumerate(lines) if line.startswith("MapNotify")]


def end_the_session_with_the_box_up(orvane, box):
    """Once the message box is up, SIGTERM: the program's exit status and the windows shown after the signal."""
    wait_until(lambda: message_box(orvane), box)
    watch = RootWatch()
    orvane.process.send_signal(signal.SIGTERM)
    code = orvane.wait_for_end(f"on SIGTERM with {box} up")
    time.sleep(e2e.QUIET_PERIOD)
    # Qt makes a hidden helper window of its own as it shuts down; a window built anew would be shown.
    return code, watch.shown()


@case
def a_termination_signal_with_the_communication_error_up_builds_and_sends_nothing_more(start, home):
    # A page that is not a manifest: the check reports a communication error.
    with WebSite(b"HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nNot found") as site:
        orvane = start(settings_lines(tint="Pink", glasses="Off"), {"ORVANE_WEBSITE": site.address})
        orvane.click_checkbox()
        check_for_updates(orvane)
        code, shown = end_the_session_with_the_box_up(orvane, "the communication error")
        check(code == 0, f"orvane ended with code {code} on SIGTERM with the communication error up")
        check(not shown, f"windows were shown after the signal: {shown}")
        check(len(site.requests) == 1, f"the site had {len(site.requests)} requests, expected the check's one")
        home.expect_settings(settings_lines(tint="Pink", glasses="On"), "after SIGTERM with the error up")


# Another program that holds a key on the whole screen, as a hot key tool does: it grabs it on the root window.
GRAB_KEY = r"""
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                         ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x11.XOpenDisplay(None)
key = x11.XKeysymToKeycode(display, x11.XStringToKeysym(sys.argv[1].encode()))
MOD1 = 8  # Alt
x11.XGrabKey(display, key, MOD1, x11.XDefaultRootWindow(display), 1, 1, 1)
x11.XSync(display, 0)
print("held", flush=True)
sys.stdin.read()  # until the case ends
"""


class AltKeyHeld:
    """Alt and that key held by another X client for as long as the `with` lasts."""

    def __init__(self, key):
        self.key = key

    def __enter__(self):
        self.process = subprocess.Popen([sys.executable, "-c", GRAB_KEY, self.key], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        check(self.process.stdout.readline().strip() == "held", f"alt+{self.key} could not be held")
        return self

    def __exit__(self, *exc):
        self.process.stdin.close()
        self.process.wait(timeout=20)


@case
def a_termination_signal_with_the_hot_key_box_up_at_the_start_ends_with_0_and_shows_nothing_more(home, start):
    lines = settings_lines(tint="Pink", glasses="Off", mode=1)
    with AltKeyHeld("x"):
        orvane = start(lines, wait_for_panel=False)
        code, shown = end_the_session_with_the_box_up(orvane, "the hot key box")
    output = orvane.output()
    check(code == 0, f"orvane ended with code {code} on SIGTERM with the hot key box up: {output}")
    check("exception" not in output.lower(), f"an exception was reported: {output}")
    check(not shown, f"windows were shown after the signal: {shown}")
    home.expect_settings(lines, "after SIGTERM with the hot key box up")


@case
def a_file_size_limit_cancels_the_save_and_the_program_ends_with_0(screen, start, home):
    previous = settings_lines(tint="Pink", glasses="Off")
    orvane = start(previous, file_size_limit=32)  # less than the six lines need
    orvane.click_checkbox()
    orvane.close()
    home.expect_settings(previous, "after a save that met the file size limit")


if __name__ == "__main__":
    sys.exit(e2e.main())

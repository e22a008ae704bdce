#!/usr/bin/env python3
"""End-to-end tests of the tint on real desktops: scaled screens and a compositor that leaves (see e2e.py).

    desktop_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import os
import signal
import subprocess
import sys
import time

import e2e
from e2e import HOT_KEYS, Orvane, blend, case, check, pixel, region, settings_lines, wait_for_pixel

BLUE = (0, 0, 127)
# The "Tint Color" title of the panel, in its content area: left, top, width, height.
TINT_COLOR_TITLE = (20, 18, 97, 20)


def corners():
    width, height = e2e.screen_size()
    return [(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)]


def with_resources(text, action):
    """Runs the action with these X resources merged in (as a desktop's settings would), then puts back those
    that were there before."""
    before = e2e.run("xrdb", "-query").stdout
    subprocess.run(["xrdb", "-merge"], input=text, text=True, check=True, timeout=20)
    try:
        action()
    finally:
        if before:
            subprocess.run(["xrdb", "-load"], input=before, text=True, check=True, timeout=20)
        else:
            e2e.run("xrdb", "-remove")


def scaled_case(name, environment=None, resources=None):
    def whole_screen_tinted(screen, start):
        def tinted_to_the_corners():
            start(settings_lines(tint="Blue", glasses="On"), environment=environment)
            for corner in corners():
                wait_for_pixel(corner, blend(BLUE, 85, screen.desktop), f"a corner of the screen with {name}")

        if resources:
            with_resources(resources, tinted_to_the_corners)
        else:
            tinted_to_the_corners()

    whole_screen_tinted.__name__ = f"whole_screen_tinted_with_{name.replace(' ', '_').replace('.', '_')}"
    return whole_screen_tinted


case(scaled_case("QT_SCALE_FACTOR 2", environment={"QT_SCALE_FACTOR": "2"}))
case(scaled_case("Xft.dpi 144", resources="Xft.dpi: 144\n"))


def platform_case(name, platform):
    """A Wayland session names a platform for every program, while its X display (XWayland) is open: the program
    runs on that display all the same, with its tint, its hot keys and its settings."""
    def runs_on_x(screen, start, home):
        orvane = start(settings_lines(tint="Blue", glasses="Off", mode=1),
                       environment={"QT_QPA_PLATFORM": platform, "WAYLAND_DISPLAY": "wayland-0",
                                    "XDG_SESSION_TYPE": "wayland"})
        tinted = blend(BLUE, 85, screen.desktop)
        orvane.click_checkbox()
        screen.wait_for(tinted, f"after checking the box with QT_QPA_PLATFORM={platform}")
        for expected, what in ((screen.desktop, "off"), (tinted, "on again")):
            Orvane.press(HOT_KEYS[1])
            screen.wait_for(expected, f"{HOT_KEYS[1]} switching the tint {what} with QT_QPA_PLATFORM={platform}")
        orvane.close()
        home.expect_settings(settings_lines(tint="Blue", glasses="On", mode=1),
                             f"after a run with QT_QPA_PLATFORM={platform}")

    runs_on_x.__name__ = f"runs_on_x_with_the_platform_set_to_{name}"
    return runs_on_x


for platform_name, platform_setting in (("wayland", "wayland"), ("wayland_then_xcb", "wayland;xcb"),
                                        ("a_name_that_is_no_platform", "no-such-platform")):
    case(platform_case(platform_name, platform_setting))


class Compositor:
    """The compositing manager of the display: the one with-xserver started, or the last one a case started."""

    pid = int(os.environ["WITH_XSERVER_COMPOSITOR_PID"])

    @classmethod
    def kill(cls):
        os.kill(cls.pid, signal.SIGTERM)

    @classmethod
    def start(cls):
        cls.pid = subprocess.Popen(["xcompmgr"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).pid


def changed_from(point, before, what):
    deadline = time.monotonic() + e2e.SHOW_TIMEOUT
    seen = pixel(*point)
    while seen == before and time.monotonic() < deadline:
        time.sleep(0.05)
        seen = pixel(*point)
    check(seen != before, f"{what}: the screen still reads {seen}")
    return seen


@case
def a_compositor_that_leaves_takes_the_tint_along_and_a_new_one_brings_it_back(screen, start):
    # The desktop's own pixels, as the X server draws them with no compositor and no overlay.
    Compositor.kill()
    bare = changed_from(screen.spot, screen.desktop, "the compositor gone")
    Compositor.start()
    screen.wait_for(screen.desktop, "a new compositor")

    orvane = start(settings_lines(tint="Blue", darkness=230, glasses="Off", mode=1))
    x, y, _, height = orvane.geometry()
    # The content area is the bottom of the panel, below its menu bar.
    left, top, width, title_height = TINT_COLOR_TITLE
    title = (x + left, y + height - e2e.PANEL_CONTENT_HEIGHT + top, width, title_height)
    readable = region(*title)
    tinted = blend(BLUE, 230, screen.desktop)
    orvane.click_checkbox()
    screen.wait_for(tinted, "after checking the box")

    # Left on the screen without a compositor, the overlay would be drawn opaque: (0,0,114) everywhere.
    Compositor.kill()
    screen.wait_for(bare, "the compositor gone with the tint on")
    # The panel repaints what the overlay, gone with the compositor, uncovers: a busy machine may take a moment.
    e2e.wait_until(lambda: region(*title) == readable, "the panel's \"Tint Color\" reading as it does without the tint")
    for state in ("off", "on again"):
        Orvane.press(HOT_KEYS[1])
        screen.stays(bare, f"the hot key switching the tint {state} with no compositor")

    # Left running for the cases that follow.
    Compositor.start()
    screen.wait_for(tinted, "a new compositor with the tint on")


if __name__ == "__main__":
    sys.exit(e2e.main())

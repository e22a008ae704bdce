#!/usr/bin/env python3
"""End-to-end tests of the about box and the version window, on the real program (see e2e.py). The links the about
box opens reach a stand-in xdg-open, first on PATH, which writes each address down instead of opening it.

    about_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import os
import re
import sys
import time

import e2e
from e2e import case, check, click_at, settings_lines

# The web site as ORVANE_WEBSITE gives it; nothing ever connects to it.
WEB_SITE = "http://127.0.0.1:9"

# The about box's buttons in its content area (it has no menu bar): left, top, width, height.
EMAIL_AUTHOR = (72, 211, 120, 22)
VISIT_WEB_SITE = (72, 248, 120, 22)


class Links:
    """The stand-in xdg-open, in a folder of its own in the case's home, and the addresses it was given."""

    def __init__(self, home):
        folder = os.path.join(home.root, "bin")
        os.makedirs(folder)
        self.record = os.path.join(home.root, "opened.txt")
        script = os.path.join(folder, "xdg-open")
        with open(script, "w", encoding="utf-8") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{self.record}'\n")
        os.chmod(script, 0o755)
        self.environment = {"PATH": folder + os.pathsep + os.environ["PATH"], "ORVANE_WEBSITE": WEB_SITE}

    def opened(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record, encoding="utf-8") as f:
            return f.read().splitlines()

    def expect(self, expected, after):
        """Waits until the addresses opened are `expected`, then watches that no further one follows."""
        deadline = time.monotonic() + e2e.SHOW_TIMEOUT
        while len(self.opened()) < len(expected) and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(e2e.QUIET_PERIOD)
        seen = self.opened()
        check(len(seen) == len(expected) and all(re.fullmatch(e, s) for e, s in zip(expected, seen)),
              f"after {after}: the addresses opened are {seen}, expected {expected}")


def click(orvane, window, button):
    x, y, _, _ = orvane.geometry(window)
    left, top, width, height = button
    click_at(x + left + width // 2, y + top + height // 2)


@case
def about_box_buttons_open_their_links_and_leave_the_box_open(start, home):
    links = Links(home)
    orvane = start(settings_lines(), links.environment)
    orvane.choose_menu_item("Help ", 1)
    box = orvane.wait_for_window("About...")

    web_site = re.escape(WEB_SITE)
    click(orvane, box, VISIT_WEB_SITE)
    links.expect([web_site], "a click on \"Visit Web Site\"")
    click(orvane, box, VISIT_WEB_SITE)
    links.expect([web_site, web_site], "a second click on \"Visit Web Site\"")
    click(orvane, box, EMAIL_AUTHOR)
    links.expect([web_site, web_site, r"mailto:[^?&\s]+@[^?&\s]+"], "a click on \"Email Author\"")
    check(orvane.windows("About...") == [box], "the about box did not stay open")

    orvane.choose_menu_item("Help ", 1)
    time.sleep(e2e.QUIET_PERIOD)
    check(orvane.windows("About...") == [box], "\"About...\" again did not leave the one box open")


@case
def check_now_twice_shows_one_version_window(start):
    orvane = start(settings_lines())
    orvane.choose_menu_item("Check for Update", 0)
    window = orvane.wait_for_window("Self Test")
    orvane.choose_menu_item("Check for Update", 0)
    time.sleep(e2e.QUIET_PERIOD)
    check(orvane.windows("Self Test") == [window], "\"Check Now\" again did not leave the one window open")


if __name__ == "__main__":
    sys.exit(e2e.main())

#!/usr/bin/env python3
"""End-to-end tests of the about box and the version window, on the real program (see e2e.py). The links the about
box opens reach a stand-in xdg-open, first on PATH, which writes each address down instead of opening it.

    about_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import re
import sys
import time

import e2e
from e2e import Links, case, check, click_at, settings_lines

# The web site as ORVANE_WEBSITE gives it; nothing ever connects to it.
WEB_SITE = "http://127.0.0.1:9"

# The about box's buttons in its content area (it has no menu bar): left, top, width, height.
EMAIL_AUTHOR = (72, 211, 120, 22)
VISIT_WEB_SITE = (72, 248, 120, 22)


def click(orvane, window, button):
    x, y, _, _ = orvane.geometry(window)
    left, top, width, height = button
    click_at(x + left + width // 2, y + top + height // 2)


@case
def about_box_buttons_open_their_links_and_leave_the_box_open(start, home):
    links = Links(home)
    orvane = start(settings_lines(), dict(links.environment, ORVANE_WEBSITE=WEB_SITE))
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

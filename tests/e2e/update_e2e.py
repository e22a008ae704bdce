#!/usr/bin/env python3
"""End-to-end tests of the update check on the real program (see e2e.py): "Check Now", then "Check for Updates" in
the version window, against a web server of the test's own on loopback that ORVANE_WEBSITE points the program at.

    update_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import re
import sys
import time

import e2e
from e2e import (HOT_KEYS, Links, Orvane, answer_message_box, blend, case, check, click_at, message_box,
                 settings_lines, wait_until)
from website import WebSite, check_for_updates, closed_port_address, manifest, running_version

# "Cancel" in the update window's content area (it has no menu bar): its middle.
CANCEL = (208 + 36, 80 + 10)
BLUE = (0, 0, 127)


def within_the_screen(orvane, window):
    """Whether the window, with the frame the window manager gave it, lies inside the screen."""
    x, y, width, height = orvane.geometry(window)
    extents = re.search(r"= (\d+), (\d+), (\d+), (\d+)", e2e.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").stdout)
    left, right, top, bottom = (int(e) for e in extents.groups()) if extents else (0, 0, 0, 0)
    screen_width, screen_height = e2e.screen_size()
    return x - left >= 0 and y - top >= 0 and x + width + right <= screen_width and y + height + bottom <= screen_height


def expect_request(site):
    check(len(site.requests) == 1, f"the site had {len(site.requests)} requests, expected one")
    host = site.address.removeprefix("http://")
    expected = ("GET /Updates/orvane.xml HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\n"
                f"Host: {host}\r\n\r\n").encode()
    check(site.requests[0] == expected, f"the request was {site.requests[0]!r}, expected {expected!r}")


@case
def the_running_version_is_said_to_be_current_and_both_windows_close(start):
    with WebSite(manifest(running_version())) as site:
        orvane = start(settings_lines(), {"ORVANE_WEBSITE": site.address})
        check_for_updates(orvane)
        wait_until(lambda: message_box(orvane), "a message box")
        check(orvane.window("Update") is not None, "the update window is not open under the message")
        check(orvane.window("Self Test") is None, "the version window did not close as the check started")
        expect_request(site)
        answer_message_box(orvane)
        orvane.wait_until_gone("Update")
        orvane.wait_until_gone("Self Test")


@case
def another_version_is_offered_and_return_downloads_it_in_the_browser(start, home):
    links = Links(home)
    with WebSite(manifest("99.0.0")) as site:
        orvane = start(settings_lines(), dict(links.environment, ORVANE_WEBSITE=site.address))
        check_for_updates(orvane)
        orvane.focus_on(orvane.wait_for_window("New version available!"))
        Orvane.press("Return")
        links.expect([re.escape(site.address + "/Downloads/orvane-latest.tar.gz")], "Return in the offer")
        orvane.wait_until_gone("Update")


@case
def a_site_that_refuses_the_connection_is_reported_and_the_panel_gets_the_focus(start):
    orvane = start(settings_lines(), {"ORVANE_WEBSITE": closed_port_address()})
    check_for_updates(orvane)
    answer_message_box(orvane)
    orvane.wait_until_gone("Update")
    orvane.wait_until_gone("Self Test")
    wait_until(lambda: e2e.run("xdotool", "getactivewindow").stdout.strip() == orvane.panel,
               "the control panel getting the focus")


@case
def while_the_site_is_silent_the_panel_and_the_hot_key_work_and_cancel_ends_the_check(screen, start):
    with WebSite() as site:
        orvane = start(settings_lines(tint="Blue", glasses="Off", mode=1), {"ORVANE_WEBSITE": site.address})
        check_for_updates(orvane)
        update = orvane.wait_for_window("Update")
        tinted = blend(BLUE, 85, screen.desktop)
        Orvane.press(HOT_KEYS[1])
        screen.wait_for(tinted, f"{HOT_KEYS[1]} while the check waits")
        orvane.click_checkbox()
        screen.wait_for(screen.desktop, "the panel's check box while the check waits")

        x, y, _, _ = orvane.geometry(update)
        click_at(x + CANCEL[0], y + CANCEL[1])
        orvane.wait_until_gone("Update")
        site.answer_waiting(manifest(running_version()))
        time.sleep(e2e.QUIET_PERIOD)
        check(message_box(orvane) is None, "an answer that came after Cancel was still reported")
        expect_request(site)


@case
def a_900_kb_description_leaves_the_hot_key_working_and_the_offer_inside_the_screen(screen, start):
    description = "Kinder to the eyes, and faster.\n" * (900 * 1024 // 32)
    # Sent over a second or so, so that the hot key is pressed while the answer is still being read.
    with WebSite(manifest("99.0.0", description), pause=0.1) as site:
        orvane = start(settings_lines(tint="Blue", glasses="Off", mode=1), {"ORVANE_WEBSITE": site.address})
        check_for_updates(orvane)
        wait_until(lambda: site.requests, "the request")
        tinted = blend(BLUE, 85, screen.desktop)
        Orvane.press(HOT_KEYS[1])
        screen.wait_for(tinted, f"{HOT_KEYS[1]} while the answer comes")
        offer = orvane.wait_for_window("New version available!")
        check(within_the_screen(orvane, offer), f"the offer lies outside the screen: {orvane.geometry(offer)}")
        Orvane.press(HOT_KEYS[1])
        screen.wait_for(screen.desktop, f"{HOT_KEYS[1]} while the offer is shown")
        orvane.focus_on(offer)
        Orvane.press("Escape")
        orvane.wait_until_gone("Update")


if __name__ == "__main__":
    sys.exit(e2e.main())

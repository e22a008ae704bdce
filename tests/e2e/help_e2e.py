#!/usr/bin/env python3
"""End-to-end tests of the help window and the printing of the help, on the real program (see e2e.py).

    help_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import os
import subprocess
import sys
import time

import e2e
from e2e import Orvane, case, check, run, settings_lines

HELP = "Orvane Help"
# The help text's place in the help window's content area (below its menu bar): left, top, width, height.
TEXT = (20, 19, 310, 277)
HELP_CONTENT_HEIGHT = 316
HEADINGS = ["Introduction:", "Control Panel:", "Hot Key:", "Notes:", "Icon Credit:"]


def pixels(x, y, width, height):
    """The screen's pixels in that rectangle, row by row."""
    out = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-"],
                         capture_output=True, timeout=20, check=True).stdout
    return [[tuple(out[(row * width + col) * 3:(row * width + col) * 3 + 3]) for col in range(width)]
            for row in range(height)]


def is_blue(pixel):
    red, green, blue = pixel
    return blue > 180 and red < 60 and green < 60


def is_black(pixel):
    return max(pixel) < 60


def runs(rows):
    """The runs of consecutive row numbers: one for each line of text they stand for."""
    found = []
    for row in rows:
        if found and row == found[-1][-1] + 1:
            found[-1].append(row)
        else:
            found.append([row])
    return found


def open_help(orvane):
    orvane.choose_menu_item("Help ", 0)
    return orvane.wait_for_window(HELP)


@case
def show_help_opens_the_help_at_its_beginning_with_blue_headings(start):
    orvane = start(settings_lines())
    help_window = open_help(orvane)
    x, y, _, height = orvane.geometry(help_window)
    top = y + height - HELP_CONTENT_HEIGHT + TEXT[1]
    deadline = time.monotonic() + e2e.SHOW_TIMEOUT
    while True:
        rows = pixels(x + TEXT[0], top, TEXT[2], TEXT[3])
        blue = [i for i, row in enumerate(rows) if any(is_blue(p) for p in row)]
        if len(runs(blue)) >= 2 or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    black = [i for i, row in enumerate(rows) if any(is_black(p) for p in row)]
    headings = runs(blue)
    # The first two headings are in view, the first on the text's first line, with black text under each.
    check(len(headings) >= 2, f"expected the first two headings in blue, saw blue on rows {blue}")
    check(headings[0][0] < 20, f"the first heading stands on row {headings[0][0]} of the text, not at its top")
    check(any(headings[0][-1] < row < headings[1][0] for row in black),
          "no black text between the first two headings")
    check(not any(row in black for row in headings[0]), "the first heading's line has black in it")


@case
def print_help_in_the_helps_own_file_menu_prints_to_a_pdf_and_closes_the_help(start, home):
    orvane = start(settings_lines())
    open_help(orvane)
    pdf = os.path.join(home.root, "help.pdf")
    Orvane.press("alt+f")  # the help window's "&File" menu
    time.sleep(0.3)
    Orvane.press("Return")  # its one item, "Print Help"
    orvane.wait_for_window("Print")
    time.sleep(0.3)
    Orvane.press("alt+f")  # the dialog's "Output file:" field
    Orvane.press("ctrl+a")
    run("xdotool", "type", "--delay", "5", pdf)
    Orvane.press("Return")  # "Print"
    orvane.wait_until_gone(HELP)
    check(orvane.window("Orvane") is not None, "the control panel went too")
    deadline = time.monotonic() + e2e.SHOW_TIMEOUT
    text = ""
    while time.monotonic() < deadline and not all(heading in text for heading in HEADINGS):
        time.sleep(0.1)
        text = run("pdftotext", pdf, "-").stdout if os.path.exists(pdf) else ""
    lines = [line.strip() for line in text.splitlines()]
    for heading in HEADINGS:
        check(lines.count(heading) == 1, f"\"{heading}\" is not on a line of its own in the printed help: {lines}")


if __name__ == "__main__":
    sys.exit(e2e.main())

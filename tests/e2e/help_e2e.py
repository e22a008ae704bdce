#!/usr/bin/env python3
"""End-to-end tests of the help window and the printing of the help, on the real program (see e2e.py).

    help_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import os
import subprocess
import sys
import time

import e2e
from e2e import HOT_KEYS, Orvane, answer_message_box, blend, case, check, message_box, run, settings_lines, wait_until

HELP = "Orvane Help"
PRINT = "Print"
# The help text's place in the help window's content area (below its menu bar): left, top, width, height.
TEXT = (20, 19, 310, 277)
HELP_CONTENT_HEIGHT = 316
BLUE = (0, 0, 127)  # the "Blue" tint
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


def print_help_to(orvane, path):
    """"Print Help" in the help window's own File menu, and in the print dialog Print to the file at that path.
    Gives the print dialog's window."""
    orvane.focus_on(orvane.window(HELP))
    Orvane.press("alt+f")  # the help window's "&File" menu
    wait_until(orvane.popups, "the File menu opening")
    Orvane.press("Return")  # its one item, "Print Help"
    dialog = orvane.wait_for_window(PRINT)
    orvane.type_into_field(dialog, "alt+f", path)  # the dialog's "Output file:" field
    Orvane.press("Return")  # "Print"
    return dialog


def box_over(dialog):
    """Finds the box that the print dialog shows over itself: it takes the dialog's title."""
    return lambda orvane: next((window for window in orvane.windows(PRINT) if window != dialog), None)


@case
def print_help_in_the_helps_own_file_menu_prints_to_a_pdf_and_closes_the_help(start, home):
    orvane = start(settings_lines())
    open_help(orvane)
    pdf = os.path.join(home.root, "help.pdf")
    print_help_to(orvane, pdf)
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


@case
def printing_to_a_fifo_is_turned_down_with_a_message_and_the_hot_key_works_meanwhile(screen, start, home):
    orvane = start(settings_lines(tint="Blue", glasses="Off", mode=1))
    open_help(orvane)
    fifo = os.path.join(home.root, "printout")
    os.mkfifo(fifo)  # with no reader: opening it to write would wait for ever
    dialog = print_help_to(orvane, fifo)
    wait_until(lambda: box_over(dialog)(orvane), "a message about the FIFO")
    check(dialog in orvane.windows(PRINT), "the print dialog did not stay up for another name")
    tinted = blend(BLUE, 85, screen.desktop)
    for expected, what in ((tinted, "on"), (screen.desktop, "off")):
        Orvane.press(HOT_KEYS[1])
        screen.wait_for(expected, f"{HOT_KEYS[1]} switching the tint {what} with the message up")
    answer_message_box(orvane, box_over(dialog))
    orvane.focus_on(dialog)
    Orvane.press("Escape")  # the dialog's Cancel
    orvane.wait_until_gone(HELP)
    check(orvane.window(PRINT) is None, "the print dialog is still up")
    Orvane.press(HOT_KEYS[1])
    screen.wait_for(tinted, f"{HOT_KEYS[1]} after the print was cancelled")


@case
def printing_past_the_file_size_limit_says_so_before_the_help_closes(start, home):
    # Far below the printout's size: its first part is written, the rest is refused, as on a full disk.
    orvane = start(settings_lines(), file_size_limit=4096)
    open_help(orvane)
    pdf = os.path.join(home.root, "help.pdf")
    print_help_to(orvane, pdf)
    wait_until(lambda: message_box(orvane), "a message about the unfinished printout")
    check(orvane.window(HELP) is not None, "the help closed before the message")
    answer_message_box(orvane)
    orvane.wait_until_gone(HELP)
    check(orvane.window("Orvane") is not None, "the control panel went too")


if __name__ == "__main__":
    sys.exit(e2e.main())

#!/usr/bin/env python3
"""End-to-end tests of the control panel, the tint and the hot keys, on the real program (see e2e.py).

    panel_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import sys

import e2e
from e2e import HOT_KEYS, Orvane, blend, case, check, settings_lines

TINTS = {"Blue": (0, 0, 127), "Pink": (127, 0, 0)}


@case
def check_box_switches_the_tint(screen, start):
    orvane = start(settings_lines(tint="Pink", glasses="Off"))
    screen.stays(screen.desktop, "tint off at start")
    tinted = blend(TINTS["Pink"], 85, screen.desktop)
    orvane.click_checkbox()
    screen.wait_for(tinted, "after checking the box")
    orvane.click_checkbox()
    screen.wait_for(screen.desktop, "after unchecking the box")


def hot_key_case(mode):
    def hot_keys_of_mode(screen, start):
        start(settings_lines(tint="Blue", glasses="Off", mode=mode))
        tinted = blend(TINTS["Blue"], 85, screen.desktop)
        acting = HOT_KEYS[mode]
        others = [keys for m, keys in HOT_KEYS.items() if m != mode]
        for state, name in ((screen.desktop, "off"), (tinted, "on")):
            for keys in others:
                Orvane.press(keys)
                screen.stays(state, f"{keys} with the tint {name}")
            Orvane.press(acting)
            screen.wait_for(tinted if state is screen.desktop else screen.desktop, f"{acting} with the tint {name}")

    hot_keys_of_mode.__name__ = f"only_{HOT_KEYS[mode].replace('+', '_')}_acts_in_shortcut_mode_{mode}"
    return hot_keys_of_mode


for hot_key_mode in HOT_KEYS:
    case(hot_key_case(hot_key_mode))


@case
def hot_key_acts_with_the_panel_minimised(screen, start):
    orvane = start(settings_lines(tint="Blue", glasses="On", mode=1))
    tinted = blend(TINTS["Blue"], 85, screen.desktop)
    screen.wait_for(tinted, "a saved \"On\" at start")
    orvane.minimise()
    for expected, what in ((screen.desktop, "off"), (tinted, "on again"), (screen.desktop, "off again")):
        Orvane.press(HOT_KEYS[1])
        screen.wait_for(expected, f"{HOT_KEYS[1]} switching the tint {what}")


@case
def shortcut_option_chosen_in_the_menu_acts_at_once_and_is_saved(screen, start, home):
    orvane = start(settings_lines(tint="Blue", glasses="Off", mode=1))
    orvane.choose_shortcut_option(2)
    Orvane.press(HOT_KEYS[2])
    screen.wait_for(blend(TINTS["Blue"], 85, screen.desktop), f"{HOT_KEYS[2]} after choosing it in the menu")
    orvane.close()
    home.expect_settings(settings_lines(tint="Blue", glasses="On", mode=2), "after choosing mode 2")


@case
def first_start_saves_the_defaults_with_the_tint_on(screen, start, home):
    orvane = start(None)
    orvane.click_checkbox()
    orvane.close()
    home.expect_settings(settings_lines(glasses="On"), "after the first run")


@case
def saved_state_comes_back_at_the_next_start(screen, start, home):
    saved = dict(position="200,300", tint="Pink", darkness=120, color="1,2,3", mode=2)
    tinted = blend(TINTS["Pink"], 120, screen.desktop)

    orvane = start(settings_lines(glasses="Off", **saved))
    orvane.click_checkbox()
    screen.wait_for(tinted, "after checking the box")
    orvane.close()
    home.expect_settings(settings_lines(glasses="On", **saved), "after switching on")

    orvane = start(None)
    screen.wait_for(tinted, "a saved \"On\" at the next start")
    Orvane.press(HOT_KEYS[2])
    screen.wait_for(screen.desktop, "after the hot key")
    orvane.close()
    home.expect_settings(settings_lines(glasses="Off", **saved), "after switching off")

    start(None)
    screen.stays(screen.desktop, "a saved \"Off\" at the next start")


@case
def a_panel_saved_off_the_screen_opens_on_it_and_is_saved_where_it_opened(screen, start, home):
    orvane = start(settings_lines(position="5000,5000"))
    x, y, width, height = orvane.geometry()
    screen_width, screen_height = e2e.screen_size()
    check(0 <= x and x + width <= screen_width and 0 <= y and y + height <= screen_height,
          f"the panel opened at {x},{y}, {width}x{height}, not wholly on the {screen_width}x{screen_height} screen")
    position = orvane.position()
    orvane.close()
    home.expect_settings(settings_lines(position=position), "after closing the panel where it opened")


if __name__ == "__main__":
    sys.exit(e2e.main())

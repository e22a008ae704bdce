#!/usr/bin/env python3
"""End-to-end tests of the real orvane program.

Runs on the X display in $DISPLAY, which must have a window manager and a compositing manager (tests/support/
with-xserver makes one). Each case gives the program its own temporary home, drives it with xdotool and wmctrl as
a person would, and checks what a person would see: the screen's pixels, read back with ImageMagick's import, and
the settings file the program leaves behind.

    orvane_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

ORVANE = os.path.abspath(sys.argv[1])
ONLY = sys.argv[2] if len(sys.argv) > 2 else ""
ARTIFACTS = os.environ.get("ORVANE_E2E_ARTIFACTS", tempfile.gettempdir())  # screenshots of failures

TINTS = {"Blue": (0, 0, 127), "Pink": (127, 0, 0)}

# The check box's place in the panel's content area (below the menu bar): left 245, top 19, 28 by 20. Its
# indicator sits at the left end, as the box has no caption.
CHECKBOX = (245 + 8, 19 + 10)
PANEL_CONTENT_HEIGHT = 115

HOT_KEYS = {1: "alt+x", 2: "alt+z", 3: "ctrl+alt+z"}

# The "Shortcut Options" menu's title in the menu bar, from the bar's left end (after "File"); its items are the
# hot keys of modes 1, 2 and 3, in this order.
SHORTCUT_MENU_X = 105

# How long to wait for something to show, and how long to watch before believing that nothing happens.
SHOW_TIMEOUT = 10.0
QUIET_PERIOD = 0.6
TOLERANCE = 2


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(*args, timeout=20):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout, check=False)


def screen_size():
    width, height = run("xdotool", "getdisplaygeometry").stdout.split()
    return int(width), int(height)


def pixel(x, y):
    out = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                         capture_output=True, timeout=20, check=True).stdout
    return tuple(out[:3])


def near(a, b):
    return all(abs(p - q) <= TOLERANCE for p, q in zip(a, b))


def blend(tint, darkness, under):
    """What the compositor shows: the tint at alpha darkness/255 over the pixel beneath."""
    alpha = darkness / 255
    return tuple(round(c * alpha + u * (1 - alpha)) for c, u in zip(tint, under))


def screenshot(name):
    path = os.path.join(ARTIFACTS, f"e2e-{name}.png")
    run("import", "-window", "root", path)
    return path


class Screen:
    """The spot of the desktop that the checks look at: far from the panel, which opens near the top left."""

    def __init__(self):
        width, height = screen_size()
        self.spot = (width - 40, height - 40)
        self.desktop = pixel(*self.spot)

    def read(self):
        return pixel(*self.spot)

    def wait_for(self, expected, what):
        deadline = time.monotonic() + SHOW_TIMEOUT
        seen = self.read()
        while not near(seen, expected) and time.monotonic() < deadline:
            time.sleep(0.05)
            seen = self.read()
        check(near(seen, expected), f"{what}: expected about {expected} on the screen, saw {seen}")

    def stays(self, expected, what):
        time.sleep(QUIET_PERIOD)
        seen = self.read()
        check(near(seen, expected), f"{what}: expected the screen to stay {expected}, saw {seen}")


def settings_lines(position="70,10", tint="Gray", darkness=85, glasses="Off", color="125,125,93", mode=1):
    return [f"#Window1Position {position}", f"#MyTint {tint}", f"#Darkness {darkness}", f"#Glasses {glasses}",
            f"#MyColor {color}", f"#ShortcutOption {mode}"]


class Home:
    """A temporary home and config folder, so that no case touches a real settings file."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="orvane-e2e-")
        self.config = os.path.join(self.root, "config")
        self.runtime = os.path.join(self.root, "runtime")
        os.makedirs(self.config)
        os.makedirs(self.runtime, mode=0o700)
        self.settings = os.path.join(self.config, "orvane.txt")

    def write(self, lines):
        with open(self.settings, "w", encoding="utf-8") as f:
            f.write("".join(line + "\n" for line in lines))

    def expect_settings(self, lines, when):
        check(os.path.exists(self.settings), f"{when}: no settings file was written")
        with open(self.settings, encoding="utf-8", newline="") as f:
            content = f.read()
        check(content == "".join(line + "\n" for line in lines),
              f"{when}: the settings file holds {content.splitlines()}, expected {lines}")

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Orvane:
    """One run of the program: started, its panel found, and ended however the case ends it."""

    def __init__(self, home):
        self.home = home
        env = dict(os.environ, HOME=home.root, XDG_CONFIG_HOME=home.config, XDG_RUNTIME_DIR=home.runtime)
        self.log = open(os.path.join(home.root, "orvane.log"), "w+", encoding="utf-8")
        self.process = subprocess.Popen([ORVANE], env=env, stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.panel = self._find_panel()

    def _find_panel(self):
        deadline = time.monotonic() + SHOW_TIMEOUT
        while time.monotonic() < deadline:
            check(self.process.poll() is None, f"orvane ended at start with code {self.process.returncode}")
            found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "^Orvane$")
            if found.stdout.split():
                return found.stdout.split()[0]
            time.sleep(0.05)
        raise Failure("the panel \"Orvane\" did not show")

    def geometry(self):
        """The panel's client area on the screen: left, top, width, height (xwininfo: xdotool's position is off by
        the window manager's frame)."""
        info = {}
        for line in run("xwininfo", "-id", self.panel).stdout.splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return tuple(int(info[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def click_checkbox(self):
        x, y, _, height = self.geometry()
        # The content area is the bottom PANEL_CONTENT_HEIGHT pixels of the window; the menu bar is above it.
        menu_bar = height - PANEL_CONTENT_HEIGHT
        check(menu_bar > 0, f"the panel is {height} pixels high: no room for a menu bar above its content")
        run("xdotool", "mousemove", "--sync", str(x + CHECKBOX[0]), str(y + menu_bar + CHECKBOX[1]), "click", "1")

    def choose_shortcut_option(self, mode):
        x, y, _, height = self.geometry()
        menu_bar = height - PANEL_CONTENT_HEIGHT
        run("xdotool", "mousemove", "--sync", str(x + SHORTCUT_MENU_X), str(y + menu_bar // 2), "click", "1")
        time.sleep(0.3)  # the menu opens
        run("xdotool", "key", *["Down"] * mode, "Return")

    def minimise(self):
        run("xdotool", "windowminimize", "--sync", self.panel)

    @staticmethod
    def press(keys):
        run("xdotool", "key", keys)

    def close(self):
        """Closes the panel through the window manager, as its close button does; the program must then end well."""
        run("wmctrl", "-i", "-c", self.panel)
        try:
            code = self.process.wait(timeout=SHOW_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("orvane did not end when its panel was closed") from None
        check(code == 0, f"orvane ended with code {code} when its panel was closed")

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


CASES = []


def case(function):
    CASES.append(function)
    return function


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


def run_case(function, screen):
    home = Home()
    runs = []

    def start(lines):
        if lines is not None:
            home.write(lines)
        runs.append(Orvane(home))
        return runs[-1]

    arguments = {"screen": screen, "start": start, "home": home}
    wanted = function.__code__.co_varnames[:function.__code__.co_argcount]
    try:
        function(**{name: arguments[name] for name in wanted})
        return None
    except (Failure, subprocess.SubprocessError, OSError) as error:
        shot = screenshot(function.__name__)
        logs = "".join(f"\n  --- orvane output (run {i + 1}) ---\n{r.output()}" for i, r in enumerate(runs))
        return f"{error}\n  screen: {shot}{logs}"
    finally:
        for r in runs:
            r.end()
        home.remove()


def main():
    screen = Screen()
    if screen.desktop == (0, 0, 0):
        print("the desktop reads black: a tint cannot be told from an opaque fill there", file=sys.stderr)
        return 1
    passed = failed = 0
    for function in CASES:
        if ONLY not in function.__name__:
            continue
        problem = run_case(function, screen)
        if problem is None:
            passed += 1
            print(f"PASS {function.__name__}", flush=True)
        else:
            failed += 1
            print(f"FAIL {function.__name__}: {problem}", flush=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())

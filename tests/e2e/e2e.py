"""What the end-to-end tests of the real orvane program share: starting it in a home of its own, driving it with
xdotool and wmctrl as a person would, and reading what a person would see (the screen's pixels, read back with
ImageMagick's import, and the files the program leaves behind).

A test file defines its cases with @case and ends with `sys.exit(e2e.main())`; it runs on the X display in $DISPLAY,
which must have a window manager and a compositing manager (tests/support/with-xserver makes one):

    SOME_e2e.py PATH-TO-ORVANE [CASE-NAME-SUBSTRING]
"""

import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

ORVANE = os.path.abspath(sys.argv[1])
ONLY = sys.argv[2] if len(sys.argv) > 2 else ""
ARTIFACTS = os.environ.get("ORVANE_E2E_ARTIFACTS", tempfile.gettempdir())  # screenshots of failures

# The check box's place in the panel's content area (below the menu bar): left 245, top 19, 28 by 20. Its
# indicator sits at the left end, as the box has no caption.
CHECKBOX = (245 + 8, 19 + 10)
PANEL_CONTENT_HEIGHT = 115

HOT_KEYS = {1: "alt+x", 2: "alt+z", 3: "ctrl+alt+z"}

# Where each menu's title stands in the panel's menu bar, from the bar's left end. "Help " does not fit in the
# 300-pixel bar: it sits in the menu that Qt's overflow button (at the bar's right end) opens.
MENU_TITLE_X = {"File": 30, "Shortcut Options": 105, "Check for Update": 222}
OVERFLOW_MENUS = ["Help "]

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


def click_at(x, y):
    """Moves the pointer to x, y and clicks there. xdotool's --sync waits for the pointer to move, which it never
    does when it is there already (a second click on the same spot): it is first put one pixel aside."""
    run("xdotool", "mousemove", str(x - 1), str(y - 1))
    run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def screen_size():
    width, height = run("xdotool", "getdisplaygeometry").stdout.split()
    return int(width), int(height)


def region(x, y, width, height):
    """The screen's pixels in that rectangle, as rows of red, green and blue bytes."""
    return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-"],
                          capture_output=True, timeout=20, check=True).stdout


def pixel(x, y):
    return tuple(region(x, y, 1, 1)[:3])


def near(a, b):
    return all(abs(p - q) <= TOLERANCE for p, q in zip(a, b))


def blend(tint, darkness, under):
    """What the compositor shows: the tint at alpha darkness/255 over the pixel beneath."""
    alpha = darkness / 255
    return tuple(round(c * alpha + u * (1 - alpha)) for c, u in zip(tint, under))


def wait_for_pixel(point, expected, what):
    deadline = time.monotonic() + SHOW_TIMEOUT
    seen = pixel(*point)
    while not near(seen, expected) and time.monotonic() < deadline:
        time.sleep(0.05)
        seen = pixel(*point)
    check(near(seen, expected), f"{what}: expected about {expected} at {point} on the screen, saw {seen}")


def looks_the_same(a, b):
    """Whether two views of a window (from Orvane.view) differ in no more than a column or two: a blinking text
    cursor."""
    (width, pixels), (other_width, other_pixels) = a, b
    if width != other_width or len(pixels) != len(other_pixels):
        return False
    row = width * 3
    columns = set()
    for start in range(0, len(pixels), row):
        if pixels[start:start + row] != other_pixels[start:start + row]:
            columns.update(column for column in range(width)
                           if pixels[start + column * 3:start + column * 3 + 3]
                           != other_pixels[start + column * 3:start + column * 3 + 3])
    return not columns or max(columns) - min(columns) < 3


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
        wait_for_pixel(self.spot, expected, what)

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

    def __init__(self, home, environment=None, file_size_limit=None, wait_for_panel=True):
        self.home = home
        env = dict(os.environ, HOME=home.root, XDG_CONFIG_HOME=home.config, XDG_RUNTIME_DIR=home.runtime,
                   **(environment or {}))
        self.log = open(os.path.join(home.root, "orvane.log"), "w+", encoding="utf-8")

        def limit_file_size():  # as `ulimit -f` does, in the program's process alone
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, resource.RLIM_INFINITY))

        self.process = subprocess.Popen([ORVANE], env=env, stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT,
                                        preexec_fn=limit_file_size if file_size_limit is not None else None)
        # A box at the start (a hot key that another program holds) comes before the panel is shown.
        self.panel = self.wait_for_window("Orvane") if wait_for_panel else None

    def windows(self, title):
        """The ids of this run's visible windows with exactly that title."""
        return self.visible_windows("--name", "^" + re.escape(title) + "$")

    def visible_windows(self, *conditions):
        """The ids of this run's visible windows that meet xdotool's search conditions."""
        # --all: xdotool's conditions otherwise match any one of them, and every window of the run has its pid.
        # A window that goes while xdotool walks the tree ends the search with an X error (BadWindow) and the
        # status of "none found": such a search is asked again, or a window still there would pass for gone.
        for _ in range(20):
            found = run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid), *conditions)
            if "X Error" not in found.stderr:
                return found.stdout.split()
        raise Failure(f"xdotool could not search the windows: {found.stderr.strip()}")

    def popups(self):
        """The ids of this run's open popups: a menu, a field's completion list. Qt gives them the program's pid as it
        does its other windows, but no window manager frames them (override-redirect); the tint's overlays, the
        program's own raw X windows, carry no pid."""
        return [window for window in self.visible_windows()
                if "Override Redirect State: yes" in run("xwininfo", "-id", window).stdout]

    def focus_on(self, window):
        """Waits until the window (its id as xdotool or wmctrl gives it) has the keyboard focus: a key pressed before
        it has goes to another window."""
        def active():
            found = run("xdotool", "getactivewindow").stdout.strip()
            return found.isdigit() and int(found) == int(window, 0)

        wait_until(active, f"the window {window} getting the focus")

    def type_into_field(self, window, keys, text):
        """Types the text over what the window's field holds, the field reached with `keys` (its label's mnemonic),
        and waits for what a person waits to see before pressing a button: the whole text in the field, and no
        completion list left open over it (it would take the key meant for the window). A list that stays is
        closed with Escape, and only then: with none open, Escape would cancel the window."""
        self.focus_on(window)
        before = self.view(window)
        Orvane.press(keys)
        Orvane.press("ctrl+a")
        run("xdotool", "type", "--delay", "5", text)
        self.wait_until_settled(window, before, f"the text typed into the window {window}")
        if self.popups():
            Orvane.press("Escape")
            wait_until(lambda: not self.popups(), "the completion list closing")

    def view(self, window):
        """What the screen shows of the window: its size and its pixels."""
        x, y, width, height = self.geometry(window)
        return width, region(x, y, width, height)

    def wait_until_settled(self, window, before, what):
        """Waits until the window shows something other than `before`, and then stays as it is for QUIET_PERIOD.
        A text cursor's blinking is no change: the text it stands in is what a person reads."""
        deadline = time.monotonic() + SHOW_TIMEOUT
        seen = self.view(window)
        changed = not looks_the_same(seen, before)
        since = time.monotonic()
        while not changed or time.monotonic() - since < QUIET_PERIOD:
            check(time.monotonic() < deadline, f"{what} did not show and settle")
            time.sleep(0.1)
            now = self.view(window)
            if not looks_the_same(now, seen):
                seen, since = now, time.monotonic()
            changed = changed or not looks_the_same(now, before)

    def window(self, title):
        """The id of this run's visible window with exactly that title, or None."""
        ids = self.windows(title)
        return ids[0] if ids else None

    def wait_for_window(self, title):
        deadline = time.monotonic() + SHOW_TIMEOUT
        while time.monotonic() < deadline:
            check(self.process.poll() is None, f"orvane ended with code {self.process.returncode}")
            found = self.window(title)
            if found:
                return found
            time.sleep(0.05)
        raise Failure(f"the window \"{title}\" did not show")

    def wait_until_gone(self, title):
        deadline = time.monotonic() + SHOW_TIMEOUT
        while self.window(title) and time.monotonic() < deadline:
            time.sleep(0.05)
        check(not self.window(title), f"the window \"{title}\" is still open")

    def geometry(self, window=None):
        """A window's client area on the screen (the panel's unless another is named): left, top, width, height
        (xwininfo: xdotool's position is off by the window manager's frame)."""
        info = {}
        for line in run("xwininfo", "-id", window or self.panel).stdout.splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return tuple(int(info[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def position(self):
        """Where the panel's content area stands, as the settings file writes it: "top,left"."""
        x, y, _, height = self.geometry()
        return f"{y + height - PANEL_CONTENT_HEIGHT},{x}"

    def click(self, point):
        """Clicks at that point of the panel's content area."""
        x, y, _, height = self.geometry()
        # The content area is the bottom PANEL_CONTENT_HEIGHT pixels of the window; the menu bar is above it.
        menu_bar = height - PANEL_CONTENT_HEIGHT
        check(menu_bar > 0, f"the panel is {height} pixels high: no room for a menu bar above its content")
        click_at(x + point[0], y + menu_bar + point[1])

    def click_checkbox(self):
        self.click(CHECKBOX)

    def choose_menu_item(self, menu, index):
        """Chooses the item at the 0-based index of the panel's menu of that title, as a person does: the menu's
        title (or, for a menu that does not fit in the bar, the overflow button and then the menu) with the mouse,
        then the arrow keys and Return."""
        x, y, width, height = self.geometry()
        menu_bar = height - PANEL_CONTENT_HEIGHT
        check(menu_bar > 0, f"the panel is {height} pixels high: no room for a menu bar above its content")
        if menu in OVERFLOW_MENUS:
            click_at(x + width - 7, y + menu_bar // 2)
            time.sleep(0.3)  # the overflow menu opens
            run("xdotool", "key", *["Down"] * (OVERFLOW_MENUS.index(menu) + 1), "Right")
            time.sleep(0.3)  # the menu opens with its first item active
            run("xdotool", "key", *["Down"] * index, "Return")
            return
        click_at(x + MENU_TITLE_X[menu], y + menu_bar // 2)
        time.sleep(0.3)  # the menu opens
        run("xdotool", "key", *["Down"] * (index + 1), "Return")

    def choose_shortcut_option(self, mode):
        self.choose_menu_item("Shortcut Options", mode - 1)

    def minimise(self):
        run("xdotool", "windowminimize", "--sync", self.panel)

    @staticmethod
    def press(keys):
        run("xdotool", "key", keys)

    def close(self):
        """Closes the panel through the window manager, as its close button does; the program must then end well."""
        run("wmctrl", "-i", "-c", self.panel)
        code = self.wait_for_end("when its panel was closed")
        check(code == 0, f"orvane ended with code {code} when its panel was closed")

    def wait_for_end(self, when):
        """The program's exit status once it has ended (minus the signal's number when a signal killed it)."""
        try:
            return self.process.wait(timeout=SHOW_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"orvane did not end {when}") from None

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


# A message box has no title: the window manager names it after the program.
MESSAGE_BOX = "orvane"


def message_box(orvane):
    """The run's message box's window, or None. Qt gives an untitled window the program's name in _NET_WM_NAME
    alone, where xdotool's name search does not look; wmctrl lists it."""
    for line in run("wmctrl", "-lp").stdout.splitlines():
        fields = line.split(None, 4)
        if len(fields) == 5 and fields[2] == str(orvane.process.pid) and fields[4] == MESSAGE_BOX:
            return fields[0]
    return None


def wait_until(condition, what):
    """Waits until the condition holds, and gives what it gave."""
    deadline = time.monotonic() + SHOW_TIMEOUT
    while not (held := condition()):
        check(time.monotonic() < deadline, f"{what} did not happen")
        time.sleep(0.05)
    return held


def answer_message_box(orvane, find=message_box):
    """Waits for the message box (the run's untitled one, unless `find` finds another), and once it has the focus
    presses Return in it, which dismisses it."""
    orvane.focus_on(wait_until(lambda: find(orvane), "a message box"))
    Orvane.press("Return")
    wait_until(lambda: not find(orvane), "the message box going")


class Links:
    """A stand-in xdg-open, in a folder of its own in the case's home, that writes down each address the program
    hands the desktop instead of opening it. Its `environment` puts it first on PATH."""

    def __init__(self, home):
        folder = os.path.join(home.root, "bin")
        os.makedirs(folder)
        self.record = os.path.join(home.root, "opened.txt")
        script = os.path.join(folder, "xdg-open")
        with open(script, "w", encoding="utf-8") as f:
            f.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >> '{self.record}'\n")
        os.chmod(script, 0o755)
        self.environment = {"PATH": folder + os.pathsep + os.environ["PATH"]}

    def opened(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record, encoding="utf-8") as f:
            return f.read().splitlines()

    def expect(self, expected, after):
        """Waits until the addresses opened are `expected` (regular expressions), then watches that no further one
        follows."""
        deadline = time.monotonic() + SHOW_TIMEOUT
        while len(self.opened()) < len(expected) and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(QUIET_PERIOD)
        seen = self.opened()
        check(len(seen) == len(expected) and all(re.fullmatch(e, s) for e, s in zip(expected, seen)),
              f"after {after}: the addresses opened are {seen}, expected {expected}")


CASES = []


def case(function):
    CASES.append(function)
    return function


def run_case(function, screen):
    home = Home()
    runs = []

    def start(lines, environment=None, file_size_limit=None, wait_for_panel=True):
        """Starts the program with these settings lines (None: the file as the last run left it) and, where given,
        these further environment variables and a limit in bytes on the size of the files it writes; then waits for
        its panel unless told not to."""
        if lines is not None:
            home.write(lines)
        runs.append(Orvane(home, environment, file_size_limit, wait_for_panel))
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
    """Runs the cases of the calling file (those whose name holds the second argument, if one is given)."""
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


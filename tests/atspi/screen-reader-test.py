#!/usr/bin/python3
"""The calculator and the library's controls as a screen reader hears them.

Read over AT-SPI, as Orca reads them, from the real programs: each run starts an X server and a
D-Bus session of its own, and the accessibility bus and registry start from that session.

    screen-reader-test.py --calculator PATH --gallery PATH [unittest arguments]

Exits 77 (skipped) when the accessibility bus cannot start; any other trouble is a failure.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
except (ImportError, ValueError) as error:
    sys.exit(f"{error}: the test needs python3-gi and gir1.2-atspi-2.0 (bash scripts/install-deps.sh)")

SKIPPED = 77
IN_SESSION = "VEKCALC_ATSPI_SESSION"
TIMEOUT = 20.0
PROGRAMS = argparse.Namespace()


def run_in_own_session():
    """Starts an X server, then this script again in a new D-Bus session on that display."""
    for program in ("Xvfb", "dbus-run-session"):
        if not shutil.which(program):
            sys.exit(f"{program} is missing (bash scripts/install-deps.sh)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    with os.fdopen(read_end) as number:
        display = number.readline().strip()
    try:
        if not display:
            sys.exit("Xvfb did not start")
        # The accessibility bus and its registry inherit the session's environment: they need the
        # display (the registry types the keys into it).
        env = dict(os.environ, DISPLAY=f":{display}", **{IN_SESSION: "1"})
        return subprocess.call(["dbus-run-session", "--", sys.executable, *sys.argv], env=env)
    finally:
        server.terminate()
        server.wait()


def accessibility_bus_error():
    """Why the accessibility bus and its registry are not there, or None when they are."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000)
        Atspi.get_desktop(0).get_child_count()
    except GLib.Error as error:
        return error.message
    return None


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except GLib.Error:
            # An object went away while it was read; the next round reads afresh.
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"no {what} after {timeout:.0f} s")
        time.sleep(0.05)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def descendants(root, role):
    """The descendants of root in role; the items of lists and combo boxes are not searched."""
    found, pending = [], [root]
    while pending:
        node = pending.pop(0)
        if node.get_role_name() == role:
            found.append(node)
        if node.get_role_name() not in ("combo box", "list"):
            pending.extend(children(node))
    return found


def find(root, role, name, timeout=TIMEOUT):
    """The first descendant of root in role named name, once there is one."""
    return wait_for(f'{role} "{name}"', lambda: next(
        (node for node in descendants(root, role) if node.get_name() == name), None), timeout)


def act(node, action):
    """Runs the named action, as a reader does for its user."""
    with warnings.catch_warnings():
        # Marked deprecated, and its successor is not in the bindings.
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i)
                 for i in range(Atspi.Action.get_n_actions(node))]
    if action not in names:
        raise AssertionError(f'"{node.get_name()}" offers {names}, not {action}')
    Atspi.Action.do_action(node, names.index(action))


def checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def type_keys(*keysyms, alt=False):
    """Types keys into the focused window, holding Alt when asked."""
    alt_mask = 1 << 3  # Mod1
    if alt:
        Atspi.generate_keyboard_event(alt_mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    for keysym in keysyms:
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    if alt:
        Atspi.generate_keyboard_event(alt_mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def choice(combo):
    """The choice a reader hears from a combo box, read each way a reader may ask for it: the
    text of the field (the edit of an editable combo, else the combo itself) and the one item
    selected in its list. Fails when they differ or there is more than the list and the edit."""
    parts = children(combo)
    roles = [part.get_role_name() for part in parts]
    if roles not in (["list"], ["list", "text"]):
        raise AssertionError(f'"{combo.get_name()}" has the children {roles}')
    field = parts[1] if len(parts) == 2 else combo
    text = Atspi.Text.get_text(field, 0, -1)
    rows = Atspi.Table.get_selected_rows(parts[0])
    selected = [Atspi.Table.get_accessible_at(parts[0], row, 0).get_name() for row in rows]
    if selected != [text]:
        raise AssertionError(f'"{combo.get_name()}" shows {text!r}, its list selects {selected}')
    return text


def selected_names(node):
    """The names of the selected items of a list, through its Selection interface where the
    toolkit offers one, else through its Table interface (Qt before 6.5 has only that)."""
    if "Selection" in node.get_interfaces():
        return [Atspi.Selection.get_selected_child(node, i).get_name()
                for i in range(Atspi.Selection.get_n_selected_children(node))]
    return [Atspi.Table.get_accessible_at(node, row, 0).get_name()
            for row in Atspi.Table.get_selected_rows(node)]


def shown_window(calc, title, timeout=TIMEOUT):
    """The program's window whose title starts with title, once it shows."""
    return wait_for(f'window "{title}"', lambda: next(
        (node for node in children(calc.app) if node.get_name().startswith(title)
         and node.get_state_set().contains(Atspi.StateType.SHOWING)), None), timeout)


def open_from_menu(calc, menu, item, title):
    """Opens a window from the keyboard: Alt+menu opens one of the window's menus (a popup,
    which is not in the tree to wait for), item picks its entry; tried again if the keys came
    too early. Returns the window, found by the start of its title."""
    for _ in range(3):
        type_keys(ord(menu), alt=True)
        type_keys(item)
        try:
            return shown_window(calc, title, timeout=5)
        except AssertionError:
            type_keys(0xFF1B)  # Escape, in case the menu opened late
    raise AssertionError(f"{title} does not open on Alt+{menu.upper()}")


def open_options(calc):
    """The options dialog: Alt+O, then Enter on its first item."""
    return open_from_menu(calc, "o", 0xFF0D, "VekCalc Options")


class Program:
    """A program under test with Qt's accessibility bridge on, in a settings folder of its own."""

    def __init__(self, path):
        self.settings = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=self.settings.name)
        self.process = subprocess.Popen([path], env=env)
        self.app = wait_for(f"{os.path.basename(path)} on the accessibility bus", self._application)
        # Every read goes to the program, so a change shows at once.
        Atspi.Accessible.set_cache_mask(self.app, Atspi.Cache.NONE)

    def _application(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with status {self.process.returncode}")
        for app in children(Atspi.get_desktop(0)):
            if app and app.get_process_id() == self.process.pid and app.get_child_count() > 0:
                return app
        return None

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self.settings.cleanup()


class CalculatorTest(unittest.TestCase):
    def test_keypad_actions_reach_the_engine(self):
        with Program(PROGRAMS.calculator) as calc:
            def press(name):
                act(find(calc.app, "push button", name), "Press")

            inverse = find(calc.app, "check box", "Toggle Inverse Operation")
            press("8")
            act(inverse, "Toggle")
            self.assertTrue(checked(inverse))
            for name in ("Raised to the Power of", "3", "="):
                press(name)
            # The cube root of 8, and the modifier is spent.
            find(calc.app, "label", "Current Value 2.00")
            self.assertFalse(checked(inverse))

    def test_options_dialog_boxes_say_their_choice(self):
        with Program(PROGRAMS.calculator) as calc:
            wait_for("calculator window with the keyboard", lambda: any(
                window.get_state_set().contains(Atspi.StateType.ACTIVE)
                for window in children(calc.app)))
            dialog = open_options(calc)

            combos = {combo.get_name(): combo for combo in descendants(dialog, "combo box")}
            for name in ("Value Display Colour", "Focus Colour", "Calculator Font",
                         "Paper Trail Font"):
                self.assertIn(name, combos)
            for name, combo in combos.items():
                with self.subTest(name):
                    self.assertTrue(choice(combo))

            # A choice changed from the keyboard is heard at once.
            colour = combos["Value Display Colour"]
            before = choice(colour)
            act(colour, "SetFocus")
            wait_for("focus on the colour box",
                     lambda: colour.get_state_set().contains(Atspi.StateType.FOCUSED))
            type_keys(0xFF54)  # Down
            wait_for("a new colour", lambda: choice(colour) != before)


    def test_frame_trail_selection_and_display_value(self):
        with Program(PROGRAMS.calculator) as calc:
            frame = wait_for("the calculator's frame", lambda: next(
                (node for node in children(calc.app) if node.get_role_name() == "frame"), None))
            self.assertTrue(frame.get_name().startswith("VekCalc"), frame.get_name())
            wait_for("calculator window with the keyboard",
                     lambda: frame.get_state_set().contains(Atspi.StateType.ACTIVE))

            for name in ("1", "2", "Add", "3", "="):
                act(find(calc.app, "push button", name), "Press")
            display = find(calc.app, "label", "Current Value 15.00")
            self.assertEqual(Atspi.Value.get_current_value(display), 15.0)

            # Two lines picked from the keyboard, as a reader's user picks them.
            trail = find(calc.app, "list", "Paper Trail")
            act(trail, "SetFocus")
            wait_for("focus on the paper trail",
                     lambda: trail.get_state_set().contains(Atspi.StateType.FOCUSED))
            shift = 1 << 0
            Atspi.generate_keyboard_event(shift, None, Atspi.KeySynthType.LOCKMODIFIERS)
            type_keys(0xFF52)  # Up
            Atspi.generate_keyboard_event(shift, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
            wait_for("two selected lines", lambda: len(selected_names(trail)) == 2)
            self.assertEqual(selected_names(trail), ["=", "15.00"])
            # The filler lines of the cleared trail are no items.
            self.assertNotIn("", [item.get_name() for item in children(trail)])

    def test_an_error_is_told_with_its_reason(self):
        with Program(PROGRAMS.calculator) as calc:
            told = []
            listener = Atspi.EventListener.new(
                lambda event: told.append(event.source.get_description()))
            listener.register("object:property-change:accessible-description")

            def reason_told():
                while GLib.MainContext.default().iteration(False):
                    pass
                return "Division by Zero" in told

            for name in ("1", "Divide", "0", "="):
                act(find(calc.app, "push button", name), "Press")
            display = find(calc.app, "label", "Current Value Error!")
            self.assertEqual(display.get_description(), "Division by Zero")
            wait_for("the reason told to the reader", reason_told)
            listener.deregister("object:property-change:accessible-description")


    def test_credits_links_and_print_dialog_from_the_keyboard(self):
        with Program(PROGRAMS.calculator) as calc:
            frame = wait_for("the calculator's frame", lambda: next(
                (node for node in children(calc.app) if node.get_role_name() == "frame"), None))

            def calculator_has_the_keyboard():
                return frame.get_state_set().contains(Atspi.StateType.ACTIVE)

            wait_for("calculator window with the keyboard", calculator_has_the_keyboard)
            # Info > About from the keyboard, then its Credits page.
            about = open_from_menu(calc, "i", ord("a"), "Info About VekCalc")
            control = 1 << 2
            Atspi.generate_keyboard_event(control, None, Atspi.KeySynthType.LOCKMODIFIERS)
            type_keys(0xFF09, 0xFF09)  # Ctrl+Tab twice: the third page
            Atspi.generate_keyboard_event(control, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
            credits = ["VekCalc is free software under the MIT licence (LICENSE)",
                       "The licences of the libraries it uses (THIRD-PARTY.md)"]
            wait_for("the Credits page's links", lambda: [
                link.get_name() for link in descendants(about, "link")
                if link.get_state_set().contains(Atspi.StateType.SHOWING)] == credits)
            type_keys(0xFF1B)  # Escape
            wait_for("the keyboard back in the calculator", calculator_has_the_keyboard)

            # Ctrl+P loads the printing module and opens its dialog; Escape gives the keyboard
            # back, and typed keys reach the calculator again.
            Atspi.generate_keyboard_event(control, None, Atspi.KeySynthType.LOCKMODIFIERS)
            type_keys(ord("p"))
            Atspi.generate_keyboard_event(control, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
            shown_window(calc, "Print Paper Trail")
            type_keys(0xFF1B)
            wait_for("the keyboard back after printing", calculator_has_the_keyboard)
            type_keys(ord("7"), 0xFF0D)  # 7 Enter
            find(calc.app, "label", "Current Value 7.00")


class GalleryTest(unittest.TestCase):
    def test_each_kind_of_combo_says_its_choice(self):
        with Program(PROGRAMS.gallery) as gallery:
            expected = {"Combo box (Own set, 3-D, Normal)": "Radians",
                        "Colour (Own set, 3-D, Normal)": "Red"}
            for name, value in expected.items():
                with self.subTest(name):
                    combo = find(gallery.app, "combo box", name)
                    self.assertEqual(choice(combo), value)
            # A font box says the face it shows, one of its list's.
            self.assertTrue(choice(find(gallery.app, "combo box", "Font (Own set, 3-D, Normal)")))


def main():
    if IN_SESSION not in os.environ:
        sys.exit(run_in_own_session())
    error = accessibility_bus_error()
    if error:
        print(f"SKIPPED: the accessibility bus did not start ({error})")
        sys.exit(SKIPPED)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--calculator", required=True)
    parser.add_argument("--gallery", required=True)
    _, rest = parser.parse_known_args(namespace=PROGRAMS)
    unittest.main(argv=[sys.argv[0], *rest])


if __name__ == "__main__":
    main()

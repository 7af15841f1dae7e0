# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

"""What a screen reader gets from the program over the AT-SPI bus: the names and roles
of the window and its controls in the user's language, the swatches' colours and the
render time, and one announcement per change. Read through pyatspi, as Orca reads it,
with real pointer input (XTEST, through xdotool) on an X server of the test's own.

  screen_reader_test.py PROGRAM PIXEL_UNDER_POINTER ARTIFACT_DIR [unittest arguments]
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

from atspi_desktop import WAIT_SECONDS, Desktop, korean_locale, wait_until

PROGRAM = PIXEL_UNDER_POINTER = ARTIFACTS = None

# The events a screen reader listens to for changes of what an object says.
CHANGE_EVENTS = (
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:text-changed",
)

CONTROLS = ("HueImg", "ColImg", "Label1", "Label2", "FGColorPanel", "BGColorPanel", "HorzScrollBar")

# Role and name of the window, then of its controls in their stored order; the swatches at their
# stored colours. Label2's digits are whatever the first render took.
ENGLISH = [
    ("frame", "HuePick"),
    ("image", "Hue bar"),
    ("image", "Colour square"),
    ("label", "Selected colours"),
    ("label", re.compile(r"Render time [0-9]+ ms")),
    ("image", "Foreground colour #FFFFFF"),
    ("image", "Background colour #000000"),
    ("scroll bar", "Horizontal scrolling"),
]
KOREAN = [
    ("frame", "색상선택 예제"),
    ("image", "색조 막대"),
    ("image", "색상 사각형"),
    ("label", "선택된 색상"),
    ("label", re.compile(r"렌더링 시간 [0-9]+밀리초")),
    ("image", "전경색 #FFFFFF"),
    ("image", "배경색 #000000"),
    ("scroll bar", "가로 스크롤"),
]


NAME_CHANGE = "object:property-change:accessible-name"
DESCRIPTION_CHANGE = "object:property-change:accessible-description"


class ScreenReader:
    """The program as a screen reader sees it, with the change events it was told of."""

    def __init__(self, desktop, environment):
        # pyatspi finds the buses through the environment the desktop has just set.
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.desktop = desktop
        self.events = []
        # Listening before the program starts: its bridge asks the registry what to send.
        for event in CHANGE_EVENTS:
            pyatspi.Registry.registerEventListener(self._record, event)
        self.program = desktop.start([PROGRAM], "huepick.log", environment)
        self.window = wait_until(self._window, "the program's window on the bus", step=self.pump)
        self.controls = dict(zip(CONTROLS, (self.window[i] for i in range(len(CONTROLS)))))
        self._settle()

    def _settle(self):
        """Waits until the window is on the screen, then forgets what start-up announced.

        The square is painted only after the first resize handling, whose render may have
        changed Label2. Its announcement left the program before the reply to any later call,
        so one round trip to the program brings in everything start-up said."""
        self.move_to(self.square_point(0, 0))
        wait_until(lambda: self.colour_under_pointer() == "#FFFFFF", "the square on the screen")
        self.window.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        self.pump()
        self.events.clear()

    def _window(self):
        registry_desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(registry_desktop.childCount):
            application = registry_desktop[index]
            if application is None or application.name != "huepick":
                continue
            if application.childCount == 1 and application[0].childCount == len(CONTROLS):
                return application[0]
        if self.program.poll() is not None:
            raise AssertionError(f"the program ended with {self.program.returncode}")
        return None

    def _record(self, event):
        source = event.source
        if source.getRole() == self.pyatspi.ROLE_FRAME:
            control = "Main"
        elif source.parent.getRole() != self.pyatspi.ROLE_FRAME:
            # The keys' point on the colour square, which tells what changed in its description.
            control = CONTROLS[source.parent.getIndexInParent()] + "Point"
        else:
            control = CONTROLS[source.getIndexInParent()]
        told = source.description if event.type == DESCRIPTION_CHANGE else source.name
        self.events.append((event.type, control, told))

    def pump(self):
        while self.context.iteration(False):
            pass

    def name_of(self, control):
        return self.controls[control].name

    def events_until(self, event_type, control):
        """The events up to and including the first `event_type` from `control`; the events
        of one program reach the bus in the order it raised them."""

        def arrived():
            self.pump()
            for index, (type_, source, _) in enumerate(self.events):
                if type_ == event_type and source == control:
                    return index + 1
            return None

        end = wait_until(arrived, f"{event_type} from {control}")
        told, self.events = self.events[:end], self.events[end:]
        return told

    def _xdotool(self, *command):
        subprocess.run(["xdotool", *command], check=True, timeout=WAIT_SECONDS,
                       env=self.desktop.environment)

    def move_to(self, screen_point):
        self._xdotool("mousemove", *map(str, screen_point))

    def press(self, screen_point, button):
        """Moves the pointer there and clicks, through XTEST, as a mouse would."""
        # One connection, so the server takes the move before the click.
        self._xdotool("mousemove", *map(str, screen_point), "click", str(button))

    def colour_under_pointer(self):
        shown = subprocess.run([PIXEL_UNDER_POINTER], check=True, timeout=WAIT_SECONDS,
                               capture_output=True, text=True, env=self.desktop.environment)
        return shown.stdout.strip()

    def square_point(self, dx, dy):
        extents = self.controls["ColImg"].queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        assert dx < extents.width and dy < extents.height, extents
        return extents.x + dx, extents.y + dy

    def hue_bar_point(self, dy):
        extents = self.controls["HueImg"].queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + dy


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop(os.path.join(ARTIFACTS, self._testMethodName))
        self.desktop.__enter__()
        self.addCleanup(self.desktop.close)

    def start(self, environment=None):
        return ScreenReader(self.desktop, environment or {"LANG": "C.UTF-8"})

    def check_names_and_roles(self, reader, expected):
        told = [reader.window] + [reader.controls[control] for control in CONTROLS]
        for (role, name), accessible, control in zip(expected, told, ("Main",) + CONTROLS):
            with self.subTest(control=control):
                self.assertEqual(accessible.getRoleName(), role)
                if isinstance(name, re.Pattern):
                    self.assertRegex(accessible.name, f"^{name.pattern}$")
                else:
                    self.assertEqual(accessible.name, name)
                self.assertTrue(accessible.description, "no description")

    def test_names_and_roles_in_english(self):
        self.check_names_and_roles(self.start({"LANG": "C.UTF-8"}), ENGLISH)

    def test_names_and_roles_in_korean(self):
        locales = tempfile.TemporaryDirectory()
        self.addCleanup(locales.cleanup)
        self.check_names_and_roles(self.start(korean_locale(locales.name)), KOREAN)

    def test_swatches_tell_the_colour_under_the_pointer(self):
        reader = self.start()
        for control, button, point, others in (
            ("FGColorPanel", 1, (200, 100), ("BGColorPanel",)),
            ("BGColorPanel", 3, (60, 180), ("FGColorPanel",)),
        ):
            with self.subTest(control=control):
                stored = {other: reader.name_of(other) for other in others}
                reader.press(reader.square_point(*point), button)
                told = reader.events_until(NAME_CHANGE, control)
                # Then the point, which holds the focus, says it.
                told += reader.events_until(DESCRIPTION_CHANGE, "ColImgPoint")
                shown = reader.colour_under_pointer()
                self.assertRegex(shown, "^#[0-9A-F]{6}$")
                label, said = (("Foreground colour", "Foreground") if control == "FGColorPanel"
                               else ("Background colour", "Background"))
                self.assertEqual(told, [(NAME_CHANGE, control, f"{label} {shown}"),
                                        (DESCRIPTION_CHANGE, "ColImgPoint", f"{said} {shown}")])
                self.assertEqual(reader.name_of(control), f"{label} {shown}")
                self.assertEqual({other: reader.name_of(other) for other in others}, stored)

    def test_every_change_is_announced_once(self):
        reader = self.start()
        reader.press(reader.square_point(30, 40), 3)
        reader.events_until(DESCRIPTION_CHANGE, "ColImgPoint")

        # GIVEN the background swatch's colour, WHEN the same pixel is taken again, THEN
        # nothing is said of it before the next foreground pick.
        reader.press(reader.square_point(30, 40), 3)
        reader.press(reader.square_point(150, 20), 1)
        told = reader.events_until(DESCRIPTION_CHANGE, "ColImgPoint")
        self.assertEqual([(type_, control) for type_, control, _ in told],
                         [(NAME_CHANGE, "FGColorPanel"), (DESCRIPTION_CHANGE, "ColImgPoint")])

        # A new hue paints the square again: Label2 tells its time if it differs, once, and
        # the point the hue.
        before = reader.name_of("Label2")
        reader.press(reader.hue_bar_point(128), 1)
        told = reader.events_until(DESCRIPTION_CHANGE, "ColImgPoint")
        reader.press(reader.square_point(150, 20), 1)
        told += reader.events_until(DESCRIPTION_CHANGE, "ColImgPoint")
        after = reader.name_of("Label2")
        self.assertRegex(after, "^Render time [0-9]+ ms$")
        expected = [(NAME_CHANGE, "Label2", after)] if after != before else []
        self.assertRegex(told[len(expected)][2], "^Hue 128 #[0-9A-F]{6}$")
        foreground = reader.name_of("FGColorPanel")
        expected += [(DESCRIPTION_CHANGE, "ColImgPoint", told[len(expected)][2]),
                     (NAME_CHANGE, "FGColorPanel", foreground),
                     (DESCRIPTION_CHANGE, "ColImgPoint",
                      foreground.replace("Foreground colour", "Foreground"))]
        self.assertEqual(told, expected)


if __name__ == "__main__":
    PROGRAM, PIXEL_UNDER_POINTER, ARTIFACTS = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

"""What Orca, the screen reader, says of the program: its speech as Orca logs it, with Orca
running on the program's own X server, session bus and accessibility bus, speaking through
speech-dispatcher to a silent output. Input is real: XTEST keys and pointer clicks (xdotool)
under openbox, which gives the window the focus as a desktop would.

  orca_test.py PROGRAM PIXEL_UNDER_POINTER ARTIFACT_DIR [unittest arguments]
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import unittest

from atspi_desktop import WAIT_SECONDS, Desktop, korean_locale, wait_until

PROGRAM = PIXEL_UNDER_POINTER = ARTIFACTS = None

# Orca's own settings for the run: no key echo, no braille, no sounds.
ORCA_SETTINGS = {
    "general": {
        "enableKeyEcho": False,
        "enableEchoByCharacter": False,
        "enableEchoByWord": False,
        "enableEchoBySentence": False,
        "enableBraille": False,
        "enableSound": False,
        "enableTutorialMessages": False,
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}

# One utterance in Orca's debug log, "SPEECH OUTPUT: 'text'" and its voice (Orca 43 and 48).
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")


class Speech:
    """Orca's debug log, read line by line as Orca writes it. Orca writes it through a
    buffered file; on a terminal Python flushes every line, so the log goes to a pseudo
    terminal whose other side is drained here all along."""

    def __init__(self):
        self._reader, writer = os.openpty()
        self.terminal = os.ttyname(writer)
        self._writer = writer
        self._lines = []
        self._lock = threading.Lock()
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._reader, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._lock:
                self._lines.extend(line.rstrip(b"\r").decode(errors="replace") for line in complete)

    def close(self):
        os.close(self._writer)
        os.close(self._reader)

    def log(self):
        with self._lock:
            return list(self._lines)

    def utterances(self):
        return [match.group(1) for match in map(SPOKEN.search, self.log()) if match]

    def await_utterance(self, pattern, after=0):
        """Waits until Orca has said something matching `pattern` (a compiled regular
        expression or exact text) as its utterance number `after` or later; returns the
        number of the first such utterance."""

        def said():
            for index, text in enumerate(self.utterances()[after:], after):
                if (pattern.search(text) if isinstance(pattern, re.Pattern) else text == pattern):
                    return index + 1
            return None

        return wait_until(said, f"Orca to say {pattern!r}")


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop(os.path.join(ARTIFACTS, self._testMethodName))
        self.desktop.__enter__()
        self.addCleanup(self.desktop.close)
        self.speech = Speech()
        self.addCleanup(self._keep_speech_log)

    def _keep_speech_log(self):
        with open(os.path.join(self.desktop.artifacts, "orca-debug.log"), "w") as log:
            log.write("\n".join(self.speech.log()))
        self.speech.close()

    def start(self, environment):
        """Starts openbox, speech-dispatcher, Orca and the program; returns once Orca has
        spoken the point, which holds the accessibility focus of the active window."""
        desktop = self.desktop
        home = desktop.artifacts
        desktop.environment["HOME"] = home
        desktop.start(["openbox", "--sm-disable"], "openbox.log")
        # A silent output: the dummy module through libao's null driver.
        speechd = os.path.join(home, "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"), exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\nAddModule "dummy" "sd_dummy" "dummy.conf"\n'
                       "DefaultModule dummy\n")
        open(os.path.join(speechd, "modules", "dummy.conf"), "w").close()
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        desktop.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--log-dir", home,
                       "--config-dir", speechd], "speech-dispatcher.out")
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump(ORCA_SETTINGS, settings)
        # Orca will not start while another Orca of the same user runs, on whatever bus: it
        # asks pgrep. Each test's Orca has buses of its own, so tests may run side by side;
        # its pgrep finds none.
        tools = os.path.join(home, "bin")
        os.makedirs(tools, exist_ok=True)
        with open(os.path.join(tools, "pgrep"), "w") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        path = tools + os.pathsep + desktop.environment.get("PATH", os.defpath)
        desktop.start(["orca", "--user-prefs", prefs, "--debug-file", self.speech.terminal],
                      "orca.out", {"PATH": path})
        self.speech.await_utterance(re.compile("."))
        self.program = desktop.start([PROGRAM], "huepick.log", environment)
        self.said = self.speech.await_utterance(re.compile(r"^(Point|선택 점) image"))
        self.window = wait_until(self._window, "the program's window on the bus")

    def _window(self):
        import pyatspi

        registry_desktop = pyatspi.Registry.getDesktop(0)
        for index in range(registry_desktop.childCount):
            application = registry_desktop[index]
            if application is not None and application.name == "huepick" \
               and application.childCount == 1:
                return application[0]
        return None

    def _xdotool(self, *command):
        subprocess.run(["xdotool", *command], check=True, timeout=WAIT_SECONDS,
                       env=self.desktop.environment)

    def key(self, keys):
        self._xdotool("key", keys)

    def click(self, point, button):
        self._xdotool("mousemove", *map(str, point), "click", str(button))

    def colour_at(self, point):
        """The colour the screen shows at `point`, under the pointer moved there."""
        self._xdotool("mousemove", *map(str, point))
        shown = subprocess.run([PIXEL_UNDER_POINTER], check=True, timeout=WAIT_SECONDS,
                               capture_output=True, text=True, env=self.desktop.environment)
        return shown.stdout.strip()

    def on(self, control, dx, dy):
        import pyatspi

        extents = self.window[control].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + dx, extents.y + dy

    def hears(self, text):
        """Waits for Orca to say `text` after what it said so far."""
        self.said = self.speech.await_utterance(text, self.said)

    def assert_said_once(self, texts):
        utterances = self.speech.utterances()
        for text in texts:
            self.assertEqual(utterances.count(text), 1, f"{text!r} in {utterances}")

    # Controls by their index in the window: the hue bar, then the colour square.
    BAR, SQUARE = 0, 1

    def test_speaks_the_hue_and_every_pick_in_english(self):
        self.start({"LANG": "C.UTF-8"})
        hue = self.colour_at(self.on(self.BAR, 20, 1))
        self.key("Next")
        self.hears(f"Hue 1 {hue}")

        point = self.colour_at(self.on(self.SQUARE, 1, 0))
        self.key("Right")
        self.hears(point)
        self.key("Return")
        self.hears(f"Foreground {point}")
        below = self.colour_at(self.on(self.SQUARE, 1, 1))
        self.key("Down")
        self.hears(below)
        self.key("shift+Return")
        self.hears(f"Background {below}")

        clicked = self.on(self.SQUARE, 150, 40)
        foreground = self.colour_at(clicked)
        self.click(clicked, 1)
        self.hears(f"Foreground {foreground}")
        clicked = self.on(self.SQUARE, 40, 150)
        background = self.colour_at(clicked)
        self.click(clicked, 3)
        self.hears(f"Background {background}")
        self.assert_said_once([f"Hue 1 {hue}", f"Foreground {point}", f"Background {below}",
                               f"Foreground {foreground}", f"Background {background}"])

    def test_speaks_in_korean(self):
        locales = tempfile.TemporaryDirectory()
        self.addCleanup(locales.cleanup)
        self.start(korean_locale(locales.name))
        hue = self.colour_at(self.on(self.BAR, 20, 1))
        self.key("Next")
        self.hears(f"색조 1 {hue}")
        point = self.colour_at(self.on(self.SQUARE, 1, 0))
        self.key("Right")
        self.key("space")
        self.hears(f"전경색 {point}")
        clicked = self.on(self.SQUARE, 40, 150)
        background = self.colour_at(clicked)
        self.click(clicked, 3)
        self.hears(f"배경색 {background}")
        self.assert_said_once([f"색조 1 {hue}", f"전경색 {point}", f"배경색 {background}"])


if __name__ == "__main__":
    PROGRAM, PIXEL_UNDER_POINTER, ARTIFACTS = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)

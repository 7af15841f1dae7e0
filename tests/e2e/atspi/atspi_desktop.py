# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

"""A desktop of the program's own for reading it as a screen reader does: an Xvfb
server, a private session bus, the accessibility bus of at-spi2-core with the
screen reader flag set, and the program. Every process runs in one process
group, which is ended when the desktop closes, also when a test fails, and a
child dies with the test process if that is killed outright."""

import ctypes
import os
import signal
import subprocess
import time

# Every wait is bounded; this is the longest any single step may take.
WAIT_SECONDS = 20

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class DesktopError(RuntimeError):
    pass


def wait_until(condition, what, seconds=WAIT_SECONDS, step=None):
    """Polls `condition` (running `step` between polls) until it is truthy."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise DesktopError(f"timed out after {seconds} s waiting for {what}")
        if step:
            step()
        else:
            time.sleep(0.02)


def _read_line(fd, what):
    """Reads one line that a starting server writes to a pipe, within the wait budget."""
    data = b""
    deadline = time.monotonic() + WAIT_SECONDS
    os.set_blocking(fd, False)
    while not data.endswith(b"\n"):
        if time.monotonic() > deadline:
            raise DesktopError(f"{what} did not start in time")
        try:
            chunk = os.read(fd, 256)
        except BlockingIOError:
            time.sleep(0.02)
            continue
        if not chunk:
            raise DesktopError(f"{what} ended before it started")
        data += chunk
    os.close(fd)
    return data.decode().strip()


class Desktop:
    def __init__(self, artifacts):
        self.artifacts = artifacts
        os.makedirs(artifacts, exist_ok=True)
        self.runtime_dir = os.path.join(artifacts, "runtime")
        os.makedirs(self.runtime_dir, mode=0o700, exist_ok=True)
        self._group = 0
        self._children = []
        self.environment = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("LC_", "QT_", "DBUS_", "AT_SPI", "LANG"))
            and key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")
        }
        self.environment["XDG_RUNTIME_DIR"] = self.runtime_dir
        self.environment["LANG"] = "C.UTF-8"

    def __enter__(self):
        previous = signal.signal(signal.SIGTERM, lambda *_: self.close() or os._exit(1))
        self._previous_sigterm = previous
        try:
            self._start_x_server()
            self._start_session_bus()
            self._start_accessibility_bus()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *_):
        self.close()
        signal.signal(signal.SIGTERM, self._previous_sigterm)

    def start(self, argv, log_name, environment=None, pass_fds=()):
        """Starts a process of the desktop in its process group, logging to artifacts."""
        group = self._group

        def in_group():
            os.setpgid(0, group)
            _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)

        log = open(os.path.join(self.artifacts, log_name), "wb")
        process = subprocess.Popen(
            argv,
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=subprocess.STDOUT,
            env=dict(self.environment, **(environment or {})),
            pass_fds=pass_fds,
            preexec_fn=in_group,
        )
        log.close()
        if not self._group:
            self._group = process.pid
        self._children.append(process)
        return process

    def close(self):
        if not self._group:
            return
        try:
            os.killpg(self._group, signal.SIGTERM)
        except ProcessLookupError:
            pass
        deadline = time.monotonic() + 5
        for process in self._children:
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(self._group, signal.SIGKILL)
        except ProcessLookupError:
            pass
        for process in self._children:
            process.wait()
        self._group = 0

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        # The window opens at its stored frame position (2217, 278), 337 x 327 inside; a
        # black root shows nothing white before the window does. -noreset keeps the server from
        # starting over, refusing whoever connects then, each time its last client leaves.
        self.start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "2600x700x24", "-br",
             "-nolisten", "tcp", "-noreset"],
            "xvfb.log",
            pass_fds=(write_end,),
        )
        os.close(write_end)
        self.environment["DISPLAY"] = ":" + _read_line(read_end, "Xvfb")

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        self.start(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_end}"],
            "session-bus.log",
            pass_fds=(write_end,),
        )
        os.close(write_end)
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, "the session bus")

    def _start_accessibility_bus(self):
        from gi.repository import Gio, GLib

        self.start(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "accessibility-bus.log"
        )
        session = Gio.DBusConnection.new_for_address_sync(
            self.environment["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None,
            None,
        )

        def launcher_owns_its_name():
            reply = session.call_sync(
                "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 2000, None,
            )
            return reply.unpack()[0]

        wait_until(launcher_owns_its_name, "the accessibility bus launcher")
        # What a screen reader sets when it starts; toolkits turn their bridges on for it.
        session.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
            GLib.Variant(
                "(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))
            ),
            None, Gio.DBusCallFlags.NONE, 2000, None,
        )
        session.close_sync(None)
        os.environ.update(
            {key: self.environment[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        )


def korean_locale(directory):
    """Compiles ko_KR.UTF-8 into `directory` for LOCPATH, leaving the system's locales alone."""
    subprocess.run(
        ["localedef", "-i", "ko_KR", "-f", "UTF-8", os.path.join(directory, "ko_KR.UTF-8")],
        check=True,
        timeout=WAIT_SECONDS * 3,
        stdout=subprocess.DEVNULL,
    )
    return {"LANG": "ko_KR.UTF-8", "LOCPATH": directory}

"""The toolbar stays usable whatever the accessibility bus does: an address that accepts and
never answers, or the bus's daemon stopped. Runs on a session bus of its own (see
CMakeLists.txt), so the launcher and the bus stopped here are the test's alone."""

import os
import shutil
import signal
import subprocess
import tempfile
import textwrap
import time
import unittest

import gi

from xsession import PATIENCE, Toolbar, XSession

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

PROGRAM = os.environ.get("LIRAWEN_BINARY", "lirawen")
LAUNCHER = "org.a11y.Bus"

# A launcher of our own that hands out the address of a socket that never speaks.
SILENT_LAUNCHER = textwrap.dedent("""
    import socket, sys
    from gi.repository import Gio, GLib
    silent = socket.socket(socket.AF_UNIX)
    silent.bind(sys.argv[1])
    silent.listen(64)
    node = Gio.DBusNodeInfo.new_for_xml(
        "<node><interface name='org.a11y.Bus'><method name='GetAddress'>"
        "<arg type='s' direction='out'/></method></interface></node>")
    def call(connection, sender, path, interface, method, parameters, invocation):
        invocation.return_value(GLib.Variant("(s)", ("unix:path=" + sys.argv[1],)))
    def bus_acquired(connection, name):
        connection.register_object("/org/a11y/bus", node.interfaces[0], call, None, None)
    Gio.bus_own_name(Gio.BusType.SESSION, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE,
                     bus_acquired, lambda *_: print("ready", flush=True), None)
    GLib.MainLoop().run()
    """)


def session_bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def bus_call(name, path, interface, method, args=None, reply=None):
    return session_bus().call_sync(name, path, interface, method, args,
                                   GLib.VariantType(reply) if reply else None,
                                   Gio.DBusCallFlags.NONE, 10000, None).unpack()


def launcher_pid():
    return bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "GetConnectionUnixProcessID", GLib.Variant("(s)", (LAUNCHER,)), "(u)")[0]


def children(pid):
    found = []
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/children", encoding="ascii") as listed:
            found += [int(child) for child in listed.read().split()]
    return found


class HungAccessibilityBus(unittest.TestCase):
    def assert_usable(self):
        """The toolbar shows, and a later start is still answered some seconds on: only a
        main loop that runs answers it."""
        session = XSession(window_manager=True)
        self.addCleanup(session.close)
        bar = Toolbar(session)
        self.addCleanup(session.stop, bar.proc)
        time.sleep(3)
        for _ in range(2):
            later = subprocess.run([PROGRAM], env=session.env, capture_output=True, text=True,
                                   timeout=PATIENCE)
            self.assertEqual((later.returncode, later.stderr), (0, ""))
        self.assertIsNone(bar.proc.poll())

    def test_the_toolbar_stays_usable(self):
        with self.subTest("an address that accepts and never answers"):
            folder = tempfile.mkdtemp(prefix="lirawen-silent-")
            self.addCleanup(shutil.rmtree, folder)
            silent = os.path.join(folder, "bus")
            launcher = subprocess.Popen(["/usr/bin/python3", "-c", SILENT_LAUNCHER, silent],
                                        stdout=subprocess.PIPE, text=True)
            try:
                self.assertEqual(launcher.stdout.readline().strip(), "ready")
                self.assert_usable()
            finally:
                launcher.kill()
                launcher.wait()
        with self.subTest("its daemon stopped"):
            # Asking for the address starts the desktop's own launcher and its bus.
            bus_call(LAUNCHER, "/org/a11y/bus", LAUNCHER, "GetAddress", None, "(s)")
            daemons = children(launcher_pid())
            self.assertTrue(daemons, "the launcher started no bus")
            for daemon in daemons:
                os.kill(daemon, signal.SIGSTOP)
                self.addCleanup(os.kill, daemon, signal.SIGCONT)
            self.assert_usable()


if __name__ == "__main__":
    unittest.main()

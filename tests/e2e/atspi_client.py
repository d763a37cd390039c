"""An assistive-technology client of the real program: the accessibility bus switched on as a
screen reader switches it on, and the program's accessible tree and events read through pyatspi.

Run inside a session bus of the test's own (dbus-run-session): the accessibility bus and its
registry are started on it on demand, and end with it."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

from xsession import PATIENCE, wait_until  # noqa: E402


def enable_assistive_technology(enabled=True):
    """Sets the bus's IsEnabled, as an assistive technology does when it starts; this also
    starts the accessibility bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", enabled))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def application(pid, timeout=PATIENCE):
    """The program's accessible application, once the process `pid` has registered it."""
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except GLib.Error:
                continue
        return None
    return wait_until(find, timeout)


def descendants(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def states(node):
    """The states a listener's tools ask about, as a set of names."""
    kept = {"focusable", "focused", "sensitive", "showing", "visible"}
    return {pyatspi.stateToString(s) for s in node.getState().getStates()} & kept


def pump(seconds):
    """Lets events arrive for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


class Listener:
    """Records the events of the given kinds, as (type, source name, detail1, any_data)."""

    def __init__(self, *kinds):
        self.events = []
        self._kinds = kinds
        pyatspi.Registry.registerEventListener(self._record, *kinds)
        pump(0.3)

    def _record(self, event):
        try:
            name = event.source.name
        except GLib.Error:
            name = None
        self.events.append((event.type, name, event.detail1, event.any_data))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self._kinds)

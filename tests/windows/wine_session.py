"""The Windows build under Wine on the end-to-end tests' own virtual displays. Every program runs
through the build's Wine wrapper, in a Wine prefix of the session's own.

A Wine session (the server of a prefix and its desktop) takes its display from the program that
starts it, and a program that joins it later with another display cannot make a window; nor may
two toolbars share one. So no session here shares its prefix: each gets a copy of a template
prefix, booted once for all and far quicker to copy than to boot."""

import fcntl
import os
import shutil
import subprocess
import tempfile

from xsession import Toolbar, XSession, wait_until

WINE_RUN = os.environ["LIRAWEN_WINE_RUN"]
BINARY = os.environ["LIRAWEN_WINDOWS_BINARY"]
TEMPLATE = os.environ["LIRAWEN_WINE_TEMPLATE"]
# Wine starts slowly the first time a prefix is used.
START_TIMEOUT = 60
# Booting a prefix takes long on a loaded machine; only a boot that hangs waits this long.
BOOT_TIMEOUT = 600


def _end_session(prefix):
    """Ends the Wine session of `prefix`, with every program in it, and waits for its server."""
    env = dict(os.environ, WINEPREFIX=prefix)
    for option in ("-k", "-w"):
        subprocess.run(["wineserver", option], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False, timeout=BOOT_TIMEOUT)


def template():
    """The booted template prefix, made by the first test that needs it (under a lock: tests
    start side by side). It gets its name only once its session has ended, when the server has
    written the registry out."""
    with open(TEMPLATE + ".lock", "w", encoding="ascii") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.isdir(TEMPLATE):
            work = TEMPLATE + ".new"
            _end_session(work)
            shutil.rmtree(work, ignore_errors=True)
            env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
            # The boot's session programs get no output of the test's, which would wait on them.
            subprocess.run([WINE_RUN, "cmd", "/c", "exit"], env=dict(env, LIRAWEN_WINEPREFIX=work),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True, timeout=BOOT_TIMEOUT)
            _end_session(work)
            os.rename(work, TEMPLATE)
            os.remove(work + ".lock")
    return TEMPLATE


class WineSession(XSession):
    """An X session whose Windows programs share one Wine prefix of its own."""

    def __init__(self, **kwargs):
        source = template()
        super().__init__(**kwargs)
        self.prefix = tempfile.mkdtemp(prefix="lirawen-wineprefix-")
        shutil.copytree(source, self.prefix, symlinks=True, dirs_exist_ok=True)
        self.env["LIRAWEN_WINEPREFIX"] = self.prefix

    def windows(self, argv, env=None, timeout=120):
        """Runs a Windows program to its end."""
        return subprocess.run([WINE_RUN, *argv], env=dict(self.env, **(env or {})),
                              capture_output=True, timeout=timeout)

    def toolbar(self, extra_env=None, binary=BINARY):
        return Toolbar(self, extra_env=extra_env, binary=binary, wrapper=(WINE_RUN,),
                       timeout=START_TIMEOUT)

    def close(self):
        super().close()
        _end_session(self.prefix)
        shutil.rmtree(self.prefix, ignore_errors=True)


__all__ = ["WineSession", "BINARY", "WINE_RUN", "wait_until"]

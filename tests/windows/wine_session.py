"""The Windows build under Wine on the end-to-end tests' own virtual displays. Every program runs
through the build's Wine wrapper; a test that needs a Wine prefix of its own (a fresh install)
names one."""

import os
import shutil
import subprocess
import tempfile

from xsession import Toolbar, XSession, wait_until

WINE_RUN = os.environ["LIRAWEN_WINE_RUN"]
BINARY = os.environ["LIRAWEN_WINDOWS_BINARY"]
# Wine starts slowly the first time a prefix is used.
START_TIMEOUT = 60


class WineSession(XSession):
    """An X session whose Windows programs share one Wine prefix, its own when `fresh`."""

    def __init__(self, fresh=False, **kwargs):
        super().__init__(**kwargs)
        self.prefix = None
        if fresh:
            self.prefix = tempfile.mkdtemp(prefix="lirawen-wineprefix-")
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
        # A prefix of the test's own goes with every program of it and its server; the shared
        # one is left to the other tests that use it at the same time.
        if self.env.get("LIRAWEN_WINEPREFIX") == self.prefix and self.prefix:
            subprocess.run(["wineserver", "-k"], env=dict(self.env, WINEPREFIX=self.prefix),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            shutil.rmtree(self.prefix, ignore_errors=True)


__all__ = ["WineSession", "BINARY", "wait_until"]

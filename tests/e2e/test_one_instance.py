"""One toolbar per user and display, whatever the runtime folder: a later start brings the
running one to the front and ends; it says so and fails when the running one does not answer;
another user can neither raise the toolbar nor keep it from starting, and nothing planted in the
folder is followed."""

import os
import shutil
import signal
import stat
import subprocess
import tempfile
import textwrap
import unittest

from xsession import Toolbar, XSession, wait_until

PROGRAM = os.environ.get("LIRAWEN_BINARY", "lirawen")
NO_ANSWER = "lirawen: a running copy does not answer\n"
NOBODY = 65534
AS_ROOT = os.geteuid() == 0


def as_nobody(script):
    """Runs a Python script as another user, the system's `nobody`."""
    return subprocess.Popen(
        ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
         "/usr/bin/python3", "-c", textwrap.dedent(script)],
        stdout=subprocess.PIPE, text=True)


class OneInstance(unittest.TestCase):
    def setUp(self):
        # A window manager, to minimize the toolbar and to see it brought back.
        self.session = XSession(window_manager=True)
        self.addCleanup(self.session.close)
        self.tmp = self.session.tmp
        self.abstract_name = f"\0lirawen-x11{self.session.display}-{os.getuid()}"

    def folder(self, name, mode=0o700):
        path = os.path.join(self.tmp, name)
        os.mkdir(path)
        os.chmod(path, mode)
        return path

    def names_in(self, folder):
        base = os.path.join(folder, f"lirawen-x11{self.session.display}")
        return base + ".lock", base + ".socket"

    # Both start in the session's own folder, where a relative runtime folder lands.
    def first(self, runtime=None, wrapper=()):
        """The running toolbar, with XDG_RUNTIME_DIR set to `runtime` (None: unset)."""
        env, wrapper = self.runtime_env(runtime, wrapper)
        bar = Toolbar(self.session, extra_env=env, wrapper=wrapper, cwd=self.tmp)
        self.addCleanup(self.session.stop, bar.proc)
        return bar

    def later_start(self, runtime=None, wrapper=()):
        env, wrapper = self.runtime_env(runtime, wrapper)
        return subprocess.run([*wrapper, PROGRAM], env=dict(self.session.env, **env),
                              cwd=self.tmp, capture_output=True, text=True, timeout=60)

    @staticmethod
    def runtime_env(runtime, wrapper):
        if runtime is None:
            return {}, ("env", "-u", "XDG_RUNTIME_DIR", *wrapper)
        return {"XDG_RUNTIME_DIR": runtime}, wrapper

    @staticmethod
    def own_lines(stderr):
        """The program's own lines; Qt has its own say on a runtime folder it does not like."""
        return "".join(line for line in stderr.splitlines(keepends=True)
                       if line.startswith("lirawen: "))

    def minimize(self, bar):
        self.session.run(["xdotool", "windowminimize", "--sync", str(bar.window)])
        self.assertTrue(wait_until(lambda: not self.viewable(bar), ))

    def viewable(self, bar):
        return "IsViewable" in self.session.run(["xwininfo", "-id", str(bar.window)])

    def toolbars(self):
        out = self.session.run(["xdotool", "search", "--onlyvisible", "--name", Toolbar.TITLE])
        return [int(w) for w in out.split()]

    def assert_comes_to_front(self, bar, runtime=None, said=""):
        self.minimize(bar)
        later = self.later_start(runtime)
        self.assertEqual((later.returncode, self.own_lines(later.stderr)), (0, said))
        self.assertTrue(wait_until(lambda: self.viewable(bar)),
                        "the running toolbar was not shown again")
        self.assertEqual(self.toolbars(), [bar.window])
        self.assertIsNone(bar.proc.poll())

    # Tests -----------------------------------------------------------------------------------

    def test_any_runtime_folder_keeps_one_toolbar(self):
        long_name = "f" * (120 - len(self.tmp) - 1)

        def a_file(tmp):
            path = os.path.join(tmp, "file")
            open(path, "w").close()
            return path

        def another_users(tmp):
            path = self.folder("theirs")
            os.chown(path, NOBODY, NOBODY)
            return path

        cases = [
            # case, the folder (None: unset), what is said of it
            ("its own", lambda tmp: self.folder("own"), None),
            ("unset", lambda tmp: None, None),
            ("empty", lambda tmp: "", None),
            ("relative", lambda tmp: "run", "it is not an absolute path"),
            # Qt makes a missing folder, but not its missing parent.
            ("missing", lambda tmp: os.path.join(tmp, "gone", "run"), "No such file or directory"),
            ("a file", a_file, "it is not a folder"),
            ("shared with others", lambda tmp: self.folder("shared", 0o1777),
             "others may use it (mode 1777, not 0700)"),
            # Its sockets are reached through the open folder, not by this path.
            ("longer than a socket's address", lambda tmp: self.folder(long_name), None),
        ]
        if AS_ROOT:
            cases.append(("another user's", another_users, "it belongs to another user"))
        for case, make, refusal in cases:
            with self.subTest(case):
                runtime = make(self.tmp)
                said = (f"lirawen: the runtime folder {runtime} is not used: {refusal}\n"
                        if refusal else "")
                bar = self.first(runtime)
                try:
                    self.assertTrue(wait_until(lambda: said in self.own_lines(bar.stderr())))
                    self.assertEqual(self.own_lines(bar.stderr()), said)
                    self.assert_comes_to_front(bar, runtime, said)
                finally:
                    self.session.stop(bar.proc)

    def test_a_display_name_of_any_length_keeps_one_toolbar(self):
        # The session's display by a name longer than a socket's address would hold with the
        # program's name around it: the X library reads the number's leading zeros as nothing.
        long_display = ":" + "0" * 100 + self.session.display.lstrip(":")
        for runtime in (None, self.folder("own")):
            with self.subTest(runtime=runtime):
                env, wrapper = self.runtime_env(runtime, ())
                env["DISPLAY"] = long_display
                bar = Toolbar(self.session, extra_env=env, wrapper=wrapper, cwd=self.tmp)
                try:
                    self.minimize(bar)
                    later = subprocess.run([*wrapper, PROGRAM],
                                           env=dict(self.session.env, **env), cwd=self.tmp,
                                           capture_output=True, text=True, timeout=60)
                    self.assertEqual((later.returncode, self.own_lines(later.stderr)), (0, ""))
                    self.assertTrue(wait_until(lambda: self.viewable(bar)))
                    self.assertEqual(self.toolbars(), [bar.window])
                finally:
                    self.session.stop(bar.proc)

    def test_a_display_name_too_long_to_reach_is_said_in_one_line(self):
        for runtime in (None, self.folder("own")):
            with self.subTest(runtime=runtime):
                env, wrapper = self.runtime_env(runtime, ())
                env["DISPLAY"] = "h" * 1000 + ":0"
                start = subprocess.run([*wrapper, PROGRAM], env=dict(self.session.env, **env),
                                       cwd=self.tmp, capture_output=True, text=True, timeout=60)
                self.assertEqual((start.returncode, self.own_lines(start.stderr)),
                                 (1, "lirawen: no display was found\n"))

    def test_a_folder_swapped_under_its_name_keeps_one_toolbar(self):
        # The name leads to one of the user's folders and then another, swapped as fast as can
        # be while later starts come; each start must still find the one toolbar.
        folders = [self.folder("one"), self.folder("two")]
        runtime = os.path.join(self.tmp, "run")
        os.symlink(folders[0], runtime)
        bar = self.first(runtime)
        swapper = subprocess.Popen(
            ["python3", "-c", textwrap.dedent(f"""
                import os, itertools
                for target in itertools.cycle({folders!r}):
                    os.symlink(target, {runtime + ".new"!r})
                    os.replace({runtime + ".new"!r}, {runtime!r})
                """)])
        self.addCleanup(swapper.kill)
        starts = [self.later_start(runtime) for _ in range(40)]
        swapper.kill()
        self.assertEqual([(s.returncode, self.own_lines(s.stderr)) for s in starts],
                         [(0, "")] * len(starts))
        self.assertEqual(self.toolbars(), [bar.window])
        self.assertIsNone(bar.proc.poll())

    def test_a_read_only_folder_keeps_one_toolbar(self):
        runtime = self.folder("read-only")
        read_only = ("unshare", "-m", "sh", "-c",
                     f'mount --bind -o ro "{runtime}" "{runtime}" && exec "$@"', "sh")
        if subprocess.run([*read_only, "true"], capture_output=True).returncode != 0:
            self.skipTest("no mount namespace can be made here")
        bar = self.first(runtime, wrapper=read_only)
        lock, _ = self.names_in(runtime)
        said = f"lirawen: cannot use the lock {lock}: Read-only file system\n"
        self.assertTrue(wait_until(lambda: self.own_lines(bar.stderr()) == said), bar.stderr())
        self.minimize(bar)
        later = self.later_start(runtime, wrapper=read_only)
        self.assertEqual((later.returncode, self.own_lines(later.stderr)), (0, said))
        self.assertTrue(wait_until(lambda: self.viewable(bar), ))

    def test_a_copy_that_does_not_answer_is_said_and_holds_no_start_up(self):
        runtime = self.folder("own")
        bar = self.first(runtime)
        os.killpg(bar.proc.pid, signal.SIGSTOP)
        try:
            # More than the old listen queue held; started together, as impatient clicks are.
            env = dict(self.session.env, XDG_RUNTIME_DIR=runtime)
            starts = [subprocess.Popen([PROGRAM], env=env, stderr=subprocess.PIPE, text=True)
                      for _ in range(12)]
            ended = [(start.wait(timeout=60), start.stderr.read()) for start in starts]
            self.assertEqual(ended, [(1, NO_ANSWER)] * len(starts))
            # Not even by another name.
            self.assertEqual(self.later_start(None).stderr, NO_ANSWER)
        finally:
            os.killpg(bar.proc.pid, signal.SIGCONT)
        # The requests of starts that gave up are dropped, and the copy answers again.
        self.assert_comes_to_front(bar, runtime)

    def test_a_socket_name_taken_by_a_folder_is_said_and_later_starts_still_find_the_toolbar(self):
        runtime = self.folder("own")
        _, socket_name = self.names_in(runtime)
        os.mkdir(socket_name)
        bar = self.first(runtime)
        said = f"lirawen: cannot listen at {socket_name}: Address already in use\n"
        self.assertTrue(wait_until(lambda: self.own_lines(bar.stderr()) == said), bar.stderr())
        self.assert_comes_to_front(bar, runtime)

    def test_a_planted_link_is_not_followed(self):
        runtime = self.folder("own")
        lock, _ = self.names_in(runtime)
        target = os.path.join(self.tmp, "planted")
        os.symlink(target, lock)
        bar = self.first(runtime)
        said = f"lirawen: cannot use the lock {lock}: Too many levels of symbolic links\n"
        self.assertTrue(wait_until(lambda: self.own_lines(bar.stderr()) == said), bar.stderr())
        self.assertFalse(os.path.lexists(target))
        self.assert_comes_to_front(bar, runtime, said)

    def test_the_lock_and_socket_are_the_users_alone_under_any_umask(self):
        runtime = self.folder("own")
        self.first(runtime, wrapper=("sh", "-c", 'umask 0; exec "$0"'))
        for name in self.names_in(runtime):
            self.assertEqual(stat.S_IMODE(os.stat(name).st_mode) & 0o077, 0, name)

    @unittest.skipUnless(AS_ROOT, "another user can be played only as root")
    def test_another_user_cannot_raise_the_toolbar(self):
        bar = self.first(self.folder("own"))
        self.minimize(bar)
        asker = as_nobody(f"""
            import socket
            s = socket.socket(socket.AF_UNIX)
            s.settimeout(20)
            s.connect({self.abstract_name!r})
            print(repr(s.recv(1)))
            """)
        self.assertEqual(asker.communicate(timeout=60)[0].strip(), "b''", "no answer")
        self.assertFalse(self.viewable(bar))

    @unittest.skipUnless(AS_ROOT, "another user can be played only as root")
    def test_another_user_cannot_keep_the_toolbar_from_starting(self):
        # Where the other user can reach it, as /tmp.
        shared = tempfile.mkdtemp(prefix="lirawen-shared-")
        self.addCleanup(shutil.rmtree, shared)
        os.chmod(shared, 0o1777)
        lock, _ = self.names_in(shared)
        # The user's first names taken before the toolbar starts: one that answers nothing, one
        # bound but never listening.
        holder = as_nobody(f"""
            import fcntl, socket, sys, time
            lock = open({lock!r}, "w")
            fcntl.flock(lock, fcntl.LOCK_EX)
            listening = socket.socket(socket.AF_UNIX)
            listening.bind({self.abstract_name!r})
            listening.listen()
            bound = socket.socket(socket.AF_UNIX)
            bound.bind({self.abstract_name + ".1"!r})
            print("holding", flush=True)
            time.sleep(300)
            """)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline().strip(), "holding")
        shared_refused = (f"lirawen: the runtime folder {shared} is not used: others may use it "
                          f"(mode 1777, not 0700)\n")
        for runtime, said in [(shared, shared_refused), (None, ""), (self.folder("own"), "")]:
            with self.subTest(runtime=runtime):
                bar = self.first(runtime)
                try:
                    self.assertTrue(wait_until(lambda: said in self.own_lines(bar.stderr())))
                    self.assertEqual(self.own_lines(bar.stderr()), said)
                    self.assert_comes_to_front(bar, runtime, said)
                    # Copies with and without a folder find each other past the taken names.
                    if runtime is not None:
                        self.assert_comes_to_front(bar, None)
                finally:
                    self.session.stop(bar.proc)

if __name__ == "__main__":
    unittest.main()

"""The Windows packages: the installer installs silently into a fresh Wine prefix for the current
user, the installed program starts and loads exactly the libraries the package carries (and
none of the guidance video's until it plays), and the uninstaller leaves nothing behind; the zip
holds the same files."""

import glob
import os
import re
import shutil
import subprocess
import unittest
import zipfile

from wine_session import BINARY, WineSession, wait_until
from xsession import SCREEN_WIDTH

PACKAGES = os.environ["LIRAWEN_WINDOWS_PACKAGES"]
PROGRAMS = "drive_c/users/*/AppData/Local/Programs/Lirawen"
SHORTCUT = "drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Lirawen.lnk"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lirawen"


def package(suffix):
    found = glob.glob(os.path.join(PACKAGES, f"Lirawen-*-windows-x64{suffix}"))
    if len(found) != 1:
        raise RuntimeError(f"no single package *{suffix} in {PACKAGES}: {found}")
    return found[0]


class Installer(unittest.TestCase):
    def setUp(self):
        self.session = WineSession(window_manager=True)
        self.addCleanup(self.session.close)

    def installed(self, pattern=PROGRAMS):
        return glob.glob(os.path.join(self.session.prefix, pattern))

    def registered(self):
        result = self.session.windows(["reg", "query", UNINSTALL_KEY])
        return result.returncode == 0

    def test_installs_starts_and_uninstalls_leaving_nothing(self):
        result = self.session.windows([package("-setup.exe"), "/S"], timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        [folder] = self.installed()
        self.assertTrue(os.path.isfile(os.path.join(folder, "lirawen.exe")))
        self.assertTrue(os.path.isfile(os.path.join(folder, "Uninstall.exe")))
        self.assertEqual(len(self.installed(SHORTCUT)), 1, "no Start-menu entry")
        self.assertTrue(self.registered(), "no uninstall entry")

        # Only the installed folder and the system are searched for its libraries.
        bar = self.session.toolbar(binary=os.path.join(folder, "lirawen.exe"),
                                   extra_env={"WINEDEBUG": "+loaddll"})
        self.assertEqual(self.session.geometry(bar.window)[2:], (1018, 80))
        loaded = set()
        for line in bar.stderr().splitlines():
            match = re.search(r'Loaded L"([^"]+)" at \S+: native', line)
            if match:
                # Wine writes the path with its backslashes escaped.
                loaded.add(re.sub(r"[\\/]+", "/", match.group(1)).lower())
        carried = {os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/").lower()
                   for root, _, names in os.walk(folder) for name in names
                   if name.lower().endswith(".dll")}
        loaded_from_package = {path.split("/lirawen/", 1)[1] for path in loaded
                               if "/programs/lirawen/" in path and path.endswith(".dll")}
        self.assertEqual(loaded_from_package, carried, bar.stderr()[-3000:])
        self.assertEqual({path for path in loaded if "/programs/lirawen/" not in path
                          and "/windows/" not in path}, set())
        # The guidance video's system libraries wait for the guidance window.
        system = {name.lower() for name in
                  re.findall(r'Loaded L"[^"]*?([^"\\]+)" at \S+: builtin', bar.stderr())}
        self.assertIn("user32.dll", system)
        self.assertEqual(system & {"winhttp.dll", "mfplat.dll", "mf.dll"}, set())
        self.session.stop(bar.proc)

        uninstaller = os.path.join(folder, "Uninstall.exe")
        result = self.session.windows([uninstaller, "/S"], timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        # The uninstaller runs on from a copy of itself, so that it can remove its own file.
        self.assertTrue(wait_until(lambda: not self.installed(), timeout=120),
                        os.listdir(folder) if os.path.isdir(folder) else "")
        self.assertEqual(self.installed(SHORTCUT), [])
        self.assertFalse(self.registered(), "the uninstall entry stayed")


class CaptionsDrawnAlike(unittest.TestCase):
    """However the program reaches the user's disk, it draws the toolbar as the build does: from
    the built-in glyph strikes wherever its fonts are the ones they were taken from, whatever
    times the files were given on the way, and through the font itself, alike, where a font's
    file differs."""

    def client_area(self, session, binary):
        """The toolbar's client area as a program draws it, once it holds still; the program
        is then closed as a user closes it."""
        bar = session.toolbar(binary=binary)
        session.move(SCREEN_WIDTH - 1, 700)
        x, y, width, height = session.geometry(bar.window)

        def grab():
            shot = session.screenshot()
            return b"".join(shot[((y + row) * SCREEN_WIDTH + x) * 3:
                                 ((y + row) * SCREEN_WIDTH + x + width) * 3]
                            for row in range(height))
        shots = [grab()]
        wait_until(lambda: shots.append(grab()) or shots[-1] == shots[-2], timeout=30)
        session.run(["wmctrl", "-i", "-c", hex(bar.window)], check=True)
        self.assertTrue(bar.exited(timeout=30), "the program still runs")
        return shots[-1]

    def test_installed_unzipped_with_and_without_times_and_with_other_font_files(self):
        session = WineSession(window_manager=True)
        self.addCleanup(session.close)
        result = session.windows([package("-setup.exe"), "/S"], timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        [installed] = glob.glob(os.path.join(session.prefix, PROGRAMS))

        # unzip keeps the archive's times, to two seconds; Python's reader gives the files
        # the time they are written.
        with_times = os.path.join(session.tmp, "with-times")
        subprocess.run(["unzip", "-q", package(".zip"), "-d", with_times], check=True)
        without_times = os.path.join(session.tmp, "without-times")
        with zipfile.ZipFile(package(".zip")) as archive:
            archive.extractall(without_times)
        # Bytes past a font's end, which no font reader looks at: the same glyphs from a file
        # that is not the strikes' own.
        other_files = os.path.join(session.tmp, "other-font-files")
        shutil.copytree(os.path.join(with_times, "Lirawen"), other_files)
        for font in glob.glob(os.path.join(other_files, "wine", "fonts", "*.ttf")):
            with open(font, "ab") as file:
                file.write(bytes(4))

        built = self.client_area(session, BINARY)
        for case, binary in (("installed", os.path.join(installed, "lirawen.exe")),
                             ("unzipped with times", os.path.join(with_times, "Lirawen",
                                                                  "lirawen.exe")),
                             ("unzipped without times", os.path.join(without_times, "Lirawen",
                                                                     "lirawen.exe")),
                             ("other font files", os.path.join(other_files, "lirawen.exe"))):
            with self.subTest(case):
                drawn = self.client_area(session, binary)
                self.assertEqual(len(drawn), len(built))
                differing = sum(drawn[i:i + 3] != built[i:i + 3] for i in range(0, len(built), 3))
                self.assertEqual(differing, 0, f"{differing} pixels differ")


class Zip(unittest.TestCase):
    def test_holds_the_program_its_libraries_fonts_and_licences(self):
        with zipfile.ZipFile(package(".zip")) as archive:
            names = set(archive.namelist())
        for name in ("Lirawen/lirawen.exe", "Lirawen/Qt6Core.dll", "Lirawen/Qt6Gui.dll",
                     "Lirawen/Qt6Widgets.dll", "Lirawen/platforms/qwindows.dll",
                     "Lirawen/wine/fonts/ms_sans_serif.ttf", "Lirawen/licenses/Qt.txt"):
            self.assertIn(name, names)
        self.assertNotIn("Lirawen/platforms/qoffscreen.dll", names)


if __name__ == "__main__":
    unittest.main()

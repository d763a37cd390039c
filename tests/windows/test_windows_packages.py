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
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"


def shortcut_working_folder(path):
    """The folder a Windows shortcut (.lnk) starts its program in, read from its string data."""
    with open(path, "rb") as link:
        data = link.read()
    flags = int.from_bytes(data[20:24], "little")
    at = 76
    if flags & 0x1:  # an item id list
        at += 2 + int.from_bytes(data[at:at + 2], "little")
    if flags & 0x2:  # link info
        at += int.from_bytes(data[at:at + 4], "little")
    unicode = bool(flags & 0x80)
    for present in (0x4, 0x8, 0x10):  # name, relative path, working folder
        if not flags & present:
            continue
        count = int.from_bytes(data[at:at + 2], "little")
        size = count * (2 if unicode else 1)
        text = data[at + 2:at + 2 + size].decode("utf-16-le" if unicode else "latin-1")
        text = text.rstrip("\0")
        at += 2 + size
        if present == 0x10:
            return text
    return None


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

    def registered(self, key=UNINSTALL_KEY, value=None):
        """The value's line from the registry, or whether the key exists when no value is
        named."""
        result = self.session.windows(["reg", "query", key, *(["/v", value] if value else [])])
        if not value:
            return result.returncode == 0
        lines = [line.strip() for line in result.stdout.decode(errors="replace").splitlines()
                 if line.strip().startswith(value)]
        return lines[0] if result.returncode == 0 and lines else None

    def test_installs_starts_and_uninstalls_leaving_nothing(self):
        result = self.session.windows([package("-setup.exe"), "/S"], timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        [folder] = self.installed()
        self.assertTrue(os.path.isfile(os.path.join(folder, "lirawen.exe")))
        self.assertTrue(os.path.isfile(os.path.join(folder, "Uninstall.exe")))
        [shortcut] = self.installed(SHORTCUT)
        self.assertTrue(shortcut_working_folder(shortcut).endswith(r"\Programs\Lirawen"),
                        shortcut_working_folder(shortcut))
        self.assertTrue(self.registered(), "no uninstall entry")
        # What Add/Remove Programs shows: the maker, and a size close to what was installed.
        self.assertRegex(self.registered(value="Publisher") or "", r"REG_SZ\s+Orvanta$")
        size = re.search(r"REG_DWORD\s+0x([0-9a-f]+)", self.registered(value="EstimatedSize") or "")
        installed_kb = sum(os.path.getsize(os.path.join(root, name))
                           for root, _, names in os.walk(folder) for name in names) // 1024
        self.assertTrue(size and 0.8 * installed_kb <= int(size.group(1), 16) <= 1.2 * installed_kb,
                        (size and size.group(0), installed_kb))
        # Not started at sign-in unless asked for on the last page, which a silent install skips.
        self.assertIsNone(self.registered(RUN_KEY, "Lirawen"))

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

        # Uninstalling while the toolbar runs closes it first, so that none of its files stay.
        uninstaller = os.path.join(folder, "Uninstall.exe")
        result = self.session.windows([uninstaller, "/S"], timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertTrue(bar.exited(timeout=60), "the toolbar still runs")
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

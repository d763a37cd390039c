"""What a test suite must leave as it found it: the user's own settings, data and caches, and no
program of its own still running.

    suite_guard.py begin STATE   writes down the user's folders into STATE; run before the suite
    suite_guard.py end STATE     fails, naming each, for every entry of theirs that changed and
                                 every process still running that the suite started

Every program the suite starts carries the suite's mark (LIRAWEN_SUITE=STATE) in its
environment, which `begin` prints for the caller to export: so a program left running is known
whatever became of its parent. The Qt for Windows cache is the build's, not the suite's."""

import json
import os
import sys
import time

HOME = os.path.expanduser("~")
FOLDERS = [os.path.join(HOME, name) for name in (".config", ".local", ".cache")]
BUILD_CACHE = os.path.join(HOME, ".cache", "lirawen")
MARK = "LIRAWEN_SUITE"
# Programs the suite ended a moment ago may take that long to go.
GRACE_SECONDS = 10


def listing():
    """Every file and folder under the user's folders, with its kind, size and time."""
    entries = {}
    for folder in FOLDERS:
        for root, dirs, files in os.walk(folder):
            if root == BUILD_CACHE or root.startswith(BUILD_CACHE + os.sep):
                dirs[:] = []
                continue
            for name in dirs + files:
                path = os.path.join(root, name)
                if path == BUILD_CACHE:
                    continue
                try:
                    info = os.lstat(path)
                except FileNotFoundError:
                    continue
                entries[path] = [info.st_mode, 0 if name in dirs else info.st_size,
                                 info.st_mtime_ns]
    return entries


def marked_processes(mark):
    """The processes that carry the suite's mark, but this one and its ancestors."""
    exempt = set()
    pid = os.getpid()
    while pid > 1:
        exempt.add(pid)
        try:
            with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
                pid = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError):
            break
    found = {}
    needle = f"{MARK}={mark}".encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in exempt:
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if needle not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                found[int(entry)] = cmdline.read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
    return found


def begin(state):
    with open(state, "w", encoding="utf-8") as out:
        json.dump(listing(), out)
    print(state)


def end(state):
    with open(state, encoding="utf-8") as saved:
        before = json.load(saved)
    after = listing()
    faults = [f"changed in the user's home: {path}" for path in sorted(before.keys() | after.keys())
              if before.get(path) != after.get(path)]
    deadline = time.monotonic() + GRACE_SECONDS
    while (left := marked_processes(state)) and time.monotonic() < deadline:
        time.sleep(0.5)
    faults += [f"still running: {pid} {command}" for pid, command in sorted(left.items())]
    os.remove(state)
    for fault in faults:
        print("suite_guard: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    action, path = sys.argv[1:3]
    sys.exit(begin(path) if action == "begin" else end(path))

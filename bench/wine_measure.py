#!/usr/bin/env python3
"""The Windows toolbar's start beside a bare Qt window built the same way (Qt for Windows, cut
down alike, mingw-w64), both under Wine on a virtual display of their own: start to the first
complete frame and peak resident memory, timed from outside by the Linux paint_watch (X DAMAGE),
runs alternating. The Wine session of the prefix (its server and desktop) is kept up between
runs, as it is on a desktop where Windows programs run, so that every run starts one program
and no session.

Usage: wine_measure.py LINUX_BUILD WINDOWS_BUILD [--runs N]
"""

import argparse
import os
import subprocess
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
sys.path.insert(0, os.path.join(root, "tests", "windows"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# How each measured program's window is found.
TITLES = {"lirawen.exe": "Lirawen", "bare_window.exe": "bare_window"}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the Linux Release build folder with paint_watch")
    parser.add_argument("windows_build", help="the Windows build folder (tools/windows/build.sh)")
    parser.add_argument("--runs", type=int, default=15, help="start-ups of each program")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = os.path.join(os.path.abspath(args.windows_build), "bin")
    wine_run = os.path.join(root, "tools", "windows", "wine-run.sh")
    # The Windows tests' prefix template, booted once for both.
    os.environ.setdefault("LIRAWEN_WINE_RUN", wine_run)
    os.environ.setdefault("LIRAWEN_WINDOWS_BINARY", os.path.join(programs, "lirawen.exe"))
    os.environ.setdefault("LIRAWEN_WINE_TEMPLATE",
                          os.path.join(os.path.abspath(args.windows_build),
                                       "wineprefix-template"))
    from measure import GOALS, first_paint, ratio, row  # noqa: E402
    from wine_session import START_TIMEOUT, WineSession  # noqa: E402

    measured = {name: [wine_run, os.path.join(programs, name)]
                for name in ("lirawen.exe", "bare_window.exe")}
    session = WineSession(window_manager=False)
    try:
        subprocess.run(["wineserver", "-p"], env=dict(session.env, WINEPREFIX=session.prefix),
                       check=True, timeout=60)
        # The first start brings the prefix's session up, which a watcher would time with it;
        # one start of each, shown and ended, also warms the caches.
        for argv in measured.values():
            warm_up = session.start(argv)
            if session.find_window(TITLES[os.path.basename(argv[-1])], START_TIMEOUT) is None:
                raise RuntimeError(f"{argv[-1]}: no window under Wine")
            session.stop(warm_up)
        starts = {name: [] for name in measured}
        for _ in range(args.runs):
            for name, argv in measured.items():
                starts[name].append(first_paint(session, build, argv))
    finally:
        session.close()

    head = f"  {'':<34}{'min':>10}{'median':>10}{'max':>10}"
    print(f"\nUnder Wine: start to first complete frame, {args.runs} runs each, alternating"
          f"\n{head}")
    for name, runs in starts.items():
        print(row(f"{name} (ms)", [r[0] for r in runs], "ms"))
    print(ratio("lirawen.exe / bare_window.exe", [r[0] for r in starts["lirawen.exe"]],
                [r[0] for r in starts["bare_window.exe"]], GOALS["wine"]))
    print(f"\nUnder Wine: peak resident memory at the first frame\n{head}")
    for name, runs in starts.items():
        print(row(name, [r[1] / 1024 for r in runs], "MiB"))
    print(ratio("lirawen.exe / bare_window.exe", [r[1] for r in starts["lirawen.exe"]],
                [r[1] for r in starts["bare_window.exe"]], GOALS["wine"]))


if __name__ == "__main__":
    main()

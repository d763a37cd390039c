#!/usr/bin/env python3
"""The guidance window's figures beside mpv's own player, on a virtual display of its own
(Xvfb, no window manager):

- from the click on the guidance button to the first video frame on screen (bench/frame_watch,
  reading the screen every millisecond), the toolbar's CPU while the video plays, its memory
  before the click and its peak while playing;
- mpv's own player playing the same file in a window of the same size and place, with its
  default output and with --vo=x11: start to first frame, CPU, peak memory;
- resident memory across openings: the guidance window alone (tests/e2e/player_probe) opened,
  played for a second and closed again and again, its memory before the first opening and
  after the 5th and the 50th closing.

It moves itself into a network namespace of its own, where the built-in media address is a
loopback address served by this script, so nothing leaves the machine.

Usage: guidance_measure.py BUILD_DIR [--runs N] [--seconds S] [--openings N]
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from media_server import MediaServer, VIDEO_PATH, make_test_video  # noqa: E402
from netns import enter_private_network  # noqa: E402
from strips import centre  # noqa: E402
from test_player_window import CLIENT  # noqa: E402
from xsession import Toolbar, XSession, cpu_ms  # noqa: E402

TANONG = centre(Toolbar.TANONG)
GOALS = {"frame_ms": 350, "memory": 0.75}


def status_kb(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise KeyError(field)


def built_host(build):
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        return re.search(r"^LIRAWEN_GUIDANCE_VIDEO_HOST:\w+=(.*)$", cache.read(), re.M).group(1)


def watch(session, build, *args):
    out = subprocess.run([os.path.join(build, "bench", "frame_watch"),
                          *map(str, CLIENT), *map(str, args)], env=session.env,
                         capture_output=True, text=True, timeout=60, check=True).stdout
    return dict(item.split("=") for item in out.split())


def toolbar_run(session, build, seconds):
    proc = session.start([os.path.join(build, "src", "shell", "lirawen")])
    try:
        window = session.find_window("Lirawen")
        x, y = session.geometry(window)[:2]
        time.sleep(0.5)
        before = status_kb(proc.pid, "VmHWM")
        cpu = cpu_ms(proc.pid)
        frame = float(watch(session, build, "--click", x + TANONG[0], y + TANONG[1])["frame_ms"])
        time.sleep(seconds)
        return frame, cpu_ms(proc.pid) - cpu, before, status_kb(proc.pid, "VmHWM")
    finally:
        os.killpg(proc.pid, signal.SIGTERM)
        proc.wait(timeout=10)


def mpv_run(session, build, url, vo, seconds):
    x, y, w, h = CLIENT
    argv = ["mpv", "--no-config", "--really-quiet", "--no-border", "--keep-open=yes",
            f"--geometry={w}x{h}+{x}+{y}", *([f"--vo={vo}"] if vo else []), url]
    fields = watch(session, build, "--", *argv)
    pid = int(fields["pid"])
    try:
        started = float(fields["frame_ms"])
        # The CPU from the start, over as long as the toolbar's is taken from its click.
        time.sleep(max(0.0, seconds - started / 1000))
        return started, cpu_ms(pid), status_kb(pid, "VmHWM")
    finally:
        os.kill(pid, signal.SIGTERM)
        for _ in range(100):
            if not os.path.exists(f"/proc/{pid}"):
                break
            time.sleep(0.05)


def openings_run(session, build, url, openings):
    """Resident memory (kB) before the first opening and after each closing."""
    probe = session.start([os.path.join(build, "tests", "e2e", "player_probe"), url],
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def ask(command):
        probe.stdin.write((command + "\n").encode())
        probe.stdin.flush()
        return probe.stdout.readline()

    try:
        ask("threads")
        after = [status_kb(probe.pid, "VmRSS")]
        for _ in range(openings):
            ask("open")
            time.sleep(1)
            ask("close")
            after.append(status_kb(probe.pid, "VmRSS"))
        return after
    finally:
        probe.stdin.close()
        probe.wait(timeout=10)


def spread(values):
    return f"{min(values):>9.1f}{statistics.median(values):>9.1f}{max(values):>9.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=6)
    parser.add_argument("--seconds", type=float, default=5.0, help="of playing, measured")
    parser.add_argument("--openings", type=int, default=65, help="of the window alone")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    host = built_host(build)
    enter_private_network([host])
    folder = tempfile.mkdtemp(prefix="lirawen-bench-")
    session = None
    try:
        video = make_test_video(folder, seconds=args.seconds + 5)
        server = MediaServer(host, 80, "video", video)
        url = f"http://{host}{VIDEO_PATH}"
        session = XSession(window_manager=False)
        toolbar_run(session, build, 1)  # warm the page cache
        toolbar = [toolbar_run(session, build, args.seconds) for _ in range(args.runs)]
        mpv = {vo: [mpv_run(session, build, url, vo, args.seconds) for _ in range(args.runs)]
               for vo in ("", "x11")}
        openings = openings_run(session, build, url, args.openings)
        server.close()
    finally:
        if session:
            session.close()
        shutil.rmtree(folder, ignore_errors=True)

    mib = 1 / 1024
    print(f"\nGuidance video, {args.runs} runs each, {args.seconds:g} s of playing measured")
    print(f"  {'':<46}{'min':>9}{'median':>9}{'max':>9}")
    print(f"  {'lirawen: click to first frame (ms)':<46}{spread([r[0] for r in toolbar])}")
    print(f"  {'lirawen: CPU while playing (ms)':<46}{spread([r[1] for r in toolbar])}")
    print(f"  {'lirawen: peak memory before the click (MiB)':<46}"
          f"{spread([r[2] * mib for r in toolbar])}")
    print(f"  {'lirawen: peak memory while playing (MiB)':<46}"
          f"{spread([r[3] * mib for r in toolbar])}")
    added = [(r[3] - r[2]) * mib for r in toolbar]
    print(f"  {'lirawen: memory the guidance window adds (MiB)':<46}{spread(added)}")
    for vo, runs in mpv.items():
        name = f"mpv --vo={vo}" if vo else "mpv (default output)"
        print(f"  {name + ': start to first frame (ms)':<46}{spread([r[0] for r in runs])}")
        print(f"  {name + ': CPU (ms)':<46}{spread([r[1] for r in runs])}")
        print(f"  {name + ': peak memory (MiB)':<46}{spread([r[2] * mib for r in runs])}")
    print(f"  {'window alone, resident memory before opening':<46}{openings[0] / 1024:>9.1f}  MiB")
    for n in (5, 50, args.openings):
        if n < len(openings):
            print(f"  {f'  after the {n}th closing':<46}{openings[n] / 1024:>9.1f}  MiB")
    if len(openings) > 50:
        growth = openings[50] / openings[5] - 1
        print(f"  50th against 5th closing {growth:+.1%}: goal within 10 %: "
              f"{'met' if abs(growth) <= 0.10 else 'MISSED'}")
    frame = statistics.median(r[0] for r in toolbar)
    ratio = statistics.median(added) / statistics.median(r[2] * mib for r in mpv["x11"])
    print(f"  click to first frame, median {frame:.0f} ms: goal <= {GOALS['frame_ms']} ms: "
          f"{'met' if frame <= GOALS['frame_ms'] else 'MISSED'}")
    print(f"  memory added / mpv --vo=x11 peak, medians {ratio:.2f}: goal <= "
          f"{GOALS['memory']:.2f}: {'met' if ratio <= GOALS['memory'] else 'MISSED'}")


if __name__ == "__main__":
    main()

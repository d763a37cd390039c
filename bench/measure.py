#!/usr/bin/env python3
"""Whole-process figures of the toolbar beside bare Qt yardsticks, measured in one run on a
virtual display of its own (Xvfb, no window manager):

- start to first complete frame and peak resident memory: lirawen against bare_window, timed
  from outside by paint_watch (X DAMAGE), runs alternating;
- CPU (user + system, from /proc/<pid>/stat) over 10 s while the pointer rests on a chapter
  button: lirawen against bare_poll (a 1 ms timer asking for the cursor) over the same 10 s;
  beside them bare_poll --timer-only (the 1 ms timer alone) and bare_wakeup (a process that
  only wakes every millisecond: the least any 1 ms timer costs), all four running;
- CPU of lirawen over 10 s with the pointer away from every button;
- the Google Benchmark programs;
- the guidance video beside mpv's own player (guidance_measure.py).

Usage: measure.py BUILD_DIR [--runs N] [--rounds N] [--seconds S]
                   [--only start|hover|benchmarks|guidance]
"""

import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xsession import XSession, cpu_ms  # noqa: E402

# A point of the client area inside chapter button 2 (Chap02), and one off the window.
ON_CHAPTER_BUTTON = (59, 69)
AWAY = (1200, 700)
GOALS = {"start": 1.10, "memory": 1.10, "hover": 0.25}
PARTS = ("start", "hover", "benchmarks", "guidance")


def spread(values):
    return min(values), statistics.median(values), max(values)


def first_paint(session, build, argv):
    out = subprocess.run([os.path.join(build, "bench", "paint_watch"), *argv], env=session.env,
                         capture_output=True, text=True, timeout=60, check=True).stdout
    fields = dict(item.split("=") for item in out.split())
    return float(fields["paint_ms"]), int(fields["peak_rss_kb"]), float(fields["cpu_ms"])


def self_timed_bare_window(session, build):
    """bare_window quitting after its first paint, under /usr/bin/time -v: a cross-check of the
    watcher's figures that needs no X extension."""
    start = time.monotonic()
    err = subprocess.run(["/usr/bin/time", "-v", os.path.join(build, "bench", "bare_window"),
                          "--quit-after-first-paint"], env=session.env, capture_output=True,
                         text=True, timeout=60, check=True).stderr
    wall = (time.monotonic() - start) * 1000
    rss = next(int(line.split(":")[1]) for line in err.splitlines()
               if "Maximum resident set size" in line)
    return wall, rss


def hover_round(session, lirawen, bare_poll, bare_wakeup, seconds):
    """One round: the programs run at once, so that the load of a shared machine weighs on all
    alike. The yardsticks map first and lie under the toolbar; the pointer rests on a chapter
    button of the toolbar for `seconds`, then away from every window for as long again.
    Returns the CPU of lirawen, of bare_poll, of the bare timer and of the bare wake-up over the
    first span, and of lirawen over the second."""
    procs = []
    try:
        procs.append(session.start([bare_wakeup]))
        windows = (([bare_poll], "bare_poll"), ([bare_poll, "--timer-only"], "bare_timer"),
                   ([lirawen], "Lirawen"))
        for argv, title in windows:
            procs.append(session.start(argv))
            if session.find_window(title) is None:
                raise RuntimeError(f"{argv[0]}: no window")
        wakeup, poll, timer, toolbar = (proc.pid for proc in procs)
        x0, y0 = session.geometry(session.find_window("Lirawen"))[:2]
        x, y = x0 + ON_CHAPTER_BUTTON[0], y0 + ON_CHAPTER_BUTTON[1]
        # Two moves: the first starts the button's hover tracking, the second shows its look.
        session.move(x, y)
        session.move(x + 1, y)
        time.sleep(1)
        watched = (toolbar, poll, timer, wakeup)
        before = [cpu_ms(pid) for pid in watched]
        time.sleep(seconds)
        hover = tuple(cpu_ms(pid) - b for pid, b in zip(watched, before))
        session.move(*AWAY)
        time.sleep(1)
        before = cpu_ms(toolbar)
        time.sleep(seconds)
        return (*hover, cpu_ms(toolbar) - before)
    finally:
        for proc in procs:
            os.killpg(proc.pid, signal.SIGTERM)
            proc.wait(timeout=10)


def google_benchmarks(build, names, repetitions):
    rows = []
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for name in names:
        out = subprocess.run([os.path.join(build, "bench", name),
                              f"--benchmark_repetitions={repetitions}",
                              "--benchmark_report_aggregates_only=true",
                              "--benchmark_format=json"], env=env, capture_output=True,
                             text=True, timeout=600, check=True).stdout
        for b in json.loads(out)["benchmarks"]:
            wanted = "median" if repetitions > 1 else None
            if b.get("aggregate_name") == wanted:
                rows.append((b["run_name"], b["real_time"], b["cpu_time"], b["time_unit"]))
    return rows


def row(label, values, unit):
    lo, med, hi = spread(values)
    return f"  {label:<34}{lo:>10.1f}{med:>10.1f}{hi:>10.1f}  {unit}"


def ratio(label, ours, theirs, goal=None):
    """Of the minima (the runs least disturbed by other work) and of the medians."""
    lo = min(ours) / min(theirs)
    med = statistics.median(ours) / statistics.median(theirs)
    line = f"  {label:<34}{lo:>10.2f}{med:>10.2f}"
    if goal is None:
        return line
    verdict = "met" if med <= goal else "MISSED"
    return f"{line}{'':>10}  goal <= {goal:.2f}: {verdict}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="a Release build folder with the measured programs")
    parser.add_argument("--runs", type=int, default=15, help="start-ups of each program")
    parser.add_argument("--rounds", type=int, default=3, help="CPU rounds of each program")
    parser.add_argument("--seconds", type=float, default=10.0, help="length of one CPU window")
    parser.add_argument("--repetitions", type=int, default=5, help="of each Google Benchmark")
    parser.add_argument("--only", choices=PARTS, action="append",
                        help="measure only this part (may be given more than once)")
    args = parser.parse_args()
    parts = set(args.only or PARTS)
    build = os.path.abspath(args.build)
    lirawen = os.path.join(build, "src", "shell", "lirawen")
    bare_window = os.path.join(build, "bench", "bare_window")
    bare_poll = os.path.join(build, "bench", "bare_poll")
    bare_wakeup = os.path.join(build, "bench", "bare_wakeup")

    print(f"{os.cpu_count()} cores, load average {os.getloadavg()[0]:.2f} at the start")
    session = XSession(window_manager=False)
    try:
        if "start" in parts:
            for argv in ([lirawen], [bare_window]):  # warm the page cache and the font cache
                first_paint(session, build, argv)
            starts = {"lirawen": [], "bare_window": []}
            for _ in range(args.runs):
                starts["lirawen"].append(first_paint(session, build, [lirawen]))
                starts["bare_window"].append(first_paint(session, build, [bare_window]))
            self_timed = [self_timed_bare_window(session, build) for _ in range(args.runs)]

        hover = {"lirawen": [], "bare_poll": [], "bare_timer": [], "bare_wakeup": []}
        idle = []
        for _ in range(args.rounds if "hover" in parts else 0):
            *spans, away = hover_round(session, lirawen, bare_poll, bare_wakeup, args.seconds)
            for name, span in zip(hover, spans):
                hover[name].append(span)
            idle.append(away)
    finally:
        session.close()
    benchmarks = google_benchmarks(build, ["bench_redraw", "bench_hover_tick",
                                           "bench_form1_build", "bench_picture_decode"],
                                   args.repetitions) if "benchmarks" in parts else []

    head = f"  {'':<34}{'min':>10}{'median':>10}{'max':>10}"
    if "start" in parts:
        print_starts(args, starts, self_timed, head)
    if "hover" in parts:
        print_hover(args, hover, idle, head)
    if "benchmarks" in parts:
        print(f"\nGoogle Benchmark, median of {args.repetitions} repetitions")
        print(f"  {'':<44}{'time':>12}{'CPU':>12}")
        for name, real, cpu, unit in benchmarks:
            print(f"  {name:<44}{real:>12.1f}{cpu:>12.1f}  {unit}")
    if "guidance" in parts:
        # In a process of its own: it moves into a network namespace to serve the built-in
        # address.
        sys.stdout.flush()
        subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                     "guidance_measure.py"), build], check=True)
    print(f"\nload average {os.getloadavg()[0]:.2f} at the end")


def print_starts(args, starts, self_timed, head):
    print(f"\nStart to first complete frame, {args.runs} runs each, alternating\n{head}")
    for name, runs in starts.items():
        print(row(f"{name} (ms)", [r[0] for r in runs], "ms"))
    for name, runs in starts.items():
        print(row(f"{name} CPU to the frame", [r[2] for r in runs], "ms"))
    print(ratio("lirawen / bare_window", [r[0] for r in starts["lirawen"]],
                [r[0] for r in starts["bare_window"]], GOALS["start"]))
    print(ratio("lirawen / bare_window, CPU", [r[2] for r in starts["lirawen"]],
                [r[2] for r in starts["bare_window"]], GOALS["start"]))
    print(f"\nPeak resident memory at the first frame\n{head}")
    for name, runs in starts.items():
        print(row(name, [r[1] / 1024 for r in runs], "MiB"))
    print(ratio("lirawen / bare_window", [r[1] for r in starts["lirawen"]],
                [r[1] for r in starts["bare_window"]], GOALS["memory"]))
    print("  cross-check, bare_window --quit-after-first-paint:")
    print(row("  start to exit (wall)", [s[0] for s in self_timed], "ms"))
    print(row("  max RSS (/usr/bin/time -v)", [s[1] / 1024 for s in self_timed], "MiB"))


def print_hover(args, hover, idle, head):
    seconds = f"{args.seconds:g} s"
    print(f"\nCPU (user + system) over {seconds}, {args.rounds} rounds, all at once\n{head}")
    print(row("lirawen, pointer on a chapter", hover["lirawen"], f"ms per {seconds}"))
    print(row("bare_poll, 1 ms cursor poll", hover["bare_poll"], f"ms per {seconds}"))
    print(row("bare_poll --timer-only, 1 ms timer", hover["bare_timer"], f"ms per {seconds}"))
    print(row("bare_wakeup, 1 ms sleeps", hover["bare_wakeup"], f"ms per {seconds}"))
    print(ratio("lirawen / bare_poll", hover["lirawen"], hover["bare_poll"], GOALS["hover"]))
    print(ratio("bare timer / bare_poll", hover["bare_timer"], hover["bare_poll"]))
    print(ratio("bare wake-up / bare_poll", hover["bare_wakeup"], hover["bare_poll"]))
    print(ratio("lirawen / bare timer", hover["lirawen"], hover["bare_timer"]))
    print(row("lirawen, pointer away (idle)", idle, f"ms per {seconds}"))


if __name__ == "__main__":
    main()

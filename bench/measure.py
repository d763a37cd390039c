#!/usr/bin/env python3
"""Whole-process figures of the toolbar beside bare Qt yardsticks, measured in one run on a
virtual display of its own (Xvfb, no window manager):

- start to first complete frame and peak resident memory: lirawen against bare_window, timed
  from outside by paint_watch (X DAMAGE), runs alternating;
- CPU (user + system, from /proc/<pid>/stat) and wake-ups (voluntary context switches of all
  threads, from /proc/<pid>/task/*/status) over 10 s while the pointer rests on a chapter
  button, on a book button, away from every window, and while it sweeps across the strips:
  lirawen against bare_poll (a 1 ms timer asking for the cursor) over the same 10 s; beside
  them bare_poll --timer-only (the 1 ms timer alone) and bare_wakeup (a process that only wakes
  every millisecond: the least any 1 ms timer costs), all four running;
- the Google Benchmark programs;
- the guidance video beside mpv's own player (guidance_measure.py);
- asked for alone, as it needs the Windows build: the Windows toolbar's start and memory beside
  the bare window built the same way, under Wine (wine_measure.py).

Usage: measure.py BUILD_DIR [--runs N] [--rounds N] [--seconds S]
                   [--only start|hover|benchmarks|guidance|wine]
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
from xprobe import XProbe  # noqa: E402
from xsession import XSession, cpu_ms  # noqa: E402

# Points of the client area inside chapter button 2 (Chap02) and the first book button, and one
# off the window; the rows a sweep crosses: the book strip, the chapter strip.
ON_CHAPTER_BUTTON = (59, 69)
ON_BOOK_BUTTON = (140, 25)
AWAY = (1200, 700)
SWEEP_ROWS = (25, 69)
# The hover goals: at rest, a share of the bare poll's CPU and wake-ups in the span; sweeping,
# a share of its CPU.
GOALS = {"start": 1.10, "memory": 1.10, "rest": 0.02, "rest_wakeups": 10, "sweep": 0.5,
         "wine": 1.0}
PARTS = ("start", "hover", "benchmarks", "guidance", "wine")
EVERY_DAY = ("start", "hover", "benchmarks", "guidance")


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


def wakeups(pid):
    """How often the process's threads have gone to sleep and been woken so far."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("voluntary_ctxt_switches"):
                    total += int(line.split()[1])
    return total


def usage(pids, seconds, during=None):
    """CPU milliseconds and wake-ups of each process over `seconds`, while `during` runs."""
    before = [(cpu_ms(pid), wakeups(pid)) for pid in pids]
    if during:
        during(seconds)
    else:
        time.sleep(seconds)
    return [(cpu_ms(pid) - c, wakeups(pid) - w) for pid, (c, w) in zip(pids, before)]


def sweep(probe, origin, seconds):
    """The pointer crosses the book and chapter strips back and forth, a pixel every
    millisecond or so, as a hand moving steadily over them would."""
    x0, y0 = origin
    end = time.monotonic() + seconds
    step = 0
    while time.monotonic() < end:
        x = step % 1000 if (step // 1000) % 2 == 0 else 999 - step % 1000
        row = SWEEP_ROWS[(step // 1000) % len(SWEEP_ROWS)]
        probe.move(x0 + 5 + x, y0 + row)
        step += 4
        time.sleep(0.004)


def hover_round(session, probe, lirawen, bare_poll, bare_wakeup, seconds):
    """One round: the programs run at once, so that the load of a shared machine weighs on all
    alike. The yardsticks map first and lie under the toolbar; the pointer rests on a chapter
    button of the toolbar for `seconds`, then on a book button, then away from every window,
    then sweeps across the strips. Returns {span: [(cpu ms, wake-ups) of lirawen, bare_poll,
    the bare timer, the bare wake-up]}."""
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
        watched = (toolbar, poll, timer, wakeup)
        origin = session.geometry(session.find_window("Lirawen"))[:2]
        spans = {}
        for span, spot in (("chapter", ON_CHAPTER_BUTTON), ("book", ON_BOOK_BUTTON),
                           ("away", None)):
            x, y = (origin[0] + spot[0], origin[1] + spot[1]) if spot else AWAY
            # Two moves: the first starts the button's hover watch, the second shows its look.
            probe.move(x, y)
            probe.move(x + 1, y)
            time.sleep(1)
            spans[span] = usage(watched, seconds)
        spans["sweep"] = usage(watched, seconds, lambda s: sweep(probe, origin, s))
        return spans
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
    parts = set(args.only or EVERY_DAY)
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

        rounds = []
        if "hover" in parts:
            probe = XProbe(session.display)
            try:
                rounds = [hover_round(session, probe, lirawen, bare_poll, bare_wakeup,
                                      args.seconds) for _ in range(args.rounds)]
            finally:
                probe.close()
    finally:
        session.close()
    benchmarks = google_benchmarks(build, ["bench_redraw", "bench_hover_tick",
                                           "bench_form1_build", "bench_picture_decode"],
                                   args.repetitions) if "benchmarks" in parts else []

    head = f"  {'':<34}{'min':>10}{'median':>10}{'max':>10}"
    if "start" in parts:
        print_starts(args, starts, self_timed, head)
    if "hover" in parts:
        print_hover(args, rounds, head)
    if "benchmarks" in parts:
        print(f"\nGoogle Benchmark, median of {args.repetitions} repetitions")
        print(f"  {'':<44}{'time':>12}{'CPU':>12}")
        for name, real, cpu, unit in benchmarks:
            print(f"  {name:<44}{real:>12.1f}{cpu:>12.1f}  {unit}")
    here = os.path.dirname(os.path.abspath(__file__))
    sys.stdout.flush()
    if "guidance" in parts:
        # In a process of its own: it moves into a network namespace to serve the built-in
        # address.
        subprocess.run([sys.executable, os.path.join(here, "guidance_measure.py"), build],
                       check=True)
    if "wine" in parts:
        windows_build = os.environ.get("LIRAWEN_WINDOWS_BUILD",
                                       os.path.join(here, "..", "build", "windows"))
        subprocess.run([sys.executable, os.path.join(here, "wine_measure.py"), build,
                        windows_build, "--runs", str(args.runs)], check=True)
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


def print_hover(args, rounds, head):
    seconds = f"{args.seconds:g} s"
    names = ("lirawen", "bare_poll", "bare_poll --timer-only", "bare_wakeup")
    print(f"\nCPU (user + system) and wake-ups over {seconds}, {args.rounds} rounds, all at once"
          f"\n{head}")

    def figures(span, which, index):
        return [r[span][index][which] for r in rounds]

    for span, label in (("chapter", "pointer on a chapter"), ("book", "pointer on a book"),
                        ("away", "pointer away"), ("sweep", "pointer sweeping the strips")):
        print(f"  {label}")
        for index, name in enumerate(names):
            print(row(f"  {name}", figures(span, 0, index), f"ms CPU per {seconds}"))
        print(row("  lirawen wake-ups", figures(span, 1, 0), f"per {seconds}"))
        print(row("  bare_poll wake-ups", figures(span, 1, 1), f"per {seconds}"))
        poll = figures(span, 0, 1)
        if span == "sweep":
            print(ratio("  lirawen / bare_poll, CPU", figures(span, 0, 0), poll, GOALS["sweep"]))
        else:
            print(ratio("  lirawen / bare_poll, CPU", [max(v, 0.001) for v in
                                                       figures(span, 0, 0)], poll,
                        GOALS["rest"]))
            most = max(figures(span, 1, 0))
            verdict = "met" if most <= GOALS["rest_wakeups"] else "MISSED"
            print(f"  {'  lirawen wake-ups, most':<34}{most:>10}{'':>20}  goal <= "
                  f"{GOALS['rest_wakeups']}: {verdict}")


if __name__ == "__main__":
    main()

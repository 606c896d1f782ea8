#!/usr/bin/env python3
"""Starts and stops the run command several times, as a user would with
Ctrl-C, and checks that each run leaves nothing behind: no process of the
run, no bus directory, no run directory, no display socket or lock.

    tools/demo/tests/run_cycles.py [--cycles N] [--seconds S] [--shots DIR] [-- run.sh options]

Needs no display (each run starts its own). With --shots, the screenshot of
each run is kept as DIR/run_<i>.png. Exit status 0 when every run was clean.
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import time

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def processes_of_run(prefix):
    """Pids of live processes whose environment names the run's bus prefix."""
    found = []
    needle = ("LANVIK_PREFIX=" + prefix).encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if needle in f.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            pass
    return found


def process_name(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return "?"


def x_sockets():
    return set(glob.glob("/tmp/.X11-unix/X*")) | set(glob.glob("/tmp/.X*-lock"))


def one_cycle(i, seconds, shots, run_args):
    before_x = x_sockets()
    before_runs = set(glob.glob("/tmp/lanvik_run.*"))
    log = open(os.path.join(shots or "/tmp", f"run_cycle_{i}.log") if shots else os.devnull, "w")
    # Its own process group with SIGINT at its default, like a command
    # typed into a terminal; Ctrl-C then reaches the whole group.
    proc = subprocess.Popen(
        [os.path.join(REPO, "tools", "run.sh")] + run_args,
        cwd=REPO,
        env={k: v for k, v in os.environ.items() if k != "DISPLAY"},
        stdout=log,
        stderr=subprocess.STDOUT,
        start_new_session=True,
        preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL),
    )
    prefix = f"lvrun_{proc.pid}"
    time.sleep(seconds)
    running = sorted(process_name(pid) for pid in processes_of_run(prefix))
    os.killpg(proc.pid, signal.SIGINT)
    try:
        proc.wait(timeout=60)
    except subprocess.TimeoutExpired:
        print(f"cycle {i}: the run command did not stop within 60 s")
        os.killpg(proc.pid, signal.SIGKILL)
        return False
    time.sleep(0.5)
    problems = []
    left = processes_of_run(prefix)
    if left:
        problems.append(f"processes left: {left}")
    if os.path.exists(f"/dev/shm/{prefix}"):
        problems.append(f"/dev/shm/{prefix} left")
    new_runs = set(glob.glob("/tmp/lanvik_run.*")) - before_runs
    if new_runs:
        problems.append(f"run directories left: {sorted(new_runs)}")
    new_x = x_sockets() - before_x
    if new_x:
        problems.append(f"display sockets or locks left: {sorted(new_x)}")
    shot = os.path.join(REPO, os.environ.get("BUILD_DIR", "build"), "screen.png")
    if shots and os.path.exists(shot):
        shutil.copy(shot, os.path.join(shots, f"run_{i}.png"))
    status = "clean" if not problems else "; ".join(problems)
    print(f"cycle {i}: running {' '.join(running)}; exit {proc.returncode}; {status}")
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cycles", type=int, default=10)
    parser.add_argument("--seconds", type=float, default=12)
    parser.add_argument("--shots")
    parser.add_argument("run_args", nargs="*")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    # Build once up front so every cycle runs for the same time.
    subprocess.run([os.path.join(REPO, "tools", "build.sh")], cwd=REPO, check=True, stdout=subprocess.DEVNULL)
    ok = all([one_cycle(i, args.seconds, args.shots, args.run_args) for i in range(1, args.cycles + 1)])
    print("all runs clean" if ok else "some runs left something behind")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

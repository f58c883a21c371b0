#!/usr/bin/env python3
"""The window's peak memory: the game in its window on a virtual 1920 x 1080 screen (a 1x
screen, where the window is at most 1280 pixels tall and draws 1x pictures), played by the
autoplay from the title through three battles. The figure is the process's own peak resident
size as the kernel counts it (ru_maxrss), Xvfb not included.

Usage: scripts/window_memory.py BUILD_DIR [BENCH_JSON]
Prints the figure; with BENCH_JSON, also adds it to that Google Benchmark file as
"WindowPeakMemory/1x" (counter peak_rss_mb), beside the benchmarks of the same run."""
import json
import os
import subprocess
import sys
import tempfile
import time


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    raise SystemExit("no free X display number")


def main():
    build = sys.argv[1]
    display = free_display()
    screen = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):  # the server is up once its socket is there
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        with tempfile.TemporaryDirectory() as data:
            env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy")
            game = subprocess.Popen([os.path.join(build, "wulin"), "--data-dir", data, "--autoplay", "--battles", "3",
                                     "--unpaced"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(game.pid, 0)
            if status != 0:
                raise SystemExit(f"the window run failed (status {status})")
    finally:
        screen.terminate()
        screen.wait()
    peak_mb = usage.ru_maxrss / 1024  # kilobytes on Linux
    print(f"WindowPeakMemory/1x: {peak_mb:.1f} MB peak resident (three autoplay battles on a 1920 x 1080 screen)")
    if len(sys.argv) > 2:
        with open(sys.argv[2]) as f:
            report = json.load(f)
        report["benchmarks"] = [b for b in report["benchmarks"] if b.get("name") != "WindowPeakMemory/1x"]
        report["benchmarks"].append({"name": "WindowPeakMemory/1x", "run_name": "WindowPeakMemory/1x",
                                     "run_type": "iteration", "iterations": 1, "peak_rss_mb": peak_mb})
        with open(sys.argv[2], "w") as f:
            json.dump(report, f, indent=2)


if __name__ == "__main__":
    main()

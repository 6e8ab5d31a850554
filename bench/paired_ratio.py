#!/usr/bin/env python3
"""Page against baseline, paired in time.

The loopback benchmarks of a page's refresh cycle count the CPU of the whole
process, and this machine's speed drifts by tens of per cent within minutes,
so two medians taken apart in time do not compare. This runs each benchmark
program ROUNDS times; in each run the page's and the baseline's repetitions
interleave, and the run's ratio is the median page time over the median
baseline time. It prints the median of those ratios and their range.

  bench/paired_ratio.py StationRefreshCycleOverLoopback StationRefreshBaseline 6 build-rel/bench/bench_station_refresh
  PIN="taskset -c 4,5" bench/paired_ratio.py ...   # each run on two CPUs
"""
import json
import os
import statistics
import subprocess
import sys


def one_run(pin, program, page, baseline):
    command = pin + [program, f"--benchmark_filter={page}|{baseline}", "--benchmark_repetitions=5",
                     "--benchmark_enable_random_interleaving=true", "--benchmark_format=json"]
    report = json.loads(subprocess.run(command, capture_output=True, text=True, check=True).stdout)
    times = {page: [], baseline: []}
    for entry in report["benchmarks"]:
        if entry.get("run_type") != "iteration":
            continue
        for name, found in times.items():
            if name in entry["run_name"]:
                found.append(entry["cpu_time"])
    if not times[page] or not times[baseline]:
        sys.exit(f"{program}: no figures for {page} and {baseline} (an error in the benchmark?)")
    return statistics.median(times[page]), statistics.median(times[baseline])


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    page, baseline, rounds, programs = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
    pin = os.environ.get("PIN", "").split()
    runs = {program: [] for program in programs}
    for _ in range(rounds):
        for program in programs:
            runs[program].append(one_run(pin, program, page, baseline))
    for program, figures in runs.items():
        ratios = sorted(p / b for p, b in figures)
        print(f"{program}: page {statistics.median(p for p, _ in figures):.1f} us, "
              f"baseline {statistics.median(b for _, b in figures):.1f} us, "
              f"ratio {statistics.median(ratios):.2f} ({ratios[0]:.2f}-{ratios[-1]:.2f}) over {len(ratios)} runs")


if __name__ == "__main__":
    main()

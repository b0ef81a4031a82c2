#!/usr/bin/env python3
"""Times voxtela-batch --stream on 1, 2, 4 and all cores against the bare engine.

    python3 bench/stream_throughput.py [BUILD_DIR] [--rounds N] [--markdown FILE]

Two seeded streams of NDJSON pairs, each pair two random star-shaped polygons around nearby
centres in the coordinates of a map projection (metres, far from the origin): 200000 pairs of
20 vertices and 40000 pairs of 100, long enough on every core that starting the process is a
small part of the time. Every round runs, in a new random order, the intersection of each
stream by voxtela-batch --stream with --jobs 1, 2, 4 and every core (output to /dev/null), and bench/stream/engine_rate.cpp, which reads and prepares the same pairs outside
its timing and times the engine alone on one core. Each figure is the median of the rounds in
pairs per second with [min-max] beside it; after a warm-up round not counted. The scaling is
the all-core rate over the single-core rate (goal: at least 0.8 x cores), and the single-core
rate is held against the bare engine's (goal: within 2x, so that reading and writing do not
dominate). The programs are those of BUILD_DIR (default build/), found through
bench/programs.txt.
"""

import argparse
import math
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import time

WARMUP_ROUNDS = 1
STREAMS = [(20, 200000), (100, 40000)]


def star(rng, n, cx, cy, size):
    points = []
    for i in range(n):
        angle = 2 * math.pi * (i + rng.uniform(-0.3, 0.3)) / n
        radius = size * rng.uniform(0.6, 1.0)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    points.append(points[0])
    return "[[" + ", ".join(f"[{x!r}, {y!r}]" for x, y in points) + "]]"


def write_stream(path, vertices, pairs):
    rng = random.Random(vertices)
    with open(path, "w") as out:
        for pair in range(pairs):
            cx, cy = rng.uniform(4e5, 6e5), rng.uniform(5.7e6, 5.8e6)
            a = star(rng, vertices, cx, cy, 100)
            b = star(rng, vertices, cx + rng.uniform(-60, 60), cy + rng.uniform(-60, 60), 100)
            out.write(f'{{"id": {pair}, "a": {{"type": "Polygon", "coordinates": {a}}}, '
                      f'"b": {{"type": "Polygon", "coordinates": {b}}}}}\n')


def read_programs(build):
    listing = build / "bench" / "programs.txt"
    if not listing.is_file():
        sys.exit(f"stream_throughput: {listing} not found: configure and build {build} first")
    return dict(line.split(" ", 1) for line in listing.read_text().splitlines() if line)


def stream_rate(batch, stream, pairs, jobs):
    start = time.perf_counter()
    with open(os.devnull, "w") as sink:
        status = subprocess.run([batch, "intersection", "--stream", str(stream), "--jobs",
                                 str(jobs)], stdout=sink, stderr=subprocess.DEVNULL).returncode
    seconds = time.perf_counter() - start
    # 4: some lines were answered with an error, which engine_rate counts.
    if status not in (0, 4):
        sys.exit(f"stream_throughput: the stream of {stream.name} ended with status {status}")
    return pairs / seconds


FAILED_PAIRS = {}


def engine_rate(program, stream):
    done = subprocess.run([program, str(stream)], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"stream_throughput: stream_engine_rate failed: {done.stderr}")
    rate, failed = done.stdout.split()
    FAILED_PAIRS[stream.name] = int(failed)
    return float(rate)


def figure(samples):
    return f"{statistics.median(samples):.0f} [{min(samples):.0f}-{max(samples):.0f}]"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build", type=pathlib.Path)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--markdown", type=pathlib.Path)
    args = parser.parse_args()
    programs = read_programs(args.build)
    cores = os.cpu_count()
    job_counts = sorted({1, 2, 4, cores})
    shuffle = random.Random(1)

    with tempfile.TemporaryDirectory() as folder:
        measures = {}
        for vertices, pairs in STREAMS:
            stream = pathlib.Path(folder) / f"pairs-{vertices}.ndjson"
            write_stream(stream, vertices, pairs)
            measures[(vertices, "engine")] = (
                lambda s=stream: engine_rate(programs["stream_engine_rate"], s))
            for jobs in job_counts:
                measures[(vertices, jobs)] = (
                    lambda s=stream, p=pairs, j=jobs: stream_rate(programs["voxtela-batch"], s,
                                                                  p, j))
        rates = {key: [] for key in measures}
        for round_number in range(WARMUP_ROUNDS + args.rounds):
            order = list(measures)
            shuffle.shuffle(order)
            for key in order:
                rate = measures[key]()
                if round_number >= WARMUP_ROUNDS:
                    rates[key].append(rate)

    columns = (["vertices", "bare engine, 1 core"] + [f"stream, {j} cores" for j in job_counts] +
               [f"scaling ({cores} cores)", "stream / engine (1 core)", "pairs the engine failed"])
    rows = []
    for vertices, _ in STREAMS:
        single = statistics.median(rates[(vertices, 1)])
        scaling = statistics.median(rates[(vertices, cores)]) / single
        row = [str(vertices), figure(rates[(vertices, "engine")])]
        row += [figure(rates[(vertices, j)]) for j in job_counts]
        row += [f"{scaling:.1f}x (goal {0.8 * cores:.1f}x)",
                f"{statistics.median(rates[(vertices, 'engine')]) / single:.2f}x slower (goal 2x)",
                str(FAILED_PAIRS[f"pairs-{vertices}.ndjson"])]
        rows.append(row)
    description = (f"{args.build}/, {cores} cores: pairs per second, the median of {args.rounds} "
                   f"interleaved rounds with [min-max]; the intersection of seeded star pairs.")
    print("\nStream throughput\n\n" + description + "\n")
    for line in [columns] + rows:
        print("  ".join(line))
    if args.markdown:
        with open(args.markdown, "w") as out:
            out.write("## Stream throughput\n\n" + description + "\n\n")
            for line in [columns, ["---"] * len(columns)] + rows:
                out.write("| " + " | ".join(line) + " |\n")


if __name__ == "__main__":
    main()

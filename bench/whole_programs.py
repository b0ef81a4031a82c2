#!/usr/bin/env python3
"""Times whole programs as a user starts them, against /bin/true in the same run.

    python3 bench/whole_programs.py [BUILD_DIR] [--against OTHER_BUILD_DIR] [--rounds N]
                                    [--markdown FILE]

voxtela-batch computes the intersection of a pair of 100-vertex polygons from a pair file,
voxtela-replay runs the program headless on a one-line script; /bin/true shows what starting
any process costs here. Each round runs every program once in a new random order, after a
few rounds not counted; every figure is the median of the rounds with [min-max] beside it,
and "over /bin/true" is the median of each round's difference, in milliseconds. The
programs are those of BUILD_DIR (default build/, the ones make run builds), found through
bench/programs.txt, which CMake writes there; with --against, those of a second build (an
older checkout, say) run in the same rounds, so that the two compare under the same load.
"""

import argparse
import importlib.util
import os
import pathlib
import random
import statistics
import sys
import tempfile
import time

WARMUP_ROUNDS = 3


def load_sample_shapes():
    """The shapes of scripts/make-sample-data.py, whose 100-vertex star pair this times."""
    path = pathlib.Path(__file__).resolve().parent.parent / "scripts" / "make-sample-data.py"
    spec = importlib.util.spec_from_file_location("sample_shapes", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def pair_file_text(a, b):
    lines = []
    for polygon in (a, b):
        lines.append(str(len(polygon)))
        lines.append(" ".join(f"{x:.6f}" for x, _ in polygon))
        lines.append(" ".join(f"{y:.6f}" for _, y in polygon))
    return "\n".join(lines) + "\n"


def read_programs(build):
    listing = build / "bench" / "programs.txt"
    if not listing.is_file():
        sys.exit(f"whole_programs: {listing} not found: configure and build {build} first")
    programs = dict(line.split(" ", 1) for line in listing.read_text().splitlines() if line)
    for name, path in programs.items():
        if not os.access(path, os.X_OK):
            sys.exit(f"whole_programs: {name} not built: {path}")
    return programs


def build_type(build):
    cache = build / "CMakeCache.txt"
    for line in cache.read_text().splitlines() if cache.is_file() else []:
        if line.startswith("CMAKE_BUILD_TYPE:"):
            return line.split("=", 1)[1] or "no build type"
    return "unknown build type"


def run_once(argv):
    """Wall and CPU seconds of one run to its end, and its exit status; output discarded."""
    quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
             (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    return wall, usage.ru_utime + usage.ru_stime, os.waitstatus_to_exitcode(status)


def spread(samples):
    return statistics.median(samples), min(samples), max(samples)


def measure(commands, rounds):
    shuffle = random.Random(1)
    wall = {name: [] for name in commands}
    cpu = {name: [] for name in commands}
    for round_number in range(WARMUP_ROUNDS + rounds):
        order = list(commands)
        shuffle.shuffle(order)
        for name in order:
            seconds, cpu_seconds, status = run_once(commands[name][0])
            if status != commands[name][1]:
                sys.exit(f"whole_programs: {name} ended with status {status}")
            if round_number >= WARMUP_ROUNDS:
                wall[name].append(seconds)
                cpu[name].append(cpu_seconds)
    return wall, cpu


def milliseconds(figures):
    median, low, high = (1000 * f for f in figures)
    return f"{median:.3f} [{low:.3f}-{high:.3f}]"


def write_table(out, description, rows, markdown):
    columns = ["program", "wall ms", "CPU ms", "wall over /bin/true", "CPU over /bin/true"]
    out.write(("## " if markdown else "") + "Whole programs\n\n" + description + "\n\n")
    if markdown:
        for line in [columns, ["---"] * len(columns)] + rows:
            out.write("| " + " | ".join(line) + " |\n")
        return
    widths = [max(len(line[c]) for line in [columns] + rows) for c in range(len(columns))]
    for line in [columns] + rows:
        out.write("  ".join([line[0].ljust(widths[0])] +
                            [cell.rjust(w) for cell, w in zip(line[1:], widths[1:])]) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build", type=pathlib.Path)
    parser.add_argument("--against", type=pathlib.Path,
                        help="another build whose programs run in the same rounds")
    parser.add_argument("--rounds", type=int, default=60)
    parser.add_argument("--markdown", type=pathlib.Path)
    args = parser.parse_args()
    builds = [args.build] + ([args.against] if args.against else [])
    programs = {build: read_programs(build) for build in builds}
    kinds = ", ".join(f"{build}/ ({build_type(build)})" for build in builds)
    markdown = args.markdown.resolve() if args.markdown else None

    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        pair = folder / "crossing.dat"
        shapes = load_sample_shapes()
        pair.write_text(pair_file_text(shapes.star(0.45, 0.5, 0.3, 0.08, 5, 0.0),
                                       shapes.star(0.55, 0.5, 0.28, 0.06, 7, 1.0)))
        script = folder / "one-line.txt"
        script.write_text("key Esc\n")
        # Each with the exit status it must end with: a result found, the script run out.
        commands = {"/bin/true": (["/bin/true"], 0)}
        for build in builds:
            suffix = f" ({build}/)" if args.against else ""
            commands["voxtela-batch" + suffix] = (
                [programs[build]["voxtela-batch"], "intersection", str(pair)], 0)
            commands["voxtela-replay" + suffix] = ([programs[build]["voxtela-replay"],
                                                    str(script)], 0)
        os.chdir(folder)
        wall, cpu = measure(commands, args.rounds)

    rows = []
    for name in commands:
        row = [name, milliseconds(spread(wall[name])), milliseconds(spread(cpu[name]))]
        for figures in (wall, cpu):
            over = [p - t for p, t in zip(figures[name], figures["/bin/true"])]
            row.append("-" if name == "/bin/true" else milliseconds(spread(over)))
        rows.append(row)
    description = (f"{kinds}, {os.cpu_count()} cores: the median of {args.rounds} rounds, "
                   f"each running every program once in a random order, with [min-max] "
                   f"beside it. voxtela-batch: the intersection of two crossing 100-vertex "
                   f"polygons from a pair file; voxtela-replay: the one-line script "
                   f"\"key Esc\".")
    print()
    write_table(sys.stdout, description, rows, markdown=False)
    if markdown:
        with open(markdown, "w") as out:
            write_table(out, description, rows, markdown=True)


if __name__ == "__main__":
    main()

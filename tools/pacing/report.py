#!/usr/bin/env python3
"""Has the greedy player play through the three worlds with three seeds, and checks the pace.

Prints each target with what was measured, and fails when one is missed. With --write it also
renews the measured part of docs/pacing.md and its plot.
"""

import argparse
import collections
import concurrent.futures
import itertools
import json
import math
import pathlib
import statistics
import subprocess
import sys

import plot

ROOT = pathlib.Path(__file__).resolve().parents[2]
SEEDS = (1, 2, 3)
MINUTE = 60
OPENING = 20 * MINUTE
MOST_MINUTES = 10 * 60
MARK = "<!-- tools/pacing/report.py writes all that follows. -->"


def play(program, seed):
    output = subprocess.run([program, str(seed), str(MOST_MINUTES)], stdout=subprocess.PIPE,
                            check=True).stdout
    return json.loads(output)


def events(run, *kinds):
    return [event for event in run["events"] if event["kind"] in kinds]


def first_time(run, kind, name=""):
    return next((event["time"] for event in events(run, kind) if event["name"] == name), math.inf)


def longest_gap(happenings, until=math.inf):
    """The longest stretch without one of them that begins before `until`."""
    times = [0] + [event["time"] for event in happenings]
    return max(end - start for start, end in itertools.pairwise(times) if start < until)


def purchases(run):
    return events(run, "Upgrade", "Landmark")


def clock(seconds):
    if math.isinf(seconds):
        return "never"
    minutes = round(seconds / MINUTE)
    if seconds < 100:
        return f"{seconds:.0f} s"
    return f"{minutes} min" if minutes < 60 else f"{minutes // 60} h {minutes % 60:02}"


def between(seconds, least, most):
    return clock(seconds), least <= seconds <= most


def first_wait(run):
    """Nil when the tutorial leaves enough coins for something."""
    return sum(wait["length"] for wait in run["waits"] if wait["time"] == 0)


def longest_wait(run):
    return max(wait["length"] for wait in run["waits"] if wait["time"] < OPENING)


def all_missions(run):
    text = f"{len(events(run, 'Mission'))} in {clock(run['events'][-1]['time'])}"
    return text, run["finished"]


def bottleneck(stage):
    def measure(run):
        counts = collections.Counter(period["bottleneck"] for period in run["periods"]
                                     if period["world"] == 1)
        return f"{counts[stage] / counts.total():.0%}", counts[stage] > 0

    return measure


def delivered(run):
    return [order["kind"] == "OrderDelivered"
            for order in events(run, "OrderDelivered", "OrderLate")]


def first_order(run):
    return ("yes", True) if delivered(run)[0] else ("no", False)


def later_orders(run):
    later = delivered(run)[1:]
    return f"{sum(later)} of {len(later)}", sum(later) > len(later) / 2


# Each measure gives a text, and whether the target is met.
TARGETS = {
    "something affordable within 30 s": lambda run: between(first_wait(run), 0, 30),
    "first 20 min: nothing affordable for at most 45 s":
        lambda run: between(longest_wait(run), 0, 45),
    "first 20 min: at most 45 s between purchases":
        lambda run: between(longest_gap(purchases(run), OPENING), 0, 45),
    "second press after 15 to 35 min":
        lambda run: between(first_time(run, "Landmark", "Ham presses"), 15 * MINUTE, 35 * MINUTE),
    "world 2 after 1.5 to 3 h":
        lambda run: between(first_time(run, "Landmark", "Next world"), 90 * MINUTE, 180 * MINUTE),
    "first mission set within 10 min":
        lambda run: between(first_time(run, "MissionSet"), 0, 10 * MINUTE),
    "every mission of every world done": all_missions,
    "at most 45 min between two missions":
        lambda run: between(longest_gap(events(run, "Mission")), 0, 45 * MINUTE),
    **{f"bottleneck in world 1: {stage.lower()}": bottleneck(stage) for stage in plot.STAGES},
    "first order in time": first_order,
    "most later orders in time": later_orders,
}


def table(columns, rows):
    lines = [columns, ["---"] * len(columns), *rows]
    return "\n".join("| " + " | ".join(line) + " |" for line in lines)


def check(runs):
    """The table of targets, and whether all are met."""
    results = {target: [measure(run) for run in runs] for target, measure in TARGETS.items()}
    rows = [[target] + [text if met else f"**{text}: missed**" for text, met in cells]
            for target, cells in results.items()]
    return (table(["target"] + [f"seed {seed}" for seed in SEEDS], rows),
            all(met for cells in results.values() for _, met in cells))


def describe(event):
    if event["kind"] == "MissionSet":
        return f"*mission set {event['number']}*"
    if event["name"] == "Next world":
        return f"**world {event['world'] + 1}**"
    return f"{event['name'].lower()}: {event['number']}"


def timeline(run):
    """A row for every ten minutes, with the figures of the world in which they began."""
    def row_of(item):
        return int(item["time"] - 1) // (10 * MINUTE)

    rows = []
    for index, group in itertools.groupby(run["periods"], row_of):
        periods = list(group)
        periods = [period for period in periods if period["world"] == periods[0]["world"]]
        happened = [event for event in run["events"] if row_of(event) == index]
        stages = collections.Counter(period["bottleneck"].lower() for period in periods)
        rows.append([
            clock((index + 1) * 10 * MINUTE),
            str(periods[0]["world"]),
            f"{statistics.median(period['coins'] for period in periods):.0f}",
            stages.most_common(1)[0][0],
            str(sum(event["kind"] == "Upgrade" for event in happened)),
            ", ".join(describe(event) for event in happened
                      if event["kind"] in ("Landmark", "MissionSet")),
        ])
    return table(["up to", "world", "coins/s", "bottleneck", "upgrades", "milestones"], rows)


def write_docs(targets, run):
    page = ROOT / "docs" / "pacing.md"
    written_by_hand = page.read_text().split(MARK)[0]
    page.write_text(f"{written_by_hand}{MARK}\n\n## Targets\n\n{targets}\n\n"
                    f"## The run of seed {SEEDS[0]}\n\n"
                    f"![Income and bottleneck over time](pacing.svg)\n\n{timeline(run)}\n")
    page.with_suffix(".svg").write_text(plot.draw(run))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", default=ROOT / "build" / "release" / "hamworks_pacing")
    parser.add_argument("--write", action="store_true")
    options = parser.parse_args()

    with concurrent.futures.ThreadPoolExecutor() as pool:
        runs = list(pool.map(lambda seed: play(options.program, seed), SEEDS))
    targets, all_met = check(runs)
    print(targets)
    if options.write:
        write_docs(targets, runs[0])
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main())

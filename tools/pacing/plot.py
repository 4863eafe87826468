"""Draws one run's income as SVG, above a strip that shows its bottleneck."""

import itertools
import math

STAGES = {"Intake": "#E8739E", "Trucks": "#F2A33A", "Lanes": "#8E5FD6", "Stations": "#BFD9EE",
          "Forklifts": "#46A758"}
INK = "#2B3245"
GRID = "#E3E6EC"

WIDTH, HEIGHT = 960, 450
LEFT, RIGHT, TOP, BOTTOM = 60, 940, 56, 340
STRIP_TOP, STRIP_HEIGHT = 350, 24
DECADES = 3.2
HOUR = 3600


def text(x, y, words, anchor="start", size=13):
    return (f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" font-size="{size}">'
            f"{words}</text>")


def box(x, y, width, height, color):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height}" '
            f'fill="{color}" shape-rendering="crispEdges"/>')


def y_of(coins):
    return BOTTOM - (BOTTOM - TOP) * math.log10(max(coins, 1)) / DECADES


def axes(x_of, end):
    for coins in (1, 3, 10, 30, 100, 300, 1000):
        yield box(LEFT, y_of(coins), RIGHT - LEFT, 1, GRID)
        yield text(LEFT - 8, y_of(coins) + 4, coins, "end")
    for hour in range(int(end / HOUR) + 1):
        yield box(x_of(hour * HOUR), TOP, 1, BOTTOM - TOP, GRID)
        yield text(x_of(hour * HOUR), STRIP_TOP + STRIP_HEIGHT + 18, f"{hour} h", "middle")


def income(x_of, run):
    for world, group in itertools.groupby(run["periods"], lambda period: period["world"]):
        points = [(x_of(period["time"]), y_of(period["coins"])) for period in group]
        # The period in which the player moved has sales of both worlds.
        points = points[world > 1:]
        path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        yield f'<polyline points="{path}" fill="none" stroke="{INK}" stroke-width="2"/>'
        yield text((points[0][0] + points[-1][0]) / 2, BOTTOM - 12, f"world {world}", "middle", 15)


def bottlenecks(x_of, run):
    start = 0
    for stage, group in itertools.groupby(run["periods"], lambda period: period["bottleneck"]):
        end = list(group)[-1]["time"]
        yield box(x_of(start), STRIP_TOP, x_of(end) - x_of(start), STRIP_HEIGHT, STAGES[stage])
        start = end
    yield text(LEFT, HEIGHT - 20, "bottleneck:")
    for index, (stage, color) in enumerate(STAGES.items(), start=1):
        yield box(LEFT + 110 * index, HEIGHT - 32, 14, 14, color)
        yield text(LEFT + 110 * index + 20, HEIGHT - 20, stage.lower())


def draw(run):
    end = run["periods"][-1]["time"]

    def x_of(time):
        return LEFT + (RIGHT - LEFT) * time / end

    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'font-family="sans-serif" fill="{INK}" stroke="none">',
        box(0, 0, WIDTH, HEIGHT, "#FFFFFF"),
        text(LEFT, 32, "Coins a second from sales", size=18),
        *axes(x_of, end), *income(x_of, run), *bottlenecks(x_of, run),
        "</svg>\n",
    ])

#!/usr/bin/env python3
"""Writes the tables of assets/refdata that follow a formula: upgrade costs, card levels, units.

Tune the curves below and run the script. The other tables are edited by hand.
"""

import itertools
import pathlib
import string

REFDATA = pathlib.Path(__file__).resolve().parent.parent / "assets" / "refdata"


def curve(prices):
    """Passes through the prices given for some levels, by even factors from each to the next."""
    spans = list(itertools.pairwise(prices))

    def cost(level):
        low, high = next((span for span in spans if level <= span[1]), spans[-1])
        return prices[low] * (prices[high] / prices[low]) ** ((level - low) / (high - low))

    return cost


def steps(*costs):
    """One price for each further machine or vehicle. A cost of 0 ends the line."""
    return lambda level: costs[level - 1] if level <= len(costs) else 0


# A row holds the list price of the step from its level to the next; the game charges 70 % of it.
# Most players buy what is cheapest, so the levels at which two curves reach the same price are the
# levels that a plant has at the same time. docs/pacing.md tells what the figures are aiming at.
COSTS = {
    "machinelvcost": {
        "ForkliftCapacity": curve({1: 10, 4: 55, 10: 300, 20: 2000, 32: 7500, 45: 24000,
                                   60: 70000}),
        "ForkliftCount": steps(450, 5500, 36000, 120000),
        # Shared by the speeds of the presses, peelers and cutters, and tripled for the pallets.
        "Station1Capacity": curve({1: 6, 10: 40, 25: 270, 40: 950, 65: 4500, 100: 50000}),
    },
    "productlvcost": {
        "ExcavatorSpeed": curve({1: 12, 4: 140, 6: 1200, 14: 3500, 30: 12000, 50: 55000}),
        "ExcavatorCapacity": curve({1: 15, 10: 200, 20: 1300, 40: 10000, 50: 35000}),
        "ExcavatorCount": steps(26000, 130000),
        "TruckCount": steps(12000, 45000, 140000),
    },
    "officelvcost": {
        "BrickPrice": curve({1: 8, 10: 65, 20: 340, 35: 1600, 55: 6500, 70: 17000, 100: 80000}),
        "TruckSpeed": curve({1: 10, 5: 70, 10: 520, 25: 2800, 45: 13000, 60: 50000}),
        "ForkliftSpeed": curve({1: 14, 10: 300, 20: 2600, 30: 11000, 40: 40000}),
    },
    "autoarealvcost": {
        "RigSpeed": curve({1: 2500, 20: 9000, 50: 45000}),
        "RigCapacity": curve({1: 6000, 10: 50000}),
    },
}
TOP_LEVEL = 100

# Copies that a card needs for level 2, and how many more for each level after it.
CARD_EXP = {"Common": (3, 3), "Rare": (2, 2), "Epic": (2, 1)}
TOP_CARD_LEVEL = 30

# A double reaches 1.8e308, which is 102 divisions by 1000; the game never shows the last row.
UNIT_ROWS = 103


def write(name, comment, columns, rows):
    lines = [f"{comment} Made by tools/make_level_tables.py.", "\t".join(columns)]
    lines += ["\t".join(str(cell) for cell in row) for row in rows]
    (REFDATA / f"{name}.txt").write_text("\n".join(lines) + "\n")


def main():
    for name, costs in COSTS.items():
        rows = [[level] + [round(cost(level)) for cost in costs.values()]
                for level in range(1, TOP_LEVEL + 1)]
        write(name, "List price of the step from each level to the next.", ["Lv", *costs], rows)

    rows = [[100 * tier + level, level, rarity, 1 if level == 1 else first + more * (level - 2)]
            for tier, (rarity, (first, more)) in enumerate(CARD_EXP.items(), start=1)
            for level in range(1, TOP_CARD_LEVEL + 1)]
    write("managercardlv", "Copies that lift a manager to each level.",
          ["Index", "Level", "Rarity", "Exp"], rows)

    pairs = ("".join(pair) for pair in itertools.product(string.ascii_lowercase, repeat=2))
    suffixes = itertools.islice(itertools.chain("KMBT", pairs), UNIT_ROWS)
    write("units", "Suffixes of thousands, millions and so on.", ["UnitsID", "Part"],
          enumerate(suffixes))


if __name__ == "__main__":
    main()

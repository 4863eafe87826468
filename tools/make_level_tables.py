#!/usr/bin/env python3
"""Writes the tables of assets/refdata that follow a formula: upgrade costs, card levels, units.

Tune the curves below and run the script. The other tables are edited by hand.
"""

import itertools
import pathlib
import string

REFDATA = pathlib.Path(__file__).resolve().parent.parent / "assets" / "refdata"


def curve(first, growth):
    """A cost that starts at `first` and grows by the same factor with every level."""
    return lambda level: first * growth ** (level - 1)


def steps(*costs):
    """One price for each further machine or vehicle. A cost of 0 ends the line."""
    return lambda level: costs[level - 1] if level <= len(costs) else 0


# A row holds the list price of the step from its level to the next; the game charges 70 % of it.
COSTS = {
    "machinelvcost": {
        "ForkliftCapacity": curve(14, 1.11),
        "ForkliftCount": steps(500, 4000, 20000, 70000),
        # Shared by the speeds of the presses, peelers and cutters, and tripled for the pallets.
        "Station1Capacity": curve(12, 1.11),
    },
    "productlvcost": {
        "ExcavatorSpeed": curve(10, 1.11),
        "ExcavatorCapacity": curve(15, 1.14),
        "ExcavatorCount": steps(1500, 18000),
        "TruckCount": steps(800, 6000, 30000),
    },
    "officelvcost": {
        "BrickPrice": curve(16, 1.12),
        "TruckSpeed": curve(12, 1.11),
        "ForkliftSpeed": curve(18, 1.09),
    },
    "autoarealvcost": {
        "RigSpeed": curve(900, 1.07),
        "RigCapacity": curve(600, 1.16),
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

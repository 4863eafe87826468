#!/usr/bin/env python3
"""Writes the tables of assets/refdata that follow a formula: upgrade costs, card levels, units.

Tune the curves below and run the script. The other tables are edited by hand.
"""

import decimal
import itertools
import math
import pathlib
import string
import struct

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

# What the game charges for a list price: 0.7 of it in single precision, widened to a double, so
# that a price sits a hair below its round figure. The pallets of a station pay for three steps of
# the column that the speeds share, and the supply barn's speed is paid in full.
COST_MUL = struct.unpack("f", struct.pack("f", 0.7))[0]
CHARGES = {
    "Station1Capacity": (lambda price: price * COST_MUL, lambda price: price * 3 * COST_MUL),
    "RigSpeed": (lambda price: price,),
}
DEFAULT_CHARGES = (lambda price: price * COST_MUL,)

# Copies that a card needs for level 2, and how many more for each level after it.
CARD_EXP = {"Common": (3, 3), "Rare": (2, 2), "Epic": (2, 1)}
TOP_CARD_LEVEL = 30

# A double reaches 1.8e308, which is 102 divisions by 1000; the game never shows the last row.
UNIT_ROWS = 103


def unit_of(amount):
    """The thousands, millions and so on in which the game prints an amount."""
    unit = 1
    while amount >= 1000 * unit:
        unit *= 1000
    return unit


def shown_step(amount):
    """The difference between two neighbouring figures that the game may print near an amount."""
    return 1 if amount < 1000 else unit_of(amount) / 100


def shown(amount):
    """The amount that the game prints for a price: a whole number below 1000, and from there on at
    most two decimals of thousands, millions and so on, rounded half up from 15 digits."""
    unit = unit_of(amount)
    digits = decimal.Decimal(f"{amount / unit:.14e}")
    places = decimal.Decimal(1) if unit == 1 else decimal.Decimal("0.01")
    return digits.quantize(places, rounding=decimal.ROUND_HALF_UP) * unit


def pays(column, price):
    """Whether a purse that holds each charge as it is shown can pay it."""
    charges = [charge(float(price)) for charge in CHARGES.get(column, DEFAULT_CHARGES)]
    return all(decimal.Decimal(charge) <= shown(charge) for charge in charges)


def list_price(column, price):
    """The whole price nearest to `price` whose charges can be paid from the figures shown."""
    if price == 0:
        return 0
    # A charge pays when it lies in the upper half of a step of the figures shown, or on a step.
    # Near `price`, and at the nearest such places for each charge on either side, is one that does.
    candidates = set(range(max(1, math.floor(price) - 200), math.floor(price) + 202))
    for charge_of in CHARGES.get(column, DEFAULT_CHARGES):
        charge_per_coin = charge_of(1.0)
        charge = price * charge_per_coin
        step = shown_step(charge)
        below = math.floor(charge / step) * step
        for edge in (below, below + step / 2):
            whole = round(edge / charge_per_coin)
            candidates.update(range(max(1, whole - 2), whole + 3))
    paying = [whole for whole in candidates if pays(column, whole)]
    if not paying:
        raise ValueError(f"No price near {price:.0f} of {column} can be paid as it is shown")
    return min(paying, key=lambda whole: (abs(whole - price), whole))


def write(name, comment, columns, rows):
    lines = [f"{comment} Made by tools/make_level_tables.py.", "\t".join(columns)]
    lines += ["\t".join(str(cell) for cell in row) for row in rows]
    (REFDATA / f"{name}.txt").write_text("\n".join(lines) + "\n")


def main():
    for name, costs in COSTS.items():
        rows = [[level] + [list_price(column, cost(level)) for column, cost in costs.items()]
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

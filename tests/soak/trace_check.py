"""Checks one vexa-replay trace line: every body finite and inside the limits
its own step keeps it in."""
import math

MAX_X = 639
MAX_Y = 479
GAME_WATERLINE = 100
MENU_WATERLINE = 0
MAX_PEARLS = 20
MAX_FISH = 30
BITE = 10
# Loose box around the screen: obstacle pushes and wraps reach a little past it.
NEAR_SCREEN_X = (-100.0, MAX_X + 100.0)
NEAR_SCREEN_Y = (-100.0, MAX_Y + 100.0)
# The diver steers at about 1 px per frame and a pearl takes its velocity;
# fish have no such limit: a fish on an obstacle's centre is thrown off it.
SPEED_LIMIT = 10.0


def _finite(problems, what, values):
    for v in values:
        if not (isinstance(v, (int, float)) and math.isfinite(v)):
            problems.append(f"{what}: field {v!r} is not a finite number")
            return False
    return True


def _body(problems, what, x, y, vx, vy, steered=True):
    if not NEAR_SCREEN_X[0] <= x <= NEAR_SCREEN_X[1] or not NEAR_SCREEN_Y[0] <= y <= NEAR_SCREEN_Y[1]:
        problems.append(f"{what}: position ({x}, {y}) far off the screen")
    if steered and (abs(vx) > SPEED_LIMIT or abs(vy) > SPEED_LIMIT):
        problems.append(f"{what}: velocity ({vx}, {vy}) out of bounds")


def _in(problems, what, value, low, high):
    if not low <= value <= high:
        problems.append(f"{what} = {value} outside {low}..{high}")


def _fish(problems, fish, waterline):
    _in(problems, "fish count", len(fish), 0, MAX_FISH)
    for n, f in enumerate(fish, 1):
        what = f"fish {n}"
        if len(f) != 8:
            problems.append(f"{what}: malformed {f!r}")
            continue
        if not _finite(problems, what, f):
            continue
        x, y, vx, vy, facing, visible, colour, r = f
        _body(problems, what, x, y, vx, vy, steered=False)
        _in(problems, f"{what} radius", r, 3, 4)
        _in(problems, f"{what} colour", colour, 0, 15)
        _in(problems, f"{what} facingRight", facing, 0, 1)
        _in(problems, f"{what} visible", visible, 0, 1)
        # The wrap and the vertical band are the last steps of its update.
        _in(problems, f"{what} x", x, -50 - 2 * r, MAX_X + 50 + 2 * r)
        _in(problems, f"{what} y", y, waterline + r, MAX_Y - r)


def _game(problems, rec):
    pearls, fish = rec["pearls"], rec["fish"]
    _in(problems, "level", rec["level"], 1, 32767)
    _in(problems, "lives", rec["lives"], 1, 2)
    _in(problems, "score", rec["score"], 0, 32767)
    _in(problems, "pearl count", len(pearls), 0, MAX_PEARLS)
    diver = rec["diver"]
    if len(diver) != 9:
        problems.append(f"diver: malformed {diver!r}")
    elif _finite(problems, "diver", diver):
        x, y, vx, vy, oxygen, energy, carried, charge, weapon_on = diver
        _body(problems, "diver", x, y, vx, vy)
        _in(problems, "diver oxygen", oxygen, 0, 1000)
        # Its own step leaves 0..1000; every fish may bite once after it.
        _in(problems, "diver energy", energy, -BITE * len(fish), 1000)
        _in(problems, "diver carried", carried, 0, len(pearls))
        _in(problems, "diver weaponCharge", charge, 0, 5000)
        _in(problems, "diver weaponOn", weapon_on, 0, 1)
        if weapon_on and charge == 0:
            problems.append("diver weapon on with an empty charge")
    boat = rec["boat"]
    if len(boat) != 4:
        problems.append(f"boat: malformed {boat!r}")
    elif _finite(problems, "boat", boat):
        _body(problems, "boat", *boat)
    for n, p in enumerate(pearls, 1):
        what = f"pearl {n}"
        if len(p) != 5:
            problems.append(f"{what}: malformed {p!r}")
        elif _finite(problems, what, p):
            _body(problems, what, *p[:4])
            _in(problems, f"{what} size", p[4], 1, 255)
    _fish(problems, fish, GAME_WATERLINE)


def check_record(rec):
    """The problems found in one decoded trace line (empty when it is sound)."""
    problems = []
    mode = rec.get("mode")
    if mode == "game":
        _game(problems, rec)
    elif mode == "menu":
        _fish(problems, rec["fish"], MENU_WATERLINE)
    else:
        problems.append(f"unknown mode {mode!r}")
    return problems

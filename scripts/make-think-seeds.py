#!/usr/bin/env python3
"""Writes the whole-cycle fuzzer's seeds into tests/fuzz/corpus (think-*.txt).

Each seed is a short match built from recorded server messages: one message a
line, "*N MESSAGE" playing a message N times with its clock rising. The
recordings are varied in play mode, uniform number, team side and ball
distance, so that the fuzzer starts from every set play, every role, a ball at
the feet, a fall to either side and the stand-up after it.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "tests" / "data"
CORPUS = ROOT / "tests" / "fuzz" / "corpus"
MAX_SEED = 8192

MODES = [
    "BeforeKickOff", "KickOff_Left", "KickOff_Right", "PlayOn", "KickIn_Left", "KickIn_Right",
    "corner_kick_left", "corner_kick_right", "goal_kick_left", "goal_kick_right", "GameOver",
    "Goal_Left", "Goal_Right", "free_kick_left", "free_kick_right",
]


def lines(name):
    return (DATA / name).read_text().split("\n")


def with_mode(message, mode):
    return re.sub(r"\(pm [A-Za-z_]+\)", "(pm %s)" % mode, message)


def with_player(message, unum, side):
    return re.sub(r"\(unum \d+\) \(team \w+\)", "(unum %d) (team %s)" % (unum, side), message)


def with_ball(message, distance, angle):
    return re.sub(r"\(B \(pol [-0-9.]+ [-0-9.]+ [-0-9.]+\)\)", "(B (pol %.2f %.2f -55.00))" % (distance, angle),
                  message)


def without_field_lines(message):
    return re.sub(r" ?\(L \(pol [^)]*\) \(pol [^)]*\)\)", "", message)


def seed(messages):
    """The messages as one seed; field-line sightings go first when it is too long."""
    text = "\n".join(messages)
    if len(text) > MAX_SEED:
        text = "\n".join(without_field_lines(m) for m in messages)
    assert len(text) <= MAX_SEED, len(text)
    return text


def first_with(messages, predicate, start=0):
    return next(m for m in messages[start:] if predicate(m))


def main():
    for old in CORPUS.glob("think-*.txt"):
        old.unlink()
    three = lines("three-alpha1.txt")
    opening, numbered = three[0], three[2]
    sighting = first_with(three, lambda m: "(See" in m and "(pm PlayOn)" in m, 300)
    seeds = {}

    # Before the kick-off with every number and both sides: the beam and the
    # wait that follows it.
    waiting = first_with(three, lambda m: "(See" in m, 10)
    for unum in range(1, 12):
        for side in ("left", "right"):
            seeds["start-%s-%d" % (side, unum)] = seed(
                [opening, with_player(numbered, unum, side), "*30 " + waiting])

    # Every play mode, the ball in sight a few metres away; the numbers go
    # round so that each mode meets another role.
    for index, mode in enumerate(MODES):
        unum = index % 11 + 1
        side = "left" if index % 2 == 0 else "right"
        seeds["mode-%s" % mode] = seed([opening, with_mode(with_player(numbered, unum, side), mode),
                                        "*40 " + with_mode(sighting, mode)])

    # Play on with the ball at the feet, ahead and to either side, for every number.
    for unum in range(1, 12):
        angle = (-40, 0, 40)[unum % 3]
        seeds["ball-near-%d" % unum] = seed([
            opening,
            with_mode(with_player(numbered, unum, "left"), "PlayOn"),
            "*60 " + with_ball(sighting, 0.15 + 0.1 * (unum % 4), angle),
        ])

    # A fall to the front and to the back during play: the falling cycles, the
    # landing blow and long enough lying still for the whole stand-up.
    for name, blow in (("forward", 131), ("backward", 133)):
        fall = lines("fall-%s-alpha1.txt" % name)
        for unum in (1, 6, 10):
            seeds["fall-%s-%d" % (name, unum)] = seed([
                fall[0],
                with_player(fall[2], unum, "left"),
                "*20 " + fall[110],
                *fall[blow - 4:blow],
                "*160 " + fall[250],
            ])

    # A fall during the set plays after a goal and at the end of the game.
    fallen = lines("fallen-alpha1.txt")
    for mode in ("Goal_Left", "Goal_Right", "GameOver", "BeforeKickOff"):
        seeds["fallen-%s" % mode] = seed([
            fallen[0],
            fallen[2],
            *[with_mode(m, mode) for m in fallen[141:147]],
            "*150 " + with_mode(fallen[260], mode),
        ])

    for name, text in seeds.items():
        (CORPUS / ("think-%s.txt" % name)).write_text(text)
    print("%d seeds written" % len(seeds))


if __name__ == "__main__":
    main()

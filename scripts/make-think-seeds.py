#!/usr/bin/env python3
"""Writes the whole-cycle fuzzer's seeds into tests/fuzz/corpus (think-*.txt).

Each seed is a short match built from recorded server messages: one message a
line, "*N MESSAGE" playing a message N times with its clock rising. The
recordings are varied in play mode, uniform number, team side and ball
distance, so that the fuzzer starts from every set play, every role, a ball at
the feet, a fall to either side and the stand-up after it.
"""
import math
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


# Where the robot stands in the sighting used for the team seeds, and where the
# formation puts the ball handler (7) and the nine formation roles (8 to 16)
# for the ball at FORMATION_BALL, in the team's frame (read off the agent).
ME = (-3.03, 0.17)
FORMATION_BALL = (4.30, -8.00)
FORMATION_NODES = {
    7: (-1.8, -1.9), 8: (-2.57, 0.55), 9: (-2.57, -4.45), 10: (-3.97, -1.95), 11: (-4.77, 0.55),
    12: (-4.77, -4.45), 13: (-7.58, -1.09), 14: (-13.20, 1.95), 15: (-12.37, -0.39), 16: (-13.22, -0.26),
}


# Uniform number, own position, heading (degrees) and the ball.
SITUATIONS = [
    (2, (10.0, 0.0), 0, (10.25, 0.05)),
    (2, (12.5, 2.5), -30, (13.0, 2.0)),
    (3, (0.0, 0.0), 0, (0.15, -0.08)),
    (3, (0.0, 0.0), 90, (0.05, 0.2)),
    (4, (5.0, 8.5), 0, (5.4, 9.2)),
    (5, (13.5, -9.0), 45, (14.2, -9.6)),
    (6, (-10.0, -5.0), 90, (-10.0, -4.7)),
    (7, (0.0, 0.0), 0, (-0.3, 0.0)),
    (8, (-12.0, 0.0), 180, (-13.5, 0.5)),
    (1, (-14.0, 0.0), 0, (-12.0, 1.0)),
    (1, (-14.0, 0.5), 0, (-14.2, 0.3)),
    (1, (-13.0, -1.0), 20, (-8.0, 3.0)),
    (9, (0.0, 0.0), 0, (0.0, 0.0)),
    (10, (-5.0, 3.0), -120, (-6.0, 1.5)),
    (11, (7.0, -3.0), 170, (6.6, -2.9)),
]


def polar_from_me(point):
    dx, dy = point[0] - ME[0], point[1] - ME[1]
    return math.hypot(dx, dy), math.degrees(math.atan2(dy, dx))


def with_team_on_nodes(message, me, free_role):
    """Adds sightings of the other field players, one on the ball and one on
    each formation node but `free_role`'s, which the robot is left to take;
    and of three opponents near the ball."""
    seen = []
    others = [unum for unum in range(2, 12) if unum != me]
    roles = [role for role in FORMATION_NODES if role != free_role]
    for unum, role in zip(others, roles):
        distance, angle = polar_from_me(FORMATION_NODES[role])
        seen.append("(P (team Alpha) (id %d) (head (pol %.2f %.2f -4.00)))" % (unum, max(distance, 0.3), angle))
    for unum, (distance, angle) in zip((1, 7, 9), ((4.5, -10), (2.6, 12), (3.4, -25))):
        seen.append("(P (team Beta) (id %d) (head (pol %.2f %.2f -5.00)))" % (unum, distance, angle))
    return message.replace("(See ", "(See " + " ".join(seen) + " ", 1)


LANDMARKS = {
    "F1L": (-15, 10, 0), "F2L": (-15, -10, 0), "F1R": (15, 10, 0), "F2R": (15, -10, 0),
    "G1L": (-15, 1.05, 0.8), "G2L": (-15, -1.05, 0.8), "G1R": (15, 1.05, 0.8), "G2R": (15, -1.05, 0.8),
}
CAMERA_HEIGHT = 0.54
BALL_RADIUS = 0.04


def polar(me, heading, point):
    """A point as the camera at `me` (x, y), turned `heading` degrees and
    looking level, sees it; None outside the 120-degree field of view."""
    dx, dy, dz = point[0] - me[0], point[1] - me[1], point[2] - CAMERA_HEIGHT
    distance = math.sqrt(dx * dx + dy * dy + dz * dz)
    theta = (math.degrees(math.atan2(dy, dx)) - heading + 180) % 360 - 180
    if abs(theta) > 60 or distance == 0:
        return None
    return "(pol %.2f %.2f %.2f)" % (distance, theta, math.degrees(math.asin(dz / distance)))


def with_pose(message, me, heading, ball):
    """The message with its sighting replaced by what the robot sees standing
    at `me` facing `heading` with the head straight, the ball at `ball`."""
    seen = []
    for name, point in LANDMARKS.items():
        sight = polar(me, heading, point)
        if sight:
            seen.append("(%s %s)" % (name, sight))
    sight = polar(me, heading, (ball[0], ball[1], BALL_RADIUS))
    if sight:
        seen.append("(B %s)" % sight)
    message = re.sub(r"\(HJ \(n (hj1|hj2)\) \(ax [-0-9.]+\)\)", r"(HJ (n \1) (ax 0.00))", message)
    return re.sub(r"\(See .*?\)\)\)\(HJ", "(See " + " ".join(seen) + ")(HJ", message, count=1)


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

    # Play on among the whole team and a few opponents: each number ranks
    # differently by its distance to the ball and so takes another role.
    for role in range(8, 17):
        unum = role - 6
        seeds["team-role-%d" % role] = seed([
            opening,
            with_mode(with_player(numbered, unum, "left"), "PlayOn"),
            "*60 " + with_team_on_nodes(with_ball(sighting, *FORMATION_BALL), unum, role),
        ])

    # Play on at places on the field the recordings never reach: in front of
    # either goal, in the corners, with the ball at the feet, beside or behind.
    for index, (unum, me, heading, ball) in enumerate(SITUATIONS):
        seeds["place-%d" % index] = seed([
            opening,
            with_mode(with_player(numbered, unum, "left"), "PlayOn"),
            "*80 " + with_pose(sighting, me, heading, ball),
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

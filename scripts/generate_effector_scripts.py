#!/usr/bin/env python3
"""Writes play/EffectorScriptTables.cpp, the seven stored effector scripts.

Only the first entry of each script is a recorded cycle of its motion. Every
later entry is generated here: it keeps its table's layout (which joints an
entry may name, how many commands it holds, in which order) but commands
speed 0 for every joint it names, so no generated cycle moves the robot. The
entry right after the recorded one names at least every joint the recorded one
set moving, so the joints stop there instead of keeping their speed.

Run from anywhere:  python3 scripts/generate_effector_scripts.py
"""

import pathlib

HEAD = ["he2", "he1"]
# Joint number first, the left side before the right.
ARMS = [f"{side}ae{n}" for n in range(1, 5) for side in ("l", "r")]
LEGS = [f"{side}le{n}" for n in range(1, 7) for side in ("l", "r")]
CANONICAL = HEAD + ARMS + LEGS

# The order of the shot script's and the front get-up script's entries:
# right limb before left, joints counted up within each limb.
RIGHT_FIRST_ARMS = [f"rae{n}" for n in range(1, 5)] + [f"lae{n}" for n in range(1, 5)]
RIGHT_FIRST_LEGS = [f"rle{n}" for n in range(1, 7)] + [f"lle{n}" for n in range(1, 7)]
RIGHT_FIRST = ["he1", "he2"] + RIGHT_FIRST_ARMS + RIGHT_FIRST_LEGS

GENERATED_VALUE = "0"


def canonical(joints):
    return [j for j in CANONICAL if j in set(joints)]


def commands(joints, value=GENERATED_VALUE):
    return "".join(f"({j} {value})" for j in joints)


def joints_of(entry):
    return [piece.split(" ")[0] for piece in entry.strip().strip("()").split(")(")]


def rotating_subsets(joints, size, lowest, highest, first):
    """Entry i (from 2 on) names `lowest` + a growing count of joints, taken
    from the joint list rotated by i, so that every count in the range and
    every joint turn up."""
    entries = []
    span = highest - lowest + 1
    for i in range(2, size):
        count = lowest + (i - 2) % span
        start = i % len(joints)
        picked = (joints[start:] + joints[:start])[:count]
        entries.append(canonical(picked))
    return [joints_of(first), canonical(joints_of(first))] + entries


def variable_table(first, size, joints, lowest, highest):
    layouts = rotating_subsets(joints, size, lowest, highest, first)
    return [first] + [commands(layout) for layout in layouts[1:]]


def right_leg_shoot(first, size):
    joints = canonical(["lae1", "rae1", "lae3", "rae3", "lae4", "rae4", "lle1"]
                       + [f"{s}le{n}" for n in range(2, 7) for s in ("l", "r")])
    entries = variable_table(first, size, joints, 2, 16)
    # 44 entries of the recorded script begin with one blank.
    return [(" " + e) if i % 2 == 0 and 2 <= i <= 88 else e for i, e in enumerate(entries)]


LEFT_LEG_SHOOT_RIGHT_HIP_ENTRY = 36


def left_leg_shoot(first, size):
    joints = canonical(["lae1", "rae1", "lae3", "rae3", "lae4", "rae4"]
                       + [f"{s}le{n}" for n in range(2, 7) for s in ("l", "r")])
    layouts = rotating_subsets(joints, size, 5, 16, first)
    # One entry of the recorded script also names the right hip yaw.
    hip = layouts[LEFT_LEG_SHOOT_RIGHT_HIP_ENTRY]
    layouts[LEFT_LEG_SHOOT_RIGHT_HIP_ENTRY] = canonical(hip[:15] + ["rle1"])
    return [first] + [commands(layout) for layout in layouts[1:]]


def right_foot_shoot(first, size):
    joints = canonical(["he1", "lae1", "rae1", "lae4", "rae4"] + LEGS)
    return variable_table(first, size, joints, 1, 15)


def left_foot_shooting(first, size):
    entries = [first]
    for i in range(1, size):
        if i == 2:
            # This entry sends the arm commands twice, the second set last.
            entries.append(commands(HEAD) + commands(ARMS) + commands(ARMS, "0.0") + commands(LEGS))
        else:
            entries.append(commands(CANONICAL))
    return entries


def right_foot_shooting(first, size):
    generated = commands(RIGHT_FIRST) + commands(RIGHT_FIRST_ARMS + RIGHT_FIRST_LEGS)
    return [first] + [generated] * (size - 1)


def new_getup_from_front(first, size):
    order = RIGHT_FIRST_ARMS + RIGHT_FIRST_LEGS + ["he1", "he2"]
    return [first] + [commands(order) + "(syn)"] * (size - 1)


def new_getup_from_back(first, size):
    return [first] + [commands(CANONICAL)] * (size - 1)


# Construction order, sizes and the recorded first entries.
TABLES = [
    ("rightLegShoot", 91, right_leg_shoot,
     "(lae1 1.197)(rae1 1.1925)(lae3 2.652)(rae3 -2.6515)(lae4 2.1)(rae4 -2.1)(lle3 -0.934)(rle3 -0.991)"
     "(lle4 2.16)(rle4 2.2715)(lle5 -1.2105)(rle5 -1.2485)"),
    ("leftLegShoot", 73, left_leg_shoot,
     "(lae1 1.172)(rae1 1.232)(lae3 2.6235)(rae3 -2.6235)(lae4 2.101)(rae4 -2.1)(lle3 -0.9975)(rle3 -0.998)"
     "(lle4 2.2885)(rle4 2.2885)(lle5 -1.2535)(rle5 -1.2535)"),
    ("rightFootShoot", 113, right_foot_shoot,
     "(rle3 -0.15)(lle4 0.3)(rle4 0.51)(rle5 -0.13)"),
    ("leftFootShooting", 73, left_foot_shooting,
     "(he2 -0.019)(he1 0)(lae1 -0.0)(rae1 -0.0)(lae2 0.0)(rae2 -0.0)(lae3 -0.0)(rae3 0.0)(lae4 -0.0)(rae4 0.0)"
     "(lle1 0)(rle1 0)(lle2 0.698)(rle2 0.663)(lle3 -1.302)(rle3 -2.057)(lle4 2.521)(rle4 3.239)(lle5 -1.295)"
     "(rle5 -1.706)(lle6 -0.698)(rle6 -0.994)"),
    ("rightFootShooting", 51, right_foot_shooting,
     "(he1 0)(he2 0)(rae1 0)(rae2 0)(rae3 0)(rae4 0)(lae1 0)(lae2 0)(lae3 0)(lae4 0)(rle1 0)(rle2 0)(rle3 0)"
     "(rle4 0)(rle5 0)(rle6 0)(lle1 0)(lle2 0)(lle3 0)(lle4 0)(lle5 0)(lle6 0)(rae1 0.0147477)(rae2 0)(rae3 0)"
     "(rae4 0.00734203)(lae1 -0.0147477)(lae2 0)(lae3 0)(lae4 0.00734203)(rle1 -0.0670499)(rle2 -0.197349)"
     "(rle3 0.193218)(rle4 -0.246112)(rle5 0.00787529)(rle6 0.220727)(lle1 0.0321017)(lle2 -0.292037)"
     "(lle3 0.216611)(lle4 -0.148677)(lle5 0.00776195)(lle6 0.332837)"),
    ("newGetupFromFront", 111, new_getup_from_front,
     "(rae1 1.60352)(rae2 0)(rae3 -1.60352)(rae4 0)(lae1 1.60352)(lae2 0)(lae3 1.60352)(lae4 0)(rle1 0)(rle2 0)"
     "(rle3 0)(rle4 0.000181805)(rle5 -0.000181805)(rle6 0)(lle1 0.000181805)(lle2 0)(lle3 0)(lle4 -0.000181805)"
     "(lle5 0)(lle6 0)(he1 0)(he2 0)(syn)"),
    ("newGetupFromBack", 111, new_getup_from_back,
     "(he2 0)(he1 -0.186)(lae1 -0.066)(rae1 -0.08)(lae2 0.076)(rae2 -0.434)(lae3 6.981)(rae3 -6.981)"
     "(lae4 -0.012)(rae4 0.012)(lle1 0)(rle1 0.001)(lle2 0)(rle2 0)(lle3 -0.015)(rle3 -0.017)(lle4 0.057)"
     "(rle4 0.116)(lle5 -0.02)(rle5 -0.04)(lle6 0)(rle6 0)"),
]

PREAMBLE = """\
// GENERATED by scripts/generate_effector_scripts.py; edit the script, not this file.
//
// The stored effector scripts: one complete text of joint speed commands per
// cycle. Entry 0 of each script is its motion's recorded first cycle; every
// later entry is generated: it keeps the script's layout of joints and order
// but commands speed 0, so it moves no joint.
// clang-format off
#include "EffectorScriptTables.h"
"""


def cpp_string(text):
    assert '"' not in text and "\\" not in text
    return f'"{text}"'


def render():
    out = [PREAMBLE.rstrip("\n")]
    for name, size, build, first in TABLES:
        entries = build(first, size)
        assert len(entries) == size, name
        assert entries[0] == first, name
        out.append(f"\nconst EffectorScript<{size}> {name} = {{{{")
        out.append(f"    {cpp_string(entries[0])},")
        out.append(f"    // entries 1 to {size - 1}: generated")
        out.extend(f"    {cpp_string(e)}," for e in entries[1:])
        out.append("}};")
    out.append("// clang-format on")
    return "\n".join(out) + "\n"


def main():
    target = pathlib.Path(__file__).resolve().parent.parent / "play" / "EffectorScriptTables.cpp"
    target.write_text(render())


if __name__ == "__main__":
    main()

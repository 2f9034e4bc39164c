#!/usr/bin/env python3
"""Writes an input script that plays a level from its start to the finish pole.

The plan is a list of moves keyed by the player's x: hold right from the start, and at
each listed x press jump (held for a given number of frames), press down, or let go of
the stick for a while. The script is found by running the level headless: each move is
placed at the first frame the player reaches its x, then the run goes on from there.
Deterministic, since the headless run is.

    /usr/bin/python3 tools/levels/tune_script.py build/play/tilerun 1 OUT.txt
"""
import json
import subprocess
import sys

# Moves: ("jump", x, frames held), ("stop", x, frames standing still), ("down", x, frames
# standing still after pressing down: the passage takes 2 s), ("go", x, 0): hold right again.
PLANS = {
    1: [("jump", 23.5, 12), ("jump", 38.8, 22), ("jump", 49.0, 22), ("jump", 78.5, 30), ("jump", 109.0, 24)],
    2: [("jump", 19.2, 30), ("jump", 28.6, 30), ("jump", 50.0, 22), ("jump", 54.5, 22), ("jump", 63.6, 30),
        ("jump", 70.6, 30)],
    "2_bonus": [("jump", 19.2, 30), ("jump", 28.6, 30), ("stop", 45.0, 20), ("down", 0, 150), ("go", 0, 0),
                ("stop", 154.8, 20), ("down", 0, 150), ("go", 0, 0), ("jump", 50.0, 22), ("jump", 54.5, 22),
                ("jump", 63.6, 30), ("jump", 70.6, 30)],
    "3_bonus": [("jump", 17.0, 24), ("jump", 26.0, 22), ("jump", 39.5, 24), ("stop", 53.0, 20), ("down", 0, 150),
                ("go", 0, 0), ("jump", 127.5, 40), ("jump", 135.0, 40), ("stop", 154.8, 20), ("down", 0, 150),
                ("go", 0, 0), ("jump", 58.5, 22), ("jump", 65.0, 28)],
    3: [("jump", 17.0, 24), ("jump", 26.0, 22), ("jump", 39.5, 24), ("jump", 58.5, 22), ("jump", 65.0, 28)],
}


def run(binary, level, script, frames):
    with open("/tmp/tune_script.txt", "w") as f:
        f.write(script)
    out = subprocess.run([binary, "simulate", "--level", str(level), "--input", "/tmp/tune_script.txt",
                          "--frames", str(frames), "--json", "--trace"], capture_output=True, text=True, check=True)
    return json.loads(out.stdout)


def main():
    binary, plan, path = sys.argv[1], sys.argv[2], sys.argv[3]
    level = int(plan.split("_")[0])
    what = "through the bonus room to" if plan.endswith("bonus") else "from the start to"
    lines = [f"# Level {level}: {what} the finish pole.", "0 Horizontal 1"]
    frames = 2000
    free = 0  # the first frame a move may use
    for kind, x, hold in PLANS[int(plan) if plan.isdigit() else plan]:
        report = run(binary, level, "\n".join(lines) + "\n", frames)
        at = next((t["frame"] for t in report["trace"]
                   if t["frame"] >= free and t["player"] and t["player"][0] >= x), None)
        if at is None:
            sys.exit(f"the player never reaches x = {x}; last at {report['player']['position']}")
        if kind == "jump":
            lines += [f"{at} Jump down", f"{at + hold} Jump up"]
            free = at
        elif kind == "stop":
            lines += [f"{at} Horizontal 0"]
            free = at + hold
        elif kind == "down":
            lines += [f"{free} Down down", f"{free + 2} Down up"]
            free += hold
        elif kind == "go":
            lines += [f"{free} Horizontal 1"]
    report = run(binary, level, "\n".join(lines) + "\n", frames)
    print(json.dumps(report["player"]), file=sys.stderr)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

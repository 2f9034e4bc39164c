#!/usr/bin/env python3
"""Writes an input script that plays a level from its start to the finish pole.

The player holds right from the start. A plan lists the moves that must come at a given
x (stand still, press down on a passage marker, walk on); everything else is found by
playing the level headless: the run is watched for the first mishap after the last move
(a fall below the ground, a death, a knock back by an enemy, being stuck at a wall), and
of the moves tried a little before it (a jump held for a full, a half or a short press,
or waiting) the one that puts the next mishap furthest away is kept. Deterministic, since
the headless run is.

    /usr/bin/python3 tools/levels/tune_script.py build/rel/tilerun 1 OUT.txt
    /usr/bin/python3 tools/levels/tune_script.py build/rel/tilerun 2_bonus OUT.txt
"""
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level_pictures import LEVELS  # noqa: E402

# Forced moves: ("stop", x, frames standing still), ("down", 0, frames standing still after
# pressing down: the passage takes 2 s), ("go", 0, 0): hold right again.
PLANS = {
    "1": [],
    "2": [],
    "3": [],
    "2_bonus": [("stop", 45.0, 20), ("down", 0, 150), ("go", 0, 0),
                ("stop", 160.8, 20), ("down", 0, 150), ("go", 0, 0)],
    "3_bonus": [("stop", 53.0, 20), ("down", 0, 150), ("go", 0, 0),
                ("stop", 182.8, 20), ("down", 0, 150), ("go", 0, 0)],
}
FRAMES = 2400
TRIES = [("jump", 30), ("jump", 14), ("jump", 6), ("wait", 40), ("wait", 90)]


class Tuner:
    def __init__(self, binary, level):
        self.binary, self.level = binary, level
        rows = next(lv for lv in LEVELS if lv["number"] == level)["rows"]
        self.pole = next(r.index("F") for r in rows if "F" in r)
        self.events = [(0, "Horizontal 1")]  # (frame, change)
        self.still = []                        # frame ranges where standing still is meant
        self.runs = 0

    def script(self, events):
        ordered = sorted(enumerate(events), key=lambda e: (e[1][0], e[0]))
        return "".join(f"{f} {what}\n" for _, (f, what) in ordered)

    def play(self, events, frames=FRAMES):
        """The player's place each frame and its health at the end."""
        self.runs += 1
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write(self.script(events))
        try:
            out = subprocess.run(["nice", "-n", "5", self.binary, "simulate", "--level", str(self.level),
                                  "--input", f.name, "--frames", str(frames), "--json", "--trace"],
                                 capture_output=True, text=True, check=True)
        finally:
            os.unlink(f.name)
        report = json.loads(out.stdout)
        return [t["player"] for t in report["trace"]], report["player"]["health"]

    def first_hurt(self, events, after, end):
        """The first frame in (after, end] that ends with the player hurt, None if unhurt."""
        if self.play(events, end + 1)[1] >= 100:
            return None
        lo, hi = after, end  # unhurt after lo frames played (assumed), hurt after hi
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.play(events, mid + 1)[1] >= 100:
                lo = mid
            else:
                hi = mid
        return hi

    def trouble(self, events, after, still, goal):
        """The first mishap or hurt after frame `after`, None if the run reaches x = goal unhurt."""
        trace, _ = self.play(events)
        bad = self.mishap(trace, after, still, goal)
        end = bad if bad is not None else self.first_at(trace, goal, after)
        hurt = self.first_hurt(events, after, end) if end is not None and end > after else None
        if hurt is not None and (bad is None or hurt < bad):
            return hurt, trace
        return bad, trace

    def mishap(self, trace, after, still, goal):
        """The first frame after `after` where the play went wrong, None if it reached x = goal."""
        best_x, best_at = None, after
        for i in range(max(1, after + 1), len(trace)):
            p, q = trace[i - 1], trace[i]
            if not p or not q:
                continue
            dx, dy = q[0] - p[0], q[1] - p[1]
            if q[0] >= goal and abs(dx) < 3:
                return None
            if q[1] < -19.5 or dy > 0.3:  # in a pit, or dead (a dead player flies up at 20/s)
                return i
            if -3 < dx < -0.12:           # knocked back
                return i
            # Stuck: no new ground gained for 45 frames, outside the stands the plan asks for.
            if best_x is None or q[0] > best_x + 0.05 or abs(dx) > 3 or any(a <= i <= b for a, b in still):
                best_x, best_at = q[0], i
            elif i - best_at > 45:
                return best_at
        return len(trace)

    def first_at(self, trace, x, after):
        return next((i for i in range(after, len(trace)) if trace[i] and trace[i][0] >= x), None)

    def mend_until(self, free, goal):
        """Adds moves until the run goes right up to x = goal; the last move's frame and the run."""
        while True:
            bad, trace = self.trouble(self.events, free, self.still, goal)
            if bad is None:
                return free, trace
            tries = []
            for back in range(3, 64, 4):
                at = bad - back
                if at <= free:
                    break
                for kind, hold in TRIES:
                    moves = ([(at, "Jump down"), (at + hold, "Jump up")] if kind == "jump"
                             else [(at, "Horizontal 0"), (at + hold, "Horizontal 1")])
                    still = self.still + ([(at, at + hold + 20)] if kind == "wait" else [])
                    tries.append((at, moves, still))

            def score(t):
                at, moves, still = t
                next_bad, _ = self.trouble(self.events + moves, free, still, goal)
                if next_bad is None:
                    return FRAMES * 2
                # A wait counts for what it gains beyond the stand it adds and the stuck time
                # it delays, so waiting never merely postpones a wall.
                waited = still[-1][1] - at + 46 if len(still) > len(self.still) else 0
                return next_bad - waited

            with ThreadPoolExecutor(4) as pool:
                scores = list(pool.map(score, tries))
            best = max(range(len(tries)), key=lambda i: (scores[i], -i)) if tries else None
            if best is None or scores[best] <= bad:
                p = trace[min(bad, len(trace) - 1)]
                sys.exit(f"level {self.level}: stuck at frame {bad}, x = {p[0] if p else '?'}: nothing tried helps")
            at, moves, still = tries[best]
            print(f"  trouble at frame {bad}: {moves[0][1]} at {at}, next at {scores[best]}", file=sys.stderr)
            self.events += moves
            self.still = still
            free = at


def main():
    binary, plan, path = sys.argv[1], sys.argv[2], sys.argv[3]
    level = int(plan.split("_")[0])
    tuner = Tuner(binary, level)
    free = 0
    for kind, x, hold in PLANS[plan]:
        if kind == "stop":
            free, trace = tuner.mend_until(free, x)
            at = tuner.first_at(trace, x, free)
            if at is None:
                sys.exit(f"the player never reaches x = {x}")
            tuner.events.append((at, "Horizontal 0"))
            tuner.still.append((at, at + hold + 20))
            free = at + hold
        elif kind == "down":
            tuner.events += [(free, "Down down"), (free + 2, "Down up")]
            tuner.still.append((free, free + hold + 20))
            free += hold
        elif kind == "go":
            tuner.events.append((free, "Horizontal 1"))
    tuner.mend_until(free, tuner.pole)
    what = "through the bonus room to" if plan.endswith("bonus") else "from the start to"
    with open(path, "w") as f:
        f.write(f"# Level {level}: {what} the finish pole.\n" + tuner.script(tuner.events))
    print(f"{path}: {len(tuner.events)} changes, {tuner.runs} runs", file=sys.stderr)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Kills an auto-play saved match at random instants and checks every next start.

Each cycle starts `lobwick --headless --autoplay --hard-exit` on one storage directory and sends
it SIGKILL at a random instant: a random time after a random one of its saves, or during the end
sequence once its match has finished. Before each start the saved rows
are read straight from settings.db; the start must then restore exactly that score (the Score
components of the saved world, and the same games and sets on its scoreboard), or start a new
match when nothing was saved. A run killed after its match finished must leave nothing to restore.

    tools/savedmatch/kill_restore.py --program build/dev/lobwick --cycles 200
"""

import argparse
import json
import os
import random
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

MATCH_ROWS = ["matchId", "matchGameMode", "matchGameLevel", "matchPlayerId", "matchOpponentId", "matchEngineState"]
SCORE_TYPE = "com.quillmoor.lobwick.engine.vo::Score"


def saved_match(storage):
    """The saved match as (score line, row problems), or (None, problems) when none is saved."""
    path = os.path.join(storage, "settings.db")
    if not os.path.exists(path):
        return None, []
    db = sqlite3.connect(path)
    try:
        try:
            rows = dict(db.execute("SELECT id, value FROM current WHERE id LIKE 'match%'").fetchall())
        except sqlite3.OperationalError:
            return None, []
    finally:
        db.close()
    if not rows:
        return None, []
    problems = [f"row {r} missing" for r in MATCH_ROWS if r not in rows]
    if problems:
        return None, problems
    try:
        state = json.loads(rows["matchEngineState"])
    except ValueError as e:
        return None, [f"engine state is not JSON: {e}"]
    by_id = {c["id"]: c for c in state["components"]}
    scores = {}
    for entity in state["entities"]:
        if entity["name"] in ("player", "opponent"):
            for cid in entity["components"]:
                if by_id[cid]["type"] == SCORE_TYPE:
                    scores[entity["name"]] = {k: v.get("value") for k, v in by_id[cid]["properties"].items()}
    if set(scores) != {"player", "opponent"}:
        return None, ["the saved world has no scores"]
    a, b = scores["player"], scores["opponent"]
    line = (f"points {a['points']}-{b['points']} games {a['games']}-{b['games']} "
            f"sets {a['sets']}-{b['sets']} played {a['totalPoints'] + b['totalPoints']}")
    return line, []


def field(output, prefix):
    m = re.search(r"^" + re.escape(prefix) + r"(.*)$", output, re.M)
    return m.group(1) if m else None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", required=True)
    ap.add_argument("--cycles", type=int, default=100)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-points", type=int, default=30, help="most points a run plays before its kill")
    ap.add_argument("--max-delay", type=float, default=0.06,
                    help="most seconds between the chosen point's save and the kill")
    ap.add_argument("--end-share", type=float, default=0.2,
                    help="share of the cycles killed during the end sequence of their match")
    ap.add_argument("--storage-dir", help="default: a new temporary directory")
    args = ap.parse_args()

    rng = random.Random(args.seed)
    storage = args.storage_dir or tempfile.mkdtemp(prefix="lobwick-kill-")
    outcomes = {"restored at the saved score": 0, "new match, nothing saved": 0,
                "new match after a kill in the end sequence": 0, "match played to its end": 0}
    failures = []
    finished_before_kill = False
    matches = 0
    for cycle in range(1, args.cycles + 1):
        expected, problems = saved_match(storage)
        for p in problems:
            failures.append(f"cycle {cycle}: saved rows: {p}")
        if finished_before_kill and expected is not None:
            failures.append(f"cycle {cycle}: a run killed after its match finished left a match to restore")

        cmd = [args.program, "--headless", "--mute", "--storage-dir", storage, "--autoplay", "--hard-exit",
               "--points", "1000000", "--seed", str(args.seed * 100000 + cycle)]
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        killed = False
        head = ""
        if rng.random() < args.end_share:
            # Wait for the match to finish, then kill at a random instant of its end sequence.
            for text in proc.stdout:
                head += text
                if text.startswith("match finished: "):
                    time.sleep(rng.uniform(0, 0.3))
                    break
        else:
            # A random point of the match, then a random instant before or after its next save.
            saves = rng.randint(0, args.max_points)
            for text in proc.stdout:
                head += text
                if text.startswith("match finished: "):
                    break
                if text.startswith(("new match: ", "restored: ", "saved: ")):
                    if saves == 0:
                        time.sleep(rng.uniform(0, args.max_delay))
                        break
                    saves -= 1 if text.startswith("saved: ") else 0
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
            killed = True
        output, _ = proc.communicate()
        output = head + output

        restored = field(output, "restored: ")
        new = "new match: " in output
        if "not restored" in output or "refused" in output:
            failures.append(f"cycle {cycle}: the saved match was refused:\n{output}")
        elif expected is not None:
            if restored is None and (new or "board: " in output):
                failures.append(f"cycle {cycle}: a saved match ({expected}) was not restored:\n{output}")
            elif restored is not None:
                if restored != expected:
                    failures.append(f"cycle {cycle}: restored {restored!r}, saved {expected!r}")
                board = field(output, "board: ")
                m = re.match(r"\S+ \S+ (\d+) (\d+) \| \S+ \S+ (\d+) (\d+)$", board or "")
                g = re.search(r"games (\d+)-(\d+) sets (\d+)-(\d+)", expected)
                if not m or not g or (m.group(1), m.group(3), m.group(2), m.group(4)) != g.groups():
                    failures.append(f"cycle {cycle}: board {board!r} does not show {expected!r}")
                else:
                    outcomes["restored at the saved score"] += 1
        elif new:
            if finished_before_kill:
                outcomes["new match after a kill in the end sequence"] += 1
            else:
                outcomes["new match, nothing saved"] += 1
        if new:
            matches += 1

        finished_before_kill = killed and "match finished: " in output and "match over" not in output
        if not killed:
            if "match over" in output:
                outcomes["match played to its end"] += 1
            elif proc.returncode != 0:
                failures.append(f"cycle {cycle}: exit status {proc.returncode}:\n{output}")

    print(f"cycles: {args.cycles} (killed up to {args.max_delay} s after a random one of the first"
          f" {args.max_points} saves of the run, or in the end sequence for a share of {args.end_share}),"
          f" matches started: {matches}")
    for name, n in outcomes.items():
        print(f"  {name}: {n}")
    print(f"failures: {len(failures)}")
    for f in failures[:20]:
        print("  " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

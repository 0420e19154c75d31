#!/usr/bin/env python3
"""Kills the application's auto-played match at random instants and checks every next start.

Each cycle starts `lobwick --headless --autoplay --hard-exit` on one storage directory: the
application's real start-up, whose first screen is the restart view of the saved match when one
is saved, else a new club match whose pre-match card's Play the program presses for the user.
The storage directory is made once before the first cycle, by a start of the application, and
marked as having completed onboarding, so no onboarding step hides Play and the match ends as
any club match does. Each run gets SIGKILL at a random instant: a random time after a random one of its saves, or during the end
sequence once its match has finished, or (a share of the cycles) at a chosen step of the writes of
its result, where the program kills itself (LOBWICK_KILL_AT_RESULT_STEP). Before each start the saved
rows are read straight from settings.db; the start must then restore exactly that score (the Score
components of the saved world, and the same games and sets on its scoreboard), or start a new
match when nothing was saved. A run killed after its match finished must leave nothing to restore.

After each run the result counters (settings.db) and the results recorded in progress.db are read:
every play (the saved match's play id) is counted at most once, a run whose match finished counts it,
and once no finished match waits for its start, progress.db holds the latest counted play and the
club match's best.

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

RESULT_STEPS = ["start", "settings", "progress", "clear"]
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
    if not rows or "matchResult" in rows:
        # A finished match waits for the next start to complete its end; it is never restored.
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


def result_state(storage):
    """(matches counted, the finished play waiting for its start or None, the saved play or None)."""
    path = os.path.join(storage, "settings.db")
    if not os.path.exists(path):
        return 0, None, None
    db = sqlite3.connect(path)
    try:
        counted = sum(v or 0 for (v,) in db.execute(
            "SELECT value FROM settings WHERE id IN ('matchesWon', 'matchesLost')").fetchall())
        rows = dict(db.execute("SELECT id, value FROM current WHERE id IN ('matchPlayId', 'matchResult')"))
    except sqlite3.OperationalError:
        return 0, None, None
    finally:
        db.close()
    play = rows.get("matchPlayId")
    return int(counted), (play if "matchResult" in rows else None), play


def progress_state(storage, match_id):
    """(the plays progress.db has recorded, whether the club match has a best)."""
    path = os.path.join(storage, "progress.db")
    if not os.path.exists(path):
        return set(), False
    db = sqlite3.connect(path)
    try:
        try:
            plays = {p for (p,) in db.execute("SELECT playId FROM recordedResults")}
        except sqlite3.OperationalError:
            plays = set()
        best = db.execute("SELECT 1 FROM club WHERE matchId = ?", (match_id,)).fetchone() is not None
    finally:
        db.close()
    return plays, best


def onboarded_storage(program, storage):
    """Makes the storage directory by one start of the application and marks onboarding done."""
    path = os.path.join(storage, "settings.db")
    if not os.path.exists(path):
        subprocess.run([program, "--headless", "--mute", "--storage-dir", storage, "--frames", "1"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    db = sqlite3.connect(path)
    try:
        with db:
            db.execute("REPLACE INTO settings (id, value) VALUES ('tutorialCompleted', 1)")
    finally:
        db.close()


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
    ap.add_argument("--step-share", type=float, default=0.25,
                    help="share of the cycles killed at a step of the writes of their result")
    ap.add_argument("--storage-dir", help="default: a new temporary directory")
    args = ap.parse_args()

    rng = random.Random(args.seed)
    storage = args.storage_dir or tempfile.mkdtemp(prefix="lobwick-kill-")
    onboarded_storage(args.program, storage)
    outcomes = {"restored at the saved score": 0, "new match, nothing saved": 0,
                "new match after a kill in the end sequence": 0, "match played to its end": 0}
    failures = []
    finished_before_kill = False
    matches = 0
    end_kills = 0
    counted_plays = set()
    twice = lost = 0
    completed = 0
    for cycle in range(1, args.cycles + 1):
        counted_before, waiting, _ = result_state(storage)
        expected, problems = saved_match(storage)
        for p in problems:
            failures.append(f"cycle {cycle}: saved rows: {p}")
        if finished_before_kill and expected is not None:
            failures.append(f"cycle {cycle}: a run killed after its match finished left a match to restore")

        cmd = [args.program, "--headless", "--mute", "--storage-dir", storage, "--autoplay", "--hard-exit",
               "--points", "1000000", "--seed", str(args.seed * 100000 + cycle)]
        env = dict(os.environ)
        step = None
        draw = rng.random()
        if draw < args.step_share:
            step = rng.choice(RESULT_STEPS)
            env["LOBWICK_KILL_AT_RESULT_STEP"] = step
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
        killed = False
        head = ""
        if step is not None:
            # It plays to its end, where it dies at the step.
            for text in proc.stdout:
                head += text
            proc.wait()
        elif draw < args.step_share + args.end_share:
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
        if proc.returncode == -signal.SIGKILL:
            killed = True
        if killed and (step is not None or "match finished: " in output):
            end_kills += 1

        # Every play is counted once, and none that finished is lost.
        counted_after, waiting_after, saved_after = result_state(storage)
        play = field(output, "play: ")
        delta = counted_after - counted_before
        if "finished match completed" in output:
            completed += 1
        if waiting is not None and "restored: " in output:
            failures.append(f"cycle {cycle}: the finished play {waiting} was restored")
        if delta > 1 or delta < 0:
            twice += delta > 1
            failures.append(f"cycle {cycle}: the counters moved by {delta} in one run")
        elif delta == 1:
            who = play or f"cycle {cycle}"
            if who in counted_plays:
                twice += 1
                failures.append(f"cycle {cycle}: play {who} counted twice")
            counted_plays.add(who)
        elif "match finished: " in output:
            lost += 1
            failures.append(f"cycle {cycle}: play {play} finished but was not counted")
        if waiting_after is None and (delta == 1 or "finished match completed" in output):
            latest = play if delta == 1 else waiting
            plays, best = progress_state(storage, field(output, "new match: club ") or "club20")
            if latest is not None and latest not in plays:
                lost += 1
                failures.append(f"cycle {cycle}: play {latest} is counted but progress.db lacks it")
            if not best:
                lost += 1
                failures.append(f"cycle {cycle}: a counted club match has no best in progress.db")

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

        # A kill at a step before the mark leaves the match to be played on.
        finished_before_kill = (killed and "match finished: " in output and "match over" not in output) or (
            waiting_after is not None)
        if not killed:
            if "match over" in output:
                outcomes["match played to its end"] += 1
            elif proc.returncode != 0:
                failures.append(f"cycle {cycle}: exit status {proc.returncode}:\n{output}")

    print(f"cycles: {args.cycles} (killed up to {args.max_delay} s after a random one of the first"
          f" {args.max_points} saves of the run, in the end sequence for a share of {args.end_share},"
          f" at a step of the result's writes for a share of {args.step_share}), matches started: {matches}")
    print(f"  kills in the end window: {end_kills}, finished matches completed at a start: {completed}")
    print(f"  plays counted: {len(counted_plays)}, counted twice: {twice}, lost: {lost}")
    for name, n in outcomes.items():
        print(f"  {name}: {n}")
    print(f"failures: {len(failures)}")
    for f in failures[:20]:
        print("  " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

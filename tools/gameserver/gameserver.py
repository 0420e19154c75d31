#!/usr/bin/env python3
"""A local game server for the daily challenge, for tests and for playing without the real one.

Listens on 127.0.0.1 only. GET /api/tennis/daily/challenges answers a week of challenges built
around --now from the shipped players; PUT /api/tennis/daily/scores ranks each score among
simulated players and answers provisional positions; GET /api/tennis/daily/scores answers the
same positions confirmed. Scores are kept per device in memory, so a restart forgets them.

The friend challenges: POST /api/tennis/quick/challenge creates one and answers its
{"challengeId"}; PUT /api/tennis/quick/challenge/<id> takes one player's cancel, decline or
result (a result that completes the challenge names its player winner, loser or draw, and the
other player gets the matching status); GET /api/tennis/quick/challenges?id=&type=&since=
answers the challenges of which that user is a player changed since that time, with the header
X-Server-Time. A user reads and updates only their own challenges. Kept in memory too.

Every request with a body must carry X-Signature, the SHA-1 hex of the request key followed by
the body (401 otherwise). The key is LOBWICK_API_KEY when set, else the development key of
cmake/dev-secrets.cmake, the rule the build follows. The key is never printed.
"""

import argparse
import csv
import datetime
import hashlib
import hmac
import json
import os
import random
import re
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHALLENGES_PATH = "/api/tennis/daily/challenges"
SCORES_PATH = "/api/tennis/daily/scores"
QUICK_PATH = "/api/tennis/quick/challenge"
QUICK_LIST_PATH = "/api/tennis/quick/challenges"
CHALLENGE_STATUSES = ("inprogress", "complete", "cancelled", "declined")
PLAYER_STATUSES = ("challenging", "challenged", "cancelled", "declined", "played", "winner", "loser", "draw")
# The status the other player takes when one player's result completes a challenge.
OTHER_SIDE = {"winner": "loser", "loser": "winner", "draw": "draw"}
DAY = 86400
MAX_ID = 2**31 - 1
MAX_BODY = 1 << 20
# Simulated players ranked beside each score.
OTHERS = 249

WEEKDAYS = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]
# The game's venues (data/config/Venues.cpp) but the training court, with the names titles use.
VENUES = [
    ("park", "the Park"),
    ("wimbledon", "the Lawns"),
    ("rolandGarros", "the Red Courts"),
    ("melbournePark", "the Summer Arena"),
    ("flushingMeadows", "the Night Stadium"),
    ("masters", "the Masters Hall"),
    ("madrid", "the Clay Bowl"),
    ("parkGrass", "the Village Green"),
    ("queens", "the Garden Club"),
]
DESCRIPTIONS = [
    "Win as many games as you can: every game counts on the leaderboard.",
    "One match, one chance. Beat {opponent} and climb the rankings.",
    "{opponent} is waiting. Take the games, take the place.",
    "Today's challenger is {opponent}. How many games can you win?",
]


class BadRequest(Exception):
    pass


def api_key():
    key = os.environ.get("LOBWICK_API_KEY", "")
    if key:
        return key
    path = os.path.join(REPO, "cmake", "dev-secrets.cmake")
    try:
        with open(path, encoding="utf-8") as f:
            m = re.search(r'set\(LOBWICK_DEV_API_KEY\s+"([^"]*)"\)', f.read())
    except OSError as e:
        raise SystemExit("gameserver: cannot read the development key file: %s" % e.strerror)
    if not m:
        raise SystemExit("gameserver: no LOBWICK_DEV_API_KEY in cmake/dev-secrets.cmake")
    return m.group(1)


def signature(key, body):
    return hashlib.sha1(key.encode("utf-8") + body).hexdigest()


def load_players(path):
    """The shipped players by id, each as the player object of a challenge."""

    def flag(v):
        return v.strip().lower() in ("true", "1")

    players = {}
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            players[row["id"]] = {
                "shortName": row["shortName"],
                "fullName": row["fullName"],
                "sex": "female" if flag(row["female"]) else "male",
                "handed": "left" if flag(row["leftHanded"]) else "right",
                "backhandHands": 2 if flag(row["twoHandedBackhand"]) else 1,
                "runSpeed": float(row["runSpeed"]),
                "serveSpeed": float(row["serveSpeed"]),
                "smashSpeed": float(row["smashSpeed"]),
                "forehandSpeed": float(row["forehandSpeed"]),
                "backhandSpeed": float(row["backhandSpeed"]),
                "followThroughTime": float(row["followThroughTime"]),
                "reactionTime": float(row["reactionTime"]),
                "accuracy": int(float(row["accuracy"])),
                "netApproachProbability": float(row["netApproachProbability"]),
                "shotPlacement": float(row["shotPlacement"]),
                "timingAccuracy": int(float(row["timingAccuracy"])),
                "hairStyle": row["hairStyle"],
                "headGear": row["headGear"],
                "skinColour": int(row["skinColour"], 0),
                "hairColour": int(row["hairColour"], 0),
                "hatColour": int(row["hatColour"], 0),
                "kitColour": int(row["kitColour"], 0),
                "kitSecondaryColour": int(row["kitSecondaryColour"], 0),
                "grunt": row["grunt"],
            }
    for needed in ("user", "userFemale"):
        if needed not in players:
            raise SystemExit("gameserver: %s has no player %r" % (path, needed))
    return players


def opponents(players, sex):
    """The players a challenge may set against the user: the career's, of one sex, in file order."""
    pool = [p for pid, p in players.items()
            if pid.startswith(("club", "worldDom", "slam")) and p["sex"] == sex]
    if not pool:
        raise SystemExit("gameserver: no opponent of sex %s among the players" % sex)
    return pool


def match_id(day):
    return int(day.strftime("%Y%m%d"))


def challenge(players, day, full):
    start = int(datetime.datetime(day.year, day.month, day.day, tzinfo=datetime.timezone.utc).timestamp())
    theme = WEEKDAYS[day.weekday()]
    entry = {"matchId": match_id(day), "theme": theme, "startTime": start, "endTime": start + DAY}
    if not full:
        return entry
    # The same day always gets the same match.
    rng = random.Random(entry["matchId"])
    sex = "female" if rng.random() < 0.5 else "male"
    user = players["userFemale" if sex == "female" else "user"]
    opponent = rng.choice(opponents(players, sex))
    venue_id, venue_name = rng.choice(VENUES)
    entry.update({
        "title": "%s at %s" % (theme.capitalize(), venue_name),
        "description": rng.choice(DESCRIPTIONS).format(opponent=opponent["fullName"]),
        "venue": venue_id,
        "numberOfSets": 3 if day.weekday() >= 5 else 1,
        "player": user,
        "opponent": opponent,
    })
    return entry


def week(players, now):
    """Yesterday, today and tomorrow in full, then the themes of the four days after."""
    today = datetime.datetime.fromtimestamp(now, datetime.timezone.utc).date()
    return [challenge(players, today + datetime.timedelta(days=k), k <= 1) for k in range(-1, 6)]


def sets_of(match):
    """The sets of the challenge a match id names: 3 at weekends, else 1 (1 for an id that is no date)."""
    try:
        day = datetime.datetime.strptime(str(match), "%Y%m%d").date()
    except ValueError:
        return 1
    return 3 if day.weekday() >= 5 else 1


def rank(match, difference):
    """Position and total of a game difference among simulated players fixed by the match id.

    Most simulated players lose narrowly, so a clear win reaches the trophy places."""
    rng = random.Random(match * 7919 + 17)
    scale = 2 if sets_of(match) > 1 else 1
    limit = 6 * sets_of(match)
    others = [max(-limit, min(limit, round(rng.gauss(-1, 3.5) * scale))) for _ in range(OTHERS)]
    return 1 + sum(1 for d in others if d > difference), OTHERS + 1


def whole(v, what):
    if isinstance(v, bool) or not isinstance(v, int) or v < 0:
        raise BadRequest("%s is not a whole number from 0" % what)
    return v


def decimal_id(text, what):
    if not isinstance(text, str) or not re.fullmatch(r"[1-9][0-9]{0,9}", text) or int(text) > MAX_ID:
        raise BadRequest("%s is not a match id from 1 to %d in decimal" % (what, MAX_ID))
    return int(text)


def read_side(score, key, at):
    side = score.get(key)
    if not isinstance(side, dict):
        raise BadRequest("%s.%s is not an object" % (at, key))
    text = side.get("score")
    if not isinstance(text, str) or not re.fullmatch(r"([0-9]+(,[0-9]+)*)?", text):
        raise BadRequest("%s.%s.score is not games joined by commas" % (at, key))
    for k in ("sets", "games", "points"):
        whole(side.get(k), "%s.%s.%s" % (at, key, k))
    return side


def read_scores(body):
    """The device id and the (match id, game difference) of each score of a PUT body."""
    try:
        doc = json.loads(body.decode("utf-8"))
    except (UnicodeDecodeError, ValueError):
        raise BadRequest("the body is not JSON")
    if not isinstance(doc, dict):
        raise BadRequest("the body is not an object")
    device = doc.get("deviceId")
    if not isinstance(device, str) or not device:
        raise BadRequest("deviceId is missing or empty")
    scores = doc.get("scores")
    if not isinstance(scores, list):
        raise BadRequest("scores is not a list")
    out = []
    for i, score in enumerate(scores):
        at = "scores[%d]" % i
        if not isinstance(score, dict):
            raise BadRequest("%s is not an object" % at)
        match = decimal_id(score.get("matchId"), at + ".matchId")
        geo = score.get("geolocation")
        if not isinstance(geo, dict):
            raise BadRequest("%s.geolocation is not an object" % at)
        for k in ("latitude", "longitude"):
            v = geo.get(k)
            if v is not None and (isinstance(v, bool) or not isinstance(v, (int, float))):
                raise BadRequest("%s.geolocation.%s is neither a number nor null" % (at, k))
        player = read_side(score, "player", at)
        opponent = read_side(score, "opponent", at)
        out.append((match, player["games"] - opponent["games"]))
    return device, out


def json_body(body):
    try:
        doc = json.loads(body.decode("utf-8"))
    except (UnicodeDecodeError, ValueError):
        raise BadRequest("the body is not JSON")
    if not isinstance(doc, dict):
        raise BadRequest("the body is not an object")
    return doc


def text_of(doc, key, at, nonempty=False):
    v = doc.get(key)
    if not isinstance(v, str) or (nonempty and not v):
        raise BadRequest("%s.%s is not a%s string" % (at, key, " non-empty" if nonempty else ""))
    return v


def number_of(doc, key, at):
    v = doc.get(key)
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        raise BadRequest("%s.%s is not a number" % (at, key))
    return v


def read_entry(e, at, with_play=False):
    """One player entry of a friend challenge, as the server keeps it."""
    if not isinstance(e, dict):
        raise BadRequest("%s is not an object" % at)
    out = {k: text_of(e, k, at, nonempty=k in ("id", "idType")) for k in ("id", "idType", "name", "image")}
    status = text_of(e, "status", at)
    if status not in PLAYER_STATUSES:
        raise BadRequest("%s.status %r is not a player status" % (at, status))
    out["status"] = status
    if with_play:
        character = e.get("character")
        if not isinstance(character, dict):
            raise BadRequest("%s.character is not an object" % at)
        score = e.get("score")
        if not isinstance(score, dict):
            raise BadRequest("%s.score is not an object" % at)
        for side in ("player", "opponent"):
            s = score.get(side)
            if not isinstance(s, dict):
                raise BadRequest("%s.score.%s is not an object" % (at, side))
            for k in ("sets", "games", "points"):
                whole(s.get(k), "%s.score.%s.%s" % (at, side, k))
        out["character"] = character
        out["score"] = score
    return out


def challenge_status(doc, at="body"):
    status = text_of(doc, "status", at)
    if status not in CHALLENGE_STATUSES:
        raise BadRequest("%s.status %r is not a challenge status" % (at, status))
    return status


def read_create(body):
    """A new friend challenge: the challenger first, then the friend challenged."""
    doc = json_body(body)
    out = {"startTime": whole(doc.get("startTime"), "startTime"), "venue": text_of(doc, "venue", "body", True),
           "numberOfSets": whole(doc.get("numberOfSets"), "numberOfSets"),
           "difficulty": whole(doc.get("difficulty"), "difficulty"), "status": challenge_status(doc)}
    opponent = doc.get("opponent")
    if not isinstance(opponent, dict):
        raise BadRequest("opponent is not an object")
    out["opponent"] = opponent
    players = doc.get("players")
    if not isinstance(players, list) or len(players) != 2:
        raise BadRequest("players is not a list of two")
    played = players[0].get("status") == "played" if isinstance(players[0], dict) else False
    out["players"] = [read_entry(players[0], "players[0]", with_play=played), read_entry(players[1], "players[1]")]
    if (out["players"][0]["id"], out["players"][0]["idType"]) == (out["players"][1]["id"], out["players"][1]["idType"]):
        raise BadRequest("a user cannot challenge themselves")
    return out


def read_update(body):
    doc = json_body(body)
    status = challenge_status(doc)
    players = doc.get("players")
    if not isinstance(players, list) or len(players) != 1:
        raise BadRequest("players is not a list of one")
    first = players[0]
    with_play = isinstance(first, dict) and first.get("status") in OTHER_SIDE
    return status, read_entry(first, "players[0]", with_play=with_play)


class Challenges:
    """The friend challenges by server id, each with the server time of its last change."""

    def __init__(self):
        self._lock = threading.Lock()
        self._next = 1
        self._by_id = {}

    def create(self, challenge, now):
        with self._lock:
            cid = self._next
            self._next += 1
            self._by_id[cid] = dict(challenge, challengeId=cid, changed=now)
            return cid

    def update(self, cid, status, entry, now):
        """Applies one player's change; the HTTP status and reason of a refusal, or None."""
        with self._lock:
            held = self._by_id.get(cid)
            if held is None:
                return 404, "no challenge %d" % cid
            mine = [p for p in held["players"] if (p["id"], p["idType"]) == (entry["id"], entry["idType"])]
            if not mine:
                return 403, "the user is not a player of challenge %d" % cid
            if held["status"] in ("complete", "cancelled", "declined"):
                return 409, "challenge %d is already %s" % (cid, held["status"])
            if status == "complete" and entry["status"] not in OTHER_SIDE:
                return 400, "a completing result names its player winner, loser or draw"
            mine[0].update(entry)
            held["status"] = status
            if status == "complete":
                for p in held["players"]:
                    if p is not mine[0]:
                        p["status"] = OTHER_SIDE[entry["status"]]
            held["changed"] = now
            return None

    def of_user(self, uid, id_type, since):
        with self._lock:
            out = []
            for cid in sorted(self._by_id):
                held = self._by_id[cid]
                if held["changed"] < since:
                    continue
                if any((p["id"], p["idType"]) == (uid, id_type) for p in held["players"]):
                    out.append(json.loads(json.dumps({k: v for k, v in held.items() if k != "changed"})))
            return out


class Scores:
    """The positions held, per device and match id."""

    def __init__(self):
        self._lock = threading.Lock()
        self._by_device = {}

    def put(self, device, match, position, total):
        with self._lock:
            self._by_device.setdefault(device, {})[match] = (position, total)

    def get(self, device, match):
        with self._lock:
            return self._by_device.get(device, {}).get(match)


class Handler(BaseHTTPRequestHandler):
    server_version = "LobwickGameServer/1"
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        sys.stderr.write("gameserver: %s\n" % (fmt % args))

    def reply(self, status, value=None, reason=None, headers=()):
        if reason is not None:
            body = (json.dumps({"error": reason}) + "\n").encode("utf-8")
        else:
            body = json.dumps(value).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def read_body(self):
        length = self.headers.get("Content-Length")
        if self.headers.get("Transfer-Encoding"):
            raise BadRequest("only bodies with a Content-Length are taken")
        if length is None:
            return b""
        if not length.isdigit():
            raise BadRequest("Content-Length is not a number")
        if int(length) > MAX_BODY:
            raise BadRequest("the body is larger than %d bytes" % MAX_BODY)
        return self.rfile.read(int(length))

    def signed(self, body):
        if not body:
            return True
        given = self.headers.get("X-Signature", "")
        return hmac.compare_digest(given.lower().encode("ascii", "replace"),
                                   signature(self.server.key, body).encode("ascii"))

    def handle_request(self, method):
        url = urlsplit(self.path)
        try:
            body = self.read_body()
        except BadRequest as e:
            self.close_connection = True
            return self.reply(400, reason=str(e))
        if not self.signed(body):
            return self.reply(401, reason="X-Signature is missing or wrong")
        try:
            if url.path == CHALLENGES_PATH:
                if method != "GET":
                    return self.reply(405, reason="challenges are only read")
                return self.reply(200, week(self.server.players, self.server.now()))
            if url.path == SCORES_PATH:
                if method == "PUT":
                    return self.reply(200, self.submit(body))
                if method == "GET":
                    return self.reply(200, self.positions(url.query))
                return self.reply(405, reason="scores are sent with PUT and read with GET")
            if url.path == QUICK_PATH:
                if method != "POST":
                    return self.reply(405, reason="a challenge is created with POST")
                cid = self.server.challenges.create(read_create(body), self.quick_now())
                return self.reply(200, {"challengeId": cid})
            if url.path.startswith(QUICK_PATH + "/"):
                if method != "PUT":
                    return self.reply(405, reason="a challenge is updated with PUT")
                cid = decimal_id(url.path[len(QUICK_PATH) + 1:], "the challenge id")
                status, entry = read_update(body)
                refused = self.server.challenges.update(cid, status, entry, self.quick_now())
                if refused:
                    return self.reply(refused[0], reason=refused[1])
                return self.reply(200, {"challengeId": cid})
            if url.path == QUICK_LIST_PATH:
                if method != "GET":
                    return self.reply(405, reason="challenges are only read")
                return self.list_challenges(url.query)
        except BadRequest as e:
            return self.reply(400, reason=str(e))
        return self.reply(404, reason="no such endpoint")

    def submit(self, body):
        device, scores = read_scores(body)
        out = []
        for match, difference in scores:
            position, total = rank(match, difference)
            self.server.scores.put(device, match, position, total)
            out.append(self.position(match, position, total, "provisional"))
        return out

    def positions(self, query):
        params = parse_qs(query, keep_blank_values=True)
        device = params.get("deviceId", [""])[0]
        if not device:
            raise BadRequest("deviceId is missing or empty")
        if "matchIds" not in params:
            raise BadRequest("matchIds is missing")
        text = params["matchIds"][0]
        ids = [decimal_id(t, "matchIds") for t in text.split(",")] if text else []
        out = []
        for match in ids:
            held = self.server.scores.get(device, match)
            if held:
                out.append(self.position(match, held[0], held[1], "confirmed"))
        return out

    def quick_now(self):
        return int(self.server.now())

    def list_challenges(self, query):
        params = parse_qs(query, keep_blank_values=True)
        uid = params.get("id", [""])[0]
        id_type = params.get("type", [""])[0]
        if not uid or not id_type:
            raise BadRequest("id and type are needed")
        since = params.get("since", ["0"])[0]
        if not re.fullmatch(r"[0-9]{1,15}", since):
            raise BadRequest("since is not whole seconds")
        now = self.quick_now()
        return self.reply(200, self.server.challenges.of_user(uid, id_type, int(since)),
                          headers=[("X-Server-Time", str(now))])

    def position(self, match, position, total, state):
        return {"matchId": match, "position": position, "total": total, "region": self.server.region,
                "state": state}

    def do_GET(self):
        self.handle_request("GET")

    def do_PUT(self):
        self.handle_request("PUT")

    def do_POST(self):
        self.handle_request("POST")

    def do_DELETE(self):
        self.handle_request("DELETE")


class GameServer(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, players, key, region, fixed_now):
        super().__init__(("127.0.0.1", port), Handler)
        self.players = players
        self.key = key
        self.region = region
        self.scores = Scores()
        self.challenges = Challenges()
        self._fixed_now = fixed_now

    def now(self):
        return self._fixed_now if self._fixed_now is not None else time.time()


def main(argv=None):
    parser = argparse.ArgumentParser(description="A local game server for the daily challenge, on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=8642, help="port to listen on; 0 takes any free port")
    parser.add_argument("--port-file", help="write the port here once listening")
    parser.add_argument("--now", type=float, help="Unix seconds the week is built around (default: the clock)")
    parser.add_argument("--players", default=os.path.join(REPO, "content", "players", "players.tsv"),
                        help="the shipped players (TSV)")
    parser.add_argument("--region", default="Europe", help="region of every ranking")
    args = parser.parse_args(argv)
    if not 0 <= args.port <= 65535:
        parser.error("--port is from 0 to 65535")
    try:
        players = load_players(args.players)
    except (OSError, KeyError, ValueError) as e:
        raise SystemExit("gameserver: cannot read the players from %s: %s" % (args.players, e))
    server = GameServer(args.port, players, api_key(), args.region, args.now)
    port = server.server_address[1]
    if args.port_file:
        # Written whole, then renamed, so a reader never sees half a number.
        tmp = args.port_file + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write("%d\n" % port)
        os.replace(tmp, args.port_file)
    sys.stderr.write("gameserver: listening on http://127.0.0.1:%d\n" % port)
    sys.stderr.flush()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The local game server over HTTP: the week it serves, the signature, scores and positions."""

import hashlib
import http.client
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SERVER = os.path.join(REPO, "tools", "gameserver", "gameserver.py")
# Tuesday 2023-11-14 22:13:20 UTC.
NOW = 1700000000
KEY = "test-key-for-the-local-server"


def dev_key():
    with open(os.path.join(REPO, "cmake", "dev-secrets.cmake"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("set(LOBWICK_DEV_API_KEY"):
                return line.split('"')[1]
    raise AssertionError("no development key")


def start(env_key, extra=()):
    tmp = tempfile.TemporaryDirectory()
    port_file = os.path.join(tmp.name, "port")
    env = dict(os.environ)
    env.pop("LOBWICK_API_KEY", None)
    if env_key is not None:
        env["LOBWICK_API_KEY"] = env_key
    proc = subprocess.Popen([sys.executable, SERVER, "--port", "0", "--port-file", port_file, "--now", str(NOW),
                             *extra], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    deadline = time.monotonic() + 10
    while not os.path.exists(port_file):
        if proc.poll() is not None or time.monotonic() > deadline:
            proc.kill()
            raise AssertionError("the server did not start: " + proc.communicate()[1].decode())
        time.sleep(0.02)
    with open(port_file, encoding="utf-8") as f:
        return proc, int(f.read()), tmp


def stop(proc):
    proc.terminate()
    _, err = proc.communicate(timeout=10)
    return err.decode()


def score(match="20231114", you="6", them="4", you_games=6, them_games=4):
    return {"matchId": match, "geolocation": {"latitude": None, "longitude": None},
            "player": {"score": you, "sets": 1, "games": you_games, "points": 30},
            "opponent": {"score": them, "sets": 0, "games": them_games, "points": 20}}


class ServerCase(unittest.TestCase):
    """One server for the class, and requests to it."""

    @classmethod
    def setUpClass(cls):
        cls.proc, cls.port, cls.tmp = start(KEY, ["--region", "Oceania"])

    @classmethod
    def tearDownClass(cls):
        cls.log = stop(cls.proc)
        cls.tmp.cleanup()
        assert KEY not in cls.log, "the server printed its key"

    def request(self, method, path, body=None, sign=True, signature=None, raw=None):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        data = raw if raw is not None else (json.dumps(body).encode() if body is not None else None)
        headers = {"Content-Type": "application/json"}
        if data is not None and sign:
            headers["X-Signature"] = signature or hashlib.sha1(KEY.encode() + data).hexdigest()
        conn.request(method, path, body=data, headers=headers)
        res = conn.getresponse()
        text = res.read()
        conn.close()
        return res.status, json.loads(text) if text else None

    def put(self, device, scores, **kw):
        return self.request("PUT", "/api/tennis/daily/scores", {"deviceId": device, "scores": scores}, **kw)


class GameServerTest(ServerCase):
    def test_the_week_runs_from_yesterday_with_three_full_days(self):
        status, week = self.request("GET", "/api/tennis/daily/challenges")
        self.assertEqual(status, 200)
        self.assertEqual([e["matchId"] for e in week],
                         [20231113, 20231114, 20231115, 20231116, 20231117, 20231118, 20231119])
        self.assertEqual([e["theme"] for e in week],
                         ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"])
        for i, e in enumerate(week):
            self.assertEqual(e["startTime"], 1699833600 + i * 86400)
            self.assertEqual(e["endTime"], e["startTime"] + 86400)
            self.assertEqual("player" in e, i < 3, e["matchId"])
        venues = {"park", "wimbledon", "rolandGarros", "melbournePark", "flushingMeadows", "masters", "madrid",
                  "parkGrass", "queens"}
        for e in week[:3]:
            self.assertIn(e["venue"], venues)
            self.assertIn(e["numberOfSets"], (1, 3))
            self.assertTrue(e["title"] and e["description"])
            for side in ("player", "opponent"):
                p = e[side]
                self.assertIn(p["sex"], ("female", "male"))
                self.assertIn(p["handed"], ("left", "right"))
                self.assertIn(p["backhandHands"], (1, 2))
                self.assertIsInstance(p["skinColour"], int)
                self.assertIsInstance(p["runSpeed"], float)
            self.assertEqual(e["player"]["sex"], e["opponent"]["sex"])
        # The same moment gives the same week.
        self.assertEqual(self.request("GET", "/api/tennis/daily/challenges")[1], week)

    def test_the_user_is_the_shipped_character_of_the_day(self):
        _, week = self.request("GET", "/api/tennis/daily/challenges")
        for e in week[:3]:
            user = e["player"]
            self.assertEqual(user["shortName"], "Lobwick")
            # user: left-handed man, one-handed backhand; userFemale: right-handed, two-handed.
            expected = ("right", 2, 0x4A2C17) if user["sex"] == "female" else ("left", 1, 0x8B5A2B)
            self.assertEqual((user["handed"], user["backhandHands"], user["hairColour"]), expected)

    def test_a_score_is_provisional_then_confirmed_for_its_device_only(self):
        status, put = self.put("dev-a", [score(), score("20231113", "6,6", "0,1", 12, 1)])
        self.assertEqual(status, 200)
        self.assertEqual([(p["matchId"], p["state"], p["total"], p["region"]) for p in put],
                         [(20231114, "provisional", 250, "Oceania"), (20231113, "provisional", 250, "Oceania")])
        self.assertTrue(all(1 <= p["position"] <= 250 for p in put))
        status, got = self.request("GET", "/api/tennis/daily/scores?deviceId=dev-a&matchIds=20231113,99,20231114")
        self.assertEqual(status, 200)
        self.assertEqual([(p["matchId"], p["position"], p["state"]) for p in got],
                         [(20231113, put[1]["position"], "confirmed"), (20231114, put[0]["position"], "confirmed")])
        self.assertEqual(self.request("GET", "/api/tennis/daily/scores?deviceId=dev-b&matchIds=20231114"),
                         (200, []))

    def test_a_better_game_difference_ranks_higher_and_the_same_score_ranks_alike(self):
        positions = []
        for you, them in ((0, 6), (3, 6), (6, 4), (6, 0)):
            _, put = self.put("dev-rank", [score("20231115", str(you), str(them), you, them)])
            positions.append(put[0]["position"])
        self.assertEqual(positions, sorted(positions, reverse=True))
        self.assertGreater(positions[0], positions[-1])
        _, again = self.put("dev-rank-2", [score("20231115", "6", "0", 6, 0)])
        self.assertEqual(again[0]["position"], positions[-1])

    def test_a_signature_that_is_missing_or_wrong_is_refused(self):
        body = {"deviceId": "dev-sig", "scores": [score()]}
        self.assertEqual(self.request("PUT", "/api/tennis/daily/scores", body, sign=False)[0], 401)
        self.assertEqual(self.request("PUT", "/api/tennis/daily/scores", body, signature="0" * 40)[0], 401)
        # Signed with the development key while the environment names another.
        data = json.dumps(body).encode()
        wrong = hashlib.sha1(dev_key().encode() + data).hexdigest()
        self.assertEqual(self.request("PUT", "/api/tennis/daily/scores", raw=data, signature=wrong)[0], 401)
        # Nothing of a refused request is kept.
        self.assertEqual(self.request("GET", "/api/tennis/daily/scores?deviceId=dev-sig&matchIds=20231114"),
                         (200, []))

    def test_malformed_requests_get_400_with_a_reason(self):
        good = score()
        cases = [
            ("not JSON", b"{\"deviceId\":"),
            ("not an object", b"[1]"),
            ("no device", {"scores": [good]}),
            ("scores not a list", {"deviceId": "d", "scores": {}}),
            ("score not an object", {"deviceId": "d", "scores": [3]}),
            ("id as a number", {"deviceId": "d", "scores": [dict(good, matchId=20231114)]}),
            ("id zero", {"deviceId": "d", "scores": [dict(good, matchId="0")]}),
            ("id beyond 31 bits", {"deviceId": "d", "scores": [dict(good, matchId="2147483648")]}),
            ("no geolocation", {"deviceId": "d", "scores": [{k: v for k, v in good.items() if k != "geolocation"}]}),
            ("latitude text", {"deviceId": "d", "scores": [dict(good, geolocation={"latitude": "n",
                                                                                  "longitude": None})]}),
            ("score text", {"deviceId": "d", "scores": [dict(good, player=dict(good["player"], score="6-4"))]}),
            ("negative games", {"deviceId": "d", "scores": [dict(good, opponent=dict(good["opponent"], games=-1))]}),
            ("games as text", {"deviceId": "d", "scores": [dict(good, player=dict(good["player"], games="6"))]}),
        ]
        for name, body in cases:
            with self.subTest(name):
                raw = body if isinstance(body, bytes) else json.dumps(body).encode()
                status, reply = self.request("PUT", "/api/tennis/daily/scores", raw=raw)
                self.assertEqual(status, 400)
                self.assertTrue(reply["error"])
        for name, query in [("no device", "matchIds=1"), ("no ids", "deviceId=d"), ("bad id", "deviceId=d&matchIds=1,x")]:
            with self.subTest(name):
                self.assertEqual(self.request("GET", "/api/tennis/daily/scores?" + query)[0], 400)
        self.assertEqual(self.request("GET", "/api/tennis/daily/nothing")[0], 404)
        self.assertEqual(self.request("POST", "/api/tennis/daily/challenges", {})[0], 405)


def quick_player(uid, status, played=False):
    e = {"id": uid, "idType": "facebook", "name": "N" + uid, "image": "https://p.example/%s.png" % uid,
         "status": status}
    if played:
        e["character"] = {"id": "c" + uid, "sex": "female", "racquetHighlightColour": 0xFF0000}
        e["score"] = {"player": {"sets": 1, "games": 6, "points": 30}, "opponent": {"sets": 0, "games": 3, "points": 20}}
    return e


def quick_create(challenger, friend, played=True, status="inprogress"):
    you = quick_player(challenger, "played" if played else "cancelled", played)
    if played:
        you["matchId"] = 4
    return {"startTime": NOW, "venue": "wimbledon", "numberOfSets": 1, "difficulty": 2, "status": status,
            "opponent": {"id": "club1"}, "players": [you, quick_player(friend, "challenged")]}


class GameServerQuickTest(ServerCase):
    def fetch(self, uid, since=0):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        conn.request("GET", "/api/tennis/quick/challenges?id=%s&type=facebook&since=%d" % (uid, since))
        res = conn.getresponse()
        body = json.loads(res.read())
        conn.close()
        return res.status, body, res.getheader("X-Server-Time")

    def test_a_challenge_goes_to_its_friend_and_its_result_back_with_the_winner(self):
        status, created = self.request("POST", "/api/tennis/quick/challenge", quick_create("qa", "qb"))
        self.assertEqual(status, 200)
        cid = created["challengeId"]
        self.assertIsInstance(cid, int)
        status, listed, server_time = self.fetch("qb")
        self.assertEqual((status, server_time), (200, str(NOW)))
        self.assertEqual([(c["challengeId"], c["status"], [p["status"] for p in c["players"]]) for c in listed],
                         [(cid, "inprogress", ["played", "challenged"])])
        self.assertEqual(listed[0]["players"][0]["score"]["player"]["games"], 6)
        self.assertEqual(self.fetch("qc")[1], [])  # a user sees only their own challenges
        # The friend lost: the challenger becomes the winner.
        result = {"status": "complete", "players": [dict(quick_player("qb", "loser", True))]}
        self.assertEqual(self.request("PUT", "/api/tennis/quick/challenge/%d" % cid, result)[0], 200)
        listed = self.fetch("qa")[1]
        self.assertEqual([(c["status"], [p["status"] for p in c["players"]]) for c in listed],
                         [("complete", ["winner", "loser"])])
        # A finished challenge takes no more changes; nor does a user take part in another's.
        self.assertEqual(self.request("PUT", "/api/tennis/quick/challenge/%d" % cid,
                                      {"status": "cancelled", "players": [quick_player("qb", "cancelled")]})[0], 409)
        status, other = self.request("POST", "/api/tennis/quick/challenge", quick_create("qd", "qe"))
        self.assertEqual(self.request("PUT", "/api/tennis/quick/challenge/%d" % other["challengeId"],
                                      {"status": "declined", "players": [quick_player("qa", "declined")]})[0], 403)
        self.assertEqual(self.request("PUT", "/api/tennis/quick/challenge/999999",
                                      {"status": "declined", "players": [quick_player("qa", "declined")]})[0], 404)
        # Nothing changed since a later time.
        self.assertEqual(self.fetch("qa", NOW + 1)[1], [])

    def test_bad_friend_challenge_requests_get_400_and_unsigned_ones_401(self):
        good = quick_create("qx", "qy")
        cases = [
            ("not JSON", b"{"),
            ("one player", dict(good, players=good["players"][:1])),
            ("bad status", dict(good, status="won")),
            ("bad player status", dict(good, players=[good["players"][0], quick_player("qy", "lost")])),
            ("no opponent", {k: v for k, v in good.items() if k != "opponent"}),
            ("played without a score", dict(good, players=[quick_player("qx", "played"), good["players"][1]])),
            ("themselves", quick_create("qx", "qx")),
        ]
        for name, body in cases:
            with self.subTest(name):
                raw = body if isinstance(body, bytes) else json.dumps(body).encode()
                status, reply = self.request("POST", "/api/tennis/quick/challenge", raw=raw)
                self.assertEqual(status, 400)
                self.assertTrue(reply["error"])
        self.assertEqual(self.request("POST", "/api/tennis/quick/challenge", good, sign=False)[0], 401)
        self.assertEqual(self.fetch("qy")[1], [])
        self.assertEqual(self.request("GET", "/api/tennis/quick/challenges?id=qy")[0], 400)
        self.assertEqual(self.request("PUT", "/api/tennis/quick/challenge/x", {"status": "declined"})[0], 400)


class GameServerKeyTest(unittest.TestCase):
    def test_without_the_environment_the_development_key_signs(self):
        proc, port, tmp = start(None)
        try:
            data = json.dumps({"deviceId": "dev-key", "scores": [score()]}).encode()
            conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            conn.request("PUT", "/api/tennis/daily/scores", body=data,
                         headers={"X-Signature": hashlib.sha1(dev_key().encode() + data).hexdigest()})
            self.assertEqual(conn.getresponse().status, 200)
            conn.close()
        finally:
            log = stop(proc)
            tmp.cleanup()
        self.assertNotIn(dev_key(), log)


if __name__ == "__main__":
    unittest.main()

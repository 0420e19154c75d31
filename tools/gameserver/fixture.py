#!/usr/bin/env python3
"""Starts local game servers in the background for a test run, or stops the ones it started.

  fixture.py start DIR [--now SECONDS]   writes DIR/port once the server listens, DIR/pids, and
                                         DIR/server.log; a second server, which holds another
                                         key and so refuses every signature, on DIR/otherkey.port
  fixture.py stop DIR                    stops the servers of DIR/pids and removes the files

CTest runs these as the setup and cleanup of the tests that need a server.
"""

import argparse
import os
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


# Each server: the name of its port file, and the key it holds (None: the build's rule).
SERVERS = [("port", None), ("otherkey.port", "a-key-the-program-does-not-hold")]
FILES = ["pids"] + [name for name, _ in SERVERS]


def alive(pid):
    """Whether the process runs; a zombie that no one has reaped yet counts as gone."""
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    try:
        with open("/proc/%d/stat" % pid, encoding="utf-8") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return True


def start(directory, now):
    os.makedirs(directory, exist_ok=True)
    stop(directory)
    log = open(os.path.join(directory, "server.log"), "w", encoding="utf-8")
    procs = []
    for name, key in SERVERS:
        cmd = [sys.executable, os.path.join(HERE, "gameserver.py"), "--port", "0",
               "--port-file", os.path.join(directory, name)]
        if now is not None:
            cmd += ["--now", repr(now)]
        env = dict(os.environ)
        if key is not None:
            env["LOBWICK_API_KEY"] = key
        procs.append(subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=log, stderr=log, env=env,
                                      start_new_session=True))
    with open(os.path.join(directory, "pids"), "w", encoding="utf-8") as f:
        f.write("".join("%d\n" % p.pid for p in procs))
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        if all(os.path.exists(os.path.join(directory, name)) for name, _ in SERVERS):
            print("game servers on", directory)
            return 0
        if any(p.poll() is not None for p in procs):
            break
        time.sleep(0.05)
    for p in procs:
        p.kill()
        p.wait()
    stop(directory)
    log.flush()
    with open(os.path.join(directory, "server.log"), encoding="utf-8") as f:
        sys.stderr.write(f.read())
    sys.stderr.write("fixture: the game servers did not start\n")
    return 1


def stop(directory):
    try:
        with open(os.path.join(directory, "pids"), encoding="utf-8") as f:
            pids = [int(line) for line in f if line.strip()]
    except (OSError, ValueError):
        pids = []
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            continue
        for _ in range(100):
            if not alive(pid):
                break
            time.sleep(0.05)
    for name in FILES:
        try:
            os.remove(os.path.join(directory, name))
        except FileNotFoundError:
            pass
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=["start", "stop"])
    parser.add_argument("directory")
    parser.add_argument("--now", type=float)
    args = parser.parse_args()
    if args.action == "start":
        return start(args.directory, args.now)
    return stop(args.directory)


if __name__ == "__main__":
    sys.exit(main())

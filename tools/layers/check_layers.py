#!/usr/bin/env python3
"""Checks that the includes under src/ point one way.

Every file belongs to a floor (its top folder under src/; src/main.cpp is the floor `main`), and
inside engine/ and data/ to a sub-floor (its second folder). An include may point to the same
sub-floor, to a lower sub-floor of the same floor, or to a floor listed below the file's floor.
Besides, a screen never includes another feature's screens (src/menus/<a> -> src/menus/<b>), and
the shell, the widgets and the screens never include data/db/: they read through the services.

Exit status 0 when every include obeys, 1 with each offending include printed otherwise.
`--graph` also prints the floor graph with include counts.
"""

import argparse
import os
import re
import sys
from collections import Counter, defaultdict

# Each floor with the floors it may include, lowest first.
FLOORS = {
    "platform": set(),
    "nativeExtensions": {"platform"},
    "engine": {"platform"},
    "data": {"platform", "nativeExtensions", "engine"},
    "match": {"platform", "nativeExtensions", "engine", "data"},
    "shell": {"platform", "nativeExtensions", "engine", "data", "match"},
}
FLOORS["widgets"] = FLOORS["shell"] | {"shell"}
FLOORS["menus"] = FLOORS["widgets"] | {"widgets"}
FLOORS["app"] = FLOORS["menus"] | {"menus"}
FLOORS["main"] = FLOORS["app"] | {"app"}

# Sub-floors, lowest first. "" is the files directly in the floor's folder (the engine's worlds).
# The post-match handlers and the services call each other, so they share one sub-floor.
SUB_FLOORS = {
    "engine": ["config", "vo", "utils", "display", "components", "nodes", "core", "systems", ""],
    "data": ["utils", "config", "vo", "io", "db", ("services", "postMatch")],
}

# Floors whose files read through the services and never open a store themselves.
NO_DB_FLOORS = {"shell", "widgets", "menus"}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def sub_floor_rank(floor, folder):
    for rank, entry in enumerate(SUB_FLOORS[floor]):
        names = entry if isinstance(entry, tuple) else (entry,)
        if folder in names:
            return rank, "|".join(names)
    return None, None


class Place:
    """Where a file under src/ sits: its floor, sub-floor and, for a screen, its feature."""

    def __init__(self, rel):
        parts = rel.split("/")
        self.rel = rel
        self.floor = None
        self.sub = None
        self.sub_rank = None
        self.feature = None
        if len(parts) == 1:
            self.floor = "main" if parts[0] == "main.cpp" else None
            return
        if parts[0] not in FLOORS or parts[0] == "main":
            return
        self.floor = parts[0]
        if self.floor in SUB_FLOORS:
            folder = parts[1] if len(parts) > 2 else ""
            self.sub_rank, self.sub = sub_floor_rank(self.floor, folder)
        if self.floor == "menus" and len(parts) > 2:
            self.feature = parts[1]

    def name(self):
        if self.sub is None:
            return self.floor
        return self.floor + ("/" + self.sub if self.sub else "/(top)")


def source_files(src):
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(SOURCE_SUFFIXES):
                path = os.path.join(root, f)
                yield os.path.relpath(path, src).replace(os.sep, "/"), path


def resolve(src, including_rel, target):
    """The include's path relative to src/, or None for a header that is not ours."""
    if os.path.isfile(os.path.join(src, target)):
        return os.path.normpath(target).replace(os.sep, "/")
    beside = os.path.normpath(os.path.join(os.path.dirname(including_rel), target))
    if os.path.isfile(os.path.join(src, beside)):
        return beside.replace(os.sep, "/")
    # A generated header still belongs to the floor its path names.
    if target.split("/")[0] in FLOORS:
        return os.path.normpath(target).replace(os.sep, "/")
    return None


def check_include(frm, to):
    """The reasons an include from `frm` to `to` breaks the rules; empty when it obeys."""
    reasons = []
    if frm.floor != to.floor:
        if to.floor not in FLOORS[frm.floor]:
            reasons.append(f"{frm.floor} may not include {to.floor}")
    elif frm.floor in SUB_FLOORS:
        if frm.sub_rank is not None and to.sub_rank is not None and to.sub_rank > frm.sub_rank:
            reasons.append(f"{frm.name()} may not include {to.name()}")
    if frm.floor == "menus" and to.floor == "menus" and frm.feature and to.feature and frm.feature != to.feature:
        reasons.append(f"the {frm.feature} screens may not include the {to.feature} screens")
    if frm.floor in NO_DB_FLOORS and to.rel.startswith("data/db/"):
        reasons.append(f"{frm.floor} reads through the services, never data/db/")
    return reasons


def cycles(edges):
    """Strongly connected groups of more than one node (Tarjan), each sorted."""
    graph = defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
        graph.setdefault(b, set())
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return groups


def floor_order(name):
    floor, _, sub = name.partition("/")
    rank = list(FLOORS).index(floor) if floor in FLOORS else len(FLOORS)
    sub_rank = 0
    if sub and floor in SUB_FLOORS:
        folder = "" if sub == "(top)" else sub.split("|")[0]
        sub_rank = sub_floor_rank(floor, folder)[0] or 0
    return rank, sub_rank, name


def run(src, show_graph, out):
    problems = []
    floor_edges = Counter()
    sub_edges = Counter()
    for rel, path in source_files(src):
        frm = Place(rel)
        if frm.floor is None:
            problems.append(f"src/{rel}: lies in no floor")
            continue
        if frm.floor in SUB_FLOORS and frm.sub is None:
            problems.append(f"src/{rel}: lies in no sub-floor of {frm.floor}")
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(src, rel, m.group(1))
                if target is None:
                    continue
                to = Place(target)
                if to.floor is None or (to.floor in SUB_FLOORS and to.sub is None):
                    problems.append(f'src/{rel}:{number}: #include "{m.group(1)}" names a file in no floor')
                    continue
                if frm.floor != to.floor:
                    floor_edges[(frm.floor, to.floor)] += 1
                elif frm.sub != to.sub:
                    sub_edges[(frm.name(), to.name())] += 1
                for reason in check_include(frm, to):
                    problems.append(f'src/{rel}:{number}: #include "{m.group(1)}": {reason}')

    circles = cycles(floor_edges) + cycles(sub_edges)
    for group in circles:
        problems.append("cycle between " + ", ".join(group))

    if show_graph:
        print("Floors (includes between them):", file=out)
        for (a, b), n in sorted(floor_edges.items(), key=lambda e: (floor_order(e[0][0]), floor_order(e[0][1]))):
            print(f"  {a:16} -> {b:16} {n:5}", file=out)
        for floor in SUB_FLOORS:
            print(f"Sub-floors of {floor}:", file=out)
            for (a, b), n in sorted(sub_edges.items(), key=lambda e: (floor_order(e[0][0]), floor_order(e[0][1]))):
                if a.startswith(floor + "/"):
                    print(f"  {a:24} -> {b:24} {n:5}", file=out)
        ups = sum(1 for p in problems if not p.startswith("cycle"))
        print(f"{ups} includes breaking the rules, {len(circles)} cycles", file=out)

    for p in problems:
        print(p, file=out)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
    parser.add_argument("--src", default=default_src, help="the source tree to check (default: src/)")
    parser.add_argument("--graph", action="store_true", help="print the floor graph with include counts")
    args = parser.parse_args()
    if not os.path.isdir(args.src):
        print(f"{args.src}: no such folder", file=sys.stderr)
        return 2
    return run(os.path.normpath(args.src), args.graph, sys.stdout)


if __name__ == "__main__":
    sys.exit(main())

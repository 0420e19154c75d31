#!/usr/bin/env python3
"""Runs the layer check over small trees that each break one rule."""

import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def tree(files):
    """A src/ folder holding `files` (path -> the paths it includes)."""
    root = tempfile.mkdtemp()
    for path, includes in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write("#pragma once\n")
            for inc in includes:
                f.write(f'#include "{inc}"\n')
            f.write("#include <vector>\n")
    return root


def check(files):
    out = io.StringIO()
    status = check_layers.run(tree(files), False, out)
    return status, out.getvalue()


class LayerCheckTest(unittest.TestCase):
    def test_a_tree_that_points_down_passes(self):
        status, text = check({
            "main.cpp": ["app/Program.h"],
            "app/Program.h": ["menus/club/ClubScreen.h", "data/db/Database.h", "Local.h"],
            "app/Local.h": [],
            "menus/club/ClubScreen.h": ["widgets/Button.h", "data/services/Service.h", "menus/Common.h"],
            "menus/Common.h": [],
            "widgets/Button.h": ["shell/Screen.h"],
            "shell/Screen.h": ["platform/Signal.h", "nativeExtensions/social/Social.h"],
            "nativeExtensions/social/Social.h": ["platform/Signal.h"],
            "data/services/Service.h": ["data/db/Database.h", "data/postMatch/Handler.h", "engine/Tennis.h"],
            "data/postMatch/Handler.h": ["data/services/Service.h"],
            "data/db/Database.h": ["data/utils/Text.h"],
            "data/utils/Text.h": [],
            "engine/Tennis.h": ["engine/systems/Sys.h"],
            "engine/systems/Sys.h": ["engine/core/Bus.h", "platform/Signal.h"],
            "engine/core/Bus.h": [],
            "platform/Signal.h": [],
        })
        self.assertEqual((status, text), (0, ""))

    def test_each_broken_rule_is_reported_with_its_include(self):
        cases = [
            ("floor up", {"engine/core/A.h": ["data/db/B.h"], "data/db/B.h": []},
             'src/engine/core/A.h:2: #include "data/db/B.h": engine may not include data'),
            ("sideways between siblings", {"engine/core/A.h": ["nativeExtensions/x/B.h"],
                                           "nativeExtensions/x/B.h": []},
             "engine may not include nativeExtensions"),
            ("sub-floor up", {"engine/display/A.h": ["engine/core/B.h"], "engine/core/B.h": []},
             "engine/display may not include engine/core"),
            ("data sub-floor up", {"data/db/A.cpp": ["data/services/B.h"], "data/services/B.h": []},
             "data/db may not include data/services|postMatch"),
            ("another feature's screens", {"menus/club/A.h": ["menus/slams/B.h"], "menus/slams/B.h": []},
             "the club screens may not include the slams screens"),
            ("a widget opens a store", {"widgets/A.h": ["data/db/Store.h"], "data/db/Store.h": []},
             "widgets reads through the services, never data/db/"),
            ("a screen opens a store", {"menus/club/A.h": ["data/db/Store.h"], "data/db/Store.h": []},
             "menus reads through the services, never data/db/"),
            ("a file outside every floor", {"Stray.cpp": []}, "src/Stray.cpp: lies in no floor"),
            ("an unknown engine folder", {"engine/misc/A.h": []}, "lies in no sub-floor of engine"),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                status, text = check(files)
                self.assertEqual(status, 1)
                self.assertIn(expected, text)

    def test_a_cycle_between_floors_is_reported(self):
        status, text = check({
            "match/A.h": ["shell/B.h"],
            "shell/B.h": ["match/A.h"],
        })
        self.assertEqual(status, 1)
        self.assertIn("cycle between match, shell", text)
        self.assertIn("match may not include shell", text)

    def test_an_include_beside_the_file_is_placed_by_its_folder(self):
        status, text = check({"platform/a/A.h": ["../../engine/B.h"], "engine/B.h": []})
        self.assertEqual(status, 1)
        self.assertIn("platform may not include engine", text)

    def test_the_graph_counts_includes_between_floors(self):
        root = tree({"app/A.h": ["data/db/X.h", "data/db/Y.h"], "data/db/X.h": [], "data/db/Y.h": []})
        out = io.StringIO()
        self.assertEqual(check_layers.run(root, True, out), 0)
        self.assertRegex(out.getvalue(), r"app\s+-> data\s+2")
        self.assertIn("0 includes breaking the rules, 0 cycles", out.getvalue())


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Plants include violations in a small tree of libraries and checks that check_includes.py
fails on each one and passes on the tree that keeps to its links."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_includes.py")


def library(folder, public=(), private=(), generated=()):
    return {"kind": "library", "folder": folder, "generated": list(generated),
            "public": list(public), "private": list(private)}


def executable(sources, links):
    return {"kind": "executable", "sources": list(sources), "public": [], "private": list(links)}


def clean_graph():
    """alpha ← beta (public) ← gamma (private); alpha/inner is a library of its own, linked by
    alpha; beta's tests link beta and testing; alpha's header in the build tree is generated."""
    return {
        "alpha": library("alpha", public=["alpha_inner"], generated=["build:alpha/generated.h"]),
        "alpha_inner": library("alpha/inner"),
        "beta": library("beta", public=["alpha"]),
        "gamma": library("gamma", private=["beta"]),
        "testing": library("testing"),
        "beta_tests": executable(["beta/beta_test.cpp"], ["beta", "testing"]),
    }


CLEAN_FILES = {
    "alpha/alpha.h": '#include "alpha/inner/inner.h"\n',
    "alpha/inner/inner.h": "#pragma once\n",
    "beta/beta.h": '#include "alpha/alpha.h"\n#include "alpha/generated.h"\n',
    "beta/beta_test.cpp": '#include "beta/beta.h"\n#include "testing/fake.h"\n#include <vector>\n',
    "gamma/gamma.cpp": '#include "beta/beta.h"\n#include "alpha/alpha.h"\n#include "other/lib.h"\n',
    "testing/fake.h": "#pragma once\n",
}


def run_check(graph, files, unbuilt=()):
    with tempfile.TemporaryDirectory() as root:
        source = os.path.join(root, "source")
        build = os.path.join(root, "build")
        os.makedirs(os.path.join(build, "alpha"))
        with open(os.path.join(build, "alpha", "generated.h"), "w", encoding="utf-8") as f:
            f.write("#pragma once\n")
        for path, text in files.items():
            full = os.path.join(source, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        description = os.path.join(root, "targets.json")
        with open(description, "w", encoding="utf-8") as f:
            json.dump({"unbuilt": list(unbuilt), "targets": graph}, f)
        return subprocess.run([sys.executable, SCRIPT, description, source, build],
                              capture_output=True, text=True, check=False)


class CheckIncludesTest(unittest.TestCase):
    def test_passes_when_every_include_is_linked(self):
        result = run_check(clean_graph(), CLEAN_FILES)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_fails_on_each_planted_violation(self):
        def unlink(name, link):
            graph = clean_graph()
            for kind in ("public", "private"):
                if link in graph[name][kind]:
                    graph[name][kind].remove(link)
            return graph

        def private_link(name, link):
            graph = unlink(name, link)
            graph[name]["private"].append(link)
            return graph

        cases = [
            # (what is planted, graph, extra files, expected line of the report)
            ("a library includes one it does not link", unlink("beta", "alpha"), {},
             'beta/beta.h:1: includes "alpha/alpha.h" of alpha, which beta does not link'),
            ("a private link does not pass on", private_link("beta", "alpha"), {},
             'gamma/gamma.cpp:2: includes "alpha/alpha.h" of alpha, which gamma does not link'),
            ("a generated header belongs to its folder's library",
             unlink("beta", "alpha"), {},
             'beta/beta.h:2: includes "alpha/generated.h" of alpha, which beta does not link'),
            ("a sub-folder library is not its parent", unlink("alpha", "alpha_inner"), {},
             'alpha/alpha.h:1: includes "alpha/inner/inner.h" of alpha_inner, '
             "which alpha does not link"),
            ("a test includes what its executable does not link", clean_graph(),
             {"beta/beta_test.cpp": '#include "gamma/gamma.h"\n', "gamma/gamma.h": ""},
             'beta/beta_test.cpp:1: includes "gamma/gamma.h" of gamma, '
             "which beta_tests does not link"),
            ("a library includes a test's own file", clean_graph(),
             {"beta/beta.cpp": '#include "beta/beta_test.cpp"\n'},
             'beta/beta.cpp:1: includes "beta/beta_test.cpp" of beta_tests, '
             "which beta does not link"),
            ("a file outside every target", clean_graph(), {"stray/stray.cpp": ""},
             "stray/stray.cpp: belongs to no target"),
        ]
        for planted, graph, extra, expected in cases:
            with self.subTest(planted):
                result = run_check(graph, {**CLEAN_FILES, **extra})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(expected, result.stdout.splitlines())

    def test_folders_the_configuration_leaves_out_are_not_read(self):
        files = {**CLEAN_FILES, "bench/bench.cpp": '#include "gamma/gamma.h"\n'}
        self.assertEqual(run_check(clean_graph(), files, unbuilt=["bench"]).returncode, 0)
        self.assertEqual(run_check(clean_graph(), files).returncode, 1)

    def test_a_tree_without_includes_of_ours_fails(self):
        result = run_check({"alpha": library("alpha")}, {"alpha/alpha.h": "#include <vector>\n"})
        self.assertEqual(result.returncode, 1, result.stdout)


if __name__ == "__main__":
    unittest.main()

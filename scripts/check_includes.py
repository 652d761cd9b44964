#!/usr/bin/env python3
"""Fails when a file includes a header of a library that the file's target does not link.

Reads the graph of targets that CMake writes at configure time (velmora_targets.json): each
library's folder (its sub-folders that are libraries of their own belong to those), its generated
sources in the build tree and its PUBLIC and PRIVATE links to our other targets; each executable's
sources and links. A header belongs to the library with the longest folder that contains it
(headers generated into the build tree by the same rule), or to the executable that lists it. A
target may include the headers of the libraries it links and of those they link publicly.

usage: check_includes.py GRAPH_JSON SOURCE_DIR BUILD_DIR
"""

import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
CODE_SUFFIXES = (".h", ".cpp")
BUILD_PREFIX = "build:"


class Graph:
    def __init__(self, description):
        self.targets = description["targets"]
        # Folders this configuration does not build (e.g. the benchmarks) are not read.
        self.unbuilt = description.get("unbuilt", [])
        self.libraries = {name: t for name, t in self.targets.items() if t["kind"] == "library"}
        # Files an executable lists (tests, test support, main) belong to it, not to the
        # library whose folder holds them.
        self.listed = {}
        for name, target in self.targets.items():
            if target["kind"] == "executable":
                for source in target["sources"]:
                    self.listed[source] = name
        for name, target in self.libraries.items():
            for source in target.get("generated", []):
                self.listed[source] = name
        self.folders = sorted(((t["folder"], name) for name, t in self.libraries.items()),
                              key=lambda entry: len(entry[0]), reverse=True)

    def library_of_folder(self, path):
        for folder, name in self.folders:
            if folder == "" or path == folder or path.startswith(folder + "/"):
                return name
        return None

    def owner(self, path):
        """The target a file belongs to: `path` is relative to the source tree, or to the build
        tree with the "build:" prefix."""
        if path in self.listed:
            return self.listed[path]
        return self.library_of_folder(path[len(BUILD_PREFIX):] if path.startswith(BUILD_PREFIX)
                                      else path)

    def header_owner(self, include):
        """The target of an included path, whichever tree the header is in."""
        for candidate in (include, BUILD_PREFIX + include):
            if candidate in self.listed:
                return self.listed[candidate]
        return self.library_of_folder(include)

    def reachable(self, name):
        """The target itself, what it links, and what those link publicly."""
        seen = {name}
        pending = list(self.targets[name]["public"]) + list(self.targets[name]["private"])
        while pending:
            library = pending.pop()
            if library in seen:
                continue
            seen.add(library)
            pending.extend(self.targets[library]["public"])
        return seen


def code_files(source_dir):
    """Every .h and .cpp of the source tree, outside hidden folders and build trees."""
    for root, dirs, files in os.walk(source_dir):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".")
                         and not os.path.exists(os.path.join(root, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(CODE_SUFFIXES):
                yield os.path.relpath(os.path.join(root, name), source_dir).replace(os.sep, "/")


def check(graph, source_dir, build_dir):
    """Gives (violations, number of files read, number of includes checked)."""
    files = [path for path in code_files(source_dir)
             if not any(path.startswith(folder + "/") for folder in graph.unbuilt)]
    files += [source for source in graph.listed if source.startswith(BUILD_PREFIX)]
    violations = []
    includes = 0
    reachable = {}
    for path in files:
        owner = graph.owner(path)
        if owner is None:
            violations.append(f"{path}: belongs to no target")
            continue
        if owner not in reachable:
            reachable[owner] = graph.reachable(owner)
        full = (os.path.join(build_dir, path[len(BUILD_PREFIX):]) if path.startswith(BUILD_PREFIX)
                else os.path.join(source_dir, path))
        with open(full, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                library = graph.header_owner(included)
                if library is None:
                    continue
                includes += 1
                if library not in reachable[owner]:
                    violations.append(f"{path}:{number}: includes \"{included}\" of {library}, "
                                      f"which {owner} does not link")
    return violations, len(files), includes


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as description:
        graph = Graph(json.load(description))
    violations, files, includes = check(graph, argv[2], argv[3])
    for violation in violations:
        print(violation)
    if violations:
        print(f"{len(violations)} include(s) cross a boundary the build does not allow")
        return 1
    if includes == 0:
        print("no include was checked")
        return 1
    print(f"{includes} includes in {files} files keep to the linked libraries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

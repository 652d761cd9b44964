#!/usr/bin/env python3
"""Fails when a target's objects use a symbol that only a library it does not link defines.

Static libraries link whatever they call as long as the program links it too, so a call declared
by hand into another library's internals (no include, no link) builds; a shared-library build
with -Wl,--no-undefined would refuse it. This reads the same from the built tree at the cost of
reading symbol tables: each library's archive and each executable's objects (velmora_targets.json
names them) must find every symbol of ours they use in themselves, in the libraries they link or
in those those link publicly. Symbols no library of ours defines (Qt, the C++ library) are not
judged; nor are inline functions and templates, which every user carries a copy of.

usage: check_links.py GRAPH_JSON
"""

import concurrent.futures
import os
import subprocess
import sys

from check_includes import read_graph, report

UNDEFINED = "U"
# A definition that only this file holds: code, data, read-only data, common and small data.
STRONG = frozenset("TDBRCGSi")
# A copy any user may carry (inline functions, templates, vtables).
WEAK = frozenset("WVu")


def symbols(files):
    """(every symbol the files define, those they define strongly, those they use undefined)."""
    defined, strong, undefined = set(), set(), set()
    result = subprocess.run(["nm", "-P", "-g", "--no-sort", *files], capture_output=True,
                            text=True, check=True)
    for line in result.stdout.splitlines():
        fields = line.split()
        if len(fields) < 2 or line.endswith(":"):
            continue
        name, kind = fields[0], fields[1]
        if kind == UNDEFINED:
            undefined.add(name)
        elif kind in STRONG:
            defined.add(name)
            strong.add(name)
        elif kind in WEAK:
            defined.add(name)
    return defined, strong, undefined


def files_of(target):
    if target["kind"] == "library":
        return [target["archive"]]
    # A target that makes a precompiled header lists it among its objects; it holds no symbols.
    return [path for path in target["objects"].split(";") if path and not path.endswith(".gch")]


def demangled(names):
    result = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True,
                            check=True)
    return dict(zip(names, result.stdout.splitlines()))


def check(graph):
    """Gives (violations, number of targets read)."""
    violations = []
    files = {}
    for name, target in graph.targets.items():
        found = files_of(target)
        missing = [path for path in found if not os.path.isfile(path)]
        if missing:
            violations.append(f"{name}: not built ({missing[0]})")
        elif found:
            files[name] = found
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        tables = dict(zip(files, pool.map(symbols, files.values())))
    definers = {}
    for name, (_, strong, _) in tables.items():
        if graph.targets[name]["kind"] == "library":
            for symbol in strong:
                definers.setdefault(symbol, set()).add(name)
    found = []
    for name, (defined, _, undefined) in sorted(tables.items()):
        reachable = graph.reachable(name)
        for symbol in sorted(undefined - defined):
            owners = definers.get(symbol)
            if not owners or owners & reachable:
                continue
            if any(symbol in tables[library][0] for library in reachable if library in tables):
                continue
            found.append((name, symbol, ", ".join(sorted(owners))))
    names = demangled([symbol for _, symbol, _ in found]) if found else {}
    for name, symbol, owners in found:
        violations.append(f"{name}: uses {names[symbol]} of {owners}, which {name} does not link")
    return violations, len(files)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    violations, read = check(read_graph(argv[1]))
    return report(violations, f"{len(violations)} use(s) of a library the user does not link",
                  read > 0, "no target was read", f"{read} targets use only what they link")


if __name__ == "__main__":
    sys.exit(main(sys.argv))

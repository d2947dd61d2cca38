#!/usr/bin/env python3
"""Fails when a source includes a header of a layer above its own.

The layers point down only: app -> content -> game -> engine. Every `#include "..."` of
every source under engine/, game/, content/ and app/ is resolved to the file it names (from
the including file's folder, the repository root or the engine's own include roots) and
the layer of that file is compared with the layer of the source. An include that runs up
is printed with its line and the check exits 1.

    python3 scripts/check-layers.py [--graph] [REPO]

--graph also prints the include graph by folder (engine/<part>, game/<subsystem>,
content/<folder>, app): one line per pair of folders with the number of includes, and
marks any arrow that runs up.
"""
import collections
import pathlib
import re
import sys

LAYERS = ["engine", "game", "content", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_ENDINGS = {".h", ".hpp", ".cpp", ".cc"}


def layer_of(rel):
    return rel.parts[0] if rel.parts and rel.parts[0] in LAYERS else None


def folder_of(rel):
    """The folder a file is drawn in: engine/<part>, game/<subsystem>, content/<folder>, app."""
    parts = rel.parts
    if parts[0] == "engine":
        # engine/include/engine/<part>/X.h and engine/src/<part>/X.cpp are the same part.
        inner = parts[3:] if parts[1:3] == ("include", "engine") else parts[2:]
        return "engine/" + inner[0] if len(inner) > 1 else "engine"
    if parts[0] in ("game", "content") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def resolve(repo, source, written):
    roots = [source.parent, repo, repo / "engine" / "include", repo / "engine" / "src"]
    for root in roots:
        candidate = (root / written).resolve()
        if candidate.is_file():
            try:
                return candidate.relative_to(repo)
            except ValueError:
                return None
    return None


def loops(edges):
    """The folders that reach each other through includes (strongly connected, more than one)."""
    succ = collections.defaultdict(set)
    for a, b in edges:
        succ[a].add(b)

    def reach(start):
        seen, todo = set(), [start]
        while todo:
            for nxt in succ[todo.pop()]:
                if nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
        return seen

    reached = {node: reach(node) for node in {n for e in edges for n in e}}
    groups = {frozenset(n for n in reached if n in reached[node] and node in reached[n]) | {node}
              for node in reached if node in reached[node]}
    return sorted(sorted(g) for g in groups if len(g) > 1)


def main(argv):
    graph = "--graph" in argv
    args = [a for a in argv if not a.startswith("--")]
    repo = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent).resolve()
    upward = []
    arrows = collections.Counter()
    for layer in LAYERS:
        for path in sorted((repo / layer).rglob("*")):
            if path.suffix not in SOURCE_ENDINGS or not path.is_file():
                continue
            rel = path.relative_to(repo)
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(repo, path, match.group(1))
                # An include of a generated or outside header says nothing about the layers,
                # unless it spells a layer's folder itself.
                if target is None:
                    first = pathlib.PurePosixPath(match.group(1)).parts[0]
                    if first not in LAYERS:
                        continue
                    target = pathlib.Path(match.group(1))
                to_layer = layer_of(target)
                if to_layer is None:
                    continue
                arrows[(folder_of(rel), folder_of(target))] += 1
                if LAYERS.index(to_layer) > LAYERS.index(layer):
                    upward.append(f"{rel}:{number}: {layer} includes {match.group(1)} of {to_layer}")
    if graph:
        for (src, dst), count in sorted(arrows.items()):
            if src == dst:
                continue
            up = LAYERS.index(dst.split("/")[0]) > LAYERS.index(src.split("/")[0])
            print(f"{src} -> {dst} {count}{'  UP' if up else ''}")
        for loop in loops({pair for pair in arrows if pair[0] != pair[1]}):
            print("loop: " + " <-> ".join(loop))
    for line in upward:
        print(line)
    if upward:
        print(f"check-layers: {len(upward)} includes run up (app -> content -> game -> engine)")
        return 1
    print("check-layers: every include points down or within its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

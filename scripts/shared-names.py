#!/usr/bin/env python3
"""Lists the capitalised string literals spelled both in game/ and in content/.

A name written out on both sides of the layer seam (an object name, a path, an animation
state or event, a scene name) is a rename waiting to go wrong: it belongs in the names
header of its subsystem, which both sides include. This prints each such literal with the
files that spell it, then the count.

    python3 scripts/shared-names.py [--quiet] [REPO]
"""
import pathlib
import re
import sys

LITERAL = re.compile(r'(?<![A-Za-z0-9_])(?:u8)?"((?:[^"\\\n]|\\.)*)"')
SOURCE_ENDINGS = {".h", ".hpp", ".cpp", ".cc"}


def strip_comments(text):
    """Drops // and /* */ comments, keeping string literals (and line breaks) as they are."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":  # a string or character literal, kept whole
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            out.append("\n" * text.count("\n", i, n if j < 0 else j))
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def literals(folder):
    found = {}
    for path in sorted(folder.rglob("*")):
        if path.suffix not in SOURCE_ENDINGS or not path.is_file():
            continue
        text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
        for line in text.splitlines():
            if line.lstrip().startswith("#include"):
                continue
            for match in LITERAL.finditer(line):
                value = match.group(1)
                if value[:1].isupper():
                    found.setdefault(value, set()).add(str(path))
    return found


def main(argv):
    quiet = "--quiet" in argv
    args = [a for a in argv if not a.startswith("--")]
    repo = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent)
    game = literals(repo / "game")
    content = literals(repo / "content")
    shared = sorted(set(game) & set(content))
    if not quiet:
        for value in shared:
            where = sorted(game[value]) + sorted(content[value])
            rel = [str(pathlib.Path(w).relative_to(repo)) for w in where]
            print(f'"{value}": {", ".join(rel)}')
    print(f"{len(shared)} capitalised literals spelled both in game/ and in content/")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Fails on a circle of includes between the folders of game/ and on a procedure folder (a folder
under game/teeth/ or game/mouth/) that includes another procedure's folder.

A folder includes another when one of its files has `#include "game/..."` naming a header there; a
circle is a set of folders that all reach each other that way. Each circle is printed with one
include line per link, so the developer sees what to cut. --known FILE lists the circles allowed
for now, one a line (its folders, sorted, separated by spaces); a listed circle that is gone fails
too, so the list only shrinks. --summary also prints the files per folder and the includes between
the top-level folders."""
import argparse
import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"(game/[^"]+)/[^/"]+"')
PROCEDURE_BASES = ("game/teeth", "game/mouth")


def scan(root):
    """Files per folder, and for each (folder, included folder) the include lines as file:line."""
    files = collections.Counter()
    links = collections.defaultdict(list)
    for path in sorted((root / "game").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(root).as_posix()
        folder = name.rsplit("/", 1)[0]
        files[folder] += 1
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match[1] != folder:
                links[folder, match[1]].append(f"{name}:{number}")
    return files, links


def circles(links):
    """The strongly connected sets of more than one folder, each as a sorted tuple."""
    after = collections.defaultdict(set)
    for source, target in links:
        after[source].add(target)

    def reach(start):
        seen, todo = set(), [start]
        while todo:
            for target in after[todo.pop()] - seen:
                seen.add(target)
                todo.append(target)
        return seen

    reached = {folder: reach(folder) for folder in {f for link in links for f in link}}
    found = {tuple(sorted({f} | {g for g in reached[f] if f in reached[g]})) for f in reached}
    return sorted(c for c in found if len(c) > 1)


def procedure(folder):
    """The procedure folder `folder` lies in, or None for the rest of the game."""
    parts = folder.split("/")
    return "/".join(parts[:3]) if len(parts) >= 3 and "/".join(parts[:2]) in PROCEDURE_BASES else None


def print_link(links, source, target):
    lines = links[source, target]
    more = f" (and {len(lines) - 1} more)" if len(lines) > 1 else ""
    print(f"    {source} -> {target}: {lines[0]}{more}")


def print_summary(files, links):
    print("Files per folder:")
    for folder in sorted(files):
        print(f"  {folder:28} {files[folder]:3}")
    top = lambda folder: folder.split("/")[1]
    tops = sorted({top(f) for f in files})
    counts = collections.Counter()
    for (source, target), lines in links.items():
        counts[top(source), top(target)] += len(lines)
    print("Includes between top-level folders (a row's files include the column's headers; on the")
    print("diagonal, between subfolders of one folder):")
    print("  " + " " * 10 + "".join(f"{t:>10}" for t in tops))
    for source in tops:
        print(f"  {source:10}" + "".join(f"{counts[source, t] or '.':>10}" for t in tops))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--known", type=pathlib.Path, help="file of the circles allowed for now")
    parser.add_argument("--summary", action="store_true", help="also print the files and includes per folder")
    args = parser.parse_args()

    files, links = scan(args.root)
    if args.summary:
        print_summary(files, links)
    known = []
    if args.known:
        for line in args.known.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.lstrip().startswith("#"):
                known.append(tuple(sorted(line.split())))

    failed = False
    found = circles(links)
    for circle in found:
        allowed = circle in known
        failed |= not allowed
        print(f"{'Known circle' if allowed else 'Circle'} of {len(circle)} folders: {' '.join(circle)}")
        for source, target in sorted(links):
            if source in circle and target in circle:
                print_link(links, source, target)
    for circle in known:
        if circle not in found:
            failed = True
            smaller = [c for c in found if set(c) < set(circle) and c not in known]
            if len(smaller) == 1:
                print(f"Known circle shrank: in {args.known}, replace its line\n    {' '.join(circle)}")
                print(f"with\n    {' '.join(smaller[0])}")
            else:
                print(f"Known circle gone: take its line out of {args.known}:\n    {' '.join(circle)}")
    for source, target in sorted(links):
        if procedure(source) and procedure(target) and procedure(source) != procedure(target):
            failed = True
            print(f"Procedure folder {procedure(source)} includes another procedure's folder:")
            print_link(links, source, target)
    if not found and not failed:
        print("No circle of includes between the folders of game/.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

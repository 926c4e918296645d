#!/usr/bin/env python3
"""Draws the game's pictures into resources/.

A group is a module or package in groups/ whose `generate()` yields (path under resources/, text) pairs.
"""

import argparse
import importlib
import pkgutil
from pathlib import Path

ART = Path(__file__).resolve().parent
RESOURCES = ART.parents[1] / "resources"


def write_group(name):
    files = list(importlib.import_module(f"groups.{name}").generate())
    for relative_path, text in files:
        target = RESOURCES / relative_path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8", newline="\n")
    print(f"{name}: {len(files)} files")


def main():
    known = sorted(module.name for module in pkgutil.iter_modules([str(ART / "groups")]))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("groups", nargs="*", metavar="group", help=f"one of {', '.join(known)} (default: all)")
    chosen = parser.parse_args().groups or known
    for name in chosen:
        if name not in known:
            parser.error(f"no group named {name}")
    for name in chosen:
        write_group(name)


if __name__ == "__main__":
    main()

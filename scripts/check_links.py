#!/usr/bin/env python3
"""Checks that each library folder links exactly the libraries whose headers its files include.

A library folder is a source folder whose CMakeLists.txt defines a target. Its files are
the sources and headers below it, minus sub-folders with a CMakeLists.txt of their own. An
include "x/y/z.h" belongs to the library folder with the longest matching path. The libraries
a folder links are the targets its CMakeLists.txt names besides its own.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIP = {"tests", "fuzz", "bench", "build", "cmake", "scripts", ".git"}
DEFINE = re.compile(r"\b(?:pk_logic_library|pk_ui_library|pk_subsystem_library|add_library|"
                    r"add_executable)\(\s*(\w+)")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def library_folders():
    folders = {}
    for top, dirs, files in os.walk(ROOT):
        rel = os.path.relpath(top, ROOT)
        dirs[:] = [d for d in dirs if not d.startswith("build") and
                   (rel != "." or d not in SKIP)]
        if "CMakeLists.txt" in files and rel != ".":
            text = open(os.path.join(top, "CMakeLists.txt"), encoding="utf-8").read()
            text = re.sub(r"#.*", "", text)
            defined = DEFINE.findall(text)
            if defined:
                folders[rel] = (defined[0], set(defined), text)
    targets = set().union(*(defined for _, defined, _ in folders.values()))
    for rel, (name, defined, text) in folders.items():
        named = set(re.findall(r"\b[\w-]+\b", text)) & targets
        folders[rel] = (name, named - defined)
    return folders


def own_files(folder, folders):
    for top, dirs, files in os.walk(os.path.join(ROOT, folder)):
        rel = os.path.relpath(top, ROOT)
        dirs[:] = [d for d in dirs if os.path.join(rel, d) not in folders]
        for name in files:
            if name.endswith((".cpp", ".h")):
                yield os.path.join(top, name)


def owner(include, folders):
    best = None
    for folder in folders:
        if include.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main():
    folders = library_folders()
    faults = []
    for folder, (lib, linked) in sorted(folders.items()):
        included = set()
        for path in own_files(folder, folders):
            for inc in INCLUDE.findall(open(path, encoding="utf-8", errors="replace").read()):
                other = owner(inc, folders)
                if other and other != folder:
                    included.add(folders[other][0])
        if included - linked:
            faults.append(f"{folder}: includes but does not link {sorted(included - linked)}")
        if linked - included:
            faults.append(f"{folder}: links but does not include {sorted(linked - included)}")
    for fault in faults:
        print(fault)
    print(f"{len(folders)} library folders checked, {len(faults)} mismatches")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

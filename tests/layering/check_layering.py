#!/usr/bin/env python3
"""Fails when a source file includes a folder that its own folder may not use.

Every library sees the repository root, so the compiler would accept any
include; this table is what keeps the dependencies running one way, from the
window down to the cards. A new folder, or a new edge, is added here on
purpose or not at all.

    check_layering.py [REPOSITORY_ROOT]
"""
import pathlib
import re
import sys

# folder -> the folders its files may include (its own is always allowed).
ALLOWED = {
    "resources": set(),
    "platform": set(),
    # The rules of play and the solver are plain C++: they use nothing else.
    "rules": set(),
    "solver": {"rules"},
    "solvetool": {"solver", "rules"},
    "model": {"rules", "platform", "resources"},
    "settings": {"platform"},
    "sound": {"settings", "platform"},
    "tablepicture": {"resources"},
    "pileview": {"model", "platform", "resources"},
    "qtplatform": {"platform", "resources"},
    "dialogs": {"tablepicture", "pileview", "sound", "settings", "model", "platform",
                "resources"},
    "mainwindow": {"dialogs", "tablepicture", "pileview", "sound", "settings", "model",
                   "solver", "rules", "platform", "resources"},
    # main.cpp is the only place that picks the real desktop.
    "(root)": {"mainwindow", "platform", "qtplatform"},
    "fuzz": {"settings"},
    "tools": {"tools", "model", "resources", "tablepicture"},
}
# Benchmarks and the tests on a real desktop take the whole program.
NOT_PROGRAM = {"(root)", "bench", "tools", "fuzz"}
ALLOWED["bench"] = set(ALLOWED) - NOT_PROGRAM
WHOLE_PROGRAM_TESTS = {"desktop"}

SOURCE_SUFFIXES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/', re.MULTILINE)
SKIPPED = {"build", ".git"}


def closure(folder):
    """Everything a folder may reach, directly or through what it may use."""
    seen, todo = set(), [folder]
    while todo:
        for used in ALLOWED.get(todo.pop(), set()):
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


def allowed_for(parts):
    """The folders a file at the given relative path may include."""
    if len(parts) == 1:
        return "(root)", ALLOWED["(root)"]
    top = parts[0]
    if top == "tests":
        # A test reaches what its subject reaches, the subject itself, the
        # shared test support and the compiled-in resources.
        subject = parts[1] if len(parts) > 2 else "(root)"
        if subject in WHOLE_PROGRAM_TESTS:
            return "tests/" + subject, {"tests"} | set(ALLOWED) - NOT_PROGRAM
        if subject == "support":
            return "tests/support", {"tests", "settings", "model"} | closure("settings") | closure("model")
        if subject not in ALLOWED:
            return "tests/" + subject, None
        return "tests/" + subject, {subject, "tests", "resources"} | closure(subject)
    return top, ALLOWED.get(top)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        parts = path.relative_to(root).parts
        if parts[0] in SKIPPED:
            continue
        layer, allowed = allowed_for(parts)
        for used in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            own = parts[0] if layer != "(root)" else None
            if used == own or (layer.startswith("tests/") and used == "tests"):
                continue
            if allowed is None:
                faults.append(f"{path.relative_to(root)}: folder {layer} is not in the "
                              f"layering table")
                break
            if used not in allowed:
                faults.append(f"{path.relative_to(root)}: {layer} may not include {used}/")
    for fault in faults:
        print(fault)
    print(f"layering: {len(faults)} edge(s) outside the table")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

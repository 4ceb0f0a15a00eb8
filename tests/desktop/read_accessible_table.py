"""Reads the game's accessible tree over AT-SPI, as a screen reader does.

    read_accessible_table.py GAME_PROGRAM

The program (atspi_table) deals hand 1 and presses keys on request. This
checks that every pile is named and describes its cards, that the status
panels are readable, and that a move made from the keyboard changes what the
piles and the score say and is announced.
"""
import faulthandler
import subprocess
import sys
import threading
import time

# A call on the bus that never returns, here or in pyatspi's own start,
# would otherwise stop the test silently until ctest kills it; this says
# where it stood, and fails.
faulthandler.dump_traceback_later(90, exit=True)

import pyatspi  # noqa: E402 (after the watchdog, which must cover it)
from gi.repository import GLib  # noqa: E402

HAND_ONE = [
    "5H 9S 4S", "2D KS 5C", "3C TD 6C", "7C JD QD", "4H 4D JH", "6S KC TC",
    "QC 7H JC", "6D 6H 9D", "9C QH 8S", "JS 8D 2H", "TS 7D 4C", "KD 7S 5S",
    "9H 2S 3H", "8H TH 3S", "KH 2C 8C", "3D QS 5D", "", "",
]
RANKS = dict(zip("A23456789TJQK", ["ace", "two", "three", "four", "five", "six", "seven",
                                   "eight", "nine", "ten", "jack", "queen", "king"]))
SUITS = {"C": "clubs", "S": "spades", "D": "diamonds", "H": "hearts"}
failures = []


def words(names):
    cards = [f"{RANKS[n[0]]} of {SUITS[n[1]]}" for n in names.split()]
    if not cards:
        return "empty"
    return ", ".join(cards) + (" on top" if len(cards) > 1 else "")


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: {actual!r}, expected {expected!r}")


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def read_line(stream, seconds):
    """The next line the game prints, or None when it says nothing in time."""
    line = []
    reader = threading.Thread(target=lambda: line.append(stream.readline()), daemon=True)
    reader.start()
    reader.join(seconds)
    return line[0].strip() if line else None


def find_game():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Corvale":
                return app
        time.sleep(0.1)
    return None


def walk(node, found):
    """Every object by name; roles kept beside them."""
    try:
        name = node.name
        found.setdefault(name, []).append(node)
        for child in node:
            if child is not None:
                walk(child, found)
    except Exception as error:  # an object that went away while read
        failures.append(f"reading the tree: {error}")


def piles(app):
    found = {}
    walk(app, found)
    return found


def main():
    game = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            text=True)
    try:
        started = read_line(game.stdout, 60)
        if started != "ready":
            print("the game did not start within 60 s" if started is None else
                  f"the game did not start: {started!r}", file=sys.stderr)
            return 1
        app = find_game()
        if app is None:
            print("the game never appeared on the accessibility bus: is Qt's AT-SPI bridge on?",
                  file=sys.stderr)
            return 1
        tree = piles(app)
        for i, cards in enumerate(HAND_ONE):
            nodes = tree.get(f"Fan {i + 1}", [])
            check(f"objects named Fan {i + 1}", len(nodes), 1)
            if nodes:
                check(f"Fan {i + 1} role", nodes[0].getRoleName(), "push button")
                check(f"Fan {i + 1}", nodes[0].description, words(cards))
        for j, ace in enumerate(["AD", "AS", "AH", "AC"]):
            nodes = tree.get(f"Foundation {j + 1}", [])
            check(f"objects named Foundation {j + 1}", len(nodes), 1)
            if nodes:
                check(f"Foundation {j + 1}", nodes[0].description, words(ace))
        deck = tree.get("Deck", [])
        check("objects named Deck", len(deck), 1)
        if deck:
            check("Deck", deck[0].description, "empty")
        check("score panel", "Score: 4" in tree, True)

        heard = []
        listener = lambda event: heard.append((event.type, event.source.name))
        pyatspi.Registry.registerEventListener(listener, "object:property-change")
        pump(0.5)  # the game hears of the new listener before the move
        # Down shows the frame on fan 1; fan 10 plays the two of hearts up.
        game.stdin.write("keys Down Down Right Right Right Right Return\n")
        game.stdin.flush()
        check("game answer", read_line(game.stdout, 30), "done")
        pump(1.0)
        tree = piles(app)
        check("Fan 10 after the move", tree["Fan 10"][0].description, words("JS 8D"))
        check("Foundation 3 after the move", tree["Foundation 3"][0].description,
              words("AH 2H"))
        check("score panel after the move", "Score: 5" in tree, True)
        announced = {name for kind, name in heard}
        for name in ["Fan 10", "Foundation 3", "Score: 5"]:
            check(f"a change of {name} announced", name in announced, True)
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change")
    finally:
        game.stdin.close()
        try:
            game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

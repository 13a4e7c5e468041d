#!/usr/bin/env python3
"""Two copies on two hosts of a small network of their own (made by netns.sh):
Anna searches in one namespace, her game appears in Bob's open connect dialog
in the other, Bob picks it from the list with the keyboard, and they play a move.

    netns_scenario.py <vierkolom> <out-dir>
"""
import os
import stat
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from vkdriver import RED, YELLOW, Failure, Session, wait_until  # noqa: E402

# Where the connect dialog keeps its list of games, inside the dialog; the
# rows start below the column headers.
LIST_LEFT, LIST_TOP, LIST_WIDTH, LIST_HEIGHT = 232, 16, 232, 112
HEADER_HEIGHT = 26


def wrapper(out_dir, side, binary):
    """A program that starts vierkolom inside one namespace, on that namespace's
    bus; ip netns exec and env replace themselves, so the pid stays the copy's."""
    ns, bus = os.environ[f"VK_NS_{side}"], os.environ[f"VK_BUS_{side}"]
    path = Path(out_dir) / f"netns-run-{side}.sh"
    path.write_text(f'#!/bin/sh\nexec ip netns exec {ns} env DBUS_SYSTEM_BUS_ADDRESS={bus} "{binary}"\n')
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return str(path)


def list_rows(s, dialog):
    x, y, _, _ = dialog.geometry()
    image = s.display.grab()
    return image.crop(x + LIST_LEFT + 2, y + LIST_TOP + HEADER_HEIGHT, LIST_WIDTH - 4,
                      LIST_HEIGHT - HEADER_HEIGHT - 2).dark_pixels()


def main(binary, out_dir):
    Path(out_dir).mkdir(parents=True, exist_ok=True)
    with Session(binary, out_dir, 1280, 1024, "netns") as s:
        s.binary = wrapper(out_dir, "A", binary)
        anna = s.player("Anna")
        anna.main.move(40, 40)
        s.binary = wrapper(out_dir, "B", binary)
        bob = s.player("Bob")
        bob.main.move(40 + anna.main.geometry()[2] + 70, 40)

        # Bob opens the connect dialog first: the game is to turn up in it live.
        bob.main.keys("alt+v", "Return")
        dialog = bob.window("Verbinden...")
        dialog.move(420, 700)
        empty = list_rows(s, dialog)
        s.shot("dialog-empty")

        anna.listen(0)  # the system picks the port; the published one is the real one
        s.shot("anna-listening")
        wait_until("Anna's game listed in Bob's connect dialog",
                   lambda: [] if list_rows(s, dialog) > empty else ["the list has no rows"], timeout=20)
        s.shot("game-listed")

        # Back from the address field to the list (the last in the tab order):
        # its first game becomes the current one and fills address and port;
        # Return connects.
        dialog.keys("shift+Tab")
        dialog.keys("Return")
        bob.wait_gone(dialog)
        s.wait_screen("both chat logs showing the connection",
                      lambda image: [f"{p.name}'s chat log is empty" for p in (anna, bob)
                                     if p.chat_log(image).dark_pixels() == 0])
        s.shot("connected")

        # Bob connected, so Bob moves first.
        x, y = bob.board(s.display.grab()).centre(4, 1)
        bob.click(x, y)
        bob.expected[(4, 1)] = YELLOW
        anna.expected[(4, 1)] = RED

        def boards(image):
            return [problem for p in (anna, bob) for problem in p.board(image).problems(image, p.expected, p.name)]
        s.wait_screen("Bob's move on both boards", boards)
        s.shot("moved")
        # The game is running, so Bob's copy asks before it stops; once Bob has
        # quit, Anna's game is over and hers stops without asking.
        bob.quit(game_running=True)
        anna.quit()


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as e:
        print(f"FAILED: {e}")
        sys.exit(1)
    print("passed")

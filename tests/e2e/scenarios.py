#!/usr/bin/env python3
"""Vierkolom end to end, on a private X server, driven as a person would.

    scenarios.py twocopies  <vierkolom> <out-dir>     two copies connect, win, play again, chat, part
    scenarios.py chatpane   <vierkolom> <out-dir>     the chat pane's resize bar and the About box
    scenarios.py screenshot <vierkolom> <picture.png> two copies mid-game, side by side
    scenarios.py languages  <vierkolom> <out-dir>     an English and a Dutch copy, a game with mouse and keys,
                                                      the column marker; leaves window-en.png, window-nl.png
                                                      and column-marker.png in the output folder

Every stage leaves a screenshot in the output folder. Exits 1 with the reason
on the first check that fails.
"""
import functools
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # the driver beside this file is imported; no bytecode in the source tree
from vkdriver import BLUE, PANE_WIDTH, RED, WHITE, YELLOW, Failure, Session, free_port, wait_until

HAND = Path(__file__).resolve().parents[2] / "app" / "cursors" / "hand.png"

# Bob connects, so Bob moves first. Nobody gets four in a row.
SHORT_GAME = [("Bob", 4, 1), ("Anna", 3, 1), ("Bob", 4, 2), ("Anna", 4, 3), ("Bob", 5, 1)]
LONG_GAME = SHORT_GAME + [("Anna", 6, 1), ("Bob", 3, 2), ("Anna", 5, 2), ("Bob", 2, 1), ("Anna", 4, 4)]
# Bob's fourth piece in column 1 wins; the line runs at the board's left
# edge, clear of the boxes that open over the middle of a window and of the screen.
WINNING_GAME = [("Bob", 1, 1), ("Anna", 2, 1), ("Bob", 1, 2), ("Anna", 2, 2), ("Bob", 1, 3), ("Anna", 2, 3)]
WINNING_MOVE = ("Bob", 1, 4)
WIN_LINE = ((1, 1), (1, 4))
# Anna, who lost and plays again, starts the next game.
SECOND_GAME = [("Anna", 4, 1), ("Bob", 3, 1), ("Anna", 4, 2), ("Bob", 4, 3), ("Anna", 5, 1)]


def connected_pair(s, left, top, gap, langs=("nl", "nl"), desktops=(None, None)):
    """Anna searches, Bob connects to her: both past their name prompts, side
    by side with gap pixels between them, their chat logs greeting each other."""
    anna = s.player("Anna", langs[0], desktops[0])
    anna.main.move(left, top)
    bob = s.player("Bob", langs[1], desktops[1])
    # Without a window manager both would open in the same place, the middle of the screen.
    bob.main.move(left + anna.main.geometry()[2] + gap, top)
    s.shot("names")

    port = free_port()
    anna.listen(port)
    s.shot("listening")
    bob.connect("127.0.0.1", port)
    # Each side logs the other's name as soon as it arrives.
    s.wait_screen("both chat logs showing the connection",
                  lambda image: [f"{p.name}'s chat log is empty" for p in (anna, bob)
                                 if p.chat_log(image).dark_pixels() == 0])
    s.shot("connected")
    return anna, bob


def board_problems(players):
    def problems(image):
        found = []
        for p in players:
            try:
                board = p.board(image)
            except Failure as e:
                # Mapped but not painted yet: the wait goes on.
                found.append(str(e))
                continue
            found.extend(board.problems(image, p.expected, p.name))
        return found
    return problems


def move(s, players, name, c, r):
    """Clicks the lowest empty cell of column c on the mover's board; the
    piece is to show yellow there and red on the other board."""
    mover = next(p for p in players if p.name == name)
    other = next(p for p in players if p is not mover)
    x, y = mover.board(s.display.grab()).centre(c, r)
    mover.click(x, y)
    mover.expected[(c, r)] = YELLOW
    other.expected[(c, r)] = RED


def play(s, players, moves):
    """Each move must show on both boards before the next one."""
    s.wait_screen("both boards empty", board_problems(players))
    for number, (name, c, r) in enumerate(moves, 1):
        move(s, players, name, c, r)
        s.wait_screen(f"move {number} ({name} in column {c}) on both boards", board_problems(players))
        s.shot(f"move{number}-{name}-col{c}")


def win(s, winner, loser, winning_move, line):
    """The winning move. While the winner's message and the loser's play-again
    question are open, both boards on the screen show the four pieces with the
    line through them: the line is drawn before either box opens."""
    move(s, [winner, loser], *winning_move)
    message = winner.window("Vierkolom")
    question = loser.window("Nogmaals spelen")
    boxes = [w.geometry() for w in (message, question)]

    def problems():
        image = s.display.grab()
        return [problem for p in (winner, loser)
                for problem in p.board(image).problems(image, p.expected, p.name, [line], boxes)]
    wait_until("the win line on both boards, the winner's message and the loser's question open", problems)
    s.shot("won")
    return message, question


def play_again(s, winner, loser, message, question):
    """The winner closes the message, the loser plays again: both boards on
    the screen are empty."""
    message.keys("Return")
    winner.wait_gone(message)
    question.keys("Return")  # Nogmaals spelen is the default button
    loser.wait_gone(question)
    for p in (winner, loser):
        p.expected = {}
    s.wait_screen("both boards empty for the next game", board_problems([winner, loser]))
    s.shot("next-game")


def chat(s, sender, receiver, text):
    """The line shows up in both chat logs."""
    before = s.display.grab()
    logs = {p.name: p.chat_log(before).rgb for p in (sender, receiver)}
    sender.chat(text)
    s.wait_screen(f"{sender.name}'s chat line in both chat logs",
                  lambda image: [f"{p.name}'s chat log did not change" for p in (sender, receiver)
                                 if p.chat_log(image).rgb == logs[p.name]])
    s.shot(f"chat-{sender.name}")


def two_copies(binary, out_dir):
    # High enough that the boxes centred on the screen open below both windows.
    with Session(binary, out_dir, 1280, 1100, "twocopies") as s:
        anna, bob = connected_pair(s, 40, 40, 70)
        play(s, [anna, bob], WINNING_GAME)
        message, question = win(s, bob, anna, WINNING_MOVE, WIN_LINE)
        play_again(s, bob, anna, message, question)
        play(s, [anna, bob], SECOND_GAME)
        chat(s, anna, bob, "Hallo Bob, veel succes")
        chat(s, bob, anna, "Dank je, Anna")

        # Bob leaves: Anna's log says so, both programs go on, no message box.
        log = anna.chat_log(s.display.grab()).rgb
        bob.disconnect()
        s.wait_screen("Anna's chat log telling that Bob left",
                      lambda image: [] if anna.chat_log(image).rgb != log else ["Anna's chat log did not change"])
        s.shot("disconnected")
        # The boards stay as they were, and both still answer.
        s.wait_screen("both boards unchanged after the end of the connection", board_problems([anna, bob]))
        for p in (anna, bob):
            p.quit()


def is_left_right_arrows(cursor):
    # A themed cursor carries its name; without a theme Qt falls back to the
    # X core font's sb_h_double_arrow, which has none: then its shape must be
    # wider than high and hold its hot spot in the middle.
    if cursor.name:
        return cursor.name in ("size_hor", "sb_h_double_arrow", "h_double_arrow", "ew-resize", "col-resize")
    w, h = cursor.opaque_box()
    return w >= 1.5 * h and abs(cursor.xhot - cursor.width / 2) <= cursor.width / 4


def is_text_cursor(cursor, arrow):
    # Named when themed; else the X core font's xterm I-beam, higher than wide.
    if cursor.name:
        return cursor.name in ("ibeam", "xterm", "text")
    w, h = cursor.opaque_box()
    return cursor.argb != arrow.argb and h >= 1.5 * w


@functools.lru_cache(maxsize=None)
def hand_pixels():
    """hand.png as ARGB words, as XFixes reports a cursor's image."""
    rgba = subprocess.run(["convert", str(HAND), "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return [(a << 24 | r << 16 | g << 8 | b) if a else 0
            for r, g, b, a in (rgba[i:i + 4] for i in range(0, len(rgba), 4))]


def is_hand(cursor):
    # The picture itself, hot spot on its top-left pixel, fingertip first.
    return (cursor.width, cursor.height, cursor.xhot, cursor.yhot) == (32, 32, 0, 0) and cursor.argb == hand_pixels()


def chat_pane(binary, out_dir):
    with Session(binary, out_dir, 1280, 800, "chatpane") as s:
        anna = s.player("Anna")
        s.wait_screen("an empty board", board_problems([anna]))
        image = s.shot("start")
        board = anna.board(image)
        cx, cy = anna.client_origin(image)
        pane = board.width + 2  # the pane starts where the board panel ends

        # The pointer over the board is the plain arrow; keep it to tell other shapes from it.
        s.display.xdo("mousemove", cx + pane // 2, cy + 5)
        arrow = s.display.wait_for_cursor("to be the arrow over the board",
                                          lambda c: c.name in ("", "left_ptr", "default", "arrow"))
        for x in range(pane, pane + 6):
            s.display.xdo("mousemove", cx + x, cy + 150)
            s.display.wait_for_cursor(f"to be the left-right arrows over the resize bar (client x {x})",
                                      is_left_right_arrows)
        s.display.xdo("mousemove", cx + pane - 1, cy + 150)
        s.display.wait_for_cursor("back to the arrow over the board's edge", lambda c: c.argb == arrow.argb)

        # Straight from the bar onto a memo, just inside and far inside: the log,
        # whose lines the mouse selects, and the input show the text cursor
        # (their frames keep the arrow, as any edit's does).
        _, input_y = anna.chat_input_point(image)
        for memo, y, depths, test in (("chat log", cy + 150, (10, 80), lambda c: is_text_cursor(c, arrow)),
                                      ("chat input", input_y, (10, 80), lambda c: is_text_cursor(c, arrow))):
            for depth in depths:
                s.display.xdo("mousemove", cx + pane + 2, y)
                s.display.wait_for_cursor(f"to be the left-right arrows over the resize bar beside the {memo}",
                                          is_left_right_arrows)
                s.display.xdo("mousemove", cx + pane + depth, y)
                s.display.wait_for_cursor(f"to be the {memo}'s own cursor {depth} pixels into the pane", test)

        # Dragging the bar 100 pixels to the left widens the pane and narrows the
        # board; once over the board, the drag shows the board's arrow.
        s.display.xdo("mousemove", cx + pane + 2, cy + 150)
        s.display.wait_for_cursor("to be the left-right arrows over the resize bar", is_left_right_arrows)
        s.display.xdo("mousedown", 1)
        for step in range(10, 101, 10):
            s.display.xdo("mousemove", cx + pane + 2 - step, cy + 150)
        s.display.wait_for_cursor("to be the arrow over the board while the bar is dragged",
                                  lambda c: c.argb == arrow.argb)
        s.display.xdo("mouseup", 1)
        s.wait_screen("the board 100 pixels narrower",
                      lambda image: [] if anna.board(image).width == board.width - 100 else
                      [f"the board is {anna.board(image).width} wide, was {board.width}"])
        s.wait_screen("the narrower board laid out anew", board_problems([anna]))
        image = s.shot("pane-widened")
        narrow = anna.board(image)
        if (narrow.left, narrow.top, narrow.height) != (board.left, board.top, board.height):
            raise Failure(f"the board moved or changed height: {vars(narrow)} after {vars(board)}")
        if image.pixel(narrow.left + narrow.width, narrow.top + 10) == BLUE:
            raise Failure("the board is still blue right of its new edge")
        x0, _, w, _ = anna.main.geometry()
        if x0 + w - (narrow.left + narrow.width + 1) != PANE_WIDTH + 100:
            raise Failure("the chat pane is not 100 pixels wider")

        # About: a pointing hand over both links, Escape keeps the box, Return closes it.
        anna.main.keys("alt+h", "o")
        about = anna.window("Informatie Vierkolom")
        s.shot("about")
        for label, (x, y) in (("Label4", (68, 78)), ("Label6", (68, 118))):
            s.display.xdo("mousemove", *about.point(x, y))
            s.display.wait_for_cursor(f"to be the hand of app/cursors/hand.png over the link {label}", is_hand)
            s.display.xdo("mousemove", *about.point(x, y - 20))
            s.display.wait_for_cursor(f"to be the arrow again above the link {label}", lambda c: not is_hand(c))
        s.display.xdo("mousemove", *about.point(68, 78))
        s.display.wait_for_cursor("to be the hand over the first link", is_hand)
        about.keys("Escape")
        # The pointer's next move is handled after the key; once its cursor
        # shows, the key has had its effect.
        s.display.xdo("mousemove", *about.point(68, 58))
        s.display.wait_for_cursor("to be the arrow above the first link", lambda c: not is_hand(c))
        if not any(wid == about.wid for wid, _ in anna.windows()):
            raise Failure("Escape closed the About box")
        s.shot("about-after-escape")
        about.keys("Return")
        anna.wait_gone(about)
        surprise = s.unexpected()
        if surprise:
            raise Failure("; ".join(surprise))
        anna.quit()


def screenshot(binary, picture):
    margin = 12
    with tempfile.TemporaryDirectory() as work, Session(binary, work, 1280, 600, "screenshot") as s:
        s.display.paint_background((0x4A, 0x52, 0x5E))
        anna, bob = connected_pair(s, margin, margin, margin)
        play(s, [anna, bob], LONG_GAME)
        chat(s, anna, bob, "Hallo Bob, veel succes!")
        chat(s, bob, anna, "Dank je, Anna. Jij ook!")
        image = s.display.grab()
        ax, ay, aw, ah = anna.main.geometry()
        bx, by, bw, bh = bob.main.geometry()
        left, top = min(ax, bx) - margin, min(ay, by) - margin
        right, bottom = max(ax + aw, bx + bw) + margin, max(ay + ah, by + bh) + margin
        Path(picture).parent.mkdir(parents=True, exist_ok=True)
        image.crop(left, top, right - left, bottom - top).save(picture, s.display.env)
        print(f"wrote {picture}")


def marker_pixels(image, player, c):
    """The white pixels in the strips either side of column c, where the
    column marker's outline runs and the board is blue at rest."""
    b = player.board(image)
    left, _, right, _ = b.box(c, 1)
    xs = (left - 3, right + 1)
    return sum(image.pixel(x, y) == WHITE for x in xs for y in range(b.top + 20, b.top + b.height - 20))


def key_move(s, players, name, keys, c, r):
    """The mover's keys drop a piece into cell (c, r) of both boards; the
    mover's marker stays over column c, and the strips it covers are not
    board to check."""
    mover = next(p for p in players if p.name == name)
    other = next(p for p in players if p is not mover)
    mover.main.keys(*keys)
    mover.expected[(c, r)] = YELLOW
    other.expected[(c, r)] = RED

    def problems(image):
        b = mover.board(image)
        left, _, right, _ = b.box(c, 1)
        marker = [(left - 5, b.top, 5, b.height), (right, b.top, 5, b.height)]
        return (mover.board(image).problems(image, mover.expected, mover.name, hidden=marker) +
                other.board(image).problems(image, other.expected, other.name) +
                ([] if marker_pixels(image, mover, c) > 100 else [f"no marker over {name}'s column {c}"]))
    s.wait_screen(f"{name}'s key move into column {c} on both boards", problems)


def languages(binary, out_dir):
    """Anna plays in English, Bob in Dutch: the same game on both boards, moves
    by mouse and by keys, each window in its own language, chat as typed. No
    --lang: Anna's desktop is Italian, which the program does not speak, so
    she gets English; Bob's is Dutch."""
    margin = 12
    with Session(binary, out_dir, 1280, 600, "languages") as s:
        s.display.paint_background((0x4A, 0x52, 0x5E))
        anna, bob = connected_pair(s, margin, margin, margin, ("en", "nl"),
                                   ({"LANG": "it_IT.UTF-8"}, {"LANGUAGE": "nl", "LANG": "nl_NL.UTF-8"}))
        # The connect dialog's OK leaves the pointer over Bob's board, where it
        # would show the hole his piece would land in: off the windows with it.
        s.display.xdo("mousemove", 0, 0)
        players = [anna, bob]
        play(s, players, SHORT_GAME)
        # Anna takes the keys: from the chat input, Tab reaches the board and
        # shows the marker over the column she last clicked; two steps right.
        x, y = anna.chat_input_point(s.display.grab())
        anna.click(x, y)
        anna.main.keys("Tab", "Right", "Right")
        s.wait_screen("the column marker on Anna's board over column 6",
                      lambda image: [] if marker_pixels(image, anna, 6) > 100 else ["no marker over column 6"])
        image = s.shot("marker")
        if marker_pixels(image, bob, 4) or marker_pixels(image, anna, 4):
            raise Failure("a marker shows where no board has the keys from the keyboard")
        ax, ay, aw, ah = anna.main.geometry()
        image.crop(ax, ay, aw, ah).save(Path(out_dir) / "column-marker.png", s.display.env)
        key_move(s, players, "Anna", ["Return"], 6, 1)
        # Bob's board has had the keys since his last click: a digit drops there.
        key_move(s, players, "Bob", ["3"], 3, 2)
        chat(s, anna, bob, "Hello Bob, good luck!")
        chat(s, bob, anna, "Dank je, Anna. Jij ook!")
        image = s.shot("languages")
        if marker_pixels(image, anna, 6):
            raise Failure("Anna's marker still shows while her chat input has the keys")
        for p, picture in ((anna, "window-en.png"), (bob, "window-nl.png")):
            x0, y0, w, h = p.main.geometry()
            image.crop(x0, y0, w, h).save(Path(out_dir) / picture, s.display.env)
        bob.quit(game_running=True)
        anna.main.keys("alt+g", "x")  # Game, Exit
        if anna.proc.wait(15) != 0:
            raise Failure("Anna's English copy did not end cleanly by Game, Exit")


def main(argv):
    scenarios = {"twocopies": two_copies, "chatpane": chat_pane, "screenshot": screenshot, "languages": languages}
    if len(argv) != 4 or argv[1] not in scenarios:
        sys.exit(__doc__)
    try:
        scenarios[argv[1]](argv[2], argv[3])
    except Failure as e:
        sys.exit(f"FAIL ({argv[1]}): {e}")
    print(f"PASS ({argv[1]})")


if __name__ == "__main__":
    main(sys.argv)

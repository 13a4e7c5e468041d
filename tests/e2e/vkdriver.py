"""Drives copies of Vierkolom on a private X server the way a person would.

Keys and clicks go in through XTEST (xdotool), so the program sees the same
events as from a real keyboard and mouse. What the program shows is read back
from the screen: colours from a capture of the root window (ImageMagick's
import), and the pointer's shape through the XFixes extension, which hands out
the image of the cursor on the screen and, for a themed cursor, its name.

Standard library only. Every wait is bounded and fails with what it last saw.
"""
import ctypes
import math
import os
import re
import select
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BLUE = (0, 0, 255)
WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)
RED = (255, 0, 0)
BLACK = (0, 0, 0)
COLOUR_NAMES = {BLUE: "blue", WHITE: "white", YELLOW: "yellow", RED: "red", BLACK: "black"}

# The window layout as built: the chat pane's width and its input's height;
# the board's paint box is found on the screen instead.
PANE_WIDTH = 165
CHAT_INPUT_HEIGHT = 59


class Failure(Exception):
    pass


def colour_name(rgb):
    return COLOUR_NAMES.get(rgb, "#%02x%02x%02x" % rgb)


def wait_until(what, problems, timeout=15.0, interval=0.1):
    """Calls problems() until it reports none; fails with its last report."""
    deadline = time.monotonic() + timeout
    while True:
        found = problems()
        if not found:
            return
        if time.monotonic() >= deadline:
            raise Failure(f"after {timeout:g} s still not {what}: " + "; ".join(found[:8]))
        time.sleep(interval)


def free_port():
    # The system picks a port nobody uses; it is free again once closed.
    with socket.socket() as s:
        s.bind(("", 0))
        return s.getsockname()[1]


def _end_with_parent():
    # Whatever kills the driver, even SIGKILL from a test timeout, also ends
    # the server and the copies it started.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _run(args, env, timeout=15, data=None):
    try:
        done = subprocess.run(args, env=env, input=data, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"'{' '.join(map(str, args))}' did not finish within {timeout} s")
    if done.returncode != 0:
        raise Failure(f"'{' '.join(map(str, args))}' failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


class Image:
    """A screen capture: 8-bit RGB, row by row."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def from_ppm(cls, data):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if not m:
            raise Failure("the screen capture is no 8-bit PPM")
        w, h = int(m.group(1)), int(m.group(2))
        return cls(w, h, data[m.end():m.end() + w * h * 3])

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        rows = (self.rgb[((y + j) * self.width + x) * 3:((y + j) * self.width + x + w) * 3] for j in range(h))
        return Image(w, h, b"".join(rows))

    def dark_pixels(self):
        """How many pixels are dark enough to be text."""
        return sum(1 for i in range(0, len(self.rgb), 3) if max(self.rgb[i:i + 3]) < 128)

    def save(self, path, env):
        header = b"P6\n%d %d\n255\n" % (self.width, self.height)
        _run(["convert", "ppm:-", f"png:{path}"], env, data=header + self.rgb)


class Cursor:
    """The pointer's image as the X server shows it."""

    def __init__(self, name, width, height, xhot, yhot, argb):
        self.name, self.width, self.height, self.xhot, self.yhot, self.argb = name, width, height, xhot, yhot, argb

    def opaque_box(self):
        """Width and height of the part that is not transparent."""
        xs = [i % self.width for i, p in enumerate(self.argb) if p >> 24]
        ys = [i // self.width for i, p in enumerate(self.argb) if p >> 24]
        return (max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else (0, 0)

    def describe(self):
        return f"cursor '{self.name}' {self.width}x{self.height} hot spot {self.xhot},{self.yhot}"


class _XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class Display:
    """A private Xvfb on a display number the server picks itself."""

    def __init__(self, width, height, log_path):
        # A server that has just ended elsewhere can still take its display's
        # socket file with it as it goes, leaving a fresh server on that number
        # that nobody can reach: such a start is tried again on another server.
        open(log_path, "wb").close()
        for attempt in range(3):
            self._start(width, height, log_path)
            if self._reachable():
                break
            self._stop_server()
        else:
            raise Failure(f"no Xvfb that clients can reach in three starts; see {log_path}")
        # What the copies remember stays with this display, never in the user's config.
        self.config = tempfile.TemporaryDirectory(prefix="vk-config-")
        self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=self.config.name)
        self.env.pop("WAYLAND_DISPLAY", None)
        self._xlib = None

    def _reachable(self):
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            if subprocess.run(["xdpyinfo", "-display", self.name], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def _stop_server(self):
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()

    def _start(self, width, height, log_path):
        read_end, write_end = os.pipe()
        with open(log_path, "ab") as log:
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=_end_with_parent)
        os.close(write_end)
        try:
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise Failure("Xvfb did not report its display within 20 s")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise Failure(f"Xvfb ended at start; see {log_path}")
                number += chunk
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()

    def close(self):
        self.config.cleanup()
        if self._xlib:
            self._xlib.XCloseDisplay(self._dpy)
            self._xlib = None
        self._stop_server()

    def xdo(self, *args):
        return _run(["xdotool", *map(str, args)], self.env).decode()

    def grab(self):
        return Image.from_ppm(_run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], self.env))

    def _connect_xlib(self):
        if self._xlib:
            return
        xlib = ctypes.CDLL("libX11.so.6")
        xfixes = ctypes.CDLL("libXfixes.so.3")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for f in ("XCloseDisplay", "XFlush", "XDefaultRootWindow"):
            getattr(xlib, f).argtypes = [ctypes.c_void_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XFree.argtypes = [ctypes.c_void_p]
        xlib.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        xlib.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xfixes.XFixesQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                ctypes.POINTER(ctypes.c_int)]
        xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_XFixesCursorImage)
        dpy = xlib.XOpenDisplay(self.name.encode())
        if not dpy:
            raise Failure(f"cannot open display {self.name} through Xlib")
        event, error = ctypes.c_int(), ctypes.c_int()
        if not xfixes.XFixesQueryExtension(dpy, ctypes.byref(event), ctypes.byref(error)):
            xlib.XCloseDisplay(dpy)
            raise Failure("the X server has no XFixes extension")
        self._xlib, self._xfixes, self._dpy = xlib, xfixes, dpy

    def cursor(self):
        self._connect_xlib()
        image = self._xfixes.XFixesGetCursorImage(self._dpy)
        if not image:
            raise Failure("XFixesGetCursorImage gave nothing")
        c = image.contents
        # Each pixel is 32-bit ARGB in a C long.
        argb = [c.pixels[i] & 0xFFFFFFFF for i in range(c.width * c.height)]
        cursor = Cursor((c.name or b"").decode(), c.width, c.height, c.xhot, c.yhot, argb)
        self._xlib.XFree(image)
        return cursor

    def wait_for_cursor(self, what, test, timeout=10.0):
        """Waits until the cursor passes test; returns it."""
        seen = []

        def problems():
            seen[:] = [self.cursor()]
            return [] if test(seen[0]) else [seen[0].describe()]
        wait_until(f"the cursor {what}", problems, timeout)
        return seen[0]

    def paint_background(self, rgb):
        """Fills the empty screen with one colour instead of black."""
        self._connect_xlib()
        root = self._xlib.XDefaultRootWindow(self._dpy)
        self._xlib.XSetWindowBackground(self._dpy, root, (rgb[0] << 16) | (rgb[1] << 8) | rgb[2])
        self._xlib.XClearWindow(self._dpy, root)
        self._xlib.XFlush(self._dpy)


class Window:
    def __init__(self, display, wid, title):
        self.display, self.wid, self.title = display, wid, title

    def geometry(self):
        out = self.display.xdo("getwindowgeometry", "--shell", self.wid)
        g = dict(line.split("=", 1) for line in out.split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def move(self, x, y):
        self.display.xdo("windowmove", self.wid, x, y)
        wait_until(f"the window '{self.title}' at {x},{y}",
                   lambda: [] if self.geometry()[:2] == (x, y) else [f"it is at {self.geometry()[:2]}"])

    def focus(self):
        # No window manager runs: the input focus is set directly.
        self.display.xdo("windowfocus", self.wid)

    def keys(self, *keys):
        self.focus()
        self.display.xdo("key", "--delay", 80, *keys)

    def type(self, text):
        self.focus()
        self.display.xdo("type", "--delay", 30, text)

    def point(self, x, y):
        """The screen point at (x, y) inside the window."""
        left, top, _, _ = self.geometry()
        return left + x, top + y


class Board:
    """The board's paint box as found on the screen, with the cell layout the
    program computes from its size."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height
        # Python's round() also gives ties to the even integer.
        self.cw, self.ch = round((width - 5) / 7), round((height - 5) / 6)

    @classmethod
    def find(cls, image, window):
        """The paint box is the blue rectangle that starts one pixel inside the
        board panel, which starts at the left edge of the client area."""
        x0, y0, w, h = window.geometry()
        column = x0 + 2
        top = next((y for y in range(y0, y0 + h) if image.pixel(column, y) == BLUE), None)
        if top is None:
            raise Failure(f"no blue board in the window '{window.title}' at {x0},{y0}")
        # The window's own edges are never blue, so both scans end inside it.
        width = next(x for x in range(x0 + 1, x0 + w) if image.pixel(x, top + 2) != BLUE) - (x0 + 1)
        height = next(y for y in range(top, y0 + h) if image.pixel(column, y) != BLUE) - top
        return cls(x0 + 1, top, width, height)

    def box(self, c, r):
        """Left, top, right, bottom of cell (c, r) on the screen; right and bottom exclusive."""
        return (self.left + (c - 1) * self.cw + 5, self.top + (6 - r) * self.ch + 5,
                self.left + c * self.cw, self.top + (7 - r) * self.ch)

    def centre(self, c, r):
        left, top, right, bottom = self.box(c, r)
        return (left + right) // 2, (top + bottom) // 2

    def line_point(self, c, r):
        """Where a win line through cell (c, r) runs: half a cell past the box's
        left and top edges, as the program computes it."""
        return (self.left + round((c - 1) * self.cw + 5 + self.cw * 0.5),
                self.top + round((6 - r) * self.ch + 5 + self.ch * 0.5))

    def line_samples(self, line):
        """Screen points every quarter cell along a win line from its first
        cell's point to its last's, the blue between the holes included."""
        (x1, y1), (x2, y2) = (self.line_point(*cell) for cell in line)
        steps = 12  # a win line spans three cells
        return [(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps) for i in range(steps + 1)]

    def on_line(self, lines, px, py):
        """Whether (px, py) lies within the three-pixel pen of one of the lines."""
        for line in lines:
            (x1, y1), (x2, y2) = (self.line_point(*cell) for cell in line)
            dx, dy = x2 - x1, y2 - y1
            t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / float(dx * dx + dy * dy or 1)))
            if math.hypot(px - (x1 + t * dx), py - (y1 + t * dy)) <= 3:
                return True
        return False

    def problems(self, image, expected, who, lines=(), hidden=()):
        """Every cell against its expected colour (white where none is given),
        the board around the holes against blue, and each win line (a pair of
        cells) against black along its whole length. Points behind one of the
        hidden rectangles (left, top, width, height: other windows) are not
        looked at, but a win line must be in sight all along."""
        def behind(px, py):
            return any(x <= px < x + w and y <= py < y + h for x, y, w, h in hidden)

        def skipped(px, py):
            return behind(px, py) or self.on_line(lines, px, py)

        found = []
        for c in range(1, 8):
            for r in range(1, 7):
                want = expected.get((c, r), WHITE)
                x, y = self.centre(c, r)
                # The middle and four points half way to the rim: the hole is
                # filled. Points under a win line are the line's.
                for px, py in ((x, y), (x - self.cw // 4, y), (x + self.cw // 4, y),
                               (x, y - self.ch // 4), (x, y + self.ch // 4)):
                    if skipped(px, py):
                        continue
                    got = image.pixel(px, py)
                    if got != want:
                        found.append(f"{who}: cell ({c},{r}) at {px},{py} is {colour_name(got)}, "
                                     f"not {colour_name(want)}")
                        break
                left, top, _, _ = self.box(c, r)
                for px, py in ((left - 3, y), (x, top - 3), (left - 3, top - 3)):
                    if not skipped(px, py) and image.pixel(px, py) != BLUE:
                        found.append(f"{who}: the board beside cell ({c},{r}) at {px},{py} is "
                                     f"{colour_name(image.pixel(px, py))}, not blue")
        right, bottom = self.left + self.width - 1, self.top + self.height - 1
        for px, py in ((self.left, self.top), (right, self.top), (self.left, bottom), (right, bottom)):
            if not behind(px, py) and image.pixel(px, py) != BLUE:
                found.append(f"{who}: the board's corner {px},{py} is {colour_name(image.pixel(px, py))}")
        for line in lines:
            samples = self.line_samples(line)
            out_of_sight = [p for p in samples if behind(*p)]
            if out_of_sight:
                raise Failure(f"{who}: another window hides the win line from cell {line[0]} to {line[1]} "
                              f"at {out_of_sight[0]}, so the screen cannot show it")
            missing = [(px, py) for px, py in samples if image.pixel(px, py) != BLACK]
            if missing:
                px, py = missing[0]
                found.append(f"{who}: the win line from cell {line[0]} to {line[1]} is missing at "
                             f"{len(missing)} of {len(samples)} points, the first at {px},{py} "
                             f"({colour_name(image.pixel(px, py))})")
        return found


class Player:
    """One copy of the program, from its name prompt on."""

    # What the player reads and presses, in each language the program speaks:
    # window titles and the menu keys of Zoeken/Listen and Verbinden/Connect.
    WORDS = {
        "nl": {"prompt": "Naam", "listen": ("alt+v", "z"), "listen dialog": "Zoeken",
               "connect": ("alt+v", "Return"), "connect dialog": "Verbinden..."},
        "en": {"prompt": "Name", "listen": ("alt+c", "l"), "listen dialog": "Listen",
               "connect": ("alt+c", "c"), "connect dialog": "Connect..."},
    }

    def __init__(self, display, binary, name, log_path, lang="nl", desktop=None):
        """lang: the language the copy is to speak. Without desktop it is asked
        for with --lang; with it, only the desktop's language variables in
        desktop (as LANG) choose, as when a player starts the program."""
        self.display, self.name, self.log_path = display, name, log_path
        self.words = self.WORDS[lang]
        args, env = [binary, "--lang", lang], display.env
        if desktop is not None:
            args = [binary]
            env = {k: v for k, v in env.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
            env.update(desktop)
        # The colours this player's board should show, by cell.
        self.expected = {}
        self.main = None
        # Now and then, right after another test's server has ended, a copy
        # cannot connect to a display that xdpyinfo and import reach; it is
        # started again rather than failing the run on the machine's account.
        for attempt in range(3):
            with open(self.log_path, "ab" if attempt else "wb") as log:
                self.proc = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                             stderr=subprocess.STDOUT, preexec_fn=_end_with_parent)
            try:
                prompt = self.window(self.words["prompt"])
                break
            except Failure:
                if self.proc.poll() is None or b"could not connect to display" not in Path(self.log_path).read_bytes():
                    raise
                print(f"{name}'s copy could not reach {display.name}; starting it again", file=sys.stderr)
                time.sleep(0.5)
        else:
            raise Failure(f"{name}'s copy could not reach {display.name} in three starts; see {self.log_path}")
        prompt.keys("ctrl+a")
        prompt.type(name)
        prompt.keys("Return")
        self.main = self.window("Vierkolom")

    # --- Windows ---

    def windows(self):
        """The visible windows of this copy: (id, title)."""
        self.check_running()
        try:
            ids = self.display.xdo("search", "--onlyvisible", "--pid", self.proc.pid).split()
        except Failure:
            return []  # xdotool fails when it finds nothing
        found = []
        for wid in ids:
            try:
                found.append((wid, self.display.xdo("getwindowname", wid).rstrip("\n")))
            except Failure:
                pass  # gone in between
        return found

    @staticmethod
    def titled(title, name):
        # Qt adds the program's display name to every other window's title.
        return name == title or name == f"{title} \u2014 Vierkolom"

    def window(self, title, timeout=15.0):
        found = []

        def problems():
            found[:] = [w for w in self.windows() if self.titled(title, w[1])
                        and (self.main is None or w[0] != self.main.wid)]
            return [] if found else [f"{self.name} shows {self.describe_windows()}"]
        wait_until(f"showing the window '{title}'", problems, timeout)
        return Window(self.display, found[0][0], title)

    def wait_gone(self, window, timeout=10.0):
        wait_until(f"closing '{window.title}' in {self.name}",
                   lambda: [f"{self.name} shows {self.describe_windows()}"]
                   if any(w[0] == window.wid for w in self.windows()) else [], timeout)

    def describe_windows(self):
        return ", ".join(f"'{t}'" for _, t in self.windows()) or "no window"

    def others(self):
        """Visible windows besides the main window: message boxes, dialogs, menus."""
        return [f"{self.name} shows an unexpected window '{t}'" for w, t in self.windows() if w != self.main.wid]

    def check_running(self):
        if self.proc.poll() is not None:
            raise Failure(f"{self.name}'s copy ended with status {self.proc.returncode}; see {self.log_path}")

    # --- The main window's parts ---

    def board(self, image):
        return Board.find(image, self.main)

    def client_origin(self, image):
        """The client area's top-left on the screen: one pixel before the board."""
        b = self.board(image)
        return b.left - 1, b.top - 1

    def chat_log(self, image):
        """The upper part of the chat log, where the newest lines are."""
        b = self.board(image)
        x0, _, w, _ = self.main.geometry()
        pane_left = b.left + b.width + 1
        return image.crop(pane_left + 8, b.top + 2, x0 + w - 3 - (pane_left + 8), 120)

    def chat_input_point(self, image):
        b = self.board(image)
        x0, _, w, _ = self.main.geometry()
        return (b.left + b.width + 1 + x0 + w) // 2, b.top + b.height + 1 - CHAT_INPUT_HEIGHT // 2

    # --- What the player does ---

    def click(self, x, y):
        self.display.xdo("mousemove", x, y, "click", 1)

    def chat(self, text):
        x, y = self.chat_input_point(self.display.grab())
        self.main.focus()
        self.click(x, y)
        self.main.type(text)
        self.main.keys("Return")

    def listen(self, port):
        self.main.keys(*self.words["listen"])
        dialog = self.window(self.words["listen dialog"])
        dialog.keys("ctrl+a")
        dialog.type(str(port))
        dialog.keys("Return")
        self.wait_gone(dialog)

    def connect(self, address, port):
        # Verbinden... is the menu's first entry, highlighted when the menu
        # opens by its key; its V is shared with Verbinding verbreken, so that
        # letter would only move the highlight.
        self.main.keys(*self.words["connect"])
        dialog = self.window(self.words["connect dialog"])
        dialog.type(address)
        dialog.keys("Tab")  # the port field selects its text when tabbed into
        dialog.type(str(port))
        dialog.keys("Return")
        self.wait_gone(dialog)

    def disconnect(self):
        # While connected, Verbinding verbreken is the first entry that is enabled.
        self.main.keys("alt+v", "Return")

    def quit(self, timeout=15.0, game_running=False):
        """Spel, Stoppen; the copy must end by itself, and cleanly. During a
        game the copy asks first: Return gives its default answer, yes."""
        self.main.keys("alt+s", "t")
        if game_running:
            self.window("Vierkolom").keys("Return")
        try:
            status = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name}'s copy still runs {timeout:g} s after Spel, Stoppen; "
                          f"it shows {self.describe_windows()}")
        if status != 0:
            raise Failure(f"{self.name}'s copy ended with status {status}; see {self.log_path}")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def _terminated(signum, frame):
    # Turned into a failure, so that the session still cleans up.
    raise Failure("terminated by a signal")


class Session:
    """A display, the players on it, and numbered screenshots of every stage.
    On failure it keeps a last screenshot and tells what each copy showed."""

    def __init__(self, binary, out_dir, width, height, prefix):
        self.binary, self.prefix, self.step = binary, prefix, 0
        self.out_dir = Path(out_dir)
        self.out_dir.mkdir(parents=True, exist_ok=True)
        # Every file of a session starts with its prefix; none is left from a run before.
        for old in self.out_dir.glob(f"{prefix}-*"):
            old.unlink()
        self.display = Display(width, height, self.out_dir / f"{prefix}-xvfb.log")
        self.players = []

    def __enter__(self):
        signal.signal(signal.SIGTERM, _terminated)
        return self

    def __exit__(self, kind, error, trace):
        try:
            if kind is not None and self.display.server.poll() is None:
                self.save(self.display.grab(), "failure")
                for p in self.players:
                    if p.proc.poll() is None:
                        print(f"{p.name} showed {p.describe_windows()}")
                    print(f"--- {p.log_path} ---\n{p.log_path.read_text(errors='replace')[-2000:]}")
        except Failure as e:
            print(f"(no failure screenshot: {e})")
        finally:
            for p in self.players:
                p.stop()
            self.display.close()

    def player(self, name, lang="nl", desktop=None):
        p = Player(self.display, self.binary, name, self.out_dir / f"{self.prefix}-{name}.log", lang, desktop)
        self.players.append(p)
        return p

    def save(self, image, stage):
        self.step += 1
        path = self.out_dir / f"{self.prefix}-{self.step:02d}-{stage}.png"
        image.save(path, self.display.env)
        print(f"screenshot: {path}")

    def shot(self, stage):
        image = self.display.grab()
        self.save(image, stage)
        return image

    def unexpected(self):
        return [problem for p in self.players for problem in p.others()]

    def wait_screen(self, what, problems, timeout=15.0):
        """Waits until problems(image) finds nothing on a fresh capture; a
        message box in any copy ends the wait at once."""
        def check():
            surprise = self.unexpected()
            if surprise:
                raise Failure(f"while waiting for {what}: " + "; ".join(surprise))
            return problems(self.display.grab())
        wait_until(what, check, timeout)

#!/usr/bin/python3
"""Plays the built game in a real X window on a virtual screen, with real clicks and a real wheel.

Before any screen, the game started with no display at all must say so and end. The first start
goes from the title to the map and into the first level, clicks every item once, zooms with the
wheel and is closed by a close request; while it shows the level, a second game started on the
same folder must say that the game is running there and end, touching nothing. The second start, in a window of another
shape, shows the progress on the map and is then destroyed without a close request; it must still
end cleanly and save. Every wait is on what the window shows or on the process; where the
window should show a screen, it is compared with the same screen drawn by `drive`.

Usage: play_in_window.py BUILD_DIR
Exits 0 on success, 1 on a fault, 77 when no virtual X screen can be started.
"""

import configparser
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np
from PIL import Image
from Xlib import X, display as xdisplay, error as xerror, protocol

SKIP = 77
SCREEN = (1600, 900)
SCENE = (1000, 600)
STRIP = 25  # the banner strip below the scene, in scene units
WAIT = 30.0  # the longest any one condition may take, in seconds
POLL = 0.02

# Places on the screens, in scene units.
TITLE_PLAY = (500, 330)
MAP_PLAY_NO_CLOCK = (620, 535)
MAP_FOUND_COUNTER = (300, 458)
ENOUGH_FINDS = 5


class Fault(Exception):
    pass


def log(*parts):
    print(*parts, flush=True)


def wait_for(what, condition, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Fault(f"timed out waiting for {what}")
        time.sleep(POLL)


class Layout:
    """Where the game puts its scene in a window of the given size: as large as fits with the
    strip below it, centred, never stretched."""

    def __init__(self, width, height):
        self.scale = min(width / SCENE[0], height / (SCENE[1] + STRIP))
        self.left = (width - SCENE[0] * self.scale) / 2
        self.top = (height - (SCENE[1] + STRIP) * self.scale) / 2

    def pixel(self, x, y):
        return self.left + x * self.scale, self.top + y * self.scale

    def box(self, x0, y0, x1, y1):
        """The window pixels of a scene rectangle, as slice bounds."""
        a = self.pixel(x0, y0)
        b = self.pixel(x1, y1)
        return int(round(a[0])), int(round(a[1])), int(round(b[0])), int(round(b[1]))


class Screen:
    """The virtual X screen, and the game's window on it."""

    def __init__(self, number):
        self.name = f":{number}"
        self.x = xdisplay.Display(self.name)
        self.root = self.x.screen().root

    def find_window(self):
        for child in self.root.query_tree().children:
            try:
                if child.get_wm_name() == "Forty Finds" and child.get_attributes().map_state == X.IsViewable:
                    return child
            except xerror.XError:
                pass
        return None

    def size(self, window):
        g = window.get_geometry()
        return g.width, g.height

    def origin(self, window):
        at = window.translate_coords(self.root, 0, 0)
        return -at.x, -at.y

    def grab(self, window, box=None):
        """The window's pixels as an RGB array, or those of box (x0, y0, x1, y1)."""
        w, h = self.size(window)
        x0, y0, x1, y1 = box if box else (0, 0, w, h)
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(w, x1), min(h, y1)
        ox, oy = self.origin(window)
        try:
            raw = self.root.get_image(ox + x0, oy + y0, x1 - x0, y1 - y0, X.ZPixmap, 0xFFFFFFFF)
        except xerror.BadMatch:
            raise Fault(f"cannot read {x1 - x0} x {y1 - y0} pixels at {ox + x0}, {oy + y0} of the screen")
        pixels = np.frombuffer(raw.data, dtype=np.uint8).reshape(y1 - y0, x1 - x0, 4)
        return pixels[:, :, 2::-1].astype(np.int16)

    def resize(self, window, width, height):
        window.configure(x=0, y=0, width=width, height=height)
        self.x.sync()

    def close_request(self, window):
        """What a window manager sends when the player closes the window."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        if delete not in (window.get_wm_protocols() or []):
            raise Fault("the window does not take close requests")
        event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.sync()


def start_screen():
    """Starts Xvfb on a free display number; None when it cannot start."""
    if shutil.which("Xvfb") is None:
        return None, None
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except OSError:
        return None, None
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + WAIT
    while not number.endswith(b"\n") and time.monotonic() < deadline and server.poll() is None:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip():
        server.kill()
        server.wait()
        return None, None
    return server, Screen(int(number))


def xdotool(screen, *args):
    subprocess.run(["xdotool", *map(str, args)], check=True, env={**os.environ, "DISPLAY": screen.name})


def click(screen, window, layout, x, y, button=1):
    px, py = layout.pixel(x, y)
    ox, oy = screen.origin(window)
    xdotool(screen, "mousemove", "--sync", int(ox + px), int(oy + py), "click", button)


def blocks(picture, cells=(50, 30)):
    """The picture as a coarse grid of average colours, so that near-equal pictures compare equal."""
    image = Image.fromarray(np.clip(picture, 0, 255).astype(np.uint8))
    return np.asarray(image.resize(cells, Image.BOX), dtype=np.float64)


def scene_of(screen, window, layout):
    x0, y0, x1, y1 = layout.box(0, 0, *SCENE)
    return screen.grab(window, (x0, y0, x1, y1))


def difference(a, b):
    return float(np.mean(np.abs(blocks(a) - blocks(b))))


class References:
    """The screens as drive draws them on the same files, at the window's scale."""

    def __init__(self, build, work):
        self.build = build
        self.work = work
        self.made = {}

    def shots(self, data_dir, scale, tag):
        if (tag, scale) not in self.made:
            self.made[(tag, scale)] = self.draw(data_dir, scale, tag)
        return self.made[(tag, scale)]

    def draw(self, data_dir, scale, tag):
        presses = [(), TITLE_PLAY, MAP_PLAY_NO_CLOCK]
        names = ["title", "map", "level"]
        commands = []
        files = {}
        for press, name in zip(presses, names):
            if press:
                commands += [f"down 0 {press[0]} {press[1]}", "step 1", "up 0"]
            commands.append("step 60")
            files[name] = os.path.join(self.work, f"{tag}-{name}.png")
            commands.append(f"shot {files[name]} {scale}")
        copy = tempfile.mkdtemp(dir=self.work)
        shutil.copytree(data_dir, copy, dirs_exist_ok=True)
        subprocess.run([os.path.join(self.build, "drive"), "--data-dir", copy], input="\n".join(commands) + "\n",
                       text=True, check=True, stdout=subprocess.DEVNULL,
                       env={**os.environ, "SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"})
        return {name: np.asarray(Image.open(path).convert("RGB"), dtype=np.int16) for name, path in files.items()}


# A screen counts as shown when its coarse picture is this close to drive's, and the other
# screens are at least this much further off.
SAME_SCREEN = 14.0
OTHER_SCREENS = 10.0


def wait_for_screen(screen, window, layout, shots, name):
    def shown():
        picture = scene_of(screen, window, layout)
        own = difference(picture, shots[name])
        others = min(difference(picture, shot) for other, shot in shots.items() if other != name)
        if os.environ.get("WINDOW_TEST_VERBOSE"):
            log(f"  {name}: {own:.1f} off, the others at least {others:.1f}")
        return own < SAME_SCREEN and others > own + OTHER_SCREENS
    wait_for(f"the {name} screen", shown)
    log(f"shown: {name} at {layout.scale:.2f} pixels a unit")


def wait_for_window(screen, shots_at):
    """The game's window once it shows the title. SDL may replace the first window it opens by
    another as the renderer starts, so a window counts only once it has drawn."""
    found = []

    def showing_title():
        window = screen.find_window()
        if window is None:
            return False
        try:
            layout = Layout(*screen.size(window))
            shots = shots_at(layout.scale)
            picture = scene_of(screen, window, layout)
            own = difference(picture, shots["title"])
            others = min(difference(picture, shot) for other, shot in shots.items() if other != "title")
        except (xerror.XError, Fault):
            return False  # gone meanwhile
        found[:] = [window, layout, shots]
        return own < SAME_SCREEN and others > own + OTHER_SCREENS
    wait_for("the game's window with the title", showing_title)
    log(f"shown: title at {found[1].scale:.2f} pixels a unit")
    return found


def margins_are_black(screen, window, layout):
    picture = screen.grab(window)
    x0, y0, x1, y1 = layout.box(0, 0, SCENE[0], SCENE[1] + STRIP)
    outside = [picture[:, : max(0, x0 - 1)], picture[:, x1 + 1 :], picture[: max(0, y0 - 1)], picture[y1 + 1 :]]
    return all(part.size == 0 or int(part.max()) == 0 for part in outside)


def level_items(build):
    ini = configparser.ConfigParser()
    ini.read(os.path.join(build, "assets", "levels", "Level_1.ini"))
    return [(ini[f"item{n}"]["name"], float(ini[f"item{n}"]["x"]), float(ini[f"item{n}"]["y"])) for n in range(1, 41)]


# The judging marks: a green tick for a find, a red cross for a miss.
def mark_pixels(before, after):
    changed = np.abs(after - before).sum(axis=2) > 90
    r, g, b = after[:, :, 0], after[:, :, 1], after[:, :, 2]
    green = changed & (g > r + 50) & (g > b + 20)
    red = changed & (r > g + 80) & (r > b + 50)
    return int(green.sum()), int(red.sum())


MARK_SEEN = 150  # pixels of one colour, at the mark's smallest
MARK_HALF = 40  # scene units round the press where the mark shows
ITEM_HALF = 8  # scene units round the item's place that its own picture covers
ITEM_GONE = 8  # the mean change of those pixels when the item has left
STILL_FOR = 0.25  # seconds without a change: the mark has played out (its frames change every 66 ms)


def find_by_click(screen, window, layout, item):
    """Clicks the item and tells from the window whether the game took it as a find."""
    name, x, y = item
    region = layout.box(x - MARK_HALF, y - MARK_HALF, x + MARK_HALF, y + MARK_HALF)
    core = layout.box(x - ITEM_HALF, y - ITEM_HALF, x + ITEM_HALF, y + ITEM_HALF)
    before_core = screen.grab(window, core)
    click(screen, window, layout, x, y)

    # The item leaves the frame after a find, and the mark shows five frames after the press and
    # plays for sixteen. Marks are told against the picture they leave, which holds what the
    # item's leaving showed.
    seen = []
    still_since = [time.monotonic()]

    def marked_and_played_out():
        now = screen.grab(window, region)
        if seen and not np.array_equal(now, seen[-1]):
            still_since[0] = time.monotonic()
        seen.append(now)
        if time.monotonic() - still_since[0] < STILL_FOR:
            return None
        # The picture in which the mark showed largest.
        green, red = max((mark_pixels(now, earlier) for earlier in seen[:-1]), key=max, default=(0, 0))
        if max(green, red) < MARK_SEEN:
            return None
        if os.environ.get("WINDOW_TEST_VERBOSE"):
            log(f"  {name}: mark of {green} green and {red} red pixels")
        if green > 3 * red:
            return "find"
        if red > 3 * green:
            return "miss"
        raise Fault(f"the mark after clicking the {name} is neither a tick nor a cross ({green} green, {red} red)")
    verdict = wait_for(f"the mark after clicking the {name} to show and play out", marked_and_played_out)

    def change():
        return float(np.mean(np.abs(screen.grab(window, core) - before_core)))

    if verdict == "miss":
        # A slow frame can pause the mark; what it covers comes back once it has played.
        try:
            wait_for(f"the {name} to show again", lambda: change() <= ITEM_GONE, timeout=5)
        except Fault:
            pass
    gone = change() > ITEM_GONE
    if os.environ.get("WINDOW_TEST_VERBOSE"):
        log(f"  {name}: {verdict}, its place changed by {change():.1f}")
    if gone != (verdict == "find"):
        raise Fault(f"the {name} was judged a {verdict} but it is {'gone' if gone else 'still there'}")
    return verdict == "find"


def zoom_about(before, after, centre, factor):
    """How far after is from before magnified by factor about centre (pixels of the arrays)."""
    h, w = before.shape[:2]
    ys, xs = np.mgrid[0:h, 0:w]
    src_x = np.clip(np.round(centre[0] + (xs - centre[0]) / factor).astype(int), 0, w - 1)
    src_y = np.clip(np.round(centre[1] + (ys - centre[1]) / factor).astype(int), 0, h - 1)
    return float(np.mean(np.abs(after - before[src_y, src_x])))


def wheel_zoom(screen, window, layout):
    """One notch of the wheel up in the picture zooms in about the cursor."""
    at = (500, 320)
    box = layout.box(at[0] - 150, at[1] - 150, at[0] + 150, at[1] + 150)
    before = screen.grab(window, box)
    click(screen, window, layout, *at, button=4)
    last = [before, time.monotonic()]

    def settled():
        now = screen.grab(window, box)
        if not np.array_equal(now, last[0]):
            last[0], last[1] = now, time.monotonic()
            return False
        return not np.array_equal(now, before) and time.monotonic() - last[1] >= STILL_FOR
    wait_for("the wheel to zoom the picture", settled)
    after = last[0].astype(np.float64)
    centre = ((box[2] - box[0]) / 2, (box[3] - box[1]) / 2)
    fits = {f: zoom_about(before.astype(np.float64), after, centre, f) for f in np.arange(1.0, 1.61, 0.05)}
    best = min(fits, key=fits.get)
    log(f"wheel: best fit a zoom of {best:.2f} about the cursor (off by {fits[best]:.1f}, unzoomed {fits[1.0]:.1f})")
    if best < 1.1 or fits[best] > 0.6 * fits[1.0]:
        raise Fault("the wheel did not zoom in about the cursor")


class Game:
    def __init__(self, build, data_dir, screen, log_path):
        self.log_path = log_path
        self.out = open(log_path, "w")
        self.process = subprocess.Popen(
            [os.path.join(build, "forty-finds"), "--data-dir", data_dir], stdout=self.out, stderr=subprocess.STDOUT,
            env={**os.environ, "DISPLAY": screen.name, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"})

    def ended(self, what):
        try:
            code = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Fault(f"the game did not end after {what}")
        self.out.close()
        if code != 0:
            raise Fault(f"the game ended with {code} after {what}:\n{open(self.log_path).read()}")
        log(f"ended cleanly after {what}")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def saved(data_dir):
    ini = configparser.ConfigParser()
    ini.read(os.path.join(data_dir, "settings.ini"))
    return {key: float(value) for key, value in ini["Options"].items()} if ini.has_section("Options") else {}


def run_briefly(build, data_dir, env, work):
    """Starts the game and waits for it to end by itself; its exit code and what it wrote."""
    try:
        done = subprocess.run([os.path.join(build, "forty-finds"), "--data-dir", data_dir], env=env, cwd=work,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=WAIT)
    except subprocess.TimeoutExpired:
        raise Fault("the game went on running where it should have ended at once")
    return done.returncode, done.stdout + done.stderr


def no_display(build, work):
    """Started from a console or an ssh session, the game says it has no display and ends."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    # A login session has a runtime folder; without one the system's own libraries complain too.
    env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(dir=work)
    os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
    data_dir = tempfile.mkdtemp(dir=work)
    code, told = run_briefly(build, data_dir, env, work)
    lines = told.splitlines()
    if code != 1 or len(lines) != 1 or "display" not in lines[0]:
        raise Fault(f"with no display the game ended with {code}, saying {told!r}")
    log(f"with no display: exit {code}, {lines[0]!r}")


def second_game(build, data_dir, screen, work):
    """A second game on a folder in use ends at once, naming the folder, and touches nothing."""
    before = {name: os.stat(os.path.join(data_dir, name)) for name in os.listdir(data_dir)}
    env = {**os.environ, "DISPLAY": screen.name, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    code, told = run_briefly(build, data_dir, env, work)
    lines = told.splitlines()
    if code != 1 or len(lines) != 1 or data_dir not in lines[0] or "already running" not in lines[0]:
        raise Fault(f"a second game on the same folder ended with {code}, saying {told!r}")
    after = {name: os.stat(os.path.join(data_dir, name)) for name in os.listdir(data_dir)}
    same = lambda a, b: (a.st_ino, a.st_mtime_ns, a.st_size) == (b.st_ino, b.st_mtime_ns, b.st_size)
    if before.keys() != after.keys() or not all(same(before[name], after[name]) for name in before):
        raise Fault("a second game on the same folder changed its files")
    log(f"a second game on the same folder: exit {code}, {lines[0]!r}")


def first_start(build, work, screen, data_dir, references, items):
    game = Game(build, data_dir, screen, os.path.join(work, "first.log"))
    try:
        window, layout, shots = wait_for_window(screen, lambda scale: references.shots(data_dir, scale, "fresh"))
        click(screen, window, layout, *TITLE_PLAY)
        wait_for_screen(screen, window, layout, shots, "map")
        click(screen, window, layout, *MAP_PLAY_NO_CLOCK)
        wait_for_screen(screen, window, layout, shots, "level")
        second_game(build, data_dir, screen, work)
        # Four of the items are listed at the start and stay listed until found, so one click on
        # each item finds at least four.
        finds = []
        for item in items:
            if find_by_click(screen, window, layout, item):
                finds.append(item[0])
            if len(finds) == ENOUGH_FINDS:
                break
        log(f"found by clicking the items in turn: {len(finds)} ({', '.join(finds)})")
        if len(finds) < 4:
            raise Fault("the four items listed at the start were not all found")
        wheel_zoom(screen, window, layout)
        screen.close_request(window)
        game.ended("a close request")
    finally:
        game.stop()
    kept = saved(data_dir).get("level1objectsfound")
    if kept != len(finds):
        raise Fault(f"settings.ini keeps {kept} finds for the first level, not the {len(finds)} seen")
    return len(finds)


def toggle_sound(screen, window, layout):
    """Presses the title's sound button and waits until it shows the other setting."""
    at = (80, 540)
    box = layout.box(at[0] - 40, at[1] - 40, at[0] + 40, at[1] + 40)
    before = screen.grab(window, box)
    # The press is taken in the frame that sees the button go down, which draws it turned.
    click(screen, window, layout, *at)
    wait_for("the sound button to turn", lambda: not np.array_equal(screen.grab(window, box), before))


def second_start(build, work, screen, data_dir, references, finds):
    game = Game(build, data_dir, screen, os.path.join(work, "second.log"))
    try:
        window = wait_for_window(screen, lambda scale: references.shots(data_dir, scale, "first"))[0]
        # Taller than the scene's shape: margins above and below.
        screen.resize(window, 1000, 900)
        wait_for("the window to take its new size", lambda: screen.size(window) == (1000, 900))
        layout = Layout(1000, 900)
        progress = references.shots(data_dir, layout.scale, "tall")
        wait_for_screen(screen, window, layout, progress, "title")
        if not margins_are_black(screen, window, layout):
            raise Fault("the margins above and below the scene are not black")
        click(screen, window, layout, *TITLE_PLAY)
        wait_for_screen(screen, window, layout, progress, "map")
        # Wider than the scene's shape: margins left and right.
        screen.resize(window, 1600, 800)
        wait_for("the window to take its new size", lambda: screen.size(window) == (1600, 800))
        layout = Layout(1600, 800)
        progress = references.shots(data_dir, layout.scale, "wide")
        fresh_dir = tempfile.mkdtemp(dir=work)
        fresh = references.shots(fresh_dir, layout.scale, "wide-fresh")
        wait_for_screen(screen, window, layout, progress, "map")
        if not margins_are_black(screen, window, layout):
            raise Fault("the margins left and right of the scene are not black")
        # The map's counter of finds is drawn as after the first start, not as on a fresh folder.
        box = layout.box(MAP_FOUND_COUNTER[0] - 60, MAP_FOUND_COUNTER[1] - 20, MAP_FOUND_COUNTER[0] + 60,
                         MAP_FOUND_COUNTER[1] + 20)
        shown = screen.grab(window, box)
        inset = layout.box(0, 0, *SCENE)
        crop = lambda shot: shot[box[1] - inset[1] : box[3] - inset[1], box[0] - inset[0] : box[2] - inset[0]]
        to_progress = float(np.mean(np.abs(shown - crop(progress["map"]))))
        to_fresh = float(np.mean(np.abs(shown - crop(fresh["map"]))))
        log(f"the map's counter of finds: {to_progress:.1f} off the saved {finds}, {to_fresh:.1f} off none")
        if not to_progress < to_fresh / 2:
            raise Fault("the map does not show the progress of the first start")
        before = saved(data_dir)
        # The sound setting is kept at the next save; ending must save it.
        click(screen, window, layout, 70, 60)  # the map's Back button
        wait_for_screen(screen, window, layout, progress, "title")
        toggle_sound(screen, window, layout)
        xdotool(screen, "windowclose", window.id)
        game.ended("the window was destroyed")
    finally:
        game.stop()
    after = saved(data_dir)
    if after.get("muted") == before.get("muted"):
        raise Fault("the sound setting changed before the window was destroyed was not saved")
    if after.get("level1objectsfound") != finds:
        raise Fault("the second start lost the first one's progress")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="forty-finds-window-")
    try:
        no_display(build, work)
    except Fault as fault:
        print(f"FAILED: {fault}", flush=True)
        shutil.rmtree(work, ignore_errors=True)
        return 1
    server, screen = start_screen()
    if server is None:
        print("SKIPPED: no virtual X screen (Xvfb) could be started", flush=True)
        shutil.rmtree(work, ignore_errors=True)
        return SKIP
    try:
        data_dir = os.path.join(work, "data")
        os.makedirs(data_dir)
        references = References(build, work)
        items = level_items(build)
        finds = first_start(build, work, screen, data_dir, references, items)
        second_start(build, work, screen, data_dir, references, finds)
        log("PASSED: the game played in a real window")
        return 0
    except (Fault, subprocess.CalledProcessError, xerror.XError) as fault:
        print(f"FAILED: {fault}", flush=True)
        return 1
    finally:
        server.terminate()
        server.wait()
        if os.environ.get("KEEP_WINDOW_TEST_FILES"):
            print(f"files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

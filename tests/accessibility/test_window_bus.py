#!/usr/bin/env python3
"""The window driven through the accessibility bus (AT-SPI) alone, as a screen reader user drives it: every
control is found by its role and accessible name, never by where it is drawn, and every step goes through
the bus (actions, values, editable text, focus and keys synthesized by the registry). On a small card image
made here it renames a preset with F2 (once cancelled with Escape), loads a sound into its loop 1 through
the file dialog and the volume dialog, sets its measures, plays and stops a preview, declines and then
confirms the erase question, and quits from the File menu; after each step vorendal-card reads the card to
see what the window wrote, and the controls' names follow the new title. Another case loads with Ctrl+O
into the preset whose panel holds the focus. Dialogs must be announced as the active window, the erase
question as an alert.

It starts what it needs itself: an X server (Xvfb, on a display it picks), a session bus (dbus-run-session;
the accessibility bus starts on demand from it), a private PulseAudio server with a null sink for the
preview, and the application with home, data, configuration, cache and runtime folders of its own.

By hand, from the repository root with the programs built in build/:

    VORENDAL_APP=build/src/ui/vorendal VORENDAL_CARD=build/src/cli/vorendal-card \\
        /usr/bin/python3 tests/accessibility/test_window_bus.py -v

Debian's pyatspi loads only under /usr/bin/python3 (VORENDAL_A11Y_PYTHON names another). Packages:
at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus xvfb pulseaudio sox (scripts/install-deps.sh test).
Without them, or when the accessibility bus cannot start, the test skips (exit status 77); in CI (CI set)
it fails instead. VORENDAL_A11Y_KEEP=1 keeps the temporary folder, with the application's output;
VORENDAL_A11Y_TIMEOUT sets how long each wait may take (90 s).
"""

import ctypes
import json
import math
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

SKIP_STATUS = 77
IN_CI = os.environ.get("CI", "").lower() not in ("", "0", "false", "no")


def program(variable, name):
    """The program a variable names (a path relative to where the test was started, or a name in PATH)."""
    given = os.environ.get(variable, name)
    return os.path.abspath(given) if os.sep in given else given


APP = program("VORENDAL_APP", "vorendal")
TOOL = program("VORENDAL_CARD", "vorendal-card")
BUS_PYTHON = os.environ.get("VORENDAL_A11Y_PYTHON", "/usr/bin/python3")
# Every wait polls for its condition until this many seconds have passed (a loaded machine is slow, and a
# sanitized build slower still).
TIMEOUT = float(os.environ.get("VORENDAL_A11Y_TIMEOUT", "90"))

PRESET = 2  # the preset the test works on; its neighbours must stay as they were
TITLE = "Drums"
NEW_TITLE = "Groove"
MEASURES = 8
TONE_SECONDS = 2


def unavailable(reason):
    """The accessibility test cannot run here: skipped, but a failure in CI, where it must run."""
    if IN_CI:
        print(f"FAIL: {reason} (in CI the accessibility test must run)", file=sys.stderr)
        sys.exit(1)
    print(f"SKIP: {reason}")
    sys.exit(SKIP_STATUS)


def die_with_parent():
    """For a child process: killed when the process that started it dies, however it dies."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def stop(process, timeout=30):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


# ---- Outside the session bus: the X server, the sound server and the session bus itself ----


def start_x_server(tmp):
    """Xvfb on the first free display (it names the display itself: no race with other servers)."""
    read_end, write_end = os.pipe()
    log = open(os.path.join(tmp, "xvfb.log"), "w")
    # -noreset: the root window's properties stay when the last client has gone (see publish_bus_address).
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-noreset"],
                            pass_fds=(write_end,), stdout=log, stderr=log, preexec_fn=die_with_parent)
    os.close(write_end)
    display = b""
    deadline = time.monotonic() + TIMEOUT
    while not display.endswith(b"\n") and time.monotonic() < deadline and xvfb.poll() is None:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 64)
            if not chunk:
                break
            display += chunk
    os.close(read_end)
    if not display.strip().isdigit():
        stop(xvfb)
        raise RuntimeError(f"Xvfb did not start (see {log.name})")
    return xvfb, ":" + display.strip().decode()


def start_sound_server(tmp, env):
    """A PulseAudio server of this test's own: one null sink, the native protocol on a socket in tmp."""
    runtime = os.path.join(tmp, "pulse")
    os.makedirs(runtime, mode=0o700)
    socket_path = os.path.join(runtime, "pulse.sock")
    env.update(PULSE_RUNTIME_PATH=runtime, PULSE_STATE_PATH=os.path.join(runtime, "state"))
    log = open(os.path.join(tmp, "pulseaudio.log"), "w")
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
         "-L", "module-null-sink sink_name=a11y_test",
         "-L", f"module-native-protocol-unix socket={socket_path} auth-anonymous=1"],
        env=env, stdout=log, stderr=log, preexec_fn=die_with_parent)
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            with socket.socket(socket.AF_UNIX) as s:
                s.connect(socket_path)
            break
        except OSError:
            if server.poll() is not None or time.monotonic() > deadline:
                stop(server)
                raise RuntimeError(f"PulseAudio did not start (see {log.name})")
            time.sleep(0.1)
    env["PULSE_SERVER"] = "unix:" + socket_path
    return server


def run_outside():
    for program in ("Xvfb", "dbus-run-session", "pulseaudio", "sox"):
        if not shutil.which(program):
            unavailable(f"{program} is not installed")
    try:
        subprocess.run([BUS_PYTHON, "-c", "import pyatspi"], check=True, capture_output=True, timeout=120)
    except (OSError, subprocess.SubprocessError):
        unavailable(f"{BUS_PYTHON} cannot import pyatspi (python3-pyatspi, gir1.2-atspi-2.0)")

    tmp = tempfile.mkdtemp(prefix="vorendal-a11y-")
    env = dict(os.environ)
    for name, sub in (("HOME", "home"), ("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime"), ("TMPDIR", "tmp")):
        env[name] = os.path.join(tmp, sub)
        os.makedirs(env[name], mode=0o700)
    # Nothing of a desktop session that may run around the test: no desktop's platform theme (its own file
    # dialogs), no session bus or accessibility bus of the user's.
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                 "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY", "XAUTHORITY", "PULSE_SERVER", "PULSE_COOKIE"):
        env.pop(name, None)
    env["VORENDAL_A11Y_TMP"] = tmp
    xvfb = sound = None
    status = 1
    try:
        xvfb, env["DISPLAY"] = start_x_server(tmp)
        sound = start_sound_server(tmp, env)
        # Under CTest's limit (900 s), so that whatever runs is ended here rather than left behind.
        inner = subprocess.run(["dbus-run-session", "--", BUS_PYTHON, os.path.abspath(__file__), "--on-bus",
                                *sys.argv[1:]], env=env, timeout=800, preexec_fn=die_with_parent)
        status = inner.returncode
    finally:
        stop(sound)
        stop(xvfb)
        if os.environ.get("VORENDAL_A11Y_KEEP"):
            print(f"Kept {tmp}")
        else:
            shutil.rmtree(tmp, ignore_errors=True)
    if status == SKIP_STATUS and IN_CI:
        status = 1
    return status


# ---- On the session bus: the application driven through the accessibility bus ----

pyatspi = None
GLib = None


def accessibility_bus_address():
    """The address of the accessibility bus, asked of the session bus (which starts the bus on demand)."""
    from gi.repository import Gio
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, int(TIMEOUT * 1000), None)
    return reply.unpack()[0]


def publish_bus_address(address):
    """Puts the accessibility bus's address on the X server's root window (AT_SPI_BUS), where desktop sessions
    have it. Qt 5.15 reads it there; left to ask the session bus instead, it may set up its bridge before the
    answer has come, and then never appears on the accessibility bus."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display " + os.environ.get("DISPLAY", ""))
    XA_STRING, PROP_MODE_REPLACE = 31, 0
    data = address.encode()
    x11.XChangeProperty(display, x11.XDefaultRootWindow(display), x11.XInternAtom(display, b"AT_SPI_BUS", 0),
                        XA_STRING, 8, PROP_MODE_REPLACE, data, len(data))
    x11.XCloseDisplay(display)  # flushes the change


def card(*args):
    p = subprocess.run([TOOL, *map(str, args)], capture_output=True, text=True, timeout=300,
                       stdin=subprocess.DEVNULL)
    if p.returncode != 0:
        raise AssertionError(f"vorendal-card {' '.join(map(str, args))}: status {p.returncode}\n{p.stderr}")
    return p.stdout


def card_preset(image, number):
    return json.loads(card("info", image, "--json"))["presets"][number]


def wav_frames(path):
    return int(subprocess.run(["sox", "--i", "-s", path], capture_output=True, text=True, check=True).stdout)


# The windows that became active, as a screen reader hears of them: (role, name) of each window:activate
# event's source, read when the event is handled.
ACTIVATED = []


def on_window_activated(event):
    try:
        ACTIVATED.append((event.source.getRole(), event.source.name))
    except Exception:  # noqa: BLE001 - a window that has gone already
        pass


def handle_events():
    """Runs the handlers of the events the bus has delivered so far."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(what, check, timeout=TIMEOUT):
    """check()'s first true result, asked again until it comes (an object of the bus may vanish meanwhile)."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        handle_events()
        try:
            result = check()
            if result:
                return result
        except Exception as e:  # noqa: BLE001 - objects go away while the window changes
            if isinstance(e, AssertionError):
                raise
            last_error = e
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}"
                                 + (f" (last error: {last_error})" if last_error else ""))
        time.sleep(0.1)


def describe(acc):
    try:
        return f"[{acc.getRoleName()} {acc.name!r}]"
    except Exception:  # noqa: BLE001
        return "[gone]"


def children(acc):
    try:
        return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]
    except Exception:  # noqa: BLE001
        return []


def has_state(acc, state):
    return acc.getState().contains(state)


def find_all(root, roles, name=None, showing=True, limit=5000):
    """Every descendant of root (breadth first) of one of the roles whose name is name (any name when None);
    by default only those shown on screen."""
    found, queue, seen = [], [root], 0
    while queue and seen < limit:
        acc = queue.pop(0)
        seen += 1
        try:
            if acc is not root and acc.getRole() in roles and (name is None or acc.name == name):
                if not showing or has_state(acc, pyatspi.STATE_SHOWING):
                    found.append(acc)
        except Exception:  # noqa: BLE001
            continue
        queue.extend(children(acc))
    return found


def find_one(root, roles, name, showing=True):
    matches = find_all(root, roles, name, showing)
    if len(matches) > 1:
        raise AssertionError(f"{len(matches)} controls named {name!r} under {describe(root)}")
    return matches[0] if matches else None


def wait_for(root, roles, name, what=None, enabled=None):
    """The one control under root of one of the roles named name, shown, and enabled or disabled when
    asked; on a timeout the message shows the tree under root."""
    def ready():
        acc = find_one(root, roles, name)
        return acc if acc and (enabled is None or has_state(acc, pyatspi.STATE_ENABLED) == enabled) else None

    try:
        return poll(what or f"{name!r} in {describe(root)}", ready)
    except AssertionError as e:
        raise AssertionError(f"{e}\nwhat the bus shows:\n" + "\n".join(tree(root))) from None


def action(acc, name):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        raise AssertionError(f"{describe(acc)} offers no {name!r} action, only {names}")
    actions.doAction(names.index(name))


def press(acc):
    """A button's own action: Press, or Toggle for a button that stays down (a check box to the bus)."""
    if not has_state(acc, pyatspi.STATE_ENABLED):
        raise AssertionError(f"{describe(acc)} is disabled: {acc.description!r}")
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    action(acc, "Press" if "Press" in names or "Toggle" not in names else "Toggle")


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


KEY_RETURN = 0xFF0D
KEY_F2 = 0xFFBF
KEY_ESCAPE = 0xFF1B
KEY_O = 0x6F
CONTROL_MASK = 1 << 2  # ATSPI_MODIFIER_CONTROL: the modifier's bit


def key_with_control(keysym):
    """Ctrl held (locked, whatever key the keyboard map gives it) around keysym."""
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    try:
        key(keysym)
    finally:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


PANEL_ROLES = None
BUTTON_ROLES = None
PLAY_ROLES = None
DIALOG_ROLES = None


class WindowBusTest(unittest.TestCase):
    """The main tasks of the window, through the accessibility bus alone."""

    def setUp(self):
        # pyatspi calls parts of Atspi that newer versions deprecate; unittest shows every warning again.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
        self.tmp = tempfile.mkdtemp(prefix="case-", dir=os.environ["VORENDAL_A11Y_TMP"])
        self.image = os.path.join(self.tmp, "card.img")
        # Three presets: the smallest card that has a preset on either side of the one the test works on.
        card("format", self.image, "--size", "125M", "--presets", 3)
        for number, title in ((1, "Intro"), (PRESET, TITLE), (3, "Outro")):
            card("set", self.image, number, "--title", title, "--measures", 4, "--no-history")
        self.tone = os.path.join(self.tmp, "tone.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", self.tone, "synth", str(TONE_SECONDS),
                        "sine", "440"], check=True, capture_output=True)
        pyatspi.Registry.registerEventListener(on_window_activated, "window:activate")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, on_window_activated, "window:activate")
        self.app_log_path = os.path.join(self.tmp, "vorendal.log")
        self.app_log = open(self.app_log_path, "w")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.app = subprocess.Popen([APP, "--card", self.image], env=env, cwd=self.tmp, stdin=subprocess.DEVNULL,
                                    stdout=self.app_log, stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        self.addCleanup(self.end_application)
        self.bus_app = poll("the application on the accessibility bus", self.application_on_bus)
        self.window = poll("the main window", lambda: self.top_level([pyatspi.ROLE_FRAME]))

    def end_application(self):
        stop(self.app)
        self.app_log.close()
        # After a failure the application's own output goes with the report.
        result = getattr(getattr(self, "_outcome", None), "result", None)
        if result is not None and (result.errors or result.failures):
            with open(self.app_log_path) as f:
                print(f"\n---- the application's output ----\n{f.read()}", file=sys.stderr)

    def application_on_bus(self):
        if self.app.poll() is not None:
            raise AssertionError(f"the application ended with status {self.app.returncode}")
        for app in children(pyatspi.Registry.getDesktop(0)):
            try:
                if app.get_process_id() == self.app.pid:
                    return app
            except Exception:  # noqa: BLE001
                continue
        return None

    def top_level(self, roles, name=None):
        """A window of the application (the main window, a dialog, a message box) now on screen."""
        for acc in children(self.bus_app):
            try:
                if acc.getRole() in roles and (name is None or acc.name == name) and \
                        has_state(acc, pyatspi.STATE_SHOWING):
                    return acc
            except Exception:  # noqa: BLE001
                continue
        return None

    def dialog(self, name, roles=None):
        return poll(f"the window {name!r}", lambda: self.top_level(roles or DIALOG_ROLES, name))

    def announced(self, roles, name):
        """Waits for the window to be announced as the active window, with its role and name."""
        poll(f"{name!r} announced as the active window",
             lambda: any(role in roles and n == name for role, n in ACTIVATED))

    def dialog_gone(self, name, roles=None):
        poll(f"the window {name!r} to close", lambda: self.top_level(roles or DIALOG_ROLES, name) is None)

    # The controls of the preset's panel, by the names the window gives them: the title as the panel's
    # heading shows it (upper case).
    def heading(self):
        return self.title.upper()

    def panel(self):
        return wait_for(self.window, PANEL_ROLES, f"Preset {PRESET}: {self.heading()}", "the preset's panel")

    def control(self, roles, name, what=None, enabled=None):
        return wait_for(self.panel(), roles, name, what, enabled)

    def play_button(self, playing=False, enabled=None):
        verb = "Stop" if playing else "Play"
        return self.control(PLAY_ROLES, f"{verb} {self.heading()}, loop 1", enabled=enabled)

    def waveform(self, check):
        """The name of loop 1's waveform (a picture to the bus) once check(name) holds."""
        prefix = f"{self.heading()} loop 1: "
        panel = self.panel()

        def named():
            for acc in find_all(panel, [pyatspi.ROLE_IMAGE]):
                if acc.name.startswith(prefix) and check(acc.name):
                    return acc.name
            return None

        return poll(f"loop 1's waveform ({prefix}...)", named)

    def on_card(self):
        return card_preset(self.image, PRESET)

    def test_main_tasks(self):
        """Rename, load, measures, preview, erase and quit, each through the bus and checked on the card."""
        neighbours = {n: card_preset(self.image, n) for n in (1, 3)}
        self.title = TITLE
        # Keys go to the active window. Without a window manager nothing gives the main window back its
        # activation after a dialog has closed, so the steps that type come first.
        poll("the main window to be active", lambda: has_state(self.window, pyatspi.STATE_ACTIVE))
        self.rename_with_f2()
        self.load_through_file_dialog()
        self.set_measures()
        self.play_and_stop_preview()
        self.erase_after_confirmation()
        self.quit_from_menu()
        for n, before in neighbours.items():
            self.assertEqual(card_preset(self.image, n), before, f"preset {n} changed")

    def test_shortcut_loads_into_the_focused_preset(self):
        """Ctrl+O opens the load dialog of the preset whose panel holds the focus, and the loop goes there."""
        neighbours = {n: card_preset(self.image, n) for n in (1, 3)}
        self.title = TITLE
        poll("the main window to be active", lambda: has_state(self.window, pyatspi.STATE_ACTIVE))
        self.focus_panel()
        self.load_through_file_dialog(lambda: key_with_control(KEY_O))
        self.quit_from_menu()
        for n, before in neighbours.items():
            self.assertEqual(card_preset(self.image, n), before, f"preset {n} changed")

    def focus_panel(self):
        """Gives the keyboard focus to a control of the preset's panel (its measures box)."""
        measures = self.control([pyatspi.ROLE_SPIN_BUTTON], f"Measures of {self.heading()}")
        measures.queryComponent().grabFocus()
        poll("the focus in the panel", lambda: has_state(measures, pyatspi.STATE_FOCUSED))

    def load_through_file_dialog(self, open_dialog=None):
        """Loads the tone into loop 1: the file dialog opened by the load button (or open_dialog), the
        volume dialog, then the card and the panel checked."""
        ACTIVATED.clear()
        if open_dialog:
            open_dialog()
        else:
            press(self.control(BUTTON_ROLES, f"Load {self.heading()}, loop 1", enabled=True))
        # The file dialog names the preset it loads into.
        caption = f"Load Loop 1 Audio \u2014 {self.title}"
        chooser = self.dialog(caption)
        self.announced(DIALOG_ROLES, caption)
        wait_for(chooser, [pyatspi.ROLE_TEXT], "File name:").queryEditableText().setTextContents(self.tone)
        ACTIVATED.clear()
        press(wait_for(chooser, BUTTON_ROLES, "Open", enabled=True))
        # The loading volume is asked in a dialog of its own, announced as a dialog.
        volume = self.dialog("Volume", [pyatspi.ROLE_DIALOG])
        self.announced([pyatspi.ROLE_DIALOG], "Volume")
        press(wait_for(volume, BUTTON_ROLES, "Load"))
        self.dialog_gone("Volume")
        # The loop now plays, tells its length, and loop 2 may be loaded.
        play = self.play_button(enabled=True)
        self.assertEqual(play.description, f"{TONE_SECONDS:.1f} seconds")
        self.control(BUTTON_ROLES, f"Load {self.heading()}, loop 2", enabled=True)
        self.control(BUTTON_ROLES, f"Save {self.heading()}, loop 1", enabled=True)
        loop = self.on_card()["loops"][0]
        self.assertTrue(loop["recorded"])
        # Whole blocks of 128 frames go onto the card, both channels counted.
        self.assertEqual(loop["length"], 2 * (wav_frames(self.tone) // 128 * 128))
        # The waveform tells the length and the peak of what the card holds.
        peak = round(20 * math.log10(loop["absMaxVal"] / 8388608))
        self.waveform(lambda name: name.endswith(f"{TONE_SECONDS:.1f} seconds, peak {peak} dB"))

    def rename_with_f2(self):
        """F2 on a control of the panel opens the title editor; Escape leaves the title, Enter keeps the new."""
        for title, confirm in (("Nope", KEY_ESCAPE), (NEW_TITLE, KEY_RETURN)):
            self.focus_panel()
            key(KEY_F2)
            editor = wait_for(self.window, [pyatspi.ROLE_TEXT], f"Title of preset {PRESET}", "the title editor")
            poll("the focus in the title editor", lambda: has_state(editor, pyatspi.STATE_FOCUSED))
            self.assertTrue(has_state(editor, pyatspi.STATE_EDITABLE))
            self.assertEqual(editor.queryText().getText(0, -1), self.title)
            editor.queryEditableText().setTextContents(title)
            key(confirm)
            poll("the title editor to close", lambda: not has_state(editor, pyatspi.STATE_SHOWING))
            if confirm == KEY_RETURN:
                self.title = title
                poll("the new title on the card", lambda: self.on_card()["title"] == title)
            else:
                self.assertEqual(self.on_card()["title"], self.title)
            # The panel and its controls are named after the title the card holds.
            self.panel()
            self.play_button()

    def set_measures(self):
        box = self.control([pyatspi.ROLE_SPIN_BUTTON], f"Measures of {self.heading()}")
        self.assertEqual(box.queryValue().currentValue, 4)
        box.queryValue().currentValue = MEASURES
        poll("the measures on the card", lambda: self.on_card()["measures"] == MEASURES)
        self.assertEqual(box.queryValue().currentValue, MEASURES)
        # The time signature is left alone.
        self.assertEqual(self.on_card()["beats"], 4)
        self.control([pyatspi.ROLE_SPIN_BUTTON], f"Beats per measure of {self.heading()}")
        self.control([pyatspi.ROLE_SPIN_BUTTON], f"Beat unit of {self.heading()}")

    def play_and_stop_preview(self):
        play = self.play_button(enabled=True)
        self.assertFalse(has_state(play, pyatspi.STATE_CHECKED))
        press(play)
        stop_button = self.play_button(playing=True)
        self.assertTrue(has_state(stop_button, pyatspi.STATE_CHECKED))
        press(stop_button)
        play = self.play_button()
        self.assertFalse(has_state(play, pyatspi.STATE_CHECKED))

    def erase_after_confirmation(self):
        # The question is announced as an alert; No keeps the audio, Yes erases it.
        question = f"Erase {self.title}"
        for answer in ("No", "Yes"):
            ACTIVATED.clear()
            press(self.control(BUTTON_ROLES, f"Erase audio of {self.heading()}"))
            alert = self.dialog(question, [pyatspi.ROLE_ALERT])
            self.announced([pyatspi.ROLE_ALERT], question)
            wait_for(alert, [pyatspi.ROLE_LABEL], f"Edit > Undo brings the audio back.\nERASE {self.title}?")
            press(wait_for(alert, BUTTON_ROLES, answer))
            self.dialog_gone(question)
            if answer == "No":
                self.assertTrue(self.on_card()["loops"][0]["recorded"])
        poll("the erased audio", lambda: not self.on_card()["loops"][0]["recorded"])
        self.play_button(enabled=False)
        self.waveform(lambda name: name.endswith("empty"))
        # The title and the measures are the preset's, not the audio's: they stay.
        self.assertEqual((self.on_card()["title"], self.on_card()["measures"]), (self.title, MEASURES))

    def quit_from_menu(self):
        file_menu = wait_for(self.window, [pyatspi.ROLE_MENU_ITEM], "File")
        # The menu's items are on the bus while it is closed; triggering one needs no pointer.
        quit_item = find_one(file_menu, [pyatspi.ROLE_MENU_ITEM], "Quit", showing=False)
        action(quit_item, "Press")
        poll("the application to end", lambda: self.app.poll() is not None)
        self.assertEqual(self.app.returncode, 0)


def tree(acc, depth=0, lines=None, limit=400):
    """The accessible tree under acc as text, one object a line (for messages of failed waits)."""
    lines = [] if lines is None else lines
    if len(lines) >= limit:
        return lines
    try:
        states = " showing" if has_state(acc, pyatspi.STATE_SHOWING) else ""
        states += "" if has_state(acc, pyatspi.STATE_ENABLED) else " disabled"
        lines.append(f"{'  ' * depth}{describe(acc)}{states} {acc.description!r}")
    except Exception:  # noqa: BLE001
        lines.append(f"{'  ' * depth}[gone]")
        return lines
    for c in children(acc):
        tree(c, depth + 1, lines, limit)
    return lines


def main():
    global pyatspi, GLib, PANEL_ROLES, BUTTON_ROLES, PLAY_ROLES, DIALOG_ROLES
    if "--on-bus" not in sys.argv:
        sys.exit(run_outside())
    sys.argv.remove("--on-bus")
    # Ends with the session bus's runner, and so with the test that started it.
    die_with_parent()
    try:
        import pyatspi as atspi_module
        from gi.repository import GLib as glib_module
    except ImportError as e:
        unavailable(f"pyatspi cannot be imported: {e}")
    pyatspi, GLib = atspi_module, glib_module
    try:
        address = accessibility_bus_address()
    except Exception as e:  # noqa: BLE001
        unavailable(f"the accessibility bus did not start: {e}")
    publish_bus_address(address)
    PANEL_ROLES = [pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING]
    BUTTON_ROLES = [pyatspi.ROLE_PUSH_BUTTON]
    # The preview button stays down while it plays: a check box (or toggle button) to the bus.
    PLAY_ROLES = [pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_PUSH_BUTTON]
    DIALOG_ROLES = [pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FILE_CHOOSER]
    unittest.main()


if __name__ == "__main__":
    main()

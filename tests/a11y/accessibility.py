# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""What the tests that meet the program as a screen reader does share: checks
that are counted, waits that end when what they wait for is there, the
search of an AT-SPI tree, and the session's accessibility bus.

Debian's pyatspi and gi exist for /usr/bin/python3 only: run the tests with
it. Nothing here imports them until it is used, so that a test that only
reads Orca's log needs neither."""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Checks:
    """Each check printed as it is made; the test fails at the end if any did."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        print(("ok   " if condition else "FAIL ") + what, flush=True)
        if not condition:
            self.failures.append(what)
        return condition

    def exit(self):
        print("%d failures" % len(self.failures))
        sys.exit(1 if self.failures else 0)


def pump(seconds):
    """Lets GLib's main loop run (AT-SPI events arrive through it)."""
    from gi.repository import GLib

    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(predicate, seconds=15, step=0.05, events=False):
    """The predicate's first true value, or None after `seconds`. Objects come
    and go while the program works: an exception counts as not yet. With
    `events`, AT-SPI events are taken while waiting."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = predicate()
        except Exception:
            value = None
        if value:
            return value
        if events:
            pump(step)
        else:
            time.sleep(step)
    return None


def find(root, test, depth=0):
    """The first accessible below root (depth first) that passes the test."""
    if root is None or depth > 12:
        return None
    try:
        if test(root):
            return root
        for child in root:
            found = find(child, test, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def by_role_and_name(root, role, name):
    return find(root, lambda a: a.getRole() == role and a.name == name)


def press(accessible):
    """A button pressed as a screen reader presses it, by its action."""
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    action.doAction(0)


def application(name="tetrafor", seconds=20, pid=None):
    """The program's application on the desktop's bus, once it is there; with
    `pid`, that process's (an instance that has just ended may still be
    listed for a while on a busy machine)."""
    import pyatspi

    def ours(a):
        return a is not None and a.name == name and (pid is None or a.get_process_id() == pid)

    return wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0) if ours(a)), None), seconds, events=True)


# What is said first after a command (where the shape lies) is heard within
# this many seconds, timed by seconds_to_say().
ANSWER_SECONDS = 4.0


def seconds_to_say(text, language):
    """How long espeak-ng, Debian's synthesizer, takes to say the text in the
    language at Orca's default rate (175 words a minute)."""
    import tempfile
    import wave

    with tempfile.NamedTemporaryFile(suffix=".wav") as sound:
        subprocess.run(["espeak-ng", "-v", language, "-s", "175", "-w", sound.name, text], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with wave.open(sound.name) as w:
            return w.getnframes() / w.getframerate()


def start_bus(env=None, **options):
    """This session's accessibility bus (the registry starts on demand), once
    it answers on the session bus. Its socket is made in a folder of its own:
    the launcher names it by the display alone (at-spi/bus_N in the runtime
    folder, ~/.cache without one), so two tests at once took the same one,
    and the first to end removed it from under the other, whose new clients
    then found no bus."""
    folder = tempfile.mkdtemp(prefix="tetrafor-a11y-")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)
    launcher_env = dict(os.environ if env is None else env, XDG_RUNTIME_DIR=folder)
    bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=launcher_env, **options)
    # Whether the name has an owner, not the bus's address: asked for that
    # before this launcher has the name, the session bus starts a second one
    # (without this folder), and clients that met the one that lost the name
    # found no bus.
    ask = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
           "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
    wait_for(lambda: "boolean true" in subprocess.run(ask, env=env, capture_output=True, text=True).stdout, 15)
    return bus

# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""Orca, Debian's screen reader, on the real window or on the page in
Firefox: the learner's path with real keys, held to what Orca would say (the
SPEECH OUTPUT lines of its debug log). It runs on its own X server (Xvfb) with
a window manager (openbox, which gives the focus back after a report), its
own accessibility bus and a speech server whose synthesizer writes down what
it is given instead of sounding it, in the language given. Each step waits
for that speech, not for a time: on a busy machine Orca is seconds late.

Usage: orca_test.py PROGRAM|PAGE.html LANGUAGE [firefox|chromium]   (under
dbus-run-session; LANGUAGE is a key of tests/languages.json; the page in
Firefox unless Chromium is named)"""
import fcntl
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from accessibility import ANSWER_SECONDS, Checks, application, find, seconds_to_say, start_bus, wait_for

PROGRAM, LANGUAGE = sys.argv[1], sys.argv[2]
PAGE = PROGRAM.endswith(".html")
BROWSER = sys.argv[3] if len(sys.argv) > 3 else "firefox"
HERE = os.path.dirname(os.path.abspath(__file__))
ROW = json.load(open(os.path.join(HERE, "..", "languages.json"), encoding="utf-8"))[LANGUAGE]
check = Checks()


# One Orca session at a time on this machine, also across test runs (ctest's
# lock holds only within one run): a screen reader's timing is what suffers
# first on a busy machine. Held until this process ends.
machine_lock = open(os.path.join(tempfile.gettempdir(), "tetrafor-orca-%d.lock" % os.getuid()), "a")
fcntl.flock(machine_lock, fcntl.LOCK_EX)

work = tempfile.mkdtemp(prefix="tetrafor-orca-")
processes = []


def start(command, **options):
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
    processes.append(process)
    return process


# An X server of its own: it writes the display it took.
read_end, write_end = os.pipe()
start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"],
      pass_fds=(write_end,))
os.close(write_end)
with os.fdopen(read_end) as number:
    display = ":" + number.readline().strip()
if display == ":":
    sys.exit("Xvfb did not start")
locale = ROW["locale"] + ".UTF-8" if LANGUAGE != "en" else "C.UTF-8"
environment = dict(os.environ, DISPLAY=display, LANG=locale, LC_ALL=locale, LANGUAGE=LANGUAGE if LANGUAGE != "en" else "",
                   HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_RUNTIME_DIR=work)
start(["openbox"], env=environment)
processes.append(start_bus(env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

# Speech Dispatcher with one synthesizer, which writes a line per
# utterance in a file the test reads while Orca works (Orca's own log is
# written through a buffer and read only once it has stopped).
heard = os.path.join(work, "heard.log")
modules = os.path.join(work, "config", "speech-dispatcher", "modules")
os.makedirs(modules)
with open(os.path.join(modules, "..", "speechd.conf"), "w") as conf:
    # libao: the module asks for a sound device even though it plays nothing,
    # and libao opens one on a machine with no sound.
    conf.write('AddModule "heard" "sd_generic" "heard.conf"\nDefaultModule heard\nAudioOutputMethod "libao"\n')
with open(os.path.join(modules, "heard.conf"), "w") as conf:
    # The text goes to the shell in single quotes (the module escapes any
    # within it); the file's own parser takes a backslash before each.
    conf.write('GenericExecuteSynth "echo \\\'$DATA\\\' >> %s"\nGenericCmdDependency "echo"\n' % heard)
    for code in filter(str.isalpha, json.load(open(os.path.join(HERE, "..", "languages.json"), encoding="utf-8"))):
        conf.write(f'AddVoice "{code}" "MALE1" "{code}"\nGenericLanguage "{code}" "{code}" "utf-8"\n')

# Started here, not by Orca: a server that Orca starts takes Orca's locale,
# and refuses to run where that locale is not installed. The language of
# what it says comes with each utterance.
start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", os.path.dirname(modules)],
      env=dict(environment, LC_ALL="C.UTF-8", LANG="C.UTF-8"))
socket = os.path.join(work, "speech-dispatcher", "speechd.sock")
if wait_for(lambda: os.path.exists(socket), 30) is None:
    sys.exit("the speech server did not start")

log = os.path.join(work, "orca.log")
orca = start(["orca", "--replace", "-u", os.path.join(work, "orca"), "--debug-file", log], env=environment)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")


def heard_lines():
    try:
        with open(heard, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def utterances():
    return len(heard_lines())


def quiet(seconds=0.8, longest=30):
    """Waits until nothing new has been said for `seconds` (at most `longest`)."""
    end = time.monotonic() + longest
    count, since = utterances(), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.05)
        now = utterances()
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return True
    return False


def said_something(before, longest=20):
    """Waits for an utterance after the first `before` (at most `longest`)."""
    return wait_for(lambda: utterances() > before, longest) is not None


def answered(before, longest):
    """Waits for Orca's answer to a key after the first `before` utterances:
    more than the key's own name, which Orca echoes with a trailing space."""
    return wait_for(lambda: any(not line.endswith(" ") for line in heard_lines()[before:]), longest) is not None


# Orca writes its log through a buffer, so what it said is read after it has
# stopped; each step begins with a press of the right Shift key, which the
# program ignores: the log is cut where Orca logs that key. A step's keys go
# once Orca is silent, each when Orca has answered the one before, and the
# step ends when Orca has said what its keys made it say (`until`, if given)
# and fallen silent: what is said late is then never counted against the next
# step.
steps = []  # (what, check of what Orca said in the step)
# A corner as said: "A at 100, 100" in English, "A x 100, y 100" where the
# decimal separator is a comma.
SHAPE = r"\bA (at|x) "


def step(what, keys, judge=None, text=None, silent=False, until=None, held=None):
    quiet()
    start_of_step = utterances()
    subprocess.run(["xdotool", "key", "Shift_R"], env=environment, check=True)
    quiet(0.3)
    if text is not None:
        subprocess.run(["xdotool", "type", "--delay", "40", text], env=environment, check=True)
    for key in keys:
        before = utterances()
        subprocess.run(["xdotool", "key", key], env=environment, check=True)
        # A step that should be silent waits a shorter bound out; one that is
        # not and times out fails its judge.
        if not answered(before, 3 if silent else 10):
            continue
        quiet(0.3)
    if held:
        # Alt and a command's key held down past the keyboard's repeat delay:
        # the server repeats the key, the command runs each time.
        subprocess.run(["xdotool", "keydown", "alt", "keydown", held], env=environment, check=True)
        time.sleep(1.5)
        subprocess.run(["xdotool", "keyup", held, "keyup", "alt"], env=environment, check=True)
    if until:
        wait_for(lambda: any(re.search(until, line) for line in heard_lines()[start_of_step:]), 30)
    quiet()
    steps.append((what, judge))


def told_once(sentence):
    def judge(said):
        hits = [s for s in said if sentence in s]
        return len(hits) == 1, f"{sentence!r} spoken once"
    return judge


# What is heard before the corners (where the shape lies, which corners are
# off the canvas) is held to ANSWER_SECONDS of speech: a learner who presses
# the next key after it has heard what matters.
def shape_told_once(also=None):
    def judge(said):
        shapes = [s for s in said if re.search(SHAPE + r".*\bD (at|x) ", s)]
        if len(shapes) != 1:
            return False, "one shape spoken"
        if also and not shapes[0].endswith(also):
            return False, f"the shape spoken as {also!r}"
        # What Orca said in answer to the command's key, before the corners:
        # its own words ("notification"), where the shape lies. The echo of
        # the keys pressed (which ends with a space), and what an earlier
        # key in the step was answered with, come before.
        at = said.index(shapes[0])
        since_key = max([i + 1 for i, s in enumerate(said[:at]) if s.endswith(" ")], default=0)
        before = " ".join(said[since_key:at] + [shapes[0][:re.search(SHAPE, shapes[0]).start()]])
        answer = seconds_to_say(before, LANGUAGE)
        if answer > ANSWER_SECONDS:
            return False, f"where the shape lies heard within {ANSWER_SECONDS} s ({answer:.1f} s: {before!r})"
        answers.append(answer)
        return True, f"the new shape spoken once, where it lies in {answer:.1f} s"
    return judge


answers = []


# A Tab to a box is heard in few words: its name, role and value once, and
# its unit (its description does not name it again), with Orca's own echo of
# the selection that moves along. Measured: 14 words in English, 13 in
# Slovak; with the description that said the name again, 20.
WORDS_PER_TAB = 15


def few_words_per_tab(tabs):
    def judge(said):
        # Orca's echo of a key's name ends with a space.
        words = sum(len(s.split()) for s in said if not s.endswith(" "))
        return words <= WORDS_PER_TAB * tabs, f"at most {WORDS_PER_TAB} words a Tab ({words / tabs:.1f})"
    return judge


def all_of(*judges):
    def judge(said):
        results = [j(said) for j in judges]
        return all(ok for ok, _ in results), "; ".join(what for _, what in results)
    return judge


program = None
try:
    # Orca says that it is on when it has started.
    check(said_something(0, 60), "Orca started")
    quiet()
    if PAGE:
        # The browser in the learner's language, with a profile of its own.
        profile = os.path.join(work, BROWSER)
        os.makedirs(profile)
        language = ROW["locale"].replace("_", "-") if LANGUAGE != "en" else "en-US"
        if BROWSER == "chromium":
            # Chromium speaks to screen readers once asked to; as root (a CI
            # container) it runs only without its sandbox. The page's
            # language comes from the profile's languages.
            os.makedirs(os.path.join(profile, "Default"))
            with open(os.path.join(profile, "Default", "Preferences"), "w") as prefs:
                json.dump({"intl": {"accept_languages": language}}, prefs)
            program = start(["chromium", "--user-data-dir=" + profile, "--no-first-run", "--no-default-browser-check",
                             "--force-renderer-accessibility", "--lang=" + language, "--password-store=basic",
                             *(["--no-sandbox"] if os.getuid() == 0 else []), "file://" + os.path.abspath(PROGRAM)],
                            env=dict(environment, ACCESSIBILITY_ENABLED="1", LANGUAGE=language.replace("-", "_")))
        else:
            with open(os.path.join(profile, "user.js"), "w") as prefs:
                prefs.write(f'user_pref("intl.accept_languages", "{language}");\n')
                prefs.write('user_pref("browser.shell.checkDefaultBrowser", false);\n')
                prefs.write('user_pref("datareporting.policy.dataSubmissionEnabled", false);\n')
            program = start(["firefox-esr", "--no-remote", "--profile", profile, "file://" + os.path.abspath(PROGRAM)],
                            env=dict(environment, GNOME_ACCESSIBILITY="1"))
        # Shown when the browser's document is there and done loading; Orca
        # says so, which is not counted against the first step.
        before = utterances()
        import pyatspi
        document = wait_for(lambda: next(filter(None, (
            find(app, lambda a: a.getRole() == pyatspi.ROLE_DOCUMENT_WEB and a.name == "Form1"
                 and not a.getState().contains(pyatspi.STATE_BUSY))
            for app in pyatspi.Registry.getDesktop(0)
            if app is not None and BROWSER in (app.name or "").lower())), None), 120)
        check(document is not None, BROWSER + " shows the page")
        said_something(before)
        quiet(1.5)
        step("Tab to the first box", ["Tab"])
    else:
        before = utterances()
        program = start([PROGRAM], env=dict(environment, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        check(application("tetrafor", 60) is not None, "the window is on the accessibility bus")
        said_something(before)
        quiet(1.5)

    # Every shortcut says the new shape, once, from a box (the first has the
    # focus) and from a button; "kresli" then "+" give the table's turned
    # square, in the learner's language.
    shortcuts = ["alt+k", "alt+p", "alt+m", "alt+Right", "alt+Down", "alt+z", "alt+n", "alt+9", "alt+Left", "alt+Up"]
    for place in ("from a box", "from a button"):
        if place == "from a button":
            # Through the boxes, each read as it holds ("100", not "10"),
            # to "kresli", named by its label, then what it does, once.
            def boxes_whole(said):
                values = [re.match(r"-?[0-9]+", s).group() for s in said if re.match(r"-?[0-9]+( |\.|$)", s)]
                if PAGE:
                    # "… A entry 100": Orca's role word in its own language
                    # ("vstup" where Slovak is installed), whatever it is.
                    values = re.findall(r"\b[A-D] \w+ (-?[0-9]+)", " ".join(said))
                return all(v in ("100", "200") for v in values) and len(values) >= 7, f"the boxes read whole: {values}"
            step("Tab to kresli", ["Tab"] * 8,
                 all_of(boxes_whole, told_once(f"kresli, {ROW['drawMeaning']}"), few_words_per_tab(8)), until="kresli")
        for shortcut in shortcuts:
            turned = ROW["turnedShape"] if shortcut == "alt+p" else None
            # In a browser Orca takes Alt and a digit for a switch of tabs and
            # drops what a live region says right after it.
            judge = None if PAGE and shortcut == "alt+9" else shape_told_once(turned)
            step(f"{place}, {shortcut}", [shortcut], judge, until=judge and SHAPE)
        step(f"{place}, alt+w says the shape again", ["alt+w"], shape_told_once(), until=SHAPE)
    # A shortcut held down runs its command at the keyboard's repeat rate;
    # only the last shape is said, once, as the key comes up.
    step("alt and Right held", [], shape_told_once(), until=SHAPE, held="Right")
    # By the button itself: Space on the focused "kresli", then on "dolava".
    step("kresli pressed by Space", ["space"], shape_told_once(), until=SHAPE)
    step("Tab to dolava, pressed by Space", ["Tab", "space"], shape_told_once(), until=SHAPE)
    step("back to kresli", ["shift+Tab"])

    # A text that is not a whole number: the report, read once and whole,
    # without the quote's isolate marks read out; Continue gives the box back.
    step("back to C_X", ["shift+Tab"] * 4 + ["ctrl+a"])
    step("type 12.5", [], text="12.5")
    continue_label = ROW["buttons"][0].replace("&", "")
    sentence = ROW["refusedCX"].replace("\u2068", "").replace("\u2069", "")

    def no_isolates(said):
        return not any(re.search(r"isolate|2068|2069", s, re.I) for s in said), "no isolate marks read out"

    def plain_sentence(said):
        hits = [s for s in said if sentence in s.replace("\u2068", "").replace("\u2069", "")]
        return len(hits) == 1, f"{sentence!r} spoken once"

    def mentions(label):
        return lambda said: (any(label in s for s in said), f"{label!r} said")

    # Orca in Chromium says the report's title and sentence as one, and not
    # the button that has the focus (Return and Escape continue, as the
    # manual says).
    report_judges = [told_once(ROW["notAccepted"]), plain_sentence, no_isolates]
    if BROWSER != "chromium" or not PAGE:
        report_judges.append(mentions(continue_label))
    step("kresli with 12.5", ["alt+k"], all_of(*report_judges), until=re.escape(ROW["notAccepted"]))
    step("Continue", ["Return"], mentions("12"))
    # The canvas it cleared, said as it is: nothing drawn, and which corners
    # took the boxes' values before the refused one.
    cleared = ROW["clearedAfterRefusedCX"]
    step("alt+w after the refused kresli", ["alt+w"], told_once(cleared), until=re.escape(cleared))
    step("a text x, then kresli", ["alt+k"], text="x")
    if PAGE:
        # Firefox lets the page close a window that holds it alone; where it
        # may not, the page says that the exercise has ended and then hears
        # nothing more.
        step("Quit", ["Tab", "Return"])
        if wait_for(lambda: program.poll() is not None, 5) is not None:
            check(True, "Quit closed the page's window")
        else:
            steps[-1] = ("Quit", told_once(ROW["exerciseEnded"]))
            step("a shortcut after Quit", ["alt+k"],
                 lambda said: (not any(re.search(SHAPE, s) for s in said), "nothing said"),
                 silent=True)
    else:
        step("Quit", ["Tab", "Return"])
        check(wait_for(lambda: program.poll() is not None, 10) is not None and program.returncode == 0,
              "Quit ends the program with status 0")
finally:
    # The program, then Orca, which writes out its log as it stops, then the
    # rest.
    if program is not None and program.poll() is None:
        program.terminate()
    orca.terminate()
    try:
        orca.wait(timeout=15)
    except subprocess.TimeoutExpired:
        orca.kill()
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
    for process in processes:
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
    segments = []
    pressed = False
    with open(log, encoding="utf-8", errors="replace") as f:
        for line in f:
            if "type=ATSPI_KEY_PRESSED_EVENT" in line:
                pressed = True
            elif "type=ATSPI_KEY_RELEASED_EVENT" in line:
                pressed = False
            elif pressed and "event_string=(Shift_R)" in line:
                segments.append([])
                pressed = False
            elif segments and SPOKEN.search(line):
                segments[-1].append(SPOKEN.search(line).group(1))
    check(len(segments) == len(steps), f"Orca heard the {len(steps)} steps ({len(segments)})")
    for (what, judge), segment in zip(steps, segments):
        if judge:
            ok, expected = judge(segment)
            check(ok, f"{what}: {expected} (Orca said {segment!r})")
    if answers:
        print(f"where the shape lies, heard in {min(answers):.1f} to {max(answers):.1f} s ({len(answers)} answers)")
    if os.environ.get("KEEP_ORCA_LOG"):
        shutil.copy(log, os.environ["KEEP_ORCA_LOG"])
        if os.path.exists(heard):
            shutil.copy(heard, os.environ["KEEP_ORCA_LOG"] + ".heard")
    shutil.rmtree(work, ignore_errors=True)

check.exit()

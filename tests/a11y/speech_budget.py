# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Tetrafor developers
"""What a screen reader says first after a command, held to 4 seconds of
speech in every language the program speaks: where the shape lies for each
placement (the longest lists of corners among them), and what a refused
"kresli" left on the canvas. Each sentence comes from the core (its message
through the page's C interface), is written in the language from the
translation files as both front ends write it, and is timed with espeak-ng,
Debian's synthesizer, at Orca's default rate, after Orca's own word for a
notification. The Orca tests hear the same on the real window and page in
English and Slovak; this covers every language and placement.

Usage: speech_budget.py CORE_DRIVER"""
import json
import os
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui"))
from accessibility import ANSWER_SECONDS, seconds_to_say  # noqa: E402
from core_driver import CoreDriver  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
core = CoreDriver(sys.argv[1])
sources = core.table["texts"]


def translations(language):
    if language == "en":
        return {}
    root = ElementTree.parse(os.path.join(HERE, "..", "..", "core", "i18n", f"tetrafor_{language}.ts")).getroot()
    return {m.findtext("source"): m.findtext("translation") for m in root.iter("message")}


def written(message, translated):
    """A message in words (letters and whole numbers are all a placement holds)."""
    def argument(a):
        if "verbatim" in a:
            return a["verbatim"]
        if "message" in a:
            return written(a["message"], translated)
        return str(a["units"] // 10 ** a["digits"])
    source = sources.get(message["text"], "%1")
    text = translated.get(source) or source
    values = [argument(a) for a in message["arguments"]]
    return re.sub(r"%([1-9])", lambda m: values[int(m.group(1)) - 1], text)


def placed(corners):
    core.ask("corners " + " ".join(struct.pack(">f", v).hex() for p in corners for v in p))
    return json.loads(core.ask("words"))["arguments"][4]["message"]


W, H = core.canvas["width"], core.canvas["height"]
# Where the shape lies, the first sentence of every answer.
first = {
    "wholly": placed([(100, 100), (200, 100), (200, 200), (100, 200)]),
    "two corners outside": placed([(100, 100), (W + 50, 100), (W + 50, H + 50), (100, 200)]),
    "one corner inside": placed([(100, 100), (-50, 100), (-50, -50), (100, -50)]),
    "every corner outside": placed([(-50, -50), (W + 50, -50), (W + 50, H + 50), (-50, H + 50)]),
    "not on the canvas": placed([(W + 10, 100), (W + 20, 100), (W + 20, 200), (W + 10, 200)]),
    "at infinity": placed([(float("inf"), 100), (200, float("-inf")), (float("nan"), 200), (1e38, 3e38)]),
}
# After a refused "kresli": the sentence before which corners took values.
core.ask("texts " + " ".join("x".encode().hex() if i == 0 else "31" for i in range(8)) + " 2d 2b")
cleared = json.loads(core.ask("words"))
core.close()

languages = [k for k in json.load(open(os.path.join(HERE, "..", "languages.json"), encoding="utf-8")) if k.isalpha()]
failures = 0
for language in languages:
    translated = translations(language)
    cases = {name: written(m, translated) for name, m in first.items()}
    cleared_sentence = (translated.get(sources[cleared["text"]]) or sources[cleared["text"]]).split("%5")[0].strip()
    cases["a refused kresli"] = cleared_sentence
    for name, sentence in cases.items():
        said = "notification " + sentence
        seconds = seconds_to_say(said, language)
        ok = seconds <= ANSWER_SECONDS
        failures += not ok
        print(("ok   " if ok else "FAIL ") + f"{language}, {name}: {seconds:.2f} s for {said!r}", flush=True)
print(f"{failures} failures")
sys.exit(1 if failures else 0)

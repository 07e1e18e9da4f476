#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works the trainer from the keyboard as a blind learner does and checks what Orca
speaks after each step. Run by orca_session.sh inside its private session."""

import argparse
import subprocess
import sys
import time

import pyatspi

QUIET = 1.0  # seconds without new speech that end a step
LONGEST = 10.0  # seconds a step may take to be spoken


class Learner:
    def __init__(self, speech_file, pid):
        self.speech_file = speech_file
        self.pid = pid
        self.app = None
        self.heard_so_far = 0

    def speech(self):
        with open(self.speech_file, encoding="utf-8", errors="replace") as f:
            return f.read()

    def settle(self, longest=LONGEST):
        """Waits until Orca has been quiet for a while; returns what it said."""
        start = time.monotonic()
        last_change = start
        size = len(self.speech())
        while time.monotonic() - start < longest:
            time.sleep(0.1)
            now_size = len(self.speech())
            if now_size != size:
                size = now_size
                last_change = time.monotonic()
            elif time.monotonic() - last_change >= QUIET:
                break
        text = self.speech()
        said = text[self.heard_so_far:]
        self.heard_so_far = len(text)
        return " ".join(said.split())

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=10)
            time.sleep(0.15)
        return self.settle()

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=True, timeout=30)
        return self.settle()

    def find_app(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                try:
                    if app is not None and app.get_process_id() == self.pid:
                        self.app = app
                        return
                except Exception:
                    pass
            time.sleep(0.3)
        sys.exit("the trainer did not appear on the accessibility bus within 20 s")

    def field(self, name):
        found = pyatspi.findDescendant(
            self.app, lambda o: o.getRoleName() == "text" and o.name == name)
        if found is None:
            sys.exit(f"no text field named {name!r} in the trainer")
        return found

    def button_names_in(self, name):
        field = self.field(name)
        return [child.name for child in field
                if child is not None and child.getRoleName() == "push button"]

    def text_of(self, name):
        text = self.field(name).queryText()
        return text.getText(0, -1)

    def focused(self):
        found = pyatspi.findDescendant(
            self.app, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
        return (found.name, found.getRoleName()) if found else (None, None)

    def tab_to(self, name, role, key="Tab"):
        """Presses `key` until the control is focused; returns what the last press said."""
        said = ""
        for _ in range(12):
            if self.focused() == (name, role):
                return said
            said = self.keys(key)
        sys.exit(f"{key} never reached the {role} {name!r}; the focus is on {self.focused()}")


class Check:
    """Collects what each step was heard as and every expectation it missed."""

    def __init__(self, learner):
        self.learner = learner
        self.failures = []

    def step(self, title, said, *expected, absent=()):
        # On a busy machine Orca may pause longer than the quiet time in the middle of
        # a step; what is still missing gets a few more seconds to arrive.
        deadline = time.monotonic() + LONGEST
        while any(f not in said for f in expected) and time.monotonic() < deadline:
            more = self.learner.settle(longest=deadline - time.monotonic())
            if more:
                said = f"{said} {more}"
        print(f"[{title}]\n    Orca: {said}", flush=True)
        for fragment in expected:
            if fragment not in said:
                self.failures.append(f"{title}: expected to hear {fragment!r}; heard {said!r}")
        for fragment in absent:
            if fragment in said:
                self.failures.append(f"{title}: did not expect {fragment!r}; heard {said!r}")


def wrong_spelling(model):
    """A wrong answer that departs from `model` in the middle, with where and what."""
    at = len(model) // 2
    typo = "q" if model[at] != "q" else "z"
    return model[:at] + typo + model[at + 1:], at


def character_name(c):
    return {" ": "mezera", ",": "čárka", "-": "spojovník"}.get(c, c)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--speech", required=True)
    parser.add_argument("--pid", type=int, required=True)
    args = parser.parse_args()

    learner = Learner(args.speech, args.pid)
    learner.find_app()
    check = Check(learner)

    said = learner.settle()
    number = learner.text_of("Číslo")
    check.step("start-up, the focus on the number field", said, "Trenumero", "Číslo", number)

    # The Tab order: number, model answer, digit echo, modes, main button, (next-number
    # button), slider; the answer field and the next-number button only in testing.
    said = learner.tab_to("Správná odpověď", "text")
    check.step("Tab to the model answer", said, "Správná odpověď")
    said = learner.tab_to("Zvolený počet číslic", "text")
    check.step("Tab to the digit echo", said, "Zvolený počet číslic", "1")
    said = learner.tab_to("Počet číslic", "slider")
    check.step("Tab on to the slider", said, "Počet číslic slider")
    said = learner.keys("End")
    check.step("End on the slider: seven digits", said, "7")

    said = learner.tab_to("Další číslo", "push button", "shift+Tab")
    check.step("back to the main button", said, "Další číslo push button")
    said = learner.keys("space")
    number = learner.text_of("Číslo")
    spelling = learner.text_of("Správná odpověď")
    check.step("learning: the main button", said, f"Číslo {number}.", f"Slovně: {spelling}")

    said = learner.tab_to("Číslo", "text")
    check.step("Tab to the number field", said, f"{number} selected Číslo text.", f"{number}.")

    said = learner.tab_to("Učení", "radio button")
    check.step("on to the learning mode button", said, "Učení")
    said = learner.keys("Down")
    check.step("switch to testing", said, "Zkoušení", "Číslo napište zde slovně", "Zkontrolovat",
               absent=[f"Číslo {number}"])

    said = learner.tab_to("Číslo napsané slovně", "text", "shift+Tab")
    check.step("back to the answer field", said, "Číslo napište zde slovně")
    model = spelling
    wrong, at = wrong_spelling(model)
    learner.type(wrong)
    said = learner.keys("Return")
    check.step("testing: a wrong answer, Enter", said, "Chybně", f"Správně je: {model}",
               f"Od znaku {at + 1} se liší, má tam být {character_name(model[at])}")

    said = learner.tab_to("Správná odpověď", "text", "shift+Tab")
    check.step("Tab back to the model answer", said, "Správná odpověď", "Chybně",
               absent=["push button"])
    # The cross mark is a button of the field for the screen reader: named by its verdict.
    marks = learner.button_names_in("Správná odpověď")
    if marks != ["Chybně"]:
        check.failures.append(f"the verdict mark's buttons are named {marks}, not ['Chybně']")
    learner.tab_to("Číslo napsané slovně", "text")

    learner.keys("ctrl+a")
    learner.type(model)
    said = learner.keys("Return")
    check.step("testing: the right answer, Enter", said, "Správně", "Další číslo push button",
               absent=["Chybně"])

    said = learner.keys("space")
    number = learner.text_of("Číslo")
    check.step("Space on Další číslo", said, f"Číslo {number}.", "Číslo napište zde slovně")

    said = learner.tab_to("Zkoušení", "radio button")
    check.step("on to the testing mode button", said, "Zkoušení")
    said = learner.keys("Up")
    number = learner.text_of("Číslo")
    check.step("switch to learning", said, "Učení", "skryté", f"Číslo {number}.")

    said = learner.tab_to("Číslo", "text")
    check.step("Tab to the number field", said, f"{number}.")
    learner.type("abc")
    said = learner.tab_to("Další číslo", "push button")
    check.step("on to the main button", said, "Další číslo push button")
    said = learner.keys("space")
    check.step("the main button with letters in the number field", said,
               "alert", "''abc'' is not a valid integer value.", "OK push button")
    said = learner.keys("Return")
    check.step("OK on the error box: back in the number field", said, "Číslo text", "abc")
    if learner.focused() != ("Číslo", "text"):
        check.failures.append(f"after the error box the focus is on {learner.focused()}")

    if check.failures:
        print("\n".join(["", "What Orca did not say as expected:"] + check.failures), file=sys.stderr)
        sys.exit(1)
    print("Every step was heard as expected.")


if __name__ == "__main__":
    main()

// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"

#include <QString>
#include <exception>

// What a verdict shows besides the colour of the model answer, so that it does not
// rest on colour alone and the keyboard lands where the learner goes on: a check or
// cross mark at the answer's trailing edge, an accessible description, and the focus.
//
// Here, too, is everything a learner who cannot see the screen hears besides what the
// screen reader finds on the focused control: the verdict with the model answer and
// where the typed text departs from it, each new number (with its spelling when the
// window shows one), and what a change of mode did to the window. It is spoken once
// the event has run to its end, so it tells the outcome the window shows.

// The first position at which `typed` departs from `model` (the shorter length when
// one begins the other).
qsizetype FirstDifference(const QString& typed, const QString& model);

void ShowVerdict(TPracticeControls& Form, bool correct);
void ClearVerdict(TPracticeControls& Form);

// Tells the number just drawn; in learning mode also its spelling, when the model
// answer shows it by the end of the event.
void TellNumber(TPracticeControls& Form);

// Tells which mode the window is now in and what its controls do there.
void TellMode(TPracticeControls& Form);

// What is said after a wrong answer about where `typed` departs from `model`: the
// position, counted from 1, and what the model answer has there.
QString DescribeDifference(const QString& typed, const QString& model);

// Set up at the start of a draw. When the number field holds no number, the error that
// leaves the draw opens the error box, and the learner's next step is to put the field
// right: as the error leaves, the focus goes to the field with its text selected, so
// that the box hands the focus back there and a screen reader reads the field out.
// Nothing is caught; the error goes on to the box as before.
class TNumberFieldOnError {
public:
    explicit TNumberFieldOnError(TPracticeControls& Form) : Form_(Form) {}
    TNumberFieldOnError(const TNumberFieldOnError&) = delete;
    TNumberFieldOnError& operator=(const TNumberFieldOnError&) = delete;
    ~TNumberFieldOnError();

private:
    TPracticeControls& Form_;
    int Unwinding_ = std::uncaught_exceptions();
};

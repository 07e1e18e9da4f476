// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"

#include <QString>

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

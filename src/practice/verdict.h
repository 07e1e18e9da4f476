// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"

#include <QString>

// What a verdict shows besides the colour of the model answer, so that it does not
// rest on colour alone and the keyboard lands where the learner goes on: a check or
// cross mark at the answer's trailing edge, an accessible description, and the focus.

// The first position at which `typed` departs from `model` (the shorter length when
// one begins the other).
qsizetype FirstDifference(const QString& typed, const QString& model);

void ShowVerdict(TPracticeControls& Form, bool correct);
void ClearVerdict(TPracticeControls& Form);

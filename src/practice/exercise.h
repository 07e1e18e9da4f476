// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"

#include <cstdint>

// The number the learner works on; 0 until the first draw.
extern std::int32_t CurrentNumber;

// A uniform number of at most `digitCount` digits (1..7).
std::int32_t DrawNumber(int digitCount);

// Draws a CurrentNumber different from the number field's value and resets the
// answer fields. Throws EConvertError when the number field holds no whole number;
// the window is then left as it was, but for the focus, which goes to the number field
// with its text selected.
void NewNumber(TPracticeControls& Form);

// The slider's change event: echoes the digit count.
void TrackBar1Change(TPracticeControls& Form);

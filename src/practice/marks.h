// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>

// The check or cross that goes with a verdict, drawn here in `colour` rather than taken
// from the desktop's style: a style's icons are drawn for its own backgrounds, and on
// the verdict colours the GTK theme's cross shows as a pale ring.
QIcon VerdictMark(bool correct, const QColor& colour);

// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// How many times the replaced global operator new (and new[]) has been called.
extern std::size_t OperatorNewCalls;

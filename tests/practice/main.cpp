// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The behaviour tests of the practice, run on the real main window.

#include "window_fixture.h"

QObject* NewExerciseTest();
QObject* NewModesTest();
QObject* NewHostileInputTest();

int main(int argc, char* argv[]) {
    std::vector<std::unique_ptr<QObject>> tests;
    tests.emplace_back(NewExerciseTest());
    tests.emplace_back(NewModesTest());
    tests.emplace_back(NewHostileInputTest());
    return RunTestObjects(argc, argv, std::move(tests));
}

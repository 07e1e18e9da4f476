// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The behaviour tests of the main window: layout, start-up and the credit banner.

#include "window_fixture.h"

QObject* NewLayoutTest();
QObject* NewStartupTest();
QObject* NewBannerTest();

int main(int argc, char* argv[]) {
    std::vector<std::unique_ptr<QObject>> tests;
    tests.emplace_back(NewLayoutTest());
    tests.emplace_back(NewStartupTest());
    tests.emplace_back(NewBannerTest());
    return RunTestObjects(argc, argv, std::move(tests));
}

// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the application's title as the program would show it. tst_platform_apptext runs
// copies of this program under other names.
#include "application.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::fputs(ApplicationTitle().toUtf8().constData(), stdout);
    return 0;
}

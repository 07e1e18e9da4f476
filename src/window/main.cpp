// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"
#include "form1.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {

// The window icon, from the sizes drawn for small pixel grids (scaling a large one
// down blurs it). Larger sizes come from the icon theme the package installs.
void SetWindowIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/trenumero-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!DisplayReady())
        return 1;
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("cz.trenumero.Trenumero"));
    RegisterFonts();

    // Form1 is set before its creation handler runs, which may use it.
    TForm1 form;
    Form1 = &form;
    form.FormCreate();
    form.show();
    // Decoding the icon took a good part of the start-up, so it comes once the window
    // is on its way to the screen; desktops show the installed theme icon meanwhile.
    QTimer::singleShot(0, &form, SetWindowIcon);
    const int result = app.exec();
    Form1 = nullptr;
    return result;
}

#include "fonts.h"
#include "form1.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool DisplayAvailable() {
    return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") ||
           std::getenv("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) {
        std::fputs("trenumero: no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
                   "are not set). Start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("cz.trenumero.Trenumero"));
    // Each small size is drawn for its pixel grid; scaling the large one down blurs it.
    QIcon icon(QStringLiteral(":/icons/trenumero.png"));
    for (const int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icons/trenumero-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    RegisterTahoma();

    // Form1 is set before its creation handler runs, which may use it.
    TForm1 form;
    Form1 = &form;
    form.FormCreate();
    form.show();
    const int result = app.exec();
    Form1 = nullptr;
    return result;
}

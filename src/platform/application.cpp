// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "exception.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace {

// The box's label wraps only at break opportunities; a long run without one would
// make the box wider than the screen, so such runs get zero-width spaces to wrap at
// before they grow wider than this. Only the blank, the tab and the line breaks end a
// run: the no-break spaces are spaces, but the label may not wrap at them.
constexpr int WidestUnbrokenRun = 300; // pixels
// Longer messages show their beginning in the box and the whole text under "Details".
// The beginning is cut at a number of characters and at a number of lines, so that the
// box stays within the screen however the message is laid out.
constexpr qsizetype LongestShownMessage = 600;
constexpr int MostShownLines = 15;

bool IsLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case 0x000B: // vertical tab
    case 0x000C: // form feed
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

QString Wrappable(const QString& text, const QFontMetrics& metrics) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    int run = 0;
    // The breaks go between characters as the learner sees them (grapheme clusters), so
    // that neither a surrogate pair nor a letter and its marks are torn apart.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = clusters.toNextBoundary(); end > start;
         start = end, end = clusters.toNextBoundary()) {
        const QString cluster = text.sliced(start, end - start);
        const QChar first = cluster.front();
        if (first == u' ' || first == u'\t' || IsLineBreak(first)) {
            run = 0;
        } else {
            const int width = metrics.horizontalAdvance(cluster);
            if (run > 0 && run + width > WidestUnbrokenRun) {
                out += QChar(0x200B);
                run = 0;
            }
            run += width;
        }
        out += cluster;
    }
    return out;
}

QString Shortened(const QString& text) {
    qsizetype cut = std::min(text.size(), LongestShownMessage);
    int lines = 1;
    for (qsizetype i = 0; i < cut; ++i) {
        if (IsLineBreak(text.at(i)) && ++lines > MostShownLines)
            cut = i;
    }
    if (cut == text.size())
        return text;
    // The cut, too, falls between characters as the learner sees them.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(cut);
    if (!clusters.isAtBoundary())
        cut = std::max<qsizetype>(0, clusters.toPreviousBoundary());
    return text.left(cut) + QChar(0x2026);
}

// The window the box belongs to: the active one, or, when the desktop has given the
// focus elsewhere (or, as Wayland compositors may, to no window of ours yet), the
// program's shown main window, so that the box is still a transient child of it.
QWidget* BoxOwner() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && w->windowType() == Qt::Window;
    });
    return shown != windows.end() ? *shown : nullptr;
}

} // namespace

QString TitleFromExecutable(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QString stem = name.section(u'.', 0, 0);
    if (stem.isEmpty())
        return {};
    const qsizetype first = stem.at(0).isHighSurrogate() && stem.size() > 1 ? 2 : 1;
    return stem.left(first) + stem.mid(first).toLower();
}

QString ApplicationTitle() { return TitleFromExecutable(QCoreApplication::applicationFilePath()); }

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowException(const QString& message) {
    const QString text = ErrorBoxText(message);
    const QString beginning = Shortened(text);
    // Owned by the program's window, the box opens centred over it rather than somewhere
    // on the screen, and the window manager keeps it above the window.
    QWidget* const owner = BoxOwner();
    const bool ownerActive = owner && owner == QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString(), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(Wrappable(beginning, QFontMetrics(box.font())));
    if (beginning != text)
        box.setDetailedText(text);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // The window system gives the focus back to the window the box took it from in its
    // own time (under Wayland only after a round trip to the compositor, about a second
    // with weston); the learner's next key must not be lost meanwhile, so the window
    // takes it back at once.
    if (ownerActive) {
        owner->activateWindow();
        QApplication::setActiveWindow(owner);
    }
}

void HandleException(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(std::move(error));
        } catch (const Exception& e) {
            ShowException(e.Message());
        } catch (const std::exception& e) {
            ShowException(QString::fromUtf8(e.what()));
        } catch (...) {
            ShowException(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // The box itself failed (out of memory, say); there is nothing left to show it with.
    }
}

void EndInterruptedInput(QObject* sender) {
    // While the box was open, the window under it got no mouse events, so the release of
    // the button that was dragging a slider's handle, or paging from its channel, went
    // nowhere; without it the slider would go on dragging or paging with no button held.
    // It gets that release once the event that raised the error has run to its end (a
    // release in the middle of a slider's move would raise its change event again).
    auto* slider = qobject_cast<QAbstractSlider*>(sender);
    if (!slider)
        return;
    QMetaObject::invokeMethod(
        slider,
        [slider] {
            const QPointF at = slider->mapFromGlobal(QCursor::pos());
            QMouseEvent release(QEvent::MouseButtonRelease, at, slider->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(slider, &release);
        },
        Qt::QueuedConnection);
}

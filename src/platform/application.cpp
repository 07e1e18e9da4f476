#include "application.h"

#include "exception.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>

namespace {

// The box's label wraps only at break opportunities; a long run without one would
// make the box wider than the screen, so such runs get zero-width spaces to wrap at.
constexpr qsizetype LongestUnbrokenRun = 60;
// Longer messages show their beginning in the box and the whole text under "Details".
constexpr qsizetype LongestShownMessage = 600;

QString Wrappable(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / LongestUnbrokenRun);
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestUnbrokenRun && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

QString Shortened(const QString& text) {
    if (text.size() <= LongestShownMessage)
        return text;
    qsizetype cut = LongestShownMessage;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

} // namespace

QString TitleFromExecutable(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const QString stem = name.left(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (stem.isEmpty())
        return stem;
    const qsizetype first = stem.at(0).isHighSurrogate() && stem.size() > 1 ? 2 : 1;
    return stem.left(first) + stem.mid(first).toLower();
}

QString ApplicationTitle() {
    return TitleFromExecutable(QCoreApplication::applicationFilePath());
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowException(const QString& message) {
    const QString text = ErrorBoxText(message);
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), Wrappable(Shortened(text)),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    if (text.size() > LongestShownMessage)
        box.setDetailedText(text);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void HandleException(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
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

// The error box's text on arbitrary UTF-16 messages.
//
// Every input checks ErrorBoxText against a model of the "." rule. The box itself is
// opened only for inputs that Qt would take for markup (Qt::mightBeRichText): those are the
// ones for which the plain-text display matters, and opening a real box costs about a
// millisecond, which on every input would slow the search down a hundredfold. For them the
// box must show its text as plain text, fit the screen, keep the whole message within
// reach (in the text or, for a long one, in the details) and never split a surrogate pair.
#include "application.h"
#include "fuzzinput.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

namespace {

std::u16string ModelText(const std::u16string& message) {
    if (message.empty())
        return message;
    // U+002E is the full stop; everything below it is an ASCII control, the blank or one
    // of the marks from "!" to "-".
    const bool endsAboveFullStop = message.back() > 0x2E;
    return endsAboveFullStop ? message + u'.' : message;
}

QString WithoutBreaks(QString text) { return text.remove(QChar(0x200B)); }

// The details are a text document, which keeps line and paragraph breaks of every kind as
// paragraphs and reads a no-break space back as a blank; the learner sees the same text.
QString AsDocumentReadsBack(QString text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
        case u'\r':
        case 0x2028:
        case 0x2029:
        case 0xFDD0:
        case 0xFDD1:
            c = u'\n';
            break;
        case 0x00A0:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

// A break between the two halves of a pair; lone surrogates of the message do not count.
bool SplitsAPair(const QString& text) {
    for (qsizetype i = 0; i + 2 < text.size(); ++i)
        if (text.at(i).isHighSurrogate() && text.at(i + 1) == QChar(0x200B) &&
            text.at(i + 2).isLowSurrogate())
            return true;
    return false;
}

struct ShownBox {
    bool Seen = false;
    bool FitsScreen = false;
    QString Text, DetailedText;
    Qt::TextFormat Format = Qt::AutoText, LabelFormat = Qt::AutoText;
};

// Opens the real box for `message`, reads it as soon as it is up and closes it.
ShownBox Show(const QString& message) {
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.Seen = true;
        shown.Text = box->text();
        shown.DetailedText = box->detailedText();
        shown.Format = box->textFormat();
        shown.FitsScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            shown.LabelFormat = label->textFormat();
        box->accept();
    });
    ShowException(message);
    return shown;
}

void CheckBox(const std::u16string& units, const QString& message, const QString& expected) {
    const ShownBox box = Show(message);
    if (!box.Seen)
        Mismatch("no modal box appeared", units);
    if (box.Format != Qt::PlainText || box.LabelFormat != Qt::PlainText)
        Mismatch("the box would show markup", units);
    if (!box.FitsScreen)
        Mismatch("the box does not fit the screen", units);
    if (SplitsAPair(box.Text))
        Mismatch("a break was put inside a surrogate pair", units);
    const QString shown = WithoutBreaks(box.Text);
    if (shown != WithoutBreaks(expected) &&
        AsDocumentReadsBack(box.DetailedText) != AsDocumentReadsBack(expected))
        Mismatch("the whole message is neither the text nor the details", units);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_errorboxtext";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string units = Utf16Units(data, size);
    const QString message = ToQString(units);
    const QString expected = ErrorBoxText(message);
    if (expected != ToQString(ModelText(units)))
        Mismatch("ErrorBoxText disagrees with the model of the \".\" rule", units);
    if (Qt::mightBeRichText(message))
        CheckBox(units, message, expected);
    return 0;
}

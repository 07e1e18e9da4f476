// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box's text on arbitrary UTF-16 messages.
//
// Every input checks ErrorBoxText against a model of the "." rule. The box itself is
// opened only for inputs that Qt would take for markup (Qt::mightBeRichText): those are the
// ones for which the plain-text display matters, and opening a real box costs some 20 ms
// under the sanitizers, which on every input would slow the search down a thousandfold
// (about 50 inputs a second instead of some 80,000 without the box). For them the
// box must show its text as plain text and fit the screen; it must show the message as it
// is, with nothing but invisible breaks added, and for a long one its beginning with the
// whole in the details; no break or cut may fall inside a character as the learner sees it.
#include "application.h"
#include "fuzzinput.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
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

// How the box's text relates to the message: the box may only add invisible breaks
// (U+200B) for long runs to wrap at and, for a long message, show its beginning only.
struct Relation {
    bool Derived = false;    // the shown text is the message, or a beginning of it, with breaks
    qsizetype Length = 0;    // how much of the message is shown
    QList<qsizetype> Breaks; // positions in the message before which a break was added
};

Relation Relate(const QString& shown, const QString& message) {
    Relation r;
    for (QChar c : shown) {
        if (r.Length < message.size() && c == message.at(r.Length))
            ++r.Length;
        else if (c == QChar(0x200B))
            r.Breaks.append(r.Length);
        else
            return r;
    }
    r.Derived = true;
    return r;
}

// Whether every position lies between two characters as the learner sees them.
bool AtClusterBoundaries(const QString& text, const QList<qsizetype>& positions) {
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at : positions) {
        clusters.setPosition(at);
        if (!clusters.isAtBoundary())
            return false;
    }
    return true;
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
    QString shown = box.Text;
    const bool shortened = !box.DetailedText.isEmpty();
    if (shortened) {
        if (AsDocumentReadsBack(box.DetailedText) != AsDocumentReadsBack(expected))
            Mismatch("the details are not the whole message", units);
        if (!shown.endsWith(QChar(0x2026)))
            Mismatch("a shortened message does not end with an ellipsis", units);
        shown.chop(1);
    }
    const Relation relation = Relate(shown, expected);
    if (!relation.Derived)
        Mismatch("the box shows a text other than the message", units);
    if (shortened ? relation.Length >= expected.size() : relation.Length != expected.size())
        Mismatch("the box shows too much or too little of the message", units);
    QList<qsizetype> cuts = relation.Breaks;
    cuts.append(relation.Length);
    if (!AtClusterBoundaries(expected, cuts))
        Mismatch("a break or the cut falls inside a character", units);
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

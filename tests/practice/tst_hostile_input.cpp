// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever the learner pastes into the number field, a draw shows the conversion
// error with that text as it is: never as markup, in a box that fits on the screen
// and closes with its button, and the window stays as it was.

#include "application.h"
#include "edit.h"
#include "window_fixture.h"

#include <QPushButton>
#include <QTest>
#include <QTextBoundaryFinder>
#include <optional>

namespace {

constexpr int FieldLimit = 32767; // a line edit's maximum length
constexpr QChar BreakOpportunity(0x200B);

QString Repeated(const QString& piece, int times) {
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

QString FromUcs4(std::initializer_list<char32_t> codePoints) {
    return QString::fromUcs4(codePoints.begin(), static_cast<qsizetype>(codePoints.size()));
}

// The details of a box are a text document, which reads line and paragraph
// separators back as line feeds and a no-break space as a blank; it shows them alike.
QString AsPlainTextOfADocument(QString text) {
    return text.replace(QChar::LineSeparator, u'\n')
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::Nbsp, u' ');
}

// The box may add invisible break opportunities so that a long run wraps; apart
// from them the shown text must be the message itself. Returns the positions in the
// message before which a break was added, or nothing when the texts differ otherwise.
std::optional<QList<qsizetype>> AddedBreaks(const QString& shown, const QString& message) {
    QList<qsizetype> breaks;
    qsizetype m = 0;
    for (QChar c : shown) {
        if (m < message.size() && c == message.at(m))
            ++m;
        else if (c == BreakOpportunity)
            breaks.append(m);
        else
            return std::nullopt;
    }
    if (m != message.size())
        return std::nullopt;
    return breaks;
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void pastedTextIsShownLiterally_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("field");
        const auto row = [](const char* name, const QString& text) {
            QTest::newRow(name) << text << text.left(FieldLimit);
        };
        row("the field's limit of letters", QString(FieldLimit, u'a'));
        QTest::newRow("beyond the limit, cut by the field")
            << QString(FieldLimit + 5000, u'q') << QString(FieldLimit, u'q');
        row("the field's limit of digits", QString(FieldLimit, u'9'));
        row("the field's limit of blanks", QString(FieldLimit, u' '));
        row("emoji outside the BMP", FromUcs4({0x1F600, 0x1F44D, 0x1F3FD, 0x1F1E8, 0x1F1FF}));
        row("a long run of emoji",
            Repeated(FromUcs4({0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467}), 40));
        row("mathematical letters", FromUcs4({0x1D400, 0x1D401, 0x1D7CE}));
        row("right-to-left Hebrew", QString::fromUtf8("שלום עולם"));
        row("Arabic-Indic digits", QString::fromUtf8("١٢٣"));
        row("right-to-left override", QString::fromUtf8("\u202Eabc"));
        row("combining marks", Repeated(QString::fromUtf8("e\u0301\u0302"), 60));
        row("a pile of combining marks", u'Z' + QString(300, QChar(0x0336)));
        row("bold markup", QStringLiteral("<b>x</b>"));
        row("image markup", QStringLiteral("<img src=x>"));
        row("link and entities", QStringLiteral("<a href=\"x\">&amp;&lt;</a>"));
        row("control characters", QStringLiteral("\x01\x02\x1b[31m\x7f"));
        row("tab, line feed, carriage return", QStringLiteral("1\t2\n3\r4"));
        row("many line feeds", QString(5000, u'\n'));
        row("many line separators", QString(3000, QChar(0x2028)));
        row("a lone surrogate", QString(1, QChar(0xD800)) + u'7');
    }
    void pastedTextIsShownLiterally() {
        QFETCH(QString, pasted);
        QFETCH(QString, field);
        FormUnderTest form;
        Click(form->Button1); // a spelling in the answer display, to be left alone
        PasteInto(form->Edit1, pasted);
        QCOMPARE(form->Edit1->text().size(), field.size());
        QVERIFY(form->Edit1->text() == field);
        const QString edit2 = form->Edit2->text(), edit3 = form->Edit3->text();
        const TColor colour = form->Edit2->Color();
        const QString edit4 = form->Edit4->text();

        ErrorBoxWatcher watcher;
        Click(form->Button1);

        QCOMPARE(watcher.Boxes.size(), size_t{1});
        const SeenBox& box = watcher.Boxes.front();
        const QString message =
            ErrorBoxText(QStringLiteral("''%1'' is not a valid integer value").arg(field));
        QCOMPARE(box.Format, Qt::PlainText);
        QCOMPARE(box.Title, ApplicationTitle());
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QString shown = box.Text;
        QString expected = message;
        if (!box.DetailedText.isEmpty()) {
            // Too long to show whole: the box shows the beginning, the details all of it.
            QVERIFY(box.DetailedText == AsPlainTextOfADocument(message));
            QVERIFY(shown.endsWith(QChar(0x2026)));
            shown.chop(1);
            expected = message.left(shown.size() - shown.count(BreakOpportunity));
            QVERIFY(expected.startsWith(QStringLiteral("''")));
        }
        const auto breaks = AddedBreaks(shown, expected);
        QVERIFY2(breaks, "the box shows a text other than the message");
        // A break inside a character or cluster would tear a mark from its letter.
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, message);
        for (qsizetype at : *breaks) {
            clusters.setPosition(at);
            QVERIFY2(clusters.isAtBoundary(), qPrintable(QStringLiteral("break at %1").arg(at)));
        }
        QVERIFY2(box.Available.contains(box.Frame),
                 qPrintable(QStringLiteral("box %1x%2 at %3,%4 on a screen of %5x%6")
                                .arg(box.Frame.width())
                                .arg(box.Frame.height())
                                .arg(box.Frame.x())
                                .arg(box.Frame.y())
                                .arg(box.Available.width())
                                .arg(box.Available.height())));
        QVERIFY(box.ClosedByItsButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        QVERIFY(form->Edit1->text() == field);
        QCOMPARE(form->Edit2->text(), edit2);
        QCOMPARE(form->Edit2->Color(), colour);
        QCOMPARE(form->Edit3->text(), edit3);
        QCOMPARE(form->Edit4->text(), edit4);
        QVERIFY(form->isVisible());
    }
};

QObject* NewHostileInputTest() {
    return new HostileInputTest;
}

#include "tst_hostile_input.moc"

// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// How the window reads, measured on the pixels it shows: the verdict's text and mark
// against the verdict colours in a light and a dark desktop palette, and the bold
// fields against the same text in the regular face.

#include "colors.h"
#include "edit.h"
#include "exercise.h"
#include "radiobutton.h"
#include "spelling.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>

namespace {

QImage Shot(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour of `area` that contrasts most with `background`: in text or a mark drawn
// with smoothed edges, that of the pixels the stroke covers fully.
double StrongestContrast(const QImage& image, const QRect& area, const QColor& background) {
    double strongest = 1.0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), background));
    return strongest;
}

// How much of each pixel the ink covers, from 0 (background) to 1 (ink), by its grey
// level between the two colours.
struct Coverage {
    QImage Image;
    int Background;
    int Ink;
    double At(int x, int y) const {
        const double level = qGray(Image.pixel(x, y));
        return std::clamp((Background - level) / double(Background - Ink), 0.0, 1.0);
    }
};

// The ink of a text: the sum of the coverage of its pixels.
double TotalInk(const Coverage& c, const QRect& area) {
    double ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += c.At(x, y);
    return ink;
}

// The mean width of the white gaps between letters: runs of columns that the ink
// covers nowhere by half, between the first and the last inked column. Runs as wide
// as a word space are left out.
double MeanLetterGap(const Coverage& c, const QRect& area, int wordSpace) {
    std::vector<bool> inked;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool any = false;
        for (int y = area.top(); y <= area.bottom() && !any; ++y)
            any = c.At(x, y) >= 0.5;
        inked.push_back(any);
    }
    const auto first = std::find(inked.begin(), inked.end(), true);
    const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
    int total = 0;
    int gaps = 0;
    int run = 0;
    for (auto it = first; it != last; ++it) {
        if (!*it) {
            ++run;
            continue;
        }
        if (run > 0 && run < wordSpace) {
            total += run;
            ++gaps;
        }
        run = 0;
    }
    return gaps > 0 ? double(total) / gaps : 0.0;
}

QPalette DarkPalette() {
    // As the dark GTK and Adwaita themes give it: light text on dark grey.
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(45, 45, 45);
    const QColor text(238, 238, 236);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    return p;
}

// The share of the inked pixels of `mark` that are inked in its mirror image as well:
// near 1 for a cross, clearly less for a check.
double MirrorOverlap(const QImage& mark, const QColor& background) {
    QRect ink;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (ContrastRatio(mark.pixelColor(x, y), background) >= 2.0)
                ink |= QRect(x, y, 1, 1);
    int inked = 0;
    int both = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const int mirrored = ink.left() + ink.right() - x;
            const bool here = ContrastRatio(mark.pixelColor(x, y), background) >= 2.0;
            const bool there = ContrastRatio(mark.pixelColor(mirrored, y), background) >= 2.0;
            inked += here;
            both += here && there;
        }
    return inked > 0 ? double(both) / inked : 0.0;
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

    QPalette original_;

private slots:
    void initTestCase() { original_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(original_); }

    // The text on the verdict colours, and the mark beside it, read in either palette:
    // 4.5:1 for the text and 3:1 for the mark, as the accessibility guidelines ask of
    // text and of graphics. A check is drawn for a right answer, a cross for a wrong one.
    void verdictReadableInLightAndDarkPalettes_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("correct");
        QTest::newRow("light, right") << false << true;
        QTest::newRow("light, wrong") << false << false;
        QTest::newRow("dark, right") << true << true;
        QTest::newRow("dark, wrong") << true << false;
    }
    void verdictReadableInLightAndDarkPalettes() {
        QFETCH(bool, dark);
        QFETCH(bool, correct);
        if (dark)
            QApplication::setPalette(DarkPalette());
        FormUnderTest form;
        ClickRadio(form->RadioButton2);
        CurrentNumber = 28;
        TypeInto(form->Edit4, correct ? QStringLiteral("twenty-eight") : QStringLiteral("x"));
        Click(form->Button1);
        const QColor background = correct ? QColor(125, 255, 125) : QColor(255, 0, 0);
        QCOMPARE(BaseColour(form->Edit2), background);

        const QImage shot = Shot(form->Edit2);
        // The model answer's text, where the field draws it.
        const int textWidth = form->Edit2->fontMetrics().horizontalAdvance(form->Edit2->text());
        const QRect text(4, 4, textWidth, shot.height() - 8);
        QCOMPARE(shot.pixelColor(text.right() + 40, shot.height() / 2), background);
        const double textContrast = StrongestContrast(shot, text, background);
        QVERIFY2(textContrast >= 4.5, qPrintable(QStringLiteral("text %1:1").arg(textContrast)));

        const auto buttons = form->Edit2->findChildren<QToolButton*>();
        const auto mark = std::find_if(buttons.begin(), buttons.end(),
                                       [](const QToolButton* b) { return b->isVisible(); });
        QVERIFY2(mark != buttons.end(), "no mark shown");
        const QImage markShot = shot.copy((*mark)->geometry());
        const double markContrast = StrongestContrast(markShot, markShot.rect(), background);
        QVERIFY2(markContrast >= 3.0, qPrintable(QStringLiteral("mark %1:1").arg(markContrast)));
        const double overlap = MirrorOverlap(markShot, background);
        qInfo("text %.2f:1, mark %.2f:1, mirror overlap %.2f", textContrast, markContrast, overlap);
        if (correct)
            QVERIFY2(overlap < 0.6,
                     qPrintable(QStringLiteral("a check mirrors to %1").arg(overlap)));
        else
            QVERIFY2(overlap > 0.8,
                     qPrintable(QStringLiteral("a cross mirrors to %1").arg(overlap)));
    }

    // The fields set in bold Tahoma look bold: clearly more ink than the same text in
    // the regular face, and letters no further apart. A bold face that is the regular
    // one on wider advances gives the same ink and half again the gaps.
    void boldFieldsLookBold_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("Edit1, a number") << "Edit1"
                                         << "4718290";
        QTest::newRow("Edit2, a spelling")
            << "Edit2" << QString::fromStdU16String(SpellNumber(7728));
        QTest::newRow("Edit2, short words") << "Edit2"
                                            << "two million, eight";
    }
    void boldFieldsLookBold() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        FormUnderTest form;
        TEdit* edit = field == QLatin1String("Edit1") ? form->Edit1 : form->Edit2;
        QVERIFY(edit->font().bold());
        // Every Windows has Tahoma's bold face in its font folder. A Windows desktop without
        // it (Wine's, with the one free Tahoma fit to install) makes a bold up from the
        // regular face in its own way, which no learner sees.
        if (QGuiApplication::platformName() == QLatin1String("windows") &&
            !QFile::exists(qEnvironmentVariable("WINDIR") + QStringLiteral("/Fonts/tahomabd.ttf")))
            QSKIP("this Windows desktop has no Tahoma Bold");
        edit->setText(text);
        edit->setCursorPosition(0);
        edit->clearFocus();

        const auto measure = [&](double* ink, double* gap) {
            const QImage shot = Shot(edit);
            const QColor background = edit->palette().color(QPalette::Base);
            const QColor ink1 = edit->palette().color(QPalette::Text);
            const Coverage c{shot, qGray(background.rgb()), qGray(ink1.rgb())};
            const QRect area(2, 2, shot.width() - 4, shot.height() - 4);
            *ink = TotalInk(c, area);
            *gap = MeanLetterGap(c, area, QFontInfo(edit->font()).pixelSize() / 4);
        };
        double boldInk = 0;
        double boldGap = 0;
        measure(&boldInk, &boldGap);
        QFont regular = edit->font();
        regular.setBold(false);
        edit->setFont(regular);
        double regularInk = 0;
        double regularGap = 0;
        measure(&regularInk, &regularGap);

        const QString figures = QStringLiteral("ink %1 vs %2, gaps %3 vs %4 px")
                                    .arg(boldInk)
                                    .arg(regularInk)
                                    .arg(boldGap)
                                    .arg(regularGap);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(regularInk > 0 && regularGap > 0, qPrintable(figures));
        QVERIFY2(boldInk >= 1.3 * regularInk && boldInk <= 2.0 * regularInk, qPrintable(figures));
        QVERIFY2(boldGap <= 1.15 * regularGap, qPrintable(figures));
    }
};

int main(int argc, char* argv[]) {
    std::vector<std::unique_ptr<QObject>> tests;
    tests.emplace_back(new AppearanceTest);
    return RunTestObjects(argc, argv, std::move(tests));
}

#include "tst_appearance.moc"

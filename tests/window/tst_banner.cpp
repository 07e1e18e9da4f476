// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The credit banner, checked on the pixels the window shows: each tick types one
// character of the credit line at its place under the controls, each new pass in a
// new shade of red, and a resize wipes what was typed.

#include "banner.h"
#include "colors.h"
#include "random.h"
#include "window_fixture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <map>

namespace {

// What the window should show: the characters typed so far, each in its colour.
using Typed = std::map<int, QColor>; // position 1..20 -> colour

QImage Shot(TForm1& form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QFont BannerFont(const TForm1& form) {
    QFont font = form.font();
    font.setFamily(QStringLiteral("Courier New"));
    return font;
}

QPoint CellOrigin(const TForm1& form, int pos) {
    return {form.Width() / 2 - 150 + 13 * pos, form.Height() - 50};
}

// The window without any banner, with the typed characters drawn on it at their places.
QImage Expected(const QImage& blank, const TForm1& form, const Typed& typed) {
    QImage image = blank.copy();
    QPainter painter(&image);
    const QFont font = BannerFont(form);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    for (const auto& [pos, colour] : typed) {
        const QString character = BannerText.mid(pos - 1, 1);
        const QRect cell(CellOrigin(form, pos),
                         QSize(metrics.horizontalAdvance(character), metrics.height()));
        painter.setPen(colour);
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, character);
    }
    return image;
}

// Pixels inside `area` that differ from the window's background.
int Ink(const QImage& image, const QRect& area) {
    const QColor background = ToQColor(clBtnFace);
    int ink = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ink += image.pixelColor(x, y) != background;
    return ink;
}

QRect BannerArea(const TForm1& form) {
    const QPoint first = CellOrigin(form, 1);
    return {first.x(), first.y(), 13 * 20 + 10, QFontMetrics(BannerFont(form)).height()};
}

void Tick(TForm1& form, int times) {
    for (int i = 0; i < times; ++i)
        form.Timer1Timer();
}

// A seed after which the generator's next shade of red is at least `atLeast` and
// differs from `other`, so that a change of colour shows on the pixels.
std::uint32_t SeedForRed(int atLeast, int other, int* red) {
    for (std::uint32_t seed = 1;; ++seed) {
        SetRandSeed(seed);
        *red = static_cast<int>(Random(256));
        if (*red >= atLeast && *red != other)
            return seed;
    }
}

QColor WindowText() {
    return QGuiApplication::palette().color(QPalette::WindowText);
}

} // namespace

class BannerTest : public QObject {
    Q_OBJECT

private slots:
    void creditLineHasTwentyCharacters() {
        QCOMPARE(BannerText.size(), 20);
        QCOMPARE(BannerText.toUcs4().size(), 20);
    }

    // Ticks 1 to 20 type characters 1 to 20 in the window-text colour; the window
    // shows exactly those typed so far, each at its own place.
    void firstPassTypesOneCharacterPerTick() {
        FormUnderTest form;
        const QImage blank = Shot(*form);
        QCOMPARE(Ink(blank, BannerArea(*form)), 0);
        Typed typed;
        for (int tick = 1; tick <= 20; ++tick) {
            Tick(*form, 1);
            QCOMPARE(BannerPos, tick);
            typed[tick] = WindowText();
            QVERIFY2(Shot(*form) == Expected(blank, *form, typed),
                     qPrintable(QStringLiteral("after tick %1").arg(tick)));
        }
        // Not vacuous: the typed characters leave ink, and one place further does not
        // match the window.
        QVERIFY(Ink(Shot(*form), BannerArea(*form)) > 50);
        Typed shifted;
        shifted[2] = WindowText();
        QVERIFY(Expected(blank, *form, shifted) != Expected(blank, *form, {{1, WindowText()}}));
    }

    // Tick 21 starts the second pass at character 1 in a shade of red (green and blue
    // 0); tick 41 starts the third in another shade.
    void eachNewPassTakesANewShadeOfRed() {
        FormUnderTest form;
        const QImage blank = Shot(*form);
        Tick(*form, 20);
        Typed typed;
        for (int pos = 1; pos <= 20; ++pos)
            typed[pos] = WindowText();

        int red2 = 0, red3 = 0;
        const std::uint32_t seed2 = SeedForRed(80, -1, &red2);
        SetRandSeed(seed2);
        Tick(*form, 1);
        QCOMPARE(BannerPos, 1);
        typed[1] = QColor(red2, 0, 0);
        QVERIFY(Shot(*form) == Expected(blank, *form, typed));
        QCOMPARE(form->Canvas.Font.Color, TColor(red2));

        Tick(*form, 19); // the rest of the second pass keeps its shade
        for (int pos = 2; pos <= 20; ++pos)
            typed[pos] = QColor(red2, 0, 0);
        QVERIFY(Shot(*form) == Expected(blank, *form, typed));

        const std::uint32_t seed3 = SeedForRed(80, red2, &red3);
        SetRandSeed(seed3);
        Tick(*form, 1);
        typed[1] = QColor(red3, 0, 0);
        QVERIFY(Shot(*form) == Expected(blank, *form, typed));
    }

    // Every pass after the first takes its own shade, always without green or blue.
    void shadesAreRedsFromTheWholeRange() {
        FormUnderTest form;
        SetRandSeed(5);
        Tick(*form, 20);
        QSet<TColor> shades;
        for (int pass = 0; pass < 300; ++pass) {
            Tick(*form, 1);
            const TColor shade = form->Canvas.Font.Color;
            QVERIFY2((shade & ~TColor{0xFF}) == 0, qPrintable(QString::number(shade, 16)));
            shades.insert(shade);
            Tick(*form, 19);
            QCOMPARE(form->Canvas.Font.Color, shade);
        }
        QVERIFY(shades.size() > 150);
    }

    // The banner's place follows the window's outer size, computed again on each tick.
    void placeFollowsTheWindowSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("as started") << QSize(688, 250);
        QTest::newRow("wider and taller, odd width") << QSize(1001, 400);
        QTest::newRow("odd height") << QSize(900, 333);
    }
    void placeFollowsTheWindowSize() {
        QFETCH(QSize, size);
        FormUnderTest form;
        form->resize(size);
        QTRY_COMPARE(form->size(), size);
        const QImage blank = Shot(*form);
        Tick(*form, 20);
        Typed typed;
        for (int pos = 1; pos <= 20; ++pos)
            typed[pos] = WindowText();
        QVERIFY(Shot(*form) == Expected(blank, *form, typed));
    }

    // A resize wipes the typed characters; the next ticks type on at the new place.
    void resizeWipesTheBanner() {
        FormUnderTest form;
        Tick(*form, 7);
        const QRect oldArea = BannerArea(*form);
        QVERIFY(Ink(Shot(*form), oldArea) > 0);
        form->resize(900, 320);
        QTRY_COMPARE(form->size(), QSize(900, 320));
        const QImage wiped = Shot(*form);
        QCOMPARE(Ink(wiped, oldArea), 0);
        QCOMPARE(Ink(wiped, BannerArea(*form)), 0);

        Tick(*form, 1);
        Typed typed;
        typed[8] = WindowText();
        QVERIFY(Shot(*form) == Expected(wiped, *form, typed));
    }
};

QObject* NewBannerTest() {
    return new BannerTest;
}

#include "tst_banner.moc"

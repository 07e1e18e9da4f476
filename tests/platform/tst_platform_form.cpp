// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form's drawing surface and its outer size. What is on screen is read back from the
// window system's copy of the window (OnScreen), so a cell that was never scheduled for
// painting, or an old one that was never painted over, shows up as it would to the learner.
#include "form.h"
#include "pixels.h"
#include "windowsystem.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

const QColor Background(201, 202, 203); // the application's button face
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
constexpr TColor RedValue = 0x0000FF;
constexpr TColor BlueValue = 0xFF0000;
constexpr int FormPoints = 24;

std::unique_ptr<TForm> ShownForm(QSize size = {360, 200}) {
    auto form = std::make_unique<TForm>();
    form->setFont(QFont(QStringLiteral("DejaVu Sans"), FormPoints));
    form->resize(size);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the form was not exposed");
    return form;
}

void Write(TForm& form, QPoint at, const QString& text, TColor colour,
           const QString& fontName = QStringLiteral("Courier New")) {
    form.Canvas.Font.Name = fontName;
    form.Canvas.Font.Color = colour;
    form.Canvas.TextOut(at.x(), at.y(), text);
}

// The place a text takes in the canvas font at the form's size.
QRect CellOf(const TForm& form, QPoint at, const QString& text, const QString& fontName) {
    QFont font(fontName, form.font().pointSize());
    const QFontMetrics metrics(font);
    return QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
}

void Row(const char* name, const QString& first, const QString& second) {
    QTest::newRow(name) << first << second;
}

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void textShownAtNextPaint();
    void cellTakesCanvasFontAtFormSize();
    void cellKeepsColourOfItsTime();
    void cellIsOpaque();
    void samePlaceReplaces_data();
    void samePlaceReplaces();
    void resizeClears();
    void restoreFromMinimisedClears();

    void outerSizeIncludesFrame();
    void setHeight_data();
    void setHeight();
    void laterResizeIsKept();
};

void TestForm::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, Background);
    QApplication::setPalette(palette);
}

void TestForm::textShownAtNextPaint() {
    auto form = ShownForm();
    const QPoint at(20, 40);
    Write(*form, at, QStringLiteral("HHHH"), RedValue);
    QTRY_VERIFY(CountPixels(OnScreen(*form), Red) > 20);

    const QImage shown = OnScreen(*form);
    const QRect cell = CellOf(*form, at, QStringLiteral("HHHH"), QStringLiteral("Courier New"));
    QVERIFY2(cell.adjusted(-1, -1, 1, 1).contains(Extent(shown, Red)), "text outside its cell");
    QVERIFY(CountPixels(shown, cell, Background) > cell.width() * cell.height() / 4);

    // The cell is kept, not painted once: a full repaint shows it again.
    form->repaint();
    QVERIFY(CountPixels(OnScreen(*form), Red) > 20);
}

// The font name comes from the canvas: a monospaced "iiiiiiii" is about twice as wide as a
// proportional one. The size comes from the form: 24 points, not the application's default.
void TestForm::cellTakesCanvasFontAtFormSize() {
    auto form = ShownForm();
    Write(*form, {10, 20}, QStringLiteral("iiiiiiii"), RedValue, QStringLiteral("Courier New"));
    Write(*form, {10, 110}, QStringLiteral("iiiiiiii"), BlueValue, QStringLiteral("DejaVu Sans"));
    QTRY_VERIFY(CountPixels(OnScreen(*form), Blue) > 0);
    const QImage shown = OnScreen(*form);
    const QRect mono = Extent(shown, Red);
    const QRect proportional = Extent(shown, Blue);
    QVERIFY2(mono.width() > proportional.width() * 3 / 2,
             qPrintable(QStringLiteral("%1 vs %2").arg(mono.width()).arg(proportional.width())));
    const int pixels = QFontInfo(form->font()).pixelSize();
    QVERIFY2(proportional.height() > pixels * 6 / 10 && proportional.height() <= pixels,
             qPrintable(QStringLiteral("%1 of %2").arg(proportional.height()).arg(pixels)));
}

// Changing the canvas font after a TextOut leaves the cell already written as it was.
void TestForm::cellKeepsColourOfItsTime() {
    auto form = ShownForm();
    Write(*form, {20, 20}, QStringLiteral("HH"), RedValue);
    Write(*form, {20, 110}, QStringLiteral("HH"), BlueValue);
    form->repaint();
    const QImage shown = OnScreen(*form);
    QVERIFY(Extent(shown, Red).bottom() < 110);
    QVERIFY(Extent(shown, Blue).top() >= 110);
}

// A cell covers what lies under it: blanks written over text erase it.
void TestForm::cellIsOpaque() {
    auto form = ShownForm();
    Write(*form, {20, 40}, QStringLiteral("MMMMMMMM"), RedValue);
    QTRY_VERIFY(CountPixels(OnScreen(*form), Red) > 0);
    Write(*form, {80, 40}, QStringLiteral("    "), BlueValue);
    const QRect blanks =
        CellOf(*form, {80, 40}, QStringLiteral("    "), QStringLiteral("Courier New"));
    QTRY_COMPARE(CountPixels(OnScreen(*form), blanks, Red), 0);
    const QImage shown = OnScreen(*form);
    QVERIFY(CountPixels(shown, QRect(20, 40, 60, blanks.height()), Red) > 0);
    QVERIFY(CountPixels(shown, QRect(blanks.right() + 1, 40, 100, blanks.height()), Red) > 0);
}

void TestForm::samePlaceReplaces_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    Row("same length", "M", "M");
    Row("shorter", "MMMMMMMM", "i");
    Row("longer", "i", "MMMMMMMM");
    Row("blank", "MMMM", " ");
}

// The second text at the same place is all that shows there, on screen as well.
void TestForm::samePlaceReplaces() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    auto form = ShownForm();
    Write(*form, {20, 40}, first, RedValue);
    QTRY_VERIFY(CountPixels(OnScreen(*form), Red) > 0);
    Write(*form, {20, 40}, second, BlueValue);
    QTRY_COMPARE(CountPixels(OnScreen(*form), Red), 0);
    QCOMPARE(CountPixels(Rendered(*form), Red), 0);
    QCOMPARE(CountPixels(OnScreen(*form), Blue) > 0, second.trimmed().size() > 0);
}

void TestForm::resizeClears() {
    auto form = ShownForm();
    Write(*form, {20, 40}, QStringLiteral("HHHH"), RedValue);
    QTRY_VERIFY(CountPixels(OnScreen(*form), Red) > 0);
    form->resize(400, 240);
    QTRY_COMPARE(OnScreen(*form).size(), QSize(400, 240));
    QCOMPARE(CountPixels(Rendered(*form), Red), 0);
    if (UnderWine())
        QSKIP("Wine's screen grab shows a resized window black");
    // Windows resizes the window at once and has it painted in its own time.
    QTRY_COMPARE(CountPixels(OnScreen(*form), Background), 400 * 240);
}

// Restoring clears the cells even when the size stays the same.
void TestForm::restoreFromMinimisedClears() {
    if (UnderWine())
        QSKIP("Wine under an X window manager now and then leaves a restored window unexposed");
    auto form = ShownForm();
    const QSize size = form->size();
    Write(*form, {20, 40}, QStringLiteral("HHHH"), RedValue);
    QTRY_VERIFY(CountPixels(OnScreen(*form), Red) > 0);
    form->showMinimized();
    QTRY_VERIFY(form->isMinimized());
    form->showNormal();
    QTRY_VERIFY(!form->isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->size(), size);
    QTRY_COMPARE(CountPixels(OnScreen(*form), Red), 0);
    QCOMPARE(CountPixels(Rendered(*form), Red), 0);
}

// ---------------------------------------------------------------- outer size

void TestForm::outerSizeIncludesFrame() {
    auto form = ShownForm({300, 200});
    const QMargins frame = SystemFrame(*form);
    QCOMPARE(form->Width(), 300 + frame.left() + frame.right());
    QCOMPARE(form->Height(), 200 + frame.top() + frame.bottom());
}

void TestForm::setHeight_data() {
    QTest::addColumn<bool>("beforeShowing");
    QTest::newRow("before showing") << true;
    QTest::newRow("when shown") << false;
}

// Before showing, the frame is not known yet; the outer height must still come out right
// once it is.
void TestForm::setHeight() {
    QFETCH(bool, beforeShowing);
    TForm form;
    form.resize(300, 200);
    if (beforeShowing)
        form.SetHeight(250);
    form.SetClientWidth(688);
    form.show();
    // Where the frame is known as soon as the window is shown (Qt's own decorations under
    // Wayland, or no frame at all), the first frame already has the outer height. Under
    // an X11 window manager the frame comes only with the window's mapping.
    if (beforeShowing && QGuiApplication::platformName() != QLatin1String("xcb"))
        QCOMPARE(form.Height(), 250);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (!beforeShowing)
        form.SetHeight(250);
    QTRY_COMPARE(form.Height(), 250);
    const QMargins frame = SystemFrame(form);
    QCOMPARE(form.height(), 250 - frame.top() - frame.bottom());
    QCOMPARE(form.width(), 688);
    QCOMPARE(form.Width(), 688 + frame.left() + frame.right());
}

// Once the outer height has been applied, a size the learner gives the window later stays.
void TestForm::laterResizeIsKept() {
    TForm form;
    form.SetHeight(250);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.Height(), 250);
    form.resize(form.width(), 300);
    form.move(form.pos() + QPoint(5, 5));
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
    QCOMPARE(form.height(), 300);
}

QTEST_MAIN(TestForm)
#include "tst_platform_form.moc"

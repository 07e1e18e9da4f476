// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the learner sees it: every control's place, size, font and caption,
// the window's own size and colour, and the order in which Tab visits the controls.

#include "colors.h"
#include "edit.h"
#include "radiobutton.h"
#include "trackbar.h"
#include "window_fixture.h"
#include "windowsystem.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Checks the main window as it stands after start-up: each control's position, size, font and
// caption from one data table, the window's title, outer height, font and painted background, that
// enlarging the window moves no control, and the order in which Tab and Shift+Tab move focus in
// both modes. Control turns a table name into the form's widget and NameOf turns a widget back
// into a name, so focus results are compared as readable lists. Caption reads the text of labels,
// buttons and line edits alike. Each test builds its own FormUnderTest, so no state passes from
// one row or slot to the next.
QWidget* Control(TForm1& form, const QString& name) {
    const std::pair<const char*, QWidget*> controls[] = {{"Label1", form.Label1},
                                                         {"TrackBar1", form.TrackBar1},
                                                         {"Edit3", form.Edit3},
                                                         {"Button1", form.Button1},
                                                         {"Button2", form.Button2},
                                                         {"Edit1", form.Edit1},
                                                         {"Label3", form.Label3},
                                                         {"Edit4", form.Edit4},
                                                         {"Edit2", form.Edit2},
                                                         {"RadioButton1", form.RadioButton1},
                                                         {"RadioButton2", form.RadioButton2}};
    for (const auto& [controlName, widget] : controls)
        if (name == QLatin1String(controlName))
            return widget;
    return nullptr;
}

// Each name is looked up through Control, and the first whose widget matches is returned. A widget
// outside the table yields its class name and null yields "nothing", so an unexpected focus still
// shows as an entry in the compared list.
QString NameOf(TForm1& form, QWidget* widget) {
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "RadioButton1", "RadioButton2",
                             "Button1", "Button2", "TrackBar1", "Label1", "Label3"})
        if (Control(form, QLatin1String(name)) == widget)
            return QLatin1String(name);
    return widget ? QLatin1String(widget->metaObject()->className()) : QStringLiteral("nothing");
}

// Labels are tried first, then buttons, then line edits. Any other widget gives a null QString.
QString Caption(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    return QString();
}

// Marks a width and height the table does not fix: the control must take its size hint instead.
// NoFont (0) skips the font checks; 0 can stand for this because real sizes are positive points or
// negative pixels.
constexpr int SizedToCaption = -1;
constexpr int NoFont = 0;

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

    // The places, sizes, fonts and captions the learner sees after start-up. A font
    // size is in points, or in pixels where it is negative.
    static void AddLayoutTable() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("caption");
        // A null caption becomes a null QString, which skips the caption check in the test, while
        // "" demands that the text be empty.
        const auto row = [](const char* name, QRect g, int fontSize, bool bold,
                            const char* caption) {
            QTest::newRow(name) << QString::fromLatin1(name) << g << fontSize << bold
                                << (caption ? QString::fromUtf8(caption) : QString());
        };
        row("Label1", QRect(30, 10, SizedToCaption, SizedToCaption), 8, false, "Počet číslic");
        row("TrackBar1", QRect(8, 24, 121, 33), NoFont, false, nullptr);
        // -16 asks for a font of 16 pixels, not points.
        row("Edit3", QRect(136, 24, 33, 27), -16, true, "1");
        row("Button1", QRect(256, 24, 169, 65), 12, false, "Další číslo");
        row("Button2", QRect(472, 24, 169, 65), 12, false, "Další číslo");
        row("Edit1", QRect(8, 65, 81, 27), 12, true, nullptr);
        row("Label3", QRect(104, 80, SizedToCaption, SizedToCaption), 8, false,
            "Číslo napište zde slovně");
        row("Edit4", QRect(8, 96, 673, 27), 12, false, "");
        row("Edit2", QRect(8, 128, 673, 27), 12, true, "");
        row("RadioButton1", QRect(20, 170, 113, 17), 8, false, "Učení");
        row("RadioButton2", QRect(20, 190, 113, 17), 8, false, "Zkoušení");
    }

private slots:
    void controlPlacesFontsAndCaptions_data() { AddLayoutTable(); }
    void controlPlacesFontsAndCaptions() {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(int, fontSize);
        QFETCH(bool, bold);
        QFETCH(QString, caption);
        FormUnderTest form;
        QWidget* widget = Control(*form, control);
        QVERIFY(widget);

        QCOMPARE(widget->pos(), geometry.topLeft());
        // A control sized to its caption must match its size hint and be at least as wide as the
        // caption's advance.
        if (geometry.width() == SizedToCaption) {
            QCOMPARE(widget->size(), widget->sizeHint());
            QVERIFY(widget->width() >= widget->fontMetrics().horizontalAdvance(caption));
        } else {
            QCOMPARE(widget->size(), geometry.size());
        }
        // For line edits the table's height must hold the font's needs, e.g. Edit4's hinted height
        // must not exceed 27 px.
        if (qobject_cast<QLineEdit*>(widget)) // the height is what the font needs
            QVERIFY2(widget->sizeHint().height() <= geometry.height(),
                     qPrintable(QString::number(widget->sizeHint().height())));

        if (fontSize != NoFont) {
            const QFont font = widget->font();
            QCOMPARE(font.family(), QStringLiteral("Tahoma"));
            QCOMPARE(font.bold(), bold);
            // A positive size is checked as points and as the pixel size it resolves to. A
            // negative one is compared as a pixel size, e.g. -16 gives 16.
            if (fontSize > 0) {
                QCOMPARE(font.pointSize(), fontSize);
                // At 96 dots per inch, 12 pt is 16 px and 8 pt is 11 px.
                QCOMPARE(QFontInfo(font).pixelSize(), fontSize == 12 ? 16 : 11);
            } else {
                QCOMPARE(font.pixelSize(), -fontSize);
            }
            // The resolved family must be Tahoma only where Tahoma is installed; elsewhere only
            // the requested family is checked.
            if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
                QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
        }
        if (!caption.isNull())
            QCOMPARE(Caption(widget), caption);
    }

    void edit3IsBlack() {
        FormUnderTest form;
        QCOMPARE(form->Edit3->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void windowSizeCaptionFontAndColour() {
        FormUnderTest form;
        QCOMPARE(form->windowTitle(), QStringLiteral("Trenumero"));
        QCOMPARE(form->width(), 688);
        // The height is the outer one, frame included, as the window system reports it.
        QCOMPARE(form->Height(), 250);
        // height() is the client height, so adding the frame margins the window system reports
        // must give the 250 that Height() returns.
        const QMargins frame = SystemFrame(*form);
        QCOMPARE(form->height() + frame.top() + frame.bottom(), 250);
        QCOMPARE(form->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(form->font().pointSize(), 8);
        QVERIFY(!form->font().bold());
        QCOMPARE(form->palette().color(QPalette::Window), ToQColor(clBtnFace));
        // What is actually painted where no control is.
        const QImage shot = form->grab().toImage();
        // The client area is the outer height less the frame, whatever the window system.
        const int bottom = form->height() - 1;
        // These four points lie where no control is drawn, one of them on the last row of the
        // client area.
        for (const QPoint at :
             {QPoint(680, 4), QPoint(400, bottom), QPoint(5, 5), QPoint(650, 160)})
            QCOMPARE(shot.pixelColor(at), ToQColor(clBtnFace));
        QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // Only the banner follows the window's size; the controls keep their places.
    void enlargingTheWindowMovesNoControl_data() {
        QTest::addColumn<bool>("maximise");
        QTest::newRow("resized") << false;
        QTest::newRow("maximised") << true;
    }
    void enlargingTheWindowMovesNoControl() {
        QFETCH(bool, maximise);
        FormUnderTest form;
        // Testing mode also shows Edit4 and Button2, so the geometry of every control is recorded.
        ClickRadio(form->RadioButton2); // every control shown
        QList<QRect> before;
        // The list is taken once and compared index by index after the resize, so each rectangle
        // pairs with its own child.
        const QList<QWidget*> children = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children)
            before.append(child->geometry());
        if (maximise)
            form->showMaximized();
        else
            form->resize(1200, 700);
        // QTRY polls because a resize or maximise reaches the widget through window-system events,
        // not at once.
        QTRY_VERIFY(form->width() > 688 && form->height() > 250);
        for (qsizetype i = 0; i < children.size(); ++i)
            QCOMPARE(children[i]->geometry(), before[i]);
        // Edit2 keeps its table geometry even though it is the field that spans the window.
        QCOMPARE(form->Edit2->geometry(), QRect(8, 128, 673, 27));
    }

    // Tab from Edit1 visits the shown controls in the window's order, and of the two
    // radio buttons only the checked one.
    void tabOrder_data() {
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("testing mode, everything shown")
            << true << QStringList{"Edit2",   "Edit3",   "Edit4",     "RadioButton2",
                                   "Button1", "Button2", "TrackBar1", "Edit1"};
        QTest::newRow("learning mode, Edit4 and Button2 hidden")
            << false
            << QStringList{"Edit2", "Edit3", "RadioButton1", "Button1", "TrackBar1", "Edit1"};
    }
    void tabOrder() {
        QFETCH(bool, testing);
        QFETCH(QStringList, order);
        FormUnderTest form;
        if (testing)
            ClickRadio(form->RadioButton2);
        form->Edit1->setFocus();
        // Focus arrives through events, so the test waits until Edit1 holds it before pressing
        // Tab.
        QTRY_COMPARE(QApplication::focusWidget(), form->Edit1);

        QStringList forward;
        for (qsizetype i = 0; i < order.size(); ++i) {
            // Each Tab goes to whichever widget now has focus, and the name of the next holder is
            // recorded. After order.size() presses focus is back on Edit1, the last entry.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward.append(NameOf(*form, QApplication::focusWidget()));
        }
        QCOMPARE(forward, order);

        // Shift+Tab goes the same way back, from Edit1 to Edit1.
        QStringList backward;
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            // Prepending while stepping backwards gives [Edit1, order[0], …, order[n-2]], because
            // the presses visit the entries from the second-to-last one back to the first and then
            // land on Edit1.
            backward.prepend(NameOf(*form, QApplication::focusWidget()));
        }
        QStringList cycle = order;
        // Moves the last entry to the front. For example, learning mode's list [Edit2, Edit3,
        // RadioButton1, Button1, TrackBar1, Edit1] becomes [Edit1, Edit2, Edit3, RadioButton1,
        // Button1, TrackBar1].
        cycle.prepend(cycle.takeLast());
        QCOMPARE(backward, cycle);
    }
};

// The caller takes ownership: main places the object in a unique_ptr and runs it with the other
// window tests.
QObject* NewLayoutTest() {
    return new LayoutTest;
}

#include "tst_layout.moc"

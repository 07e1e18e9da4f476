// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The creation handler of the main window: it runs once, before the window is
// shown, and leaves the program ready in learning mode.

#include "form1.h"

#include "edit.h"
#include "exercise.h"
#include "layout.h"
#include "modes.h"
#include "radiobutton.h"
#include "random.h"
#include "spelling.h"
#include "trackbar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

void Place(QWidget* control, const Layout::Geometry& g) {
    control->setGeometry(g.Left, g.Top, g.Width, g.Height);
}

// Some fonts (the free Tahoma among them) put the caron of a capital letter such as
// "Č" above the ascent they report, so a label sized to its caption would cut it
// off. The label gets that room above the text.
int AccentRoom(const QFont& font) {
    const QFontMetrics metrics(font);
    return std::max(0, -metrics.tightBoundingRect(QStringLiteral("ČŠŽ")).top() - metrics.ascent());
}

// Labels take the size of their captions.
void PlaceLabel(QLabel* label, const Layout::Geometry& g, const QString& caption) {
    label->setText(caption);
    label->setContentsMargins(0, AccentRoom(label->font()), 0, 0);
    label->move(g.Left, g.Top);
    label->adjustSize();
}

} // namespace

void TForm1::FormCreate() {
    setWindowTitle(Layout::Caption);
    SetClientWidth(Layout::ClientWidth);

    Place(Button1, Layout::Button1);
    Button1->setText(CheckCaption);
    Place(Button2, Layout::Button2);
    Button2->setText(NextNumberCaption);

    PlaceLabel(Label3, Layout::Label3, Layout::Label3Caption);
    PlaceLabel(Label1, Layout::Label1, Layout::Label1Caption);

    RadioButton1->setText(Layout::RadioButton1Caption);
    RadioButton2->setText(Layout::RadioButton2Caption);
    Place(RadioButton1, Layout::RadioButton1);
    Place(RadioButton2, Layout::RadioButton2);

    // Raising the minimum moves the position to 1, which already echoes it in Edit3.
    TrackBar1->SetMin(Layout::TrackBarMin);
    TrackBar1->SetMax(Layout::TrackBarMax);
    TrackBar1->SetPosition(Layout::TrackBarMin);
    Place(TrackBar1, Layout::TrackBar1);

    SetHeight(Layout::OuterHeight);

    Place(Edit1, Layout::Edit1);
    Place(Edit2, Layout::Edit2);
    Place(Edit3, Layout::Edit3);
    Edit3->setText(QStringLiteral("1"));
    Place(Edit4, Layout::Edit4);

    FillNumberWords();
    Randomize();

    Edit1->setText(QString::number(DrawNumber(TrackBar1->Position())));
    NewNumber(*this);

    // Each selection from code runs the mode change as a click would: learning,
    // testing, then learning again.
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(true);
    RadioButton1->setChecked(true);
}

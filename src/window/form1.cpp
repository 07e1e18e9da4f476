// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "application.h"
#include "banner.h"
#include "edit.h"
#include "exercise.h"
#include "layout.h"
#include "modes.h"
#include "radiobutton.h"
#include "trackbar.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

TForm1* Form1 = nullptr;

namespace {

QFont LargeFont(bool bold) {
    QFont font(Layout::FontName, Layout::LargeFontPoints);
    font.setBold(bold);
    return font;
}

} // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    CreateControls();
    BindEvents();
}

// The controls as the window is first built: kinds, fonts and the focus order.
// FormCreate then gives them their places and captions.
void TForm1::CreateControls() {
    setFont(QFont(Layout::FontName, Layout::WindowFontPoints));

    Edit1 = new TEdit(this);
    Edit2 = new TEdit(this);
    Edit3 = new TEdit(this);
    Edit4 = new TEdit(this);
    RadioButton1 = new TRadioButton(this);
    RadioButton2 = new TRadioButton(this);
    Button1 = new QPushButton(this);
    Button2 = new QPushButton(this);
    TrackBar1 = new TTrackBar(this);
    Label1 = new QLabel(this);
    Label3 = new QLabel(this);
    Timer1 = new QTimer(this);

    Edit1->setFont(LargeFont(true));
    Edit2->setFont(LargeFont(true));
    Edit4->setFont(LargeFont(false));
    QFont edit3Font(Layout::FontName);
    edit3Font.setPixelSize(Layout::Edit3FontPixels);
    edit3Font.setBold(true);
    Edit3->setFont(edit3Font);
    Button1->setFont(LargeFont(false));
    Button2->setFont(LargeFont(false));

    QWidget* previous = Edit1;
    for (QWidget* next : std::initializer_list<QWidget*>{
             Edit2, Edit3, Edit4, RadioButton1, RadioButton2, Button1, Button2, TrackBar1}) {
        setTabOrder(previous, next);
        previous = next;
    }

    Edit2Mark = Edit2->addAction(QIcon(), QLineEdit::TrailingPosition);
    Edit2Mark->setVisible(false);
    DescribeControls();

    Timer1->setInterval(Layout::TimerInterval);
    Timer1->start();
}

// Names for screen readers where a control has no caption of its own to be read by
// (buttons and radio buttons are read by their captions), and labels tied to the
// controls they name.
void TForm1::DescribeControls() {
    Label1->setBuddy(TrackBar1);
    Label3->setBuddy(Edit4);
    const std::pair<QWidget*, const char*> names[] = {{Edit1, "Číslo"},
                                                      {Edit2, "Správná odpověď"},
                                                      {Edit3, "Zvolený počet číslic"},
                                                      {Edit4, "Číslo napsané slovně"},
                                                      {TrackBar1, "Počet číslic"}};
    for (const auto& [control, name] : names)
        control->setAccessibleName(QString::fromUtf8(name));
    // The number field's text is read with its last character cut off by the screen
    // reader this program is tried with; its description repeats the whole text, also
    // when the learner has typed over it.
    connect(Edit1, &QLineEdit::textChanged, Edit1, &QWidget::setAccessibleDescription);
}

void TForm1::BindEvents() {
    Bind(RadioButton1, &TRadioButton::Click, this, [this] { RadioButton1Click(); });
    Bind(RadioButton2, &TRadioButton::Click, this, [this] { RadioButton1Click(); });
    Bind(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Bind(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Bind(TrackBar1, &TTrackBar::Change, this, [this] { TrackBar1Change(); });
    Bind(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Enter in the answer field checks it, as the main button does in testing mode.
    connect(Edit4, &QLineEdit::returnPressed, this, [this] {
        if (RadioButton2->isChecked())
            Button1->click();
    });
}

void TForm1::RadioButton1Click() { ::RadioButton1Click(*this); }
void TForm1::Button1Click() { ::Button1Click(*this); }
void TForm1::Button2Click() { ::Button2Click(*this); }
void TForm1::TrackBar1Change() { ::TrackBar1Change(*this); }
void TForm1::Timer1Timer() { DrawBannerStep(*this); }

// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"
#include "form.h"

class QLabel;
class QPushButton;
class QTimer;

// The main window: one member per control, one handler per event.
class TForm1 : public TForm, public TPracticeControls {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

    void FormCreate();
    void RadioButton1Click();
    void Button1Click();
    void Button2Click();
    void TrackBar1Change();
    void Timer1Timer();

private:
    void CreateControls();
    void DescribeControls();
    void BindEvents();
};

// The one main window of the program.
extern TForm1* Form1;

// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QAction;
class QLabel;
class QPushButton;
class TEdit;
class TNotice;
class TRadioButton;
class TTrackBar;

// The controls of the main window that the practice works on. The window holds
// them under these names and hands itself to the handlers below.
struct TPracticeControls {
    TEdit* Edit1 = nullptr; // the exercise number
    TEdit* Edit2 = nullptr; // the model answer; its colour is the verdict
    TEdit* Edit3 = nullptr; // echoes the digit count
    TEdit* Edit4 = nullptr; // the typed answer
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label3 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    QAction* Edit2Mark = nullptr; // the check or cross at the model answer's trailing edge
    // Speaks to screen readers; made when first needed (see verdict.h).
    TNotice* Notice = nullptr;
    // The two marks, each made once, when first shown: an icon made anew for every
    // verdict would leave its pixmaps in Qt's cache each time.
    QIcon RightMark;
    QIcon WrongMark;
};

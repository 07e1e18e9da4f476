// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modes.h"

#include "edit.h"
#include "exercise.h"
#include "radiobutton.h"
#include "spelling.h"
#include "verdict.h"

#include <QLabel>
#include <QPushButton>

void RadioButton1Click(TPracticeControls& Form) {
    if (Form.RadioButton1->isChecked()) {
        NewNumber(Form);
        Form.Button1->setText(NextNumberCaption);
        Form.Button2->hide();
        Form.Edit4->hide();
        Form.Label3->hide();
    } else {
        Form.Button1->setText(CheckCaption);
        Form.Button2->show();
        Form.Edit4->show();
        Form.Label3->show();
    }
    TellMode(Form);
}

void Button1Click(TPracticeControls& Form) {
    // The mode is applied again; unlike the mode change this leaves Label3 alone.
    if (Form.RadioButton1->isChecked()) {
        NewNumber(Form);
        Form.Button1->setText(NextNumberCaption);
        Form.Button2->hide();
        Form.Edit4->hide();
    } else {
        Form.Button1->setText(CheckCaption);
        Form.Button2->show();
        Form.Edit4->show();
    }

    Form.Edit2->setText(QString::fromStdU16String(SpellNumber(CurrentNumber)));

    if (Form.RadioButton2->isChecked()) {
        const bool correct = Form.Edit2->text() == Form.Edit4->text();
        Form.Edit2->SetColor(correct ? VerdictCorrect : clRed);
        ShowVerdict(Form, correct);
    }
}

void Button2Click(TPracticeControls& Form) {
    // The focus moves before the answer field is emptied: a screen reader takes in
    // silently the focus on a field whose text changed just before.
    Form.Edit4->setFocus();
    NewNumber(Form);
}

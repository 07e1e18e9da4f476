// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise.h"

#include "conversion.h"
#include "edit.h"
#include "random.h"
#include "trackbar.h"
#include "verdict.h"

#include <array>

std::int32_t CurrentNumber = 0;

std::int32_t DrawNumber(int digitCount) {
    static constexpr std::array<std::uint32_t, 8> PowersOfTen = {
        1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};
    return static_cast<std::int32_t>(Random(PowersOfTen.at(digitCount)));
}

void NewNumber(TPracticeControls& Form) {
    const TNumberFieldOnError pointAtTheField(Form);
    // The draw comes before the conversion: when the field holds no number, the
    // error leaves with CurrentNumber already replaced and the window untouched.
    do {
        CurrentNumber = DrawNumber(Form.TrackBar1->Position());
    } while (StrToInt(Form.Edit1->text()) == CurrentNumber);

    Form.Edit1->setText(QString::number(CurrentNumber));
    Form.Edit2->SetColor(clBtnFace);
    // Setting the text, unlike clear(), also drops the field's undo history, which
    // would otherwise grow with every answer typed for as long as the program runs.
    Form.Edit2->setText(QString());
    ClearVerdict(Form);
    Form.Edit4->setText(QString());
    Form.Edit4->Refresh();
    TellNumber(Form);
}

void TrackBar1Change(TPracticeControls& Form) {
    Form.Edit3->setText(QString::number(Form.TrackBar1->Position()));
}

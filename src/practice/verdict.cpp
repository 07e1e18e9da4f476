// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verdict.h"

#include "edit.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

qsizetype FirstDifference(const QString& typed, const QString& model) {
    return std::mismatch(typed.begin(), typed.end(), model.begin(), model.end()).first -
           typed.begin();
}

namespace {

// The mark of a verdict, made the first time it is needed: looking the icons up in the
// desktop's icon theme is not work for the start-up.
const QIcon& Mark(TPracticeControls& Form, bool correct) {
    QIcon& mark = correct ? Form.RightMark : Form.WrongMark;
    if (mark.isNull())
        mark = QApplication::style()->standardIcon(correct ? QStyle::SP_DialogApplyButton
                                                           : QStyle::SP_DialogCancelButton);
    return mark;
}

} // namespace

void ShowVerdict(TPracticeControls& Form, bool correct) {
    Form.Edit2Mark->setIcon(Mark(Form, correct));
    Form.Edit2Mark->setVisible(true);
    Form.Edit2->setAccessibleDescription(correct ? QStringLiteral("Správně")
                                                 : QStringLiteral("Chybně"));
    if (correct) {
        Form.Button2->setFocus();
    } else {
        Form.Edit4->setCursorPosition(
            static_cast<int>(FirstDifference(Form.Edit4->text(), Form.Edit2->text())));
        Form.Edit4->setFocus();
    }
}

void ClearVerdict(TPracticeControls& Form) {
    Form.Edit2Mark->setVisible(false);
    Form.Edit2->setAccessibleDescription(QString());
}

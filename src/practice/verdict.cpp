// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verdict.h"

#include "edit.h"
#include "marks.h"
#include "notice.h"
#include "radiobutton.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

qsizetype FirstDifference(const QString& typed, const QString& model) {
    return std::mismatch(typed.begin(), typed.end(), model.begin(), model.end()).first -
           typed.begin();
}

namespace {

// The mark of a verdict, made the first time it is needed (drawing it is not work for
// the start-up), in the text colour chosen for the verdict's background.
const QIcon& Mark(TPracticeControls& Form, bool correct) {
    QIcon& mark = correct ? Form.RightMark : Form.WrongMark;
    if (mark.isNull())
        mark = VerdictMark(correct, Form.Edit2->palette().color(QPalette::Text));
    return mark;
}

// The parts of a notice in the order they are spoken: what the mode change did, the
// verdict, then the number to work on.
enum Place { ModePlace, VerdictPlace, NumberPlace };

// The notice of the window, made the first time something is to be said. Nothing is
// said while the window is not yet shown: the start-up's draws and mode changes are
// not news, and the screen reader reads the number field when the window appears.
TNotice* Notice(TPracticeControls& Form) {
    QWidget* window = Form.Edit1->window();
    if (!window->isVisible())
        return nullptr;
    if (!Form.Notice)
        Form.Notice = new TNotice(window);
    return Form.Notice;
}

QString CharacterName(QChar c) {
    switch (c.unicode()) {
    case u' ':
        return QStringLiteral("mezera");
    case u',':
        return QStringLiteral("čárka");
    case u'-':
        return QStringLiteral("spojovník");
    default:
        return c;
    }
}

// The model answer's word that holds `position`, for a character that is hard to
// place when heard alone.
QString WordAt(const QString& model, qsizetype position) {
    const qsizetype start = model.lastIndexOf(u' ', position) + 1;
    qsizetype end = model.indexOf(u' ', position);
    if (end < 0)
        end = model.size();
    return model.sliced(start, end - start);
}

} // namespace

QString DescribeDifference(const QString& typed, const QString& model) {
    const qsizetype at = FirstDifference(typed, model);
    if (at >= model.size())
        return QStringLiteral("Od znaku %1 je navíc: %2").arg(at + 1).arg(typed.sliced(at));
    const QChar expected = model.at(at);
    QString text = QStringLiteral("Od znaku %1 se liší, má tam být %2")
                       .arg(at + 1)
                       .arg(CharacterName(expected));
    if (expected != u' ')
        text += QStringLiteral(" ve slově %1").arg(WordAt(model, at));
    return text;
}

void TellNumber(TPracticeControls& Form) {
    if (TNotice* notice = Notice(Form))
        notice->SayLater(NumberPlace, [&Form] {
            QString text = QStringLiteral("Číslo %1.").arg(Form.Edit1->text());
            if (Form.RadioButton1->isChecked() && !Form.Edit2->text().isEmpty())
                text += QStringLiteral(" Slovně: %1").arg(Form.Edit2->text());
            return text;
        });
}

void TellMode(TPracticeControls& Form) {
    if (TNotice* notice = Notice(Form))
        notice->SayLater(ModePlace, [&Form] {
            if (Form.RadioButton1->isChecked())
                return QStringLiteral("%1: pole pro odpověď je skryté, tlačítko %2 ukáže nové "
                                      "číslo i slovně.")
                    .arg(Form.RadioButton1->text(), Form.Button1->text());
            return QStringLiteral("%1: pod číslem je pole %2, tlačítko %3 zkontroluje napsané "
                                  "číslo, tlačítko %4 přinese nové.")
                .arg(Form.RadioButton2->text(), Form.Label3->text(), Form.Button1->text(),
                     Form.Button2->text());
        });
}

void ShowVerdict(TPracticeControls& Form, bool correct) {
    const QString verdict = correct ? QStringLiteral("Správně") : QStringLiteral("Chybně");
    Form.Edit2Mark->setIcon(Mark(Form, correct));
    Form.Edit2Mark->setVisible(true);
    // The mark is a button of the field for the screen reader; it is named by what it shows.
    for (auto* button : Form.Edit2->findChildren<QToolButton*>())
        if (button->defaultAction() == Form.Edit2Mark)
            button->setAccessibleName(verdict);
    Form.Edit2->setAccessibleDescription(verdict);
    if (TNotice* notice = Notice(Form))
        notice->SayLater(VerdictPlace, [&Form, correct] {
            if (correct)
                return QStringLiteral("Správně.");
            return QStringLiteral("Chybně. Správně je: %1. %2.")
                .arg(Form.Edit2->text(),
                     DescribeDifference(Form.Edit4->text(), Form.Edit2->text()));
        });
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

TNumberFieldOnError::~TNumberFieldOnError() {
    if (std::uncaught_exceptions() > Unwinding_) {
        Form_.Edit1->setFocus();
        Form_.Edit1->selectAll();
    }
}

#include "verdict.h"

#include "edit.h"

#include <QAction>
#include <QPushButton>
#include <algorithm>

qsizetype FirstDifference(const QString& typed, const QString& model) {
    const auto [typedEnd, modelEnd] =
        std::mismatch(typed.begin(), typed.end(), model.begin(), model.end());
    return typedEnd - typed.begin();
}

void ShowVerdict(TPracticeControls& Form, bool correct) {
    Form.Edit2Mark->setIcon(correct ? Form.RightMark : Form.WrongMark);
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

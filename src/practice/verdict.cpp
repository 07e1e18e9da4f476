#include "verdict.h"

#include "edit.h"
#include "marks.h"

#include <QAction>
#include <QPushButton>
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

// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QTimer>

namespace {

QAccessibleInterface* NoticeAccessible(const QString& /*className*/, QObject* object) {
    if (auto* notice = dynamic_cast<TNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

TNotice::TNotice(QWidget* window) : QWidget(window) {
    // The factory is installed with the first notice, so that a start-up without a
    // screen reader does none of this.
    static const bool installed = [] {
        QAccessible::installFactory(NoticeAccessible);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TNotice::Say(const QString& text) {
    // Screen readers speak a notification when it is shown; hiding it first makes
    // every notice a new one, also when its text repeats.
    hide();
    setAccessibleName(text);
    show();
}

void TNotice::SayLater(int place, std::function<QString()> part) {
    if (parts_.empty())
        QTimer::singleShot(0, this, &TNotice::SayParts);
    parts_[place] = std::move(part);
}

void TNotice::SayParts() {
    QStringList said;
    for (const auto& [place, part] : parts_) {
        const QString text = part();
        if (!text.isEmpty())
            said << text;
    }
    parts_.clear();
    if (!said.isEmpty())
        Say(said.join(u' '));
}

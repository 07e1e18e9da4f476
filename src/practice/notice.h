// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>

// A notice for screen readers that shows nothing on the screen: an object of the
// accessible role Notification, with no size, whose text is spoken when it is shown.
// Qt 6.4 has no other way to have a screen reader speak text that is not on the
// focused control: a change of a name or description is not spoken.
class TNotice : public QWidget {
public:
    explicit TNotice(QWidget* window);

    // Speaks `text` after whatever the screen reader is saying now.
    void Say(const QString& text);

    // Speaks a part of a notice once the event that is running has come to its end,
    // when the window shows its outcome. The parts of one event are spoken together
    // as one notice, in the order of their `place`; a part given twice is said once.
    void SayLater(int place, std::function<QString()> part);

private:
    void SayParts();

    std::map<int, std::function<QString()>> parts_;
};

// SPDX-FileCopyrightText: 2026 The Trenumero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <exception>

// The application's title, which the program never sets: the executable's file name
// without its folder, cut at its first ".", every letter after the first in lower
// case ("/opt/TRENUMERO.bin" gives "Trenumero").
QString TitleFromExecutable(const QString& path);
QString ApplicationTitle();

// The text the error box shows for a message: "." is appended when the message is
// not empty and its last character sorts above ".".
QString ErrorBoxText(const QString& message);

// Shows a message in the modal error box (error icon, OK button, the application's
// title as caption, plain text) and returns when the learner closes it.
void ShowException(const QString& message);

// Shows the error box for the exception in flight. Used only by RunHandler.
void HandleException(std::exception_ptr error) noexcept;

// Runs an event handler. An exception that escapes it ends the handler there and is
// shown in the error box; the event loop goes on and no exception unwinds through Qt.
// Returns false when the handler ended with an exception.
template <class Handler> bool RunHandler(const Handler& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

// Ends the mouse interaction an error box cut short on the control whose event raised
// the error. Used only by Bind.
void EndInterruptedInput(QObject* sender);

// Binds an event of a control to a handler; every binding of the program goes
// through here, so that RunHandler guards each of them.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection Bind(Sender* sender, Signal signal, QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [sender, handler] {
        if (!RunHandler(handler))
            EndInterruptedInput(sender);
    });
}

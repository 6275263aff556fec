#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// The one-button message box. Tests install a hook that records the text instead of blocking.
namespace platform {

using MessageHook = std::function<void(const QString &text)>;

// The box is a dialog of `owner`, the window it speaks for, so that a compositor keeps it above
// that window. Without an owner it belongs to the open modal window (a puzzle's own box), else
// to the active window.
void showMessage(const QString &text, QWidget *owner = nullptr);
void setMessageHook(MessageHook hook); // an empty hook restores the real box

// The toolkit's error box: the error's text in the one-button box.
void showError(const std::exception &error, QWidget *owner = nullptr);

} // namespace platform

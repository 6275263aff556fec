#pragma once

#include <QString>
#include <exception>
#include <functional>

// The one-button message box. Tests install a hook that records the text instead of blocking.
namespace platform {

using MessageHook = std::function<void(const QString &text)>;

void showMessage(const QString &text);
void setMessageHook(MessageHook hook); // an empty hook restores the real box

// The toolkit's error box: the error's text in the one-button box.
void showError(const std::exception &error);

} // namespace platform

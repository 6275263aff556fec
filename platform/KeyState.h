#pragma once

#include <QObject>

// The asynchronous key query of the arrow keys: whether a key is held now, and whether it was
// pressed since the last query. Fed by an application-wide event filter; tests set it by hand.
namespace platform {

struct KeyState {
    bool held = false;
    bool pressedSinceLastAsked = false;
};

// Answers for a Qt key code and clears the key's "pressed since" flag.
KeyState asyncKeyState(int key);

void installKeyStateFilter(QObject *application);
void setKeyHeld(int key, bool held); // also marks a press when held becomes true
void resetKeyStates();

} // namespace platform

/*
 * Keeps a held flag and a pressed-since flag for each Qt key code in one shared table, which the
 * application filter, the query and the test setters all read and change.
 */
#include "platform/KeyState.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>

namespace platform {
namespace {

QHash<int, KeyState> &states() {
    static QHash<int, KeyState> keys;
    return keys;
}

// Watches every key event of the application, whichever widget it goes to.
class KeyStateFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeats are dropped, so a key kept down counts as one press.
            if (!key->isAutoRepeat())
                setKeyHeld(key->key(), type == QEvent::KeyPress);
        } else if (type == QEvent::ApplicationDeactivate) {
            // A key released in another application never reaches us.
            for (KeyState &state : states())
                state.held = false;
        }
        // The event still goes on to its widget.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

KeyState asyncKeyState(int key) {
    // A key never seen before is added with both flags false.
    KeyState &state = states()[key];
    const KeyState answer = state;
    state.pressedSinceLastAsked = false;
    return answer;
}

void installKeyStateFilter(QObject *application) {
    application->installEventFilter(new KeyStateFilter(application));
}

void setKeyHeld(int key, bool held) {
    KeyState &state = states()[key];
    // Only a change from released to held marks a press; a second press report while the key is
    // held marks none.
    if (held && !state.held)
        state.pressedSinceLastAsked = true;
    state.held = held;
}

void resetKeyStates() {
    states().clear();
}

} // namespace platform

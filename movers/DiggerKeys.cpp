#include "movers/DiggerKeys.h"

#include "platform/KeyState.h"

#include <Qt>
#include <utility>

namespace {

constexpr std::pair<Qt::Key, ArrowStep> ArrowKeys[] = {
    {Qt::Key_Left, {-1, 0}},
    {Qt::Key_Right, {1, 0}},
    {Qt::Key_Up, {0, -1}},
    {Qt::Key_Down, {0, 1}},
};

} // namespace

std::optional<ArrowStep> pollArrowKeys(bool &keyHeld) {
    for (const auto &[key, step] : ArrowKeys) {
        // Stops at the first key that counts, so later keys keep their "pressed since" mark.
        const platform::KeyState state = platform::asyncKeyState(key);
        if (state.held || (!keyHeld && state.pressedSinceLastAsked)) {
            keyHeld = true;
            return step;
        }
    }
    keyHeld = false;
    return std::nullopt;
}

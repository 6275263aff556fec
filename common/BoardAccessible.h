#pragma once

namespace platform {
class PaintBox;
}

// What a screen reader sees of a board with a keyboard cursor: the paint box as a table with one
// accessible child per place, named by the cursor; the cursor's place is the focused child.
namespace keyboard {

// Gives the paint box, whose cursor is already its child, the board's accessible interface in
// place of the plain widget one (which may have been made while the box was being built).
void exposeBoard(platform::PaintBox &box);

} // namespace keyboard

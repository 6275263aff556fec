#pragma once

#include <optional>

// The digger's keyboard poll: the arrow keys are read from the key state, not from window
// messages, so a held key walks one cell per poll and a short tap between polls still counts.
struct ArrowStep {
    int dx;
    int dy;
};

// Looks at Left, Right, Up, Down in this order and returns the first that counts. While no key
// was acted on at the previous poll, any activity counts (held now or pressed since the last
// query); afterwards only a key held now, and with none held the poll resets keyHeld.
std::optional<ArrowStep> pollArrowKeys(bool &keyHeld);

#pragma once

// Narrows the fonts the program sees to the families it draws with (DejaVu and Liberation).
// Matching a font against every font of the system costs more than the whole rest of the
// start-up; with the program's own few the calendar shows in a fraction of the time. Of the
// system's rules only those that decide how a glyph is rendered are read. Where
// those fonts are missing, the system's full set stays in use.
namespace platform {

struct ProgramFonts {
    ProgramFonts();
};

} // namespace platform

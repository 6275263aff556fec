#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

// Text on a dense screen picture. Its glyphs are mostly larger than Qt keeps in its glyph
// cache, so drawing them would rasterise every glyph from its outline at every call. Each text
// is rendered once per font, colour and ratio, kept, and blended from there.
namespace platform {

// Blends `text` in `colour` onto a picture drawn at `ratio` with the top-left corner of its
// text cell at device pixel `cell`; the baseline lies `ascent` logical pixels below it.
void blendText(QImage &picture, QPoint cell, const QFont &font, int ascent, const QString &text,
               QColor colour, double ratio);

} // namespace platform

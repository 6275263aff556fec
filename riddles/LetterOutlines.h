#pragma once

#include "platform/Canvas.h"

#include <QHash>
#include <QPainterPath>
#include <QString>

// Draws text as the canvas does on a clear brush (font, colour, rotation, top-left start point),
// but fills cached glyph outlines. The text renderer keeps rasterised glyphs for only a few
// rotations; the cipher disk turns 52 letters to new angles at pointer rate, which would make it
// rasterise every glyph anew on every frame.
class LetterOutlines {
public:
    void textOut(platform::Canvas &canvas, int x, int y, const QString &text);

private:
    const QPainterPath &outline(const QFont &font, const QString &text);

    QHash<QString, QPainterPath> cache_; // by font key and text
};

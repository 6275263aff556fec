/*
 * Caches one painter path per font and text, built with its baseline at the font's ascent so that
 * its origin is the text's top-left corner; textOut moves that path to (x, y), turns it by the
 * canvas font angle and fills it in the font colour.
 */
#include "riddles/LetterOutlines.h"

#include <QFontMetrics>
#include <QPainter>

const QPainterPath &LetterOutlines::outline(const QFont &font, const QString &text) {
    // The zero character keeps the font key and the text apart in the key.
    const QString key = font.key() + QChar(0) + text;
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        QPainterPath path;
        path.addText(QPointF(0, QFontMetrics(font).ascent()), font, text);
        found = cache_.insert(key, path);
    }
    return *found;
}

void LetterOutlines::textOut(platform::Canvas &canvas, int x, int y, const QString &text) {
    const QPainterPath path = outline(canvas.font(), text);
    const double degrees = canvas.fontAngleTenths() / 10.0;
    const QColor colour = canvas.fontColor();
    canvas.paint([path, x, y, degrees, colour](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(x, y);
        painter.rotate(-degrees);
        painter.fillPath(path, colour);
    });
}

#pragma once

#include <QImage>

// An antialiased drawing as an indexed picture of at most 256 colours, for a GIF: the most
// frequent colours (the flat areas) stay exact, rarer edge blends take the nearest kept colour.
QImage withFewColours(const QImage &image);

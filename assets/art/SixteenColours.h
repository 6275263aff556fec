#pragma once

#include <QImage>

// Reduces a small picture to at most 16 colours chosen for it (median cut), as the game's 16-colour
// bitmaps hold; each pixel takes the nearest colour, undithered, so small shapes stay clean.
QImage withSixteenColours(const QImage &image);

#pragma once

#include <QImage>

// Measures how a picture drawn at a device pixel ratio differs from its 1x drawing enlarged.
namespace enlargement {

// The 1x picture enlarged by nearest neighbour to the size of `screen`, at its device pixel
// ratio: each device pixel shows the 1x pixel under its centre.
QImage blockEnlargement(const QImage &model, const QImage &screen);

// The share of device pixels showing another colour than the block enlargement, among those
// whose 1x pixel differs from its right or lower neighbour: 0 for a block enlargement.
double sharpenedShare(const QImage &model, const QImage &screen);

} // namespace enlargement

#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// A six-armed snow crystal with one or two pairs of side branches per arm, centred on a point;
// the background's sky and the sliding picture share it.
void drawSnowCrystal(QPainter &painter, QPointF centre, qreal radius, const QColor &colour,
                     qreal lineWidth, int branchPairs = 2);

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The panels of the game windows that carry a caption, centred as a classic panel shows it, and
// the look their titles and counters share.
namespace games {

inline const QColor Navy(0, 0, 128);

struct CaptionStyle {
    QColor ground;
    QFont font;
    QColor textColour;
};

QLabel *addCaptionPanel(QWidget *parent, const QRect &geometry, const QString &caption,
                        const CaptionStyle &style);

// The navy bold italic title of a panel on the grey of the side panels.
CaptionStyle titleStyle(int pixelSize);

// Verdana bold italic, as the titles and the big counters show it.
QFont titleFont(int pixelSize);

void setTextColour(QLabel &label, const QColor &colour);

} // namespace games

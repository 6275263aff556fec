#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The panels of the game windows that carry a caption, centred as a classic panel shows it.
namespace games {

struct CaptionStyle {
    QColor ground;
    QFont font;
    QColor textColour;
};

QLabel *addCaptionPanel(QWidget *parent, const QRect &geometry, const QString &caption,
                        const CaptionStyle &style);

// The navy bold italic title of a panel on the grey of the side panels.
CaptionStyle titleStyle(int pixelSize);

} // namespace games

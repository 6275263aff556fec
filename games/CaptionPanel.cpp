/*
 * Creates centred caption labels that carry their own ground, font and text colour, and supplies
 * the title look the game windows share. addCaptionPanel paints its ground from the palette's
 * Window role, which needs autoFillBackground. titleStyle pairs the side-panel grey with titleFont
 * and Navy, and setTextColour changes only the WindowText role of a label.
 */
#include "games/CaptionPanel.h"

#include "common/WindowParts.h"

#include <QLabel>

namespace games {

QLabel *addCaptionPanel(QWidget *parent, const QRect &geometry, const QString &caption,
                        const CaptionStyle &style) {
    auto *panel = new QLabel(caption, parent);
    panel->setGeometry(geometry);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    panel->setFont(style.font);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, style.ground);
    pal.setColor(QPalette::WindowText, style.textColour);
    panel->setPalette(pal);
    return panel;
}

CaptionStyle titleStyle(int pixelSize) {
    return {parts::SidePanelGrey, titleFont(pixelSize), Navy};
}

QFont titleFont(int pixelSize) {
    // The pixel size keeps the titles the same size on any screen density.
    QFont font = parts::pixelFont(QStringLiteral("Verdana"), pixelSize, true);
    font.setItalic(true);
    return font;
}

void setTextColour(QLabel &label, const QColor &colour) {
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, colour);
    label.setPalette(pal);
}

} // namespace games

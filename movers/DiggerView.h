#pragma once

#include "movers/DiggerGame.h"
#include "platform/Canvas.h"

#include <QImage>
#include <QPoint>
#include <array>

// Paints the mine onto the off-screen bitmap: tiles, the diamonds' glint, the pulse of the open
// exit and the texts. The bitmap is 40 pixels taller than the paint box and shown 30 pixels up.
class DiggerView {
public:
    static constexpr int TileSize = 32;
    static constexpr int MineWidth = 704; // centres the mine in the paint box
    static constexpr int TopY = 50;
    static constexpr int ExtraHeight = 40;
    static constexpr int HiddenTop = 30;

    explicit DiggerView(int boxWidth);

    // The tile of every cell code that has one; loaded at window creation.
    std::array<QImage, 256> Tiles;
    void loadTiles();

    // Top-left corner of a cell on the off-screen bitmap.
    QPoint cellOrigin(int column, int row) const;
    // The same corner on the paint box, where the bitmap is shown.
    QPoint cellOnScreen(int column, int row) const;

    void paint(platform::Canvas &canvas, const DiggerGame &game) const;
    void DrawCell(platform::Canvas &canvas, int x, int y, char code, const DiggerGame &game) const;

private:
    int ox_;

    void drawTexts(platform::Canvas &canvas, const DiggerGame &game) const;
    static void drawGlint(platform::Canvas &canvas, int x, int y, int anim);
    static void drawExitPulse(platform::Canvas &canvas, int x, int y, int anim);
};

/*
 * Draws the digger mine into an off-screen canvas: a white ground, a black field frame, then each
 * board cell's tile with its animation, then the texts on top. cellOrigin places cells by adding
 * ox_ horizontally and TopY vertically. The caller shows the canvas HiddenTop pixels higher, and
 * cellOnScreen accounts for that. loadTiles has to run before paint, because a code with no loaded
 * tile draws nothing.
 */
#include "movers/DiggerView.h"

#include "platform/Resources.h"

#include <QColor>
#include <utility>

namespace {

constexpr std::pair<char, int> TileIds[] = {
    {DiggerGame::Exit, 4400},    {DiggerGame::Elf, 4401},       {DiggerGame::Wall, 4402},
    {DiggerGame::Diamond, 4403}, {DiggerGame::Converter, 4404}, {DiggerGame::Earth, 4405},
    {DiggerGame::Boulder, 4406}, {DiggerGame::DeadElf, 4408},
};

const QColor TextColor(0, 0, 128);
constexpr int GlintHeight = 5;
constexpr int PulsePenWidth = 3;

} // namespace

// With the digger window's 789-pixel box, (789 - 704) / 2 gives an ox_ of 42.
DiggerView::DiggerView(int boxWidth) : ox_((boxWidth - MineWidth) / 2) {}

void DiggerView::loadTiles() {
    // Codes without an entry keep a null image, and DrawCell skips those.
    for (const auto &[code, id] : TileIds)
        Tiles[static_cast<unsigned char>(code)] =
            platform::loadBitmap(id).convertToFormat(QImage::Format_RGB32);
}

QPoint DiggerView::cellOrigin(int column, int row) const {
    // Column 1, row 1 with an ox_ of 42 lands at (74, 82). The board is indexed column first.
    return {ox_ + TileSize * column, TopY + TileSize * row};
}

QPoint DiggerView::cellOnScreen(int column, int row) const {
    return cellOrigin(column, row) - QPoint(0, HiddenTop);
}

void DiggerView::paint(platform::Canvas &canvas, const DiggerGame &game) const {
    canvas.fill(Qt::white);
    canvas.setBrushColor(Qt::black);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.rectangle(ox_ + 29, 80, ox_ + 674, 532);
    for (int column = 1; column <= DiggerGame::FieldColumns; ++column) {
        for (int row = 1; row <= DiggerGame::FieldRows; ++row) {
            const QPoint at = cellOrigin(column, row);
            DrawCell(canvas, at.x(), at.y(), game.Board[column][row], game);
        }
    }
    drawTexts(canvas, game);
}

void DiggerView::DrawCell(platform::Canvas &canvas, int x, int y, char code,
                          const DiggerGame &game) const {
    const QImage &tile = Tiles[static_cast<unsigned char>(code)];
    if (!tile.isNull())
        canvas.draw(x, y, tile);
    // The glint bars use the canvas's current brush, which paint sets to solid black before the
    // cell loop.
    if (code == DiggerGame::Diamond)
        drawGlint(canvas, x, y, game.Anim);
    else if (code == DiggerGame::Exit && game.ExitOpen)
        drawExitPulse(canvas, x, y, game.Anim);
}

void DiggerView::drawTexts(platform::Canvas &canvas, const DiggerGame &game) const {
    canvas.setBrushColor(Qt::white);
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontBold(true);
    canvas.setFontItalic(true);
    canvas.setFontColor(TextColor);
    canvas.setFontSize(12);
    canvas.textOut(70, 50, QStringLiteral("Diamanten %1").arg(game.Required));
    canvas.textOut(480, 50, QStringLiteral("gesammelte Diamanten %1").arg(game.Collected));
    if (game.ClockRunning)
        canvas.textOut(340, 50, QStringLiteral("Zeit ") + game.remainingText());
    canvas.setFontSize(9);
    canvas.textOut(
        80, 560, QStringLiteral("Der Wichtel muss 36 Diamanten sammeln und zum Ausgang gelangen!"));
}

// Two black bars climb over the gem, 3 pixels a tick, and wrap.
void DiggerView::drawGlint(platform::Canvas &canvas, int x, int y, int anim) {
    // Adding 16, half a tile, keeps the second bar half a tile from the first. At anim 0 the bars
    // cover rows 27 to 32 and 11 to 16 of the tile.
    const int second = (anim + 16) % DiggerGame::AnimPeriod;
    for (const int phase : {anim, second})
        canvas.rectangle(x, y + TileSize - GlintHeight - phase, x + TileSize, y + TileSize - phase);
}

// A square outline grows from the exit's centre to 24 pixels and starts again. The wide pen
// stays on the canvas afterwards.
void DiggerView::drawExitPulse(platform::Canvas &canvas, int x, int y, int anim) {
    // At anim 24, half is 12, which gives a 24-pixel square centred on the tile.
    const int half = anim / 2;
    const int cx = x + TileSize / 2;
    const int cy = y + TileSize / 2;
    canvas.setPenWidth(PulsePenWidth);
    canvas.moveTo(cx - half, cy - half);
    canvas.lineTo(cx + half, cy - half);
    canvas.lineTo(cx + half, cy + half);
    canvas.lineTo(cx - half, cy + half);
    canvas.lineTo(cx - half, cy - half);
}

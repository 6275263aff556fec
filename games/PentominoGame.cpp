#include "games/PentominoGame.h"

#include <algorithm>

namespace {

int roundToInt(double value) {
    return int(roundHalfEven(value));
}

} // namespace

PentominoGame::PentominoGame(int width, int height)
    : Width(width), Height(height), CellSize(roundToInt(height * 28.0 / 573)),
      ColOffset(roundToInt((double(width) / CellSize - 12) * 0.5 + 12)),
      RowOffset(roundToInt(height * 0.5 / CellSize)) {}

void PentominoGame::load(const QStringList &pieceLines, const QStringList &houseText) {
    const QVector<PieceRec> pieces = parsePieces(pieceLines, MaxPieces);
    Pieces = {};
    PieceCount = int(pieces.size());
    std::copy(pieces.begin(), pieces.end(), Pieces.begin() + 1);
    DrawOrder.clear();
    for (int i = 1; i <= PieceCount; ++i)
        DrawOrder.append(i);
    const HouseOutline house(houseText);
    BoardLines = house.BoardLines;
    BoardLineCount = house.BoardLineCount;
    BoardWidth = house.BoardWidth;
    HouseOffsetX = -(BoardWidth / 2);
    HouseOffsetY = -(BoardLineCount / 2);
    Dragging = false;
    Selected = 0;
    drawGround();
}

QPoint PentominoGame::fieldCell(int line, int column) const {
    return {ColOffset + HouseOffsetX + column - 1, RowOffset + HouseOffsetY + line - 1};
}

QPoint PentominoGame::samplePoint(const QPoint &cell) const {
    return cell * CellSize + QPoint(5, 5);
}

QPoint PentominoGame::pixelOf(const PieceRec &piece) const {
    return {roundToInt(CellSize * piece.PosX), roundToInt(CellSize * piece.PosY)};
}

QVector<QPoint> PentominoGame::outline(const PieceRec &piece) const {
    const QPoint origin = pixelOf(piece);
    QVector<QPoint> points;
    for (const QPoint &vertex : piece.Vertices)
        points.append(QPoint(vertex.x() * CellSize + origin.x() + CellSize,
                             origin.y() - vertex.y() * CellSize));
    return points;
}

// The ground, the grid and the house change only with a reset: drawn once, copied per paint.
void PentominoGame::drawGround() {
    const int s = CellSize;
    platform::Canvas ground(Width, Height);
    ground.setPenStyle(platform::PenStyle::Solid);
    ground.setPenWidth(1);
    ground.setPenColor(GridColour);
    for (int k = 0; k * s <= Width; ++k) {
        ground.moveTo(k * s, -1);
        ground.lineTo(k * s, Height + 1);
    }
    for (int k = 0; k * s <= Height; ++k) {
        ground.moveTo(-1, k * s);
        ground.lineTo(Width + 1, k * s);
    }
    ground.setBrushStyle(platform::BrushStyle::Solid);
    ground.setPenColor(HouseOutlineColour);
    ground.setBrushColor(HouseColour);
    for (int line = 1; line <= BoardLineCount; ++line)
        for (int column = 1; column <= BoardLines[line - 1].size(); ++column)
            if (BoardLines[line - 1][column - 1] == '#') {
                const QPoint cell = fieldCell(line, column);
                ground.rectangle(cell.x() * s, cell.y() * s, (cell.x() + 1) * s + 1,
                                 (cell.y() + 1) * s + 1);
            }
    Ground = ground;
}

void PentominoGame::paint(platform::Canvas &canvas) const {
    canvas.draw(0, 0, Ground);
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    for (const int piece : DrawOrder) {
        canvas.setBrushColor(Pieces[piece].Colour);
        canvas.polygon(outline(Pieces[piece]));
    }
}

bool PentominoGame::houseFull(const platform::Canvas &canvas) const {
    for (int line = 1; line <= BoardLineCount; ++line)
        for (int column = 1; column <= BoardLines[line - 1].size(); ++column)
            if (BoardLines[line - 1][column - 1] == '#') {
                const QPoint at = samplePoint(fieldCell(line, column));
                if (canvas.pixel(at.x(), at.y()) == HouseColour)
                    return false;
            }
    return true;
}

QPoint PentominoGame::clampPointer(int x, int y) const {
    x = std::clamp(x, 1, Width - 5);
    y = std::max(y, 1);
    if (y > Height - 10)
        y = Height - 5;
    return {x, y};
}

void PentominoGame::raise(int piece) {
    DrawOrder.removeOne(piece);
    DrawOrder.append(piece);
}

void PentominoGame::select(const QColor &colour, int x, int y) {
    Selected = 0;
    for (int i = 1; i <= PieceCount; ++i)
        if (Pieces[i].Colour == colour) {
            GrabX = x - CellSize * Pieces[i].PosX;
            GrabY = y - CellSize * Pieces[i].PosY;
            Selected = i;
            raise(i);
        }
}

void PentominoGame::turnSelected() {
    if (Selected == 0)
        return;
    Pieces[Selected].turn();
    keepInside(Pieces[Selected]);
}

void PentominoGame::mirrorSelected() {
    if (Selected == 0)
        return;
    Pieces[Selected].mirror();
    keepInside(Pieces[Selected]);
}

void PentominoGame::dragTo(int x, int y) {
    if (!Dragging || Selected == 0)
        return;
    const QPoint pointer = clampPointer(x, y);
    Pieces[Selected].PosX = (pointer.x() - GrabX) / CellSize;
    Pieces[Selected].PosY = (pointer.y() - GrabY) / CellSize;
}

void PentominoGame::drop(int x, int y) {
    if (!Dragging)
        return;
    Dragging = false;
    if (Selected == 0)
        return;
    const QPoint pointer = clampPointer(x, y);
    PieceRec &piece = Pieces[Selected];
    piece.PosX = roundHalfEven((pointer.x() - GrabX) / CellSize);
    piece.PosY = roundHalfEven((pointer.y() - GrabY) / CellSize);
    keepInside(piece);
}

// A snapped or turned piece lies wholly on the paint box, so that it can always be taken again.
void PentominoGame::keepInside(PieceRec &piece) const {
    if (piece.Vertices.isEmpty())
        return;
    int minX = piece.Vertices[0].x(), maxX = minX;
    int minY = piece.Vertices[0].y(), maxY = minY;
    for (const QPoint &vertex : piece.Vertices) {
        minX = std::min(minX, vertex.x());
        maxX = std::max(maxX, vertex.x());
        minY = std::min(minY, vertex.y());
        maxY = std::max(maxY, vertex.y());
    }
    // Left edge s(PosX + 1 + minX) >= 0, right edge s(PosX + 1 + maxX) <= the last whole column;
    // top edge s(PosY - maxY) >= 0, bottom edge s(PosY - minY) <= the last whole row.
    const int lastCol = Width / CellSize;
    const int lastRow = Height / CellSize;
    piece.PosX = std::clamp<double>(piece.PosX, -1 - minX, lastCol - 1 - maxX);
    piece.PosY = std::clamp<double>(piece.PosY, maxY, lastRow + minY);
}

/*
 * Keeps the pentomino puzzle's state and geometry. load parses and checks the pieces and the house
 * outline before storing them; the grid is whole cells of CellSize pixels, with the house centred
 * on ColOffset and RowOffset. A piece's position is in cells and may be fractional during a drag,
 * and cellsOf and outline map its squares by the same rule, x shifted one cell and y counted
 * upward. paint draws a cached ground and then the pieces in DrawOrder, while select, dragTo and
 * drop move the selected piece, and settle and keepInside snap it and hold it on the box.
 */
#include "games/PentominoGame.h"

#include "platform/Resources.h"

#include <algorithm>

namespace {

int roundToInt(double value) {
    return int(roundHalfEven(value));
}

QPoint houseOffset(const HouseOutline &house) {
    // Half the outline's width and line count, negated: a 9-wide, 8-line outline gives (−4, −4),
    // so its middle lands on the offset cell.
    return {-(house.BoardWidth / 2), -(house.BoardLineCount / 2)};
}

// Pieces are found by the colour under the pointer.
bool coloursDiffer(const QVector<PieceRec> &pieces) {
    // Seeded with white, black and the board colours, so a piece matching any of them or an
    // earlier piece fails; HouseColour and GridColour being equal does no harm.
    QList<QRgb> seen = {qRgb(255, 255, 255), qRgb(0, 0, 0), PentominoGame::HouseColour.rgb(),
                        PentominoGame::GridColour.rgb(), PentominoGame::HouseOutlineColour.rgb()};
    for (const PieceRec &piece : pieces) {
        if (seen.contains(piece.Colour.rgb()))
            return false;
        seen.append(piece.Colour.rgb());
    }
    return true;
}

} // namespace

// These initialisers read CellSize, so it must stay declared before ColOffset and RowOffset. A box
// of 1000 x 573 gives CellSize 28, ColOffset round((35.71 − 12) · 0.5 + 12) = round(23.86) = 24
// and RowOffset round(10.23) = 10.
PentominoGame::PentominoGame(int width, int height)
    : Width(width), Height(height), CellSize(roundToInt(height * 28.0 / 573)),
      ColOffset(roundToInt((double(width) / CellSize - 12) * 0.5 + 12)),
      RowOffset(roundToInt(height * 0.5 / CellSize)) {}

void PentominoGame::load(const QStringList &pieceLines, const QStringList &houseText) {
    // Everything that can throw runs before the first member changes, which keeps the old game
    // intact on a DataError.
    const QVector<PieceRec> pieces = parsePieces(pieceLines, MaxPieces);
    const HouseOutline house(houseText);
    const QVector<QPoint> fields = fieldsOf(house);
    checkHouse(fields);
    checkPieces(pieces, fields);
    Pieces = {};
    PieceCount = int(pieces.size());
    std::copy(pieces.begin(), pieces.end(), Pieces.begin() + 1);
    StartShapes = {};
    // The start vertices are kept for orientationOf, which measures each piece against them.
    for (int i = 1; i <= PieceCount; ++i)
        StartShapes[i] = Pieces[i].Vertices;
    DrawOrder.clear();
    for (int i = 1; i <= PieceCount; ++i)
        DrawOrder.append(i);
    BoardLines = house.BoardLines;
    BoardLineCount = house.BoardLineCount;
    BoardWidth = house.BoardWidth;
    HouseOffsetX = houseOffset(house).x();
    HouseOffsetY = houseOffset(house).y();
    Fields = fields;
    Dragging = false;
    Selected = 0;
    // A zero-width ground makes the next paint draw it anew for this house.
    Ground = platform::Canvas(0, 0);
}

QVector<QPoint> PentominoGame::fieldsOf(const HouseOutline &house) const {
    const QPoint origin = QPoint(ColOffset, RowOffset) + houseOffset(house);
    QVector<QPoint> fields;
    // Each '#' at line L, column C becomes cell origin + (C − 1, L − 1); lines may differ in
    // length, each read to its own end.
    for (int line = 1; line <= house.BoardLineCount; ++line)
        for (int column = 1; column <= house.BoardLines[line - 1].size(); ++column)
            if (house.BoardLines[line - 1][column - 1] == '#')
                fields.append(origin + QPoint(column - 1, line - 1));
    return fields;
}

void PentominoGame::checkHouse(const QVector<QPoint> &fields) const {
    if (fields.size() != HouseFields)
        throw platform::DataError(QStringLiteral("Das Vogelhaus hat %1 statt %2 Felder.")
                                      .arg(fields.size())
                                      .arg(HouseFields));
    for (const QPoint &field : fields)
        if (!onBoard(field))
            throw platform::DataError(
                QStringLiteral("Das Vogelhaus ragt über das Spielfeld hinaus."));
}

void PentominoGame::checkPieces(const QVector<PieceRec> &pieces,
                                const QVector<QPoint> &fields) const {
    if (pieces.size() != PieceTotal)
        throw platform::DataError(QStringLiteral("Die Pentomino-Daten haben %1 statt %2 Teile.")
                                      .arg(pieces.size())
                                      .arg(PieceTotal));
    for (int i = 1; i <= PieceTotal; ++i) {
        if (!isPentomino(pieces[i - 1].Vertices))
            throw platform::DataError(
                QStringLiteral("Teil %1 ist kein Pentomino aus fünf Feldern.").arg(i));
        checkStart(pieces[i - 1], i, fields);
    }
    if (!coloursDiffer(pieces))
        throw platform::DataError(
            QStringLiteral("Zwei Teile haben dieselbe Farbe oder eines die Farbe des Spielfelds."));
}

void PentominoGame::checkStart(const PieceRec &piece, int index,
                               const QVector<QPoint> &fields) const {
    for (const QPoint &cell : cellsOf(piece)) {
        if (!onBoard(cell))
            throw platform::DataError(
                QStringLiteral("Teil %1 liegt zu Beginn nicht ganz auf dem Spielfeld.").arg(index));
        if (fields.contains(cell))
            throw platform::DataError(
                QStringLiteral("Teil %1 liegt zu Beginn im Vogelhaus.").arg(index));
    }
}

// The vertex lists are compared in order, so a symmetric piece still has one answer.
PentominoGame::Orientation PentominoGame::orientationOf(int piece) const {
    PieceRec probe;
    probe.Vertices = StartShapes[piece];
    // Unmirrored shapes come first and fewer turns before more, so the first match decides;
    // without any match the result is unmirrored and unturned. A piece turned once fails at 0
    // turns and matches at 1, giving {false, 1}.
    for (const bool mirrored : {false, true}) {
        for (int turns = 0; turns < 4; ++turns) {
            if (probe.Vertices == Pieces[piece].Vertices)
                return {mirrored, turns};
            probe.turn();
        }
        // Mirroring starts again from the start shape, not from the probe after four turns.
        probe.Vertices = StartShapes[piece];
        probe.mirror();
    }
    return {};
}

// Square (x, y) of a piece lies in grid column PosX + 1 + x and row PosY - 1 - y.
QVector<QPoint> PentominoGame::cellsOf(const PieceRec &piece) const {
    QVector<QPoint> cells;
    for (const QPoint &square : squaresOf(piece.Vertices))
        cells.append(QPoint(int(piece.PosX) + 1 + square.x(), int(piece.PosY) - 1 - square.y()));
    return cells;
}

QPoint PentominoGame::fieldCell(int line, int column) const {
    return {ColOffset + HouseOffsetX + column - 1, RowOffset + HouseOffsetY + line - 1};
}

bool PentominoGame::onBoard(const QPoint &cell) const {
    // Width / CellSize counts whole cells: at 1000 pixels and 28 per cell, columns 0 to 34 count
    // and the part-visible column 35 does not.
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < Width / CellSize &&
           cell.y() < Height / CellSize;
}

QPoint PentominoGame::samplePoint(const QPoint &cell) const {
    // Five pixels in from the cell's corner, clear of the grid and outline lines along its top and
    // left edges.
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

// The ground, the grid and the house change only with a reset: drawn once and copied per paint;
// the canvas draws the copy at each scale from the ground's own steps.
void PentominoGame::drawGround() const {
    const int s = CellSize;
    platform::Canvas ground(Width, Height);
    ground.setPenStyle(platform::PenStyle::Solid);
    ground.setPenWidth(1);
    ground.setPenColor(GridColour);
    // Lines run from −1 to one past the box so they reach its edges; a width that is a whole
    // number of cells also gets a line at its right edge.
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
    for (const QPoint &cell : Fields)
        ground.rectangle(cell.x() * s, cell.y() * s, (cell.x() + 1) * s + 1,
                         (cell.y() + 1) * s + 1);
    Ground = ground;
}

void PentominoGame::paint(platform::Canvas &canvas) const {
    if (Ground.width() == 0)
        drawGround();
    canvas.draw(0, 0, Ground);
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    // Later entries paint over earlier ones, so the colour under the pointer is that of the
    // topmost piece; the black outlines are a colour no piece may have.
    for (const int piece : DrawOrder) {
        canvas.setBrushColor(Pieces[piece].Colour);
        canvas.polygon(outline(Pieces[piece]));
    }
}

bool PentominoGame::houseFull(const platform::Canvas &canvas) const {
    // A game without a house is not full: nothing was loaded.
    if (Fields.isEmpty())
        return false;
    for (const QPoint &field : Fields) {
        const QPoint at = samplePoint(field);
        // A field still showing the house colour is uncovered; any piece colour there counts as
        // covered, since none may equal it.
        if (canvas.pixel(at.x(), at.y()) == HouseColour)
            return false;
    }
    return true;
}

QPoint PentominoGame::clampPointer(int x, int y) const {
    x = std::clamp(x, 1, Width - 5);
    y = std::max(y, 1);
    // Past Height − 10 the pointer is set to Height − 5, not clamped: with Height 573, y 564
    // becomes 568 while 563 stays.
    if (y > Height - 10)
        y = Height - 5;
    return {x, y};
}

void PentominoGame::raise(int piece) {
    DrawOrder.removeOne(piece);
    DrawOrder.append(piece);
}

void PentominoGame::select(const QColor &colour, int x, int y) {
    // Captured before Selected is reset, because the test below needs the piece held until now.
    const int held = Dragging ? Selected : 0;
    Selected = 0;
    for (int i = 1; i <= PieceCount; ++i)
        if (Pieces[i].Colour == colour) {
            // The grab offset is the pointer's distance in pixels from the piece's position, so
            // dragTo keeps that spot under the pointer; colours are distinct after load, so at
            // most one piece matches.
            GrabX = x - CellSize * Pieces[i].PosX;
            GrabY = y - CellSize * Pieces[i].PosY;
            Selected = i;
            raise(i);
        }
    // A press elsewhere during a drag lets the held piece go, as a release would.
    if (held != 0 && Selected != held)
        settle(Pieces[held]);
}

void PentominoGame::turnSelected() {
    if (Selected == 0)
        return;
    Pieces[Selected].turn();
    // Turning can carry squares off the box; keepInside moves the piece back without snapping it.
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
    // GrabX is a double, so the division keeps fractions: pointer x 300, GrabX 20 and CellSize 28
    // give PosX 10.0, while pointer x 314 gives 10.5.
    Pieces[Selected].PosX = (pointer.x() - GrabX) / CellSize;
    Pieces[Selected].PosY = (pointer.y() - GrabY) / CellSize;
}

void PentominoGame::drop(int x, int y) {
    if (!Dragging)
        return;
    // The drag ends even when no piece is selected.
    Dragging = false;
    if (Selected == 0)
        return;
    const QPoint pointer = clampPointer(x, y);
    PieceRec &piece = Pieces[Selected];
    piece.PosX = (pointer.x() - GrabX) / CellSize;
    piece.PosY = (pointer.y() - GrabY) / CellSize;
    settle(piece);
}

// The piece snaps to the nearest grid position on the board.
void PentominoGame::settle(PieceRec &piece) const {
    piece.PosX = roundHalfEven(piece.PosX);
    piece.PosY = roundHalfEven(piece.PosY);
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
    // With vertices x from 0 to 2 on a board 35 cells wide, PosX lies in [−1, 32], so the piece
    // covers columns 0 to at most 34.
    piece.PosX = std::clamp<double>(piece.PosX, -1 - minX, lastCol - 1 - maxX);
    // With vertices y from 0 to 3 and 20 whole rows, PosY lies in [3, 20].
    piece.PosY = std::clamp<double>(piece.PosY, maxY, lastRow + minY);
}

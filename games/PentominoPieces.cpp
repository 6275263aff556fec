/*
 * Reads the pentomino piece records line by line and checks polygons for being pentominoes.
 * LineReader walks the lines with a single cursor, so parsePieces, readPiece and readColour must
 * read in file order, and every bad value raises platform::DataError. Each polygon is moved around
 * the rounded mean of its vertices, so PieceRec::turn and mirror, which work about the origin,
 * keep the piece near its place. isPentomino checks the edges, the shoelace area and the bounds,
 * then counts the enclosed squares with squaresOf. HouseOutline keeps the board's text lines up to
 * the piece section.
 */
#include "games/PentominoPieces.h"

#include "platform/Resources.h"

#include <QPolygon>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxVertices = 41;
constexpr int PentominoSquares = 5;
// Vertices and start positions lie on a grid far larger than the board, but small enough that
// no sum or product of them overflows.
constexpr int GridReach = 1000;

// Numbers one per line, as decimal integers; a missing or unreadable line is damaged data.
class LineReader {
public:
    explicit LineReader(const QStringList &lines) : lines_(lines) {}

    int number() {
        bool ok = false;
        // QStringList::value yields an empty string past the end, which toInt rejects, so a
        // missing line raises just like an unreadable one; next_ advances only on success, so the
        // message names the failing line, counted from 1.
        const int value = lines_.value(next_).trimmed().toInt(&ok);
        if (!ok)
            throw platform::DataError(
                QStringLiteral("Zeile %1 der Pentomino-Daten ist keine ganze Zahl.")
                    .arg(next_ + 1));
        ++next_;
        return value;
    }
    // A number on the pieces' grid.
    int coordinate(int piece) {
        const int value = number();
        // Keeps every sum of coordinates well inside int; for example, 41 vertices at 1000 sum to
        // only 41000.
        if (value < -GridReach || value > GridReach)
            throw platform::DataError(
                QStringLiteral("Teil %1 reicht über sein Raster hinaus.").arg(piece));
        return value;
    }
    // Advances without parsing, so the header line may hold anything, even nothing.
    void skip() { ++next_; }

private:
    const QStringList &lines_;
    qsizetype next_ = 0;
};

// Moves the vertices by their rounded mean; the straight piece (0,0),(5,0),(5,1),(0,1) has means
// 2.5 and 0.5, which round to 2 and 0, giving (-2,0),(3,0),(3,1),(-2,1); PosX and PosY are left
// unchanged.
void centre(PieceRec &piece) {
    // An empty polygon stays as it is, which also avoids dividing by a zero VertexCount.
    if (piece.Vertices.isEmpty())
        return;
    double sumX = 0;
    double sumY = 0;
    for (const QPoint &vertex : piece.Vertices) {
        sumX += vertex.x();
        sumY += vertex.y();
    }
    const QPoint shift(int(roundHalfEven(sumX / piece.VertexCount)),
                       int(roundHalfEven(sumY / piece.VertexCount)));
    for (QPoint &vertex : piece.Vertices)
        vertex -= shift;
}

QColor readColour(LineReader &reader, int piece) {
    // Red, green and blue in that order, each checked before the next is read.
    int parts[3];
    for (int &part : parts) {
        part = reader.number();
        if (part < 0 || part > 255)
            throw platform::DataError(
                QStringLiteral("Die Farbe von Teil %1 liegt nicht in 0 bis 255.").arg(piece));
    }
    return QColor(parts[0], parts[1], parts[2]);
}

PieceRec readPiece(LineReader &reader, int index) {
    PieceRec piece;
    reader.skip(); // "[Teil" and the number, for the reader of the file only
    piece.Number = reader.number();
    piece.Colour = readColour(reader, index);
    piece.VertexCount = reader.number();
    // Checked before the loop, so at most 41 pairs are read and VertexCount matches the size of
    // Vertices.
    if (piece.VertexCount < 4 || piece.VertexCount > MaxVertices)
        throw platform::DataError(QStringLiteral("Teil %1 hat %2 Ecken statt 4 bis %3.")
                                      .arg(index)
                                      .arg(piece.VertexCount)
                                      .arg(MaxVertices));
    for (int k = 0; k < piece.VertexCount; ++k) {
        // x goes into its own variable first because the evaluation order of function arguments is
        // unspecified; reading both inside the QPoint call could swap x and y.
        const int x = reader.coordinate(index);
        piece.Vertices.append(QPoint(x, reader.coordinate(index)));
    }
    piece.PosX = reader.coordinate(index);
    piece.PosY = reader.coordinate(index);
    centre(piece);
    return piece;
}

// Each edge, including the closing one from the last vertex back to the first, must change exactly
// one coordinate: a diagonal edge, or a repeated vertex that changes neither, fails.
bool runsAlongGridLines(const QVector<QPoint> &vertices) {
    for (qsizetype i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const bool movesX = vertices[i].x() != vertices[j].x();
        const bool movesY = vertices[i].y() != vertices[j].y();
        if (movesX == movesY)
            return false;
    }
    return true;
}

// Shoelace formula over all edges in 64 bits; the absolute value accepts either winding, and a
// unit square (0,0),(1,0),(1,1),(0,1) gives 2.
qint64 twiceTheArea(const QVector<QPoint> &vertices) {
    qint64 sum = 0;
    for (qsizetype i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++)
        sum +=
            qint64{vertices[j].x()} * vertices[i].y() - qint64{vertices[i].x()} * vertices[j].y();
    return std::abs(sum);
}

// Even-odd test of a unit square's centre.
bool enclosesSquare(const QVector<QPoint> &vertices, int x, int y) {
    // Centres lie on half units, never on a grid line, so the crossing test meets no vertex of an
    // axis-parallel polygon exactly; the division is safe because the condition puts a and b on
    // opposite sides of py.
    const double px = x + 0.5;
    const double py = y + 0.5;
    bool inside = false;
    for (qsizetype i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const QPoint a = vertices[i];
        const QPoint b = vertices[j];
        if ((a.y() > py) != (b.y() > py) &&
            px < a.x() + (py - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()))
            inside = !inside;
    }
    return inside;
}

} // namespace

double roundHalfEven(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(value);
}

// (1,0) becomes (0,-1); four turns restore the piece.
void PieceRec::turn() {
    for (QPoint &vertex : Vertices)
        vertex = QPoint(vertex.y(), -vertex.x());
}

void PieceRec::mirror() {
    for (QPoint &vertex : Vertices)
        vertex.setX(-vertex.x());
}

QVector<PieceRec> parsePieces(const QStringList &lines, int maxPieces) {
    LineReader reader(lines);
    const int count = reader.number();
    if (count < 0 || count > maxPieces)
        throw platform::DataError(
            QStringLiteral("Die Pentomino-Daten nennen %1 Teile, Platz ist für %2.")
                .arg(count)
                .arg(maxPieces));
    QVector<PieceRec> pieces;
    // Pieces are numbered from 1 in error messages; a count of 0 yields an empty list.
    for (int i = 1; i <= count; ++i)
        pieces.append(readPiece(reader, i));
    return pieces;
}

bool isPentomino(const QVector<QPoint> &vertices) {
    if (vertices.size() < 4 || !runsAlongGridLines(vertices) ||
        twiceTheArea(vertices) != 2 * PentominoSquares)
        return false;
    // Five squares in a row span five units; a wider polygon holds more or is crossed.
    const QRect bounds = QPolygon(vertices).boundingRect();
    if (bounds.width() > PentominoSquares + 1 || bounds.height() > PentominoSquares + 1)
        return false;
    // The area test alone can be met by a self-crossing outline, so the enclosed squares must also
    // number five.
    return squaresOf(vertices).size() == PentominoSquares;
}

QVector<QPoint> squaresOf(const QVector<QPoint> &vertices) {
    const QRect bounds = QPolygon(vertices).boundingRect();
    QVector<QPoint> squares;
    // bottom() and right() are the largest vertex coordinates and a square is named by its lower
    // corner, so both loops stop one short of them.
    for (int y = bounds.top(); y < bounds.bottom(); ++y)
        for (int x = bounds.left(); x < bounds.right(); ++x)
            if (enclosesSquare(vertices, x, y))
                squares.append(QPoint(x, y));
    return squares;
}

HouseOutline::HouseOutline(const QStringList &text) {
    for (const QString &line : text) {
        // A line beginning with '[' starts the piece section and ends the outline; with no such
        // line, every line is kept.
        if (line.startsWith('['))
            break;
        BoardLines.append(line);
        BoardWidth = std::max(BoardWidth, int(line.size()));
    }
    BoardLineCount = int(BoardLines.size());
}

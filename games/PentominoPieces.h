#pragma once

#include <QColor>
#include <QPoint>
#include <QStringList>
#include <QVector>

// Rounds to the nearest integer, an exact half to the even neighbour.
double roundHalfEven(double value);

// One pentomino: a polygon in grid units (y pointing up) around its reference point, which
// lies near the middle of the piece, so that turning and mirroring keep it in place.
struct PieceRec {
    int Number = 0;
    QColor Colour;
    int VertexCount = 0;
    QVector<QPoint> Vertices;
    double PosX = 0; // the reference point in grid units; fractional only while dragged
    double PosY = 0;

    // A quarter turn, clockwise on the screen: (x, y) := (y, -x).
    void turn();
    // Mirrored left to right: x := -x.
    void mirror();
};

// Reads the piece data: the count, then for each piece a header line, its number, red, green,
// blue, the vertex count, the vertices as x and y lines, and the start column and row. Every
// polygon is moved by the rounded means of its x and y values. Raises platform::DataError for a
// line that is no whole number, a count beyond maxPieces, a colour part beyond 0..255 or a
// vertex count the record has no room for.
QVector<PieceRec> parsePieces(const QStringList &lines, int maxPieces);

// The unit squares a polygon encloses, each by its corner nearest the origin (y up).
QVector<QPoint> squaresOf(const QVector<QPoint> &vertices);
// The polygon runs along grid lines only and encloses exactly five unit squares.
bool isPentomino(const QVector<QPoint> &vertices);

// The house outline: its lines up to the one that begins with '['; '#' marks a field.
struct HouseOutline {
    explicit HouseOutline(const QStringList &text);

    QStringList BoardLines;
    int BoardLineCount = 0;
    int BoardWidth = 0; // the length of the longest line
};

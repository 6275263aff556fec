#include "games/PentominoPieces.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxVertices = 41;

// Numbers one per line; a missing or unreadable line counts as 0.
class LineReader {
public:
    explicit LineReader(const QStringList &lines) : lines_(lines) {}

    int number() { return lines_.value(next_++).trimmed().toInt(); }
    void skip() { ++next_; }

private:
    const QStringList &lines_;
    qsizetype next_ = 0;
};

void centre(PieceRec &piece) {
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

PieceRec readPiece(LineReader &reader) {
    PieceRec piece;
    reader.skip(); // "[Teil" and the number, for the reader of the file only
    piece.Number = reader.number();
    const int red = reader.number();
    const int green = reader.number();
    const int blue = reader.number();
    piece.Colour =
        QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
    piece.VertexCount = std::clamp(reader.number(), 0, MaxVertices);
    for (int k = 0; k < piece.VertexCount; ++k) {
        const int x = reader.number();
        piece.Vertices.append(QPoint(x, reader.number()));
    }
    piece.PosX = reader.number();
    piece.PosY = reader.number();
    centre(piece);
    return piece;
}

} // namespace

double roundHalfEven(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(value);
}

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
    const int count = std::clamp(reader.number(), 0, maxPieces);
    QVector<PieceRec> pieces;
    for (int i = 0; i < count; ++i)
        pieces.append(readPiece(reader));
    return pieces;
}

HouseOutline::HouseOutline(const QStringList &text) {
    for (const QString &line : text) {
        if (line.startsWith('['))
            break;
        BoardLines.append(line);
        BoardWidth = std::max(BoardWidth, int(line.size()));
    }
    BoardLineCount = int(BoardLines.size());
}

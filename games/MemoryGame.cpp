#include "games/MemoryGame.h"

#include "platform/Random.h"

#include <QPainter>
#include <cmath>
#include <utility>

MemoryGeometry::MemoryGeometry(int paintWidth) : offX((paintWidth - GridWidth) / 2) {}

QRect MemoryGeometry::frame(int col, int row) const {
    return {offX + 1 + Pitch * (col - 1), Top + 1 + Pitch * (row - 1), FrameSize, FrameSize};
}

QPoint MemoryGeometry::pictureCorner(int col, int row) const {
    return frame(col, row).topLeft() + QPoint(1, 1);
}

QPoint MemoryGeometry::cardCentre(int col, int row) const {
    return frame(col, row).center();
}

std::optional<QPoint> MemoryGeometry::cardAt(int x, int y) const {
    const int col = int(std::floor(double(x - offX) / Pitch)) + 1;
    const int row = int(std::floor(double(y - Top) / Pitch)) + 1;
    if (col < 1 || col > MemoryGame::Columns || row < 1 || row > MemoryGame::Rows)
        return std::nullopt;
    if (!frame(col, row).contains(x, y))
        return std::nullopt;
    return QPoint(col, row);
}

MemoryPictures MemoryPictures::cut(const QImage &sheet, const QImage &back) {
    MemoryPictures pictures;
    for (int p = 1; p <= MemoryGame::PairCount; ++p) {
        QImage face(Size, Size, QImage::Format_RGB32);
        face.fill(Qt::white);
        QPainter painter(&face);
        painter.drawImage(QPoint(0, 0), sheet,
                          QRect(((p - 1) % 4) * Size + 2, ((p - 1) / 4) * Size + 2, Size, Size)
                              .intersected(sheet.rect()));
        pictures.Faces[std::size_t(p - 1)] = face;
    }
    pictures.Back = back.convertToFormat(QImage::Format_RGB32);
    return pictures;
}

void MemoryGame::newGame() {
    PairsFound = 0;
    clearTry();
    layOutPairs();
    shuffle();
}

void MemoryGame::layOutPairs() {
    int k = 1;
    for (int col = 1; col <= Columns / 2; ++col) {
        for (int row = 1; row <= Rows; ++row, ++k) {
            Cards[col][row] = {static_cast<unsigned char>(k), false};
            Cards[col + Columns / 2][row] = {static_cast<unsigned char>(k), false};
        }
    }
}

void MemoryGame::shuffle() {
    for (int i = 0; i < ShuffleSwaps; ++i) {
        const int colA = platform::random(Columns) + 1;
        const int colB = platform::random(Columns) + 1;
        const int rowA = platform::random(Rows) + 1;
        const int rowB = platform::random(Rows) + 1;
        std::swap(Cards[colA][rowA], Cards[colB][rowB]);
    }
}

void MemoryGame::clearTry() {
    FirstCol = FirstRow = SecondCol = SecondRow = 0;
}

MemoryGame::Turn MemoryGame::turn(int col, int row) {
    MemoryCard &card = Cards[col][row];
    if (card.FaceUp || waiting())
        return Turn::Ignored;
    card.FaceUp = true;
    if (FirstCol == 0) {
        FirstCol = col;
        FirstRow = row;
        return Turn::First;
    }
    SecondCol = col;
    SecondRow = row;
    return Turn::Second;
}

MemoryGame::Check MemoryGame::check() {
    if (!waiting())
        return Check::Nothing;
    MemoryCard &first = Cards[FirstCol][FirstRow];
    MemoryCard &second = Cards[SecondCol][SecondRow];
    clearTry();
    if (first.Picture != second.Picture) {
        first.FaceUp = false;
        second.FaceUp = false;
        return Check::Mismatch;
    }
    ++PairsFound;
    return PairsFound == PairCount ? Check::AllPairs : Check::Pair;
}

bool MemoryGame::inTime(double startTime, double endTime) {
    return std::llround((endTime - startTime) * 86400000.0) < TimeLimitMs;
}

void MemoryGame::paint(platform::Canvas &canvas, const MemoryGeometry &geometry,
                       const MemoryPictures &pictures) const {
    canvas.fill(Qt::white);
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(1);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(Qt::white);
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            canvas.rectangle(geometry.frame(col, row));
            const MemoryCard &card = Cards[col][row];
            const QPoint corner = geometry.pictureCorner(col, row);
            canvas.draw(corner.x(), corner.y(),
                        card.FaceUp ? pictures.Faces[card.Picture - 1u] : pictures.Back);
        }
    }
}

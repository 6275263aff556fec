#include "games/MemoryGame.h"

#include "platform/Random.h"

#include <QPainter>
#include <cmath>
#include <utility>

MemoryGeometry::MemoryGeometry(int paintWidth) : offX((paintWidth - GridWidth) / 2) {}

QRect MemoryGeometry::frame(int col, int row) const {
    return {offX + 1 + Pitch * (col - 1), Top + 1 + Pitch * (row - 1), FrameSize, FrameSize};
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

namespace {

QImage framed(const QImage &picture, const QRect &source) {
    QImage card(MemoryGeometry::FrameSize, MemoryGeometry::FrameSize, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, MemoryGeometry::FrameSize - 1, MemoryGeometry::FrameSize - 1);
    const QRect shown = source.intersected(picture.rect());
    painter.drawImage(QPoint(1, 1) + shown.topLeft() - source.topLeft(), picture, shown);
    return card;
}

} // namespace

MemoryPictures MemoryPictures::cut(const QImage &sheet, const QImage &back) {
    MemoryPictures pictures;
    for (int p = 1; p <= MemoryGame::PairCount; ++p)
        pictures.Faces[std::size_t(p - 1)] =
            framed(sheet, QRect(((p - 1) % 4) * Size + 2, ((p - 1) / 4) * Size + 2, Size, Size));
    pictures.Back = framed(back, QRect(0, 0, Size, Size));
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
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            const MemoryCard &card = Cards[col][row];
            const QPoint corner = geometry.frame(col, row).topLeft();
            canvas.draw(corner.x(), corner.y(),
                        card.FaceUp ? pictures.Faces[card.Picture - 1u] : pictures.Back);
        }
    }
}

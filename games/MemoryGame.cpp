/*
 * Runs a Memory game of 40 cards in an 8 x 5 grid. MemoryGeometry maps columns and rows to pixel
 * frames and back, MemoryPictures cuts and frames the card images once, and MemoryGame keeps the
 * cards and the try in progress. A game starts with newGame, and each click goes to turn; after a
 * second card the caller calls check, which keeps a pair open or turns both cards back, then
 * clears the try. Until check runs, waiting() holds and turn ignores further cards.
 */
#include "games/MemoryGame.h"

#include "platform/PicturePieces.h"
#include "platform/Random.h"

#include <QPainter>
#include <cmath>
#include <utility>

// GridWidth is eight pitches: a paint width of 1000 gives offX 80, so the grid spans pixels 80 to
// 919.
MemoryGeometry::MemoryGeometry(int paintWidth) : offX((paintWidth - GridWidth) / 2) {}

QRect MemoryGeometry::frame(int col, int row) const {
    return {offX + 1 + Pitch * (col - 1), Top + 1 + Pitch * (row - 1), FrameSize, FrameSize};
}

QPoint MemoryGeometry::cardCentre(int col, int row) const {
    return frame(col, row).center();
}

std::optional<QPoint> MemoryGeometry::cardAt(int x, int y) const {
    // floor rather than truncation keeps points left of or above the grid out: x = offX − 10 gives
    // floor(−0.095) = −1, column 0, where int() would give column 1.
    const int col = int(std::floor(double(x - offX) / Pitch)) + 1;
    const int row = int(std::floor(double(y - Top) / Pitch)) + 1;
    if (col < 1 || col > MemoryGame::Columns || row < 1 || row > MemoryGame::Rows)
        return std::nullopt;
    // A frame starts one pixel into its pitch and is 102 wide, so pitch offsets 0, 103 and 104
    // fall in the gaps and give no card.
    if (!frame(col, row).contains(x, y))
        return std::nullopt;
    return QPoint(col, row);
}

namespace {

// The pixels over white (for any transparency) in a black frame, one pixel wide at 1x.
QImage framed(const QImage &pixels, int scale) {
    QImage card(pixels.width() + 2 * scale, pixels.height() + 2 * scale, QImage::Format_RGB32);
    card.fill(Qt::black);
    QPainter painter(&card);
    painter.fillRect(QRect(scale, scale, pixels.width(), pixels.height()), Qt::white);
    painter.drawImage(scale, scale, pixels);
    return card;
}

const platform::PictureFinish Framed{"memory-card-frame", framed};

QImage card(const QImage &picture, const QRect &source) {
    return platform::finishPicture(platform::cutPicture(picture, source), Framed);
}

} // namespace

MemoryPictures MemoryPictures::cut(const QImage &sheet, const QImage &back) {
    MemoryPictures pictures;
    // Picture p sits at sheet column (p − 1) % 4, row (p − 1) / 4: p = 6 is cut from (102, 102).
    for (int p = 1; p <= MemoryGame::PairCount; ++p)
        pictures.Faces[std::size_t(p - 1)] =
            card(sheet, QRect(((p - 1) % 4) * Size + 2, ((p - 1) / 4) * Size + 2, Size, Size));
    pictures.Back = card(back, QRect(0, 0, Size, Size));
    return pictures;
}

void MemoryGame::newGame() {
    PairsFound = 0;
    clearTry();
    layOutPairs();
    shuffle();
}

void MemoryGame::layOutPairs() {
    // Columns 1 to 4 take pictures 1 to 20 down each column, and column c + 4 repeats column c, so
    // every picture lies exactly twice before the shuffle.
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
        // A swap keeps both cards, so the pairs survive the shuffle; a card swapped with itself
        // changes nothing.
        std::swap(Cards[colA][rowA], Cards[colB][rowB]);
    }
}

void MemoryGame::clearTry() {
    FirstCol = FirstRow = SecondCol = SecondRow = 0;
}

MemoryGame::Turn MemoryGame::turn(int col, int row) {
    MemoryCard &card = Cards[col][row];
    // A face-up card is already in the try or a found pair; while two cards wait for check, no
    // third is taken.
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
    // The references are taken first because clearTry zeroes the indices that lead to the two
    // cards.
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
    // The values count days, so the difference times 86,400,000 is milliseconds; 180,000 ms is
    // exactly three minutes and fails, as does anything that rounds up to it.
    return std::llround((endTime - startTime) * 86400000.0) < TimeLimitMs;
}

QString MemoryGame::motifName(int picture) {
    // In the order of the picture sheet, row by row.
    static const std::array<QString, PairCount> names = {
        QStringLiteral("Schneemann"),
        QStringLiteral("Brotkorb"),
        QStringLiteral("Kompass"),
        QStringLiteral("schiefer Turm"),
        QStringLiteral("Sessel"),
        QStringLiteral("Herbstblätter"),
        QStringLiteral("Globus"),
        QStringLiteral("Briefumschläge"),
        QStringLiteral("Handschuhe mit Würfeln"),
        QStringLiteral("Noten"),
        QStringLiteral("Löwe"),
        QStringLiteral("Pferdekopf"),
        QStringLiteral("Baum"),
        QStringLiteral("Bücherstapel"),
        QStringLiteral("Lilie"),
        QStringLiteral("Flamingo"),
        QStringLiteral("Flugzeug"),
        QStringLiteral("Auto"),
        QStringLiteral("Filmkamera"),
        QStringLiteral("Fernrohr mit Stern"),
    };
    return names[std::size_t(picture - 1)];
}

bool MemoryGame::inCurrentTry(int col, int row) const {
    return (col == FirstCol && row == FirstRow) || (col == SecondCol && row == SecondRow);
}

QString MemoryGame::cardContent(int col, int row) const {
    const MemoryCard &card = Cards[col][row];
    if (!card.FaceUp)
        return QStringLiteral("verdeckt");
    const QString motif = motifName(card.Picture);
    // A face-up card outside the try belongs to a found pair, since check turns mismatches back
    // and clears the try.
    return inCurrentTry(col, row) ? motif : motif + QStringLiteral(", Paar gefunden");
}

void MemoryGame::paint(platform::Canvas &canvas, const MemoryGeometry &geometry,
                       const MemoryPictures &pictures) const {
    canvas.fill(Qt::white);
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            const MemoryCard &card = Cards[col][row];
            const QPoint corner = geometry.frame(col, row).topLeft();
            // Drawn at the same frame corner the mouse test uses; Picture counts from 1 and Faces
            // from 0.
            canvas.draw(corner.x(), corner.y(),
                        card.FaceUp ? pictures.Faces[card.Picture - 1u] : pictures.Back);
        }
    }
}

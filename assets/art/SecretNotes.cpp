// The two dot notes of the "Nachricht" riddle: a two-share visual secret. Every 2 x 2 block of a
// note is half black; where the message is white both notes carry the same block, where it is
// black they carry complementary blocks, so the overlay shows the letters fully black on grey.
// At scale 2 the blocks stay 2 x 2 pixels: the grid and the message get twice the resolution.
#include "ArtRegistry.h"
#include "ScaledCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <random>

namespace {

constexpr int NoteWidth = 412;
constexpr int NoteHeight = 216;
constexpr int BlockSize = 2;
constexpr int GridWidth = NoteWidth / BlockSize;
constexpr int GridHeight = NoteHeight / BlockSize;
constexpr uint32_t PatternSeed = 20161222;

// The six 2 x 2 blocks with two black cells; bit 3 is top left, bit 0 bottom right. The set is
// closed under complement, so the second share stays uniformly random where it is inverted.
constexpr std::array<int, 6> HalfBlackBlocks = {0b1100, 0b0011, 0b1010, 0b0101, 0b1001, 0b0110};

// The message as a black-on-white mask of one cell per block, one line per text.
QImage messageMask(int scale) {
    QImage mask = scaledCanvas(QSize(GridWidth, GridHeight), scale, QImage::Format_Grayscale8);
    mask.fill(Qt::white);
    QFont font("DejaVu Sans", -1, QFont::Bold);
    font.setPixelSize(40);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    QPainter painter(&mask);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const std::array<QString, 2> lines = {"WEIHNACHTS", "STERNE"};
    const int lineHeight = GridHeight / 2;
    for (int i = 0; i < 2; ++i) {
        const int textWidth = metrics.horizontalAdvance(lines[i]);
        const qreal squeeze = std::min(1.0, (GridWidth - 12.0) / textWidth);
        painter.save();
        painter.translate(GridWidth / 2.0, lineHeight * i + lineHeight / 2.0);
        painter.scale(squeeze, 1.0);
        const QRectF box(-textWidth / 2.0 - 2, -lineHeight / 2.0, textWidth + 4, lineHeight);
        painter.drawText(box, Qt::AlignCenter, lines[i]);
        painter.restore();
    }
    return mask;
}

QImage blankNote(int scale) {
    QImage note(QSize(NoteWidth, NoteHeight) * scale, QImage::Format_Indexed8);
    note.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    note.fill(1);
    return note;
}

void putBlock(QImage &note, int column, int row, int pattern) {
    for (int cell = 0; cell < 4; ++cell) {
        const bool black = pattern & (0b1000 >> cell);
        note.setPixel(column * BlockSize + cell % 2, row * BlockSize + cell / 2, black ? 0 : 1);
    }
}

struct Shares {
    QImage first;
    QImage second;
};

Shares makeShares(int scale) {
    const QImage mask = messageMask(scale);
    Shares shares{blankNote(scale), blankNote(scale)};
    std::mt19937 random(PatternSeed);
    for (int row = 0; row < mask.height(); ++row) {
        for (int column = 0; column < mask.width(); ++column) {
            const int pattern = HalfBlackBlocks[random() % HalfBlackBlocks.size()];
            const bool secretBlack = qGray(mask.pixel(column, row)) < 128;
            putBlock(shares.first, column, row, pattern);
            putBlock(shares.second, column, row, secretBlack ? pattern ^ 0b1111 : pattern);
        }
    }
    return shares;
}

const Shares &shares(int scale) {
    static const std::array<Shares, 2> made = {makeShares(1), makeShares(2)};
    return made[std::size_t(scale - 1)];
}

QImage firstNote(int scale) {
    return shares(scale).first;
}
QImage secondNote(int scale) {
    return shares(scale).second;
}

} // namespace

static ArtRegistration firstRegistration("krypto_note1.gif", firstNote);
static ArtRegistration secondRegistration("krypto_note2.gif", secondNote);

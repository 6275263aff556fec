// The two dot notes of the "Nachricht" riddle: each alone is structureless noise, laid on top of
// each other (black wins) they show WEIHNACHTS / STERNE in fully black blocks.
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace {

constexpr int NoteWidth = 412;
constexpr int NoteHeight = 216;
constexpr int GridWidth = NoteWidth / 2;
constexpr int GridHeight = NoteHeight / 2;

using BlockMask = std::vector<bool>; // one flag per 2 x 2 block, row by row

bool isBlack(const QImage &image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// Bits of a 2 x 2 block, bit 3 top left to bit 0 bottom right, 1 for black.
int blockPattern(const QImage &image, int column, int row) {
    int pattern = 0;
    for (int cell = 0; cell < 4; ++cell)
        if (isBlack(image, column * 2 + cell % 2, row * 2 + cell / 2))
            pattern |= 0b1000 >> cell;
    return pattern;
}

// The message lettering as the notes' maker sets it: bold sans, 40 px, one line per word,
// squeezed to the width of the block grid.
BlockMask expectedMessage() {
    QImage mask(GridWidth, GridHeight, QImage::Format_Grayscale8);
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
        painter.save();
        painter.translate(GridWidth / 2.0, lineHeight * i + lineHeight / 2.0);
        painter.scale(std::min(1.0, (GridWidth - 12.0) / textWidth), 1.0);
        painter.drawText(QRectF(-textWidth / 2.0 - 2, -lineHeight / 2.0, textWidth + 4, lineHeight),
                         Qt::AlignCenter, lines[i]);
        painter.restore();
    }
    painter.end();
    BlockMask result;
    for (int row = 0; row < GridHeight; ++row)
        for (int column = 0; column < GridWidth; ++column)
            result.push_back(qGray(mask.pixel(column, row)) < 128);
    return result;
}

// Black wins: a pixel of the overlay is white only where both notes are white.
QImage overlay(const QImage &first, const QImage &second) {
    QImage result(first.size(), QImage::Format_RGB32);
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            result.setPixel(
                x, y, isBlack(first, x, y) || isBlack(second, x, y) ? 0xff000000u : 0xffffffffu);
    return result;
}

BlockMask fullyBlackBlocks(const QImage &image) {
    BlockMask result;
    for (int row = 0; row < image.height() / 2; ++row)
        for (int column = 0; column < image.width() / 2; ++column)
            result.push_back(blockPattern(image, column, row) == 0b1111);
    return result;
}

// The mask at twice the resolution, each block split in 2 x 2.
BlockMask doubled(const BlockMask &mask) {
    BlockMask result;
    for (int row = 0; row < 2 * GridHeight; ++row)
        for (int column = 0; column < 2 * GridWidth; ++column)
            result.push_back(mask[size_t(row / 2 * GridWidth + column / 2)]);
    return result;
}

// Pearson correlation of two flag masks; 0 when one of them is constant.
double correlation(const BlockMask &a, const BlockMask &b) {
    const double n = double(a.size());
    double sa = 0, sb = 0, sab = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sa += a[i];
        sb += b[i];
        sab += a[i] && b[i];
    }
    const double covariance = sab / n - (sa / n) * (sb / n);
    const double spread = std::sqrt((sa / n) * (1 - sa / n) * (sb / n) * (1 - sb / n));
    return spread == 0 ? 0 : covariance / spread;
}

} // namespace

class TestSecretNotes : public QObject {
    Q_OBJECT

private slots:
    void noteIsBlackAndWhite_data();
    void noteIsBlackAndWhite();
    void everyBlockOfANoteIsHalfBlack_data();
    void everyBlockOfANoteIsHalfBlack();
    void noteAloneHidesTheLetters_data();
    void noteAloneHidesTheLetters();
    void overlayShowsTheMessage();
    void noteOnItselfShowsNothing();
    void doubledNotesShowTheMessage();
};

void TestSecretNotes::noteIsBlackAndWhite_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << "krypto_note1";
    QTest::newRow("second") << "KRYPTO_NOTE2.GIF";
}

void TestSecretNotes::noteIsBlackAndWhite() {
    QFETCH(QString, name);
    const QImage note = platform::loadPicture(name);
    QCOMPARE(note.size(), QSize(NoteWidth, NoteHeight));
    int black = 0;
    for (int y = 0; y < note.height(); ++y) {
        for (int x = 0; x < note.width(); ++x) {
            const QRgb colour = note.pixel(x, y) & 0xffffff;
            QVERIFY2(colour == 0 || colour == 0xffffff,
                     qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            black += colour == 0;
        }
    }
    QCOMPARE(black, NoteWidth * NoteHeight / 2);
}

void TestSecretNotes::everyBlockOfANoteIsHalfBlack_data() {
    noteIsBlackAndWhite_data();
}

void TestSecretNotes::everyBlockOfANoteIsHalfBlack() {
    QFETCH(QString, name);
    const QImage note = platform::loadPicture(name);
    for (int row = 0; row < GridHeight; ++row)
        for (int column = 0; column < GridWidth; ++column)
            QVERIFY2(std::popcount(unsigned(blockPattern(note, column, row))) == 2,
                     qPrintable(QString("block (%1, %2)").arg(column).arg(row)));
}

// Alone, a note must not give the letters away by its texture either: each of the six half-black
// blocks is as frequent inside the letters as around them.
void TestSecretNotes::noteAloneHidesTheLetters_data() {
    noteIsBlackAndWhite_data();
}

void TestSecretNotes::noteAloneHidesTheLetters() {
    QFETCH(QString, name);
    const QImage note = platform::loadPicture(name);
    const BlockMask letters = expectedMessage();
    std::array<double, 16> inside{}, outside{};
    double insideCount = 0, outsideCount = 0;
    for (int row = 0; row < GridHeight; ++row) {
        for (int column = 0; column < GridWidth; ++column) {
            const bool inLetter = letters[size_t(row * GridWidth + column)];
            (inLetter ? inside : outside)[size_t(blockPattern(note, column, row))] += 1;
            (inLetter ? insideCount : outsideCount) += 1;
        }
    }
    for (size_t pattern = 0; pattern < 16; ++pattern)
        QVERIFY2(std::abs(inside[pattern] / insideCount - outside[pattern] / outsideCount) < 0.03,
                 qPrintable(QString("pattern %1").arg(pattern)));
}

void TestSecretNotes::overlayShowsTheMessage() {
    const QImage first = platform::loadPicture("krypto_note1");
    const QImage second = platform::loadPicture("krypto_note2");
    const BlockMask letters = expectedMessage();
    const BlockMask shown = fullyBlackBlocks(overlay(first, second));
    const auto letterBlocks = std::count(letters.begin(), letters.end(), true);
    QVERIFY(letterBlocks > GridWidth * GridHeight / 8);
    QVERIFY2(correlation(shown, letters) > 0.95,
             qPrintable(QString::number(correlation(shown, letters))));
    QVERIFY(std::abs(correlation(fullyBlackBlocks(first), letters)) < 0.1);
    QVERIFY(std::abs(correlation(fullyBlackBlocks(second), letters)) < 0.1);
}

// The message needs both notes: a note laid on a copy of itself stays grey noise.
void TestSecretNotes::noteOnItselfShowsNothing() {
    const QImage first = platform::loadPicture("krypto_note1");
    const BlockMask shown = fullyBlackBlocks(overlay(first, first));
    QCOMPARE(std::count(shown.begin(), shown.end(), true), 0);
}

// The notes for high-density screens keep 2 x 2 blocks: they carry the message on a grid of twice
// the resolution, so their overlay shows it sharper, and a doubled note alone shows nothing.
void TestSecretNotes::doubledNotesShowTheMessage() {
    const QImage first = platform::loadPicture("krypto_note1@2x");
    const QImage second = platform::loadPicture("krypto_note2@2x");
    QCOMPARE(first.size(), QSize(2 * NoteWidth, 2 * NoteHeight));
    const BlockMask shown = fullyBlackBlocks(overlay(first, second));
    // The finer letters part from the coarse ones, doubled, only along their edges.
    const BlockMask letters = doubled(expectedMessage());
    QVERIFY2(correlation(shown, letters) > 0.8,
             qPrintable(QString::number(correlation(shown, letters))));
    const BlockMask alone = fullyBlackBlocks(overlay(first, first));
    QCOMPARE(std::count(alone.begin(), alone.end(), true), 0);
}

ADVENT_TEST_MAIN(TestSecretNotes)
#include "tst_secret_notes.moc"

// The pictures the games cut from the embedded art: each position holds what the game's rules
// expect there, and pictures a player must tell apart lie clearly apart, as the games show them.
#include "assets/art/DrawnOrder.h"
#include "assets/art/PictureDistance.h"
#include "games/DreipyrGame.h"
#include "games/MahjongGame.h"
#include "games/MemoryGame.h"
#include "games/SchiebebildPicture.h"
#include "games/ZahlenGame.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QList>
#include <cstdlib>

namespace {

bool isBonus(drawn::TileSuit suit) {
    return suit == drawn::TileSuit::Season || suit == drawn::TileSuit::Flower;
}

// Two faces a player may pair: the same face, or two of one bonus class.
bool drawnAlike(int a, int b) {
    const drawn::TileFace first = drawn::tileFace(a);
    const drawn::TileFace second = drawn::tileFace(b);
    return a == b || (first.suit == second.suit && isBonus(first.suit));
}

// Ranks one apart, the king next to the ace.
bool drawnNeighbours(int a, int b) {
    const int distance = std::abs(drawn::cardAt(a - 1).rank - drawn::cardAt(b - 1).rank);
    return distance == 1 || distance == 12;
}

QList<QImage> tileFaces() {
    const MahjongTiles tiles = MahjongTiles::load();
    return {tiles.faces.begin(), tiles.faces.end()};
}

// A face as the board shows it on a screen above ratio 1: the 2x variant of the game's own copy.
QImage sharperFace(const QImage &face) {
    return platform::sharperPicture(face).convertToFormat(QImage::Format_RGB32);
}

QList<QImage> sharperTileFaces() {
    QList<QImage> faces;
    for (const QImage &face : tileFaces())
        faces << sharperFace(face);
    return faces;
}

QImage tileFace(int code, int scale) {
    const QImage face = MahjongTiles::load().face(code);
    return scale == 1 ? face : sharperFace(face);
}

QList<QImage> foodSymbols() {
    const ZahlenBitmaps bitmaps = ZahlenBitmaps::load();
    QList<QImage> symbols;
    for (const QImage &symbol : bitmaps.Symbols)
        symbols << symbol.convertToFormat(QImage::Format_RGB32);
    return symbols;
}

QList<QImage> memoryFaces() {
    const MemoryPictures pictures =
        MemoryPictures::cut(platform::loadPicture(QStringLiteral("memory_pictures")),
                            platform::loadPicture(QStringLiteral("memory_back")));
    return {pictures.Faces.begin(), pictures.Faces.end()};
}

// Mean difference of two grey pieces, as a share of the full grey range.
double meanGreyDifference(const QImage &first, const QImage &second) {
    qint64 sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            sum += std::abs(qRed(first.pixel(x, y)) - qRed(second.pixel(x, y)));
    return double(sum) / (first.width() * first.height() * 255.0);
}

// A piece counted row by row from 0, as "(column,row)" counted from 1.
QString piece(int index) {
    const int cols = SchiebebildPicture::Cols;
    return QStringLiteral("(%1,%2)").arg(index % cols + 1).arg(index / cols + 1);
}

} // namespace

class DrawnPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void tilesPairAsTheirDrawnFaces() {
        for (int a = 1; a <= MahjongGame::FaceCount; ++a)
            for (int b = 1; b <= MahjongGame::FaceCount; ++b)
                QVERIFY2(MahjongGame::matches(a, b) == drawnAlike(a, b),
                         qPrintable(QStringLiteral("faces %1 and %2").arg(a).arg(b)));
    }

    void cardsFollowTheirDrawnRanks() {
        for (int a = 1; a <= drawn::CardCount; ++a)
            for (int b = 1; b <= drawn::CardCount; ++b)
                QVERIFY2(DreipyrGame::neighbours(a, b) == drawnNeighbours(a, b),
                         qPrintable(QStringLiteral("cards %1 and %2").arg(a).arg(b)));
    }

    void picturesLieApart_data() {
        QTest::addColumn<QList<QImage>>("pictures");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("required");
        QTest::newRow("tile faces") << tileFaces() << 42 << 150;
        QTest::newRow("tile faces at 2x") << sharperTileFaces() << 42 << 4 * 150;
        QTest::newRow("food symbols") << foodSymbols() << 10 << 150;
        QTest::newRow("memory motifs") << memoryFaces() << 20 << 1158;
    }
    void picturesLieApart() {
        QFETCH(QList<QImage>, pictures);
        QFETCH(int, count);
        QFETCH(int, required);
        QCOMPARE(pictures.size(), count);
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j) {
                const int difference = drawn::differentPixels(pictures[i], pictures[j]);
                QVERIFY2(difference >= required,
                         qPrintable(
                             QStringLiteral("%1 and %2: %3 pixels").arg(i).arg(j).arg(difference)));
            }
    }

    // The band in the upper left corner is one colour per bonus class, differs between the two
    // classes and stands out from the face, at 1x and at 2x.
    void bonusClassesShowTheirBand_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("sameClass");
        QTest::addColumn<int>("scale");
        for (const int scale : {1, 2}) {
            const auto row = [scale](const char *faces) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(faces).arg(scale)));
            };
            row("winter, autumn") << 35 << 38 << true << scale;
            row("spring, summer") << 36 << 37 << true << scale;
            row("bamboo, plum") << 39 << 42 << true << scale;
            row("orchid, mum") << 40 << 41 << true << scale;
            row("summer, mum") << 37 << 41 << false << scale;
            row("spring, plum") << 36 << 42 << false << scale;
        }
    }
    void bonusClassesShowTheirBand() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, sameClass);
        QFETCH(int, scale);
        const QImage one = tileFace(first, scale);
        const QImage other = tileFace(second, scale);
        QCOMPARE(one.size(), QSize(36, 36) * scale);
        const QRgb ground = one.pixel(one.width() - 2, one.height() / 2);
        for (int y = 1; y < 8 * scale; ++y)
            for (int x = 1; x + y < 8 * scale; ++x) {
                QCOMPARE(one.pixel(x, y) == other.pixel(x, y), sameClass);
                QVERIFY(qAbs(qGray(one.pixel(x, y)) - qGray(ground)) > 60);
            }
    }

    // Wrong pieces are shown grey: any two must still differ plainly.
    void slidingPiecesDifferInGrey() {
        const SchiebebildPicture pieces(platform::loadPicture(QStringLiteral("weih")));
        QList<QImage> grey;
        for (int row = 1; row <= SchiebebildPicture::Rows; ++row)
            for (int col = 1; col <= SchiebebildPicture::Cols; ++col)
                grey << pieces.piece(col, row, true);
        for (int i = 0; i < grey.size(); ++i)
            for (int j = i + 1; j < grey.size(); ++j)
                QVERIFY2(meanGreyDifference(grey[i], grey[j]) >= 0.08,
                         qPrintable(QStringLiteral("pieces %1 and %2").arg(piece(i), piece(j))));
    }
};

ADVENT_TEST_MAIN(DrawnPicturesTest)
#include "tst_drawn_pictures.moc"

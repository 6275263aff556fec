// Pieces cut or finished from a picture are as sharp on a dense screen as the picture: their 2x
// variant is the picture's 2x variant cut and finished alike, made only when a dense screen
// asks for it, and made once however often the piece is cut again.
#include "platform/Canvas.h"
#include "platform/PicturePieces.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <functional>

using platform::Canvas;
using platform::cutPicture;
using platform::finishPicture;

using PieceMaker = std::function<QImage(const QImage &sheet)>;
Q_DECLARE_METATYPE(PieceMaker)

namespace {

// The fixture sheet is 4 x 3 pixels, each in its own colour; its 2x variant has other colours.
const QSize SheetSize(4, 3);
const QSize VariantSize(8, 6);

QRgb sheetPixel(int x, int y) {
    return qRgb(40 + 50 * x, 60 + 60 * y, 200);
}

QRgb variantPixel(int x, int y) {
    return qRgb(10 + 30 * x, 20 + 35 * y, 90);
}

// What a cut of the rectangle shows: the picture's pixels, white beyond its edge.
QImage expectedCut(const QRect &rect, QSize pictureSize, QRgb (*pixel)(int, int)) {
    QImage cut(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x) {
            const QPoint at = rect.topLeft() + QPoint(x, y);
            cut.setPixel(x, y,
                         QRect(QPoint(0, 0), pictureSize).contains(at) ? pixel(at.x(), at.y())
                                                                       : qRgb(255, 255, 255));
        }
    return cut;
}

QImage sheetCut(const QRect &rect) {
    return expectedCut(rect, SheetSize, sheetPixel);
}

QImage variantCut(const QRect &rect) {
    return expectedCut(rect, VariantSize, variantPixel);
}

QImage swappedRedBlue(const QImage &pixels, int) {
    return pixels.rgbSwapped();
}

// A black border, as wide as the scale, around the pixels.
QImage bordered(const QImage &pixels, int scale) {
    QImage framed(pixels.size() + QSize(2 * scale, 2 * scale), QImage::Format_RGB32);
    framed.fill(Qt::black);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            framed.setPixel(x + scale, y + scale, pixels.pixel(x, y));
    return framed;
}

const platform::PictureFinish SwapRedBlue{"test-swap-red-blue", swappedRedBlue};
const platform::PictureFinish Border{"test-border", bordered};

// The colours of an image, row by row, whatever its format and device pixel ratio.
QList<QRgb> colours(const QImage &image, const QRect &area) {
    QList<QRgb> all;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            all << (image.pixel(x, y) | 0xff000000u);
    return all;
}

QList<QRgb> colours(const QImage &image) {
    return colours(image, image.rect());
}

QImage sheet() {
    return platform::loadPicture(QStringLiteral("piece_sheet"));
}

} // namespace

class PicturePiecesTest : public QObject {
    Q_OBJECT
private slots:
    void piecesHaveTheVariantMadeAlike_data() {
        QTest::addColumn<PieceMaker>("make");
        QTest::addColumn<QImage>("single");
        QTest::addColumn<QImage>("doubled");
        const auto cut = [](QRect rect) {
            return [rect](const QImage &sheet) { return cutPicture(sheet, rect); };
        };
        QTest::newRow("cut inside")
            << PieceMaker(cut({1, 1, 2, 2})) << sheetCut({1, 1, 2, 2}) << variantCut({2, 2, 4, 4});
        QTest::newRow("cut over the edge")
            << PieceMaker(cut({2, 1, 3, 3})) << sheetCut({2, 1, 3, 3}) << variantCut({4, 2, 6, 6});
        QTest::newRow("cut of a cut") << PieceMaker([](const QImage &sheet) {
            return cutPicture(cutPicture(sheet, {1, 1, 3, 2}), {1, 0, 2, 2});
        }) << sheetCut({2, 1, 2, 2}) << variantCut({4, 2, 4, 4});
        QTest::newRow("recoloured whole")
            << PieceMaker([](const QImage &sheet) { return finishPicture(sheet, SwapRedBlue); })
            << sheetCut({0, 0, 4, 3}).rgbSwapped() << variantCut({0, 0, 8, 6}).rgbSwapped();
        QTest::newRow("recoloured piece") << PieceMaker([](const QImage &sheet) {
            return finishPicture(cutPicture(sheet, {0, 1, 3, 2}), SwapRedBlue);
        }) << sheetCut({0, 1, 3, 2}).rgbSwapped()
                                          << variantCut({0, 2, 6, 4}).rgbSwapped();
        QTest::newRow("framed piece") << PieceMaker([](const QImage &sheet) {
            return finishPicture(cutPicture(sheet, {1, 0, 2, 2}), Border);
        }) << bordered(sheetCut({1, 0, 2, 2}), 1)
                                      << bordered(variantCut({2, 0, 4, 4}), 2);
    }

    // The piece itself is made from the 1x picture; a dense screen shows its variant, made the
    // same way from the 2x picture.
    void piecesHaveTheVariantMadeAlike() {
        QFETCH(PieceMaker, make);
        QFETCH(QImage, single);
        QFETCH(QImage, doubled);
        const QImage piece = make(sheet());
        QCOMPARE(piece.size(), single.size());
        QCOMPARE(colours(piece), colours(single));

        const QImage sharper = platform::sharperPicture(piece);
        QCOMPARE(sharper.devicePixelRatio(), 2.0);
        QCOMPARE(sharper.size(), doubled.size());
        QCOMPARE(colours(sharper), colours(doubled));

        Canvas board(8, 6);
        board.draw(1, 1, piece);
        QCOMPARE(colours(board.picture(2), QRect(QPoint(2, 2), doubled.size())), colours(doubled));
        QCOMPARE(colours(board.image(), QRect(QPoint(1, 1), single.size())), colours(single));
        Canvas plain(8, 6);
        plain.draw(1, 1, piece);
        QCOMPARE(plain.picture(1), board.image());
    }

    // A piece copied as an image is the same piece; one cut otherwise has no variant.
    void onlyPiecesMadeHereHaveAVariant() {
        const QImage piece = cutPicture(sheet(), {0, 0, 2, 2});
        const QImage copy = piece;
        QCOMPARE(colours(platform::sharperPicture(copy)), colours(variantCut({0, 0, 4, 4})));
        QVERIFY(platform::sharperPicture(sheet().copy(0, 0, 2, 2)).isNull());
        QVERIFY(platform::sharperPicture(piece.copy(0, 0, 1, 2)).isNull());
    }

    // Cut anew, as each time a door opens, a piece finds the variant made the first time.
    void aPieceCutAgainSharesItsVariant() {
        const auto sharperCard = [] {
            return platform::sharperPicture(
                finishPicture(cutPicture(sheet(), {1, 1, 2, 2}), SwapRedBlue));
        };
        const QImage first = sharperCard();
        QCOMPARE(sharperCard().cacheKey(), first.cacheKey());
        const QImage other =
            platform::sharperPicture(finishPicture(cutPicture(sheet(), {1, 1, 2, 2}), Border));
        QVERIFY(other.cacheKey() != first.cacheKey());
    }

    // The lazy picture's variant is no picture at all: only a drawing above ratio 1 reads it,
    // and then draws the 1x piece with one warning.
    void theVariantIsMadeOnlyAboveRatioOne() {
        const QImage picture = platform::loadPicture(QStringLiteral("ratio_lazy"));
        const QImage piece = finishPicture(cutPicture(picture, {1, 0, 1, 2}), SwapRedBlue);
        Canvas plain(4, 4);
        plain.draw(2, 1, piece);
        QCOMPARE(QColor(plain.pixel(2, 2)), QColor(0, 255, 0));
        Canvas dense(4, 4);
        dense.draw(0, 0, piece);
        QTest::ignoreMessage(QtWarningMsg, "Bild ratio_lazy@2x wird nicht verwendet: Ungültiges "
                                           "Bild: ratio_lazy@2x");
        QCOMPARE(QColor(dense.picture(2).pixel(1, 1)), QColor(0, 255, 0));
    }
};

ADVENT_TEST_MAIN(PicturePiecesTest)
#include "tst_picture_pieces.moc"

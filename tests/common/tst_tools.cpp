/*
 * Checks the shared helpers: Line stopping short of its end point, SetFontAngle keeping the angle
 * in truncated tenths that a font change drops, DecompressStream unpacking zlib data from one
 * stream's current position into another, and LoadCompressedResource filling a string list from a
 * named compressed resource. Local helpers build the inputs. zlibPacked packs text, MemoryStream
 * wraps bytes in a positioned QBuffer, and inkBounds measures drawn text. parsePieces turns the
 * pentomino resource into Piece records, whose area and mean vertex are checked against a table.
 */
#include "common/UTools.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <cmath>
#include <zlib.h>

using platform::Canvas;

namespace {

// compressBound gives the largest length the packed data can need, so the buffer is allocated at
// that size and then cut to the length compress2 stores back into size.
QByteArray zlibPacked(const QByteArray &text) {
    uLongf size = compressBound(text.size());
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
              reinterpret_cast<const Bytef *>(text.constData()), text.size(), 9);
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

// A stream holding the data, positioned at the given offset.
struct MemoryStream {
    // The bytes are copied into the member before the buffer points at them, so the stream never
    // depends on the caller's array. ReadWrite lets the same struct act as a source or a
    // destination, and seek sets where reading or writing begins.
    explicit MemoryStream(const QByteArray &data, qint64 position = 0) : bytes(data) {
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        buffer.seek(position);
    }
    QByteArray bytes;
    QBuffer buffer;
};

// Unites a one-pixel rectangle for every pixel that is not white, giving the smallest rectangle
// that holds all ink; an all-white image gives an empty QRect.
QRect inkBounds(const QImage &image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != QColor(Qt::white))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Each text test starts from the same bold 17-point settings on a 200×200 canvas, with a clear
// brush so text is drawn without a filled background.
Canvas textCanvas() {
    Canvas canvas(200, 200);
    canvas.setFontName("Verdana");
    canvas.setFontSize(17);
    canvas.setFontBold(true);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    return canvas;
}

// One piece as the pentomino window reads it from the resource.
struct Piece {
    int number = 0;
    QColor colour;
    // The outline in grid units; the table test requires the first vertex to be the origin.
    QVector<QPoint> vertices;
    QPoint start;
};

// Reads the resource as a flat run of integers: a piece count, then for each piece a header line,
// the number, red, green and blue, a vertex count, that many x and y pairs, and a start column and
// row. QStringList::value gives an empty string past the end, and toInt turns it into 0, so short
// data yields zeros.
QVector<Piece> parsePieces(const QStringList &lines) {
    int at = 0;
    // Each call consumes one line, so the order of the calls fixes the order of the fields.
    const auto next = [&] { return lines.value(at++).toInt(); };
    QVector<Piece> pieces(next());
    for (Piece &piece : pieces) {
        ++at; // "[Teil" header
        piece.number = next();
        const int red = next(), green = next(), blue = next();
        piece.colour = QColor(red, green, blue);
        piece.vertices.resize(next());
        for (QPoint &vertex : piece.vertices) {
            // x is read into its own variable because the order in which two next() calls inside
            // one constructor call are evaluated is unspecified.
            const int x = next();
            vertex = QPoint(x, next());
        }
        const int column = next();
        piece.start = QPoint(column, next());
    }
    return pieces;
}

// Shoelace formula: for the unit square (0,0),(1,0),(1,1),(0,1) the terms are 0, 1, 1 and 0, twice
// is 2, and the area is 1. abs makes the direction of the outline irrelevant.
int enclosedArea(const QVector<QPoint> &polygon) {
    int twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

// The rounded mean of the x and y values, exact halves to even.
QPoint shiftOf(const QVector<QPoint> &vertices) {
    double sumX = 0, sumY = 0;
    for (const QPoint &vertex : vertices) {
        sumX += vertex.x();
        sumY += vertex.y();
    }
    // Under the default rounding mode, nearbyint rounds 0.5 to 0 and 1.5 to 2. std::round would
    // give 1 and 2.
    return QPoint(int(std::nearbyint(sumX / vertices.size())),
                  int(std::nearbyint(sumY / vertices.size())));
}

} // namespace

// QtTest runs each slot. A slot with a _data partner runs once per row added there and reads the
// columns with QFETCH.
class ToolsTest : public QObject {
    Q_OBJECT
private slots:
    // Pixels 2 through 11 are painted and pixel 12 stays white, yet the pen ends at 12, so the
    // next Line joins on without painting that pixel twice.
    void lineLeavesItsEndPointUnpainted() {
        Canvas canvas(20, 20);
        canvas.setPenColor(Qt::blue);
        Line(canvas, 2, 5, 12, 5);
        QCOMPARE(canvas.pixel(2, 5), QColor(Qt::blue));
        QCOMPARE(canvas.pixel(11, 5), QColor(Qt::blue));
        QCOMPARE(canvas.pixel(12, 5), QColor(Qt::white));
        QCOMPARE(canvas.penPosition(), QPoint(12, 5));
    }

    // The rows show truncation toward zero. 12.37 becomes 123, not 124, and -0.05 becomes 0, not
    // -1. At 359.99 float precision must still give 3599.
    void fontAngleIsKeptInTruncatedTenths_data() {
        QTest::addColumn<float>("angle");
        QTest::addColumn<int>("tenths");
        QTest::newRow("12.37") << 12.37f << 123;
        QTest::newRow("-0.05") << -0.05f << 0;
        QTest::newRow("-12.37") << -12.37f << -123;
        QTest::newRow("90") << 90.0f << 900;
        QTest::newRow("359.99") << 359.99f << 3599;
    }
    void fontAngleIsKeptInTruncatedTenths() {
        QFETCH(float, angle);
        QFETCH(int, tenths);
        Canvas canvas(10, 10);
        SetFontAngle(canvas, angle);
        QCOMPARE(canvas.fontAngleTenths(), tenths);
    }

    // Draws the same word three times. Horizontal ink is wide. Ink at 90 degrees is tall and lies
    // up and to the right of the anchor at (100,100). Setting 90 and then 0 must give a
    // pixel-identical image.
    void ninetyDegreesTurnsTextUpwardsAndZeroTurnsItBack() {
        Canvas plain = textCanvas();
        plain.textOut(100, 100, "Hallo");
        const QRect horizontal = inkBounds(plain.image());
        QVERIFY(horizontal.width() > 2 * horizontal.height());

        Canvas turned = textCanvas();
        SetFontAngle(turned, 90);
        turned.textOut(100, 100, "Hallo");
        const QRect upwards = inkBounds(turned.image());
        QVERIFY(upwards.height() > 2 * upwards.width());
        QVERIFY(upwards.bottom() <= 100 && upwards.left() >= 100);
        QVERIFY(qAbs(upwards.height() - horizontal.width()) <= 1); // antialiased edge pixels

        Canvas back = textCanvas();
        SetFontAngle(back, 90);
        SetFontAngle(back, 0);
        back.textOut(100, 100, "Hallo");
        QCOMPARE(back.image(), plain.image());
    }

    // A change of font size rebuilds the font, and the angle must read 0 tenths afterwards.
    void changingTheFontDropsTheRotation() {
        Canvas canvas = textCanvas();
        SetFontAngle(canvas, 45);
        canvas.setFontSize(14);
        QCOMPARE(canvas.fontAngleTenths(), 0);
    }

    // The prefix is a complete zlib stream of its own. Starting the source at prefix.size() proves
    // that only bytes from the current position are unpacked.
    void decompressesFromTheSourcePositionOnward() {
        const QByteArray prefix = zlibPacked("vorher");
        MemoryStream source(prefix + zlibPacked("Frohe Weihnachten\r\n"), prefix.size());
        MemoryStream dest("");
        DecompressStream(source.buffer, dest.buffer);
        QCOMPARE(dest.buffer.data(), QByteArray("Frohe Weihnachten\r\n"));
        // Output is written, and the destination is then rewound to its start.
        QCOMPARE(dest.buffer.pos(), 0);
    }

    // With the destination placed after "alt", output is appended there rather than overwriting
    // from 0, yet the position afterwards is still 0.
    void writesAtTheDestinationPosition() {
        MemoryStream source(zlibPacked("neu"));
        MemoryStream dest("alt", 3);
        DecompressStream(source.buffer, dest.buffer);
        QCOMPARE(dest.buffer.data(), QByteArray("altneu"));
        QCOMPARE(dest.buffer.pos(), 0);
    }

    // 100000 equal bytes pack to a small fraction of that size, so unpacking must produce far more
    // bytes than the packed input holds.
    void unpacksMoreThanTheFirstGuessOfTheOutputSize() {
        const QByteArray text(100000, 'x');
        MemoryStream source(zlibPacked(text));
        MemoryStream dest("");
        DecompressStream(source.buffer, dest.buffer);
        QCOMPARE(dest.buffer.data(), text);
    }

    void sourceAtItsEndGivesAnEmptyDestination_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("read to the end") << zlibPacked("schon gelesen");
    }
    // A source with no bytes left, whether empty or already read to its end, produces empty output
    // and no error.
    void sourceAtItsEndGivesAnEmptyDestination() {
        QFETCH(QByteArray, data);
        MemoryStream source(data, data.size());
        MemoryStream dest("");
        DecompressStream(source.buffer, dest.buffer);
        QCOMPARE(dest.buffer.data(), QByteArray());
        QCOMPARE(dest.buffer.pos(), 0);
    }

    // The last byte of a zlib stream belongs to its Adler-32 trailer, so flipping bits there
    // leaves the deflate data readable and only the final check fails. Cutting 6 bytes removes the
    // trailer and part of the data, and two bytes keep only the header. Both must report the same
    // premature-end reason.
    void corruptDataRaisesAClearErrorAndWritesNothing_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("reason");
        const QByteArray good = zlibPacked("Frohe Weihnachten, frohe Weihnachten!");
        QByteArray badChecksum = good;
        badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 0x5A);
        QTest::newRow("not zlib") << QByteArray("Frohe Weihnachten") << "incorrect header check";
        QTest::newRow("truncated") << good.left(good.size() - 6) << "Daten enden vorzeitig";
        QTest::newRow("header only") << good.left(2) << "Daten enden vorzeitig";
        QTest::newRow("wrong checksum") << badChecksum << "incorrect data check";
    }
    void corruptDataRaisesAClearErrorAndWritesNothing() {
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        MemoryStream source(data);
        MemoryStream dest("");
        try {
            DecompressStream(source.buffer, dest.buffer);
            QFAIL("no error raised");
        } catch (const DecompressionError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Ungültige komprimierte Daten: ") + reason);
        }
        // Even on failure the destination must stay empty, so no partial output may reach it
        // before the data has been fully checked.
        QCOMPARE(dest.buffer.data(), QByteArray());
    }

    void resourceNamesIgnoreCase_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower") << "tpento";
        QTest::newRow("upper") << "TPENTO";
        QTest::newRow("mixed") << "TPento";
    }
    // The upper-case load is the reference. Each spelling loads into a list that already holds a
    // line, and that line must be replaced, not appended to. The count of 12 and the "[Teil1"
    // header are the layout parsePieces expects.
    void resourceNamesIgnoreCase() {
        QFETCH(QString, name);
        QStringList reference;
        LoadCompressedResource(reference, "TPENTO");
        QStringList lines{"alter Inhalt"};
        LoadCompressedResource(lines, name);
        QCOMPARE(lines, reference);
        QCOMPARE(lines.size(), 285);
        QCOMPARE(lines.first(), QStringLiteral("12"));
        QCOMPARE(lines.at(1), QStringLiteral("[Teil1"));
    }

    // Every piece must start at the origin and enclose exactly five unit squares. It must also
    // match the table in colour, vertex count, start cell and rounded mean vertex.
    void theTwelvePiecesOfThePentominoData() {
        QStringList lines;
        LoadCompressedResource(lines, "tpento");
        const QVector<Piece> pieces = parsePieces(lines);
        struct Expected {
            QColor colour;
            int vertexCount;
            QPoint start;
            QPoint shift;
        };
        const Expected expected[] = {
            {{132, 132, 0}, 12, {3, 2}, {2, 0}},  {{0, 0, 255}, 6, {6, 3}, {1, 1}},
            {{0, 0, 132}, 10, {9, 3}, {1, 0}},    {{255, 255, 0}, 8, {3, 6}, {2, 1}},
            {{198, 198, 198}, 6, {6, 7}, {1, 1}}, {{255, 0, 0}, 8, {9, 6}, {0, 2}},
            {{132, 0, 0}, 10, {5, 10}, {0, 2}},   {{132, 0, 132}, 6, {2, 10}, {1, 2}},
            {{255, 0, 255}, 8, {9, 10}, {0, 2}},  {{0, 190, 255}, 4, {1, 16}, {0, 2}},
            {{0, 255, 0}, 8, {4, 15}, {1, 2}},    {{0, 132, 132}, 8, {7, 15}, {1, 2}},
        };
        QCOMPARE(pieces.size(), 12);
        for (int i = 0; i < 12; ++i) {
            const Piece &piece = pieces[i];
            QCOMPARE(piece.number, i + 1);
            QCOMPARE(piece.colour, expected[i].colour);
            QCOMPARE(piece.vertices.size(), expected[i].vertexCount);
            QCOMPARE(piece.vertices.first(), QPoint(0, 0));
            QCOMPARE(enclosedArea(piece.vertices), 5);
            QCOMPARE(piece.start, expected[i].start);
            QCOMPARE(shiftOf(piece.vertices), expected[i].shift);
        }
    }

    void missingCompressedResourceNamesItself_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << "fehlt";
        QTest::newRow("plain data is not compressed data") << "akari";
    }
    // Both an unknown name and a resource stored uncompressed raise ResourceNotFound carrying the
    // requested name, and the list keeps its old content.
    void missingCompressedResourceNamesItself() {
        QFETCH(QString, name);
        QStringList lines{"bleibt"};
        try {
            LoadCompressedResource(lines, name);
            QFAIL("no error raised");
        } catch (const platform::ResourceNotFound &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Ressource %1 wurde nicht gefunden").arg(name));
        }
        QCOMPARE(lines, QStringList{"bleibt"});
    }

    // Only the packed form of the pentomino data may be embedded, so the readable text must be
    // absent.
    void readableSourceIsNotEmbeddedAsPlainData() { QVERIFY(!platform::hasResource("tpento.txt")); }
};

ADVENT_TEST_MAIN(ToolsTest)
#include "tst_tools.moc"

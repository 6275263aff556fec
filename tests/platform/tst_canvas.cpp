/*
 * Checks the pixel-level behaviour of platform::Canvas: outlines and fills, pen widths, line end
 * points, bitmap copy modes, clipping, font size and substitution, text placement and rotated
 * text. Most checks are data rows, each naming a scene from a map of drawing functions plus a
 * point and its expected colour. pixels runs that scene on a fresh 24 x 24 canvas and reads one
 * pixel back. The text checks draw on a larger canvas from textCanvas and measure the inked area
 * with inkBounds, because exact glyph shapes depend on the installed fonts.
 */
#include "platform/Canvas.h"
#include "tests/support/TestSupport.h"

#include <QFontInfo>
#include <functional>
#include <map>

using platform::BrushStyle;
using platform::Canvas;
using platform::CopyMode;
using platform::PenStyle;

// Lets BrushStyle travel in QTest data columns, as textBackground needs.
Q_DECLARE_METATYPE(BrushStyle)

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 128, 0);
// Each blit first fills the canvas with this colour, so copy-mode results can be worked out per
// channel against it.
const QColor below(0xF0, 0x0F, 0x55); // what a blit lands on
const QColor bitmapColor(0x3C, 0xC3, 0xAA);

QImage filledBitmap(int width, int height, QImage::Format format, QRgb color) {
    QImage bitmap(width, height, format);
    bitmap.fill(color);
    return bitmap;
}

// Fills the canvas with below and draws a 2 x 2 bitmap at (1,1), so pixels (1,1) to (2,2) show the
// mode's result while (0,0) and (3,3) keep below.
void blit(Canvas &canvas, CopyMode mode) {
    canvas.fill(below);
    canvas.draw(1, 1, filledBitmap(2, 2, QImage::Format_RGB32, bitmapColor.rgb()), mode);
}

// Sets pen colour, pen width and brush colour together; styles keep their defaults unless a scene
// changes them.
void penAndBrush(Canvas &canvas, const QColor &pen, int width, const QColor &brush) {
    canvas.setPenColor(pen);
    canvas.setPenWidth(width);
    canvas.setBrushColor(brush);
}

// Each scene draws on a fresh white 24 x 24 canvas.
const std::map<QString, std::function<void(Canvas &)>> scenes = {
    {"rectangle",
     [](Canvas &c) {
         penAndBrush(c, black, 1, red);
         // Corners (2,3) and (10,8): the painted pixels run from x 2 to 9 and y 3 to 7, with the
         // far edges excluded.
         c.rectangle(2, 3, 10, 8);
     }},
    {"swapped corners",
     [](Canvas &c) {
         penAndBrush(c, black, 1, red);
         // Corners given in reverse order must paint the same pixels.
         c.rectangle(10, 8, 2, 3);
     }},
    {"QRect rectangle",
     [](Canvas &c) {
         penAndBrush(c, black, 1, red);
         // A QRect of width 8 and height 5 from (2,3) covers the same 2..9 by 3..7 block.
         c.rectangle(QRect(2, 3, 8, 5));
     }},
    {"clear brush",
     [](Canvas &c) {
         // The green background shows whether the clear brush leaves the interior alone.
         c.fill(green);
         penAndBrush(c, black, 1, red);
         c.setBrushStyle(BrushStyle::Clear);
         c.rectangle(2, 3, 10, 8);
     }},
    {"clear pen",
     [](Canvas &c) {
         penAndBrush(c, black, 1, red);
         c.setPenStyle(PenStyle::Clear);
         c.rectangle(2, 3, 10, 8);
     }},
    {"pen 3",
     [](Canvas &c) {
         penAndBrush(c, blue, 3, red);
         // The one-pixel outline of this rectangle lies on x 5 and 14. A 3-pixel pen spreads one
         // pixel to each side, giving 4..6 and 13..15.
         c.rectangle(5, 5, 15, 15);
     }},
    {"pen 4",
     [](Canvas &c) {
         penAndBrush(c, blue, 4, red);
         // A 4-pixel pen puts its extra pixel outward: the left side covers 3..6 and the right
         // side 13..16.
         c.rectangle(5, 5, 15, 15);
     }},
    {"fillRect",
     [](Canvas &c) {
         penAndBrush(c, black, 1, red);
         // fillRect paints in the brush colour even with a clear brush style, and draws no
         // outline.
         c.setBrushStyle(BrushStyle::Clear);
         c.fillRect(2, 3, 10, 8);
     }},
    {"ellipse",
     [](Canvas &c) {
         penAndBrush(c, black, 1, red);
         // The bounding box runs from 2 to 11 on both axes, far edges excluded as with rectangles.
         c.ellipse(2, 2, 12, 12);
     }},
    {"roundRect",
     [](Canvas &c) {
         penAndBrush(c, black, 1, red);
         c.roundRect(2, 2, 22, 22, 8, 8);
     }},
    {"polygon",
     [](Canvas &c) {
         penAndBrush(c, black, 1, red);
         // Unlike the end of a line, every vertex is painted.
         c.polygon({QPoint(2, 2), QPoint(14, 2), QPoint(2, 14)});
     }},
    {"lines",
     [](Canvas &c) {
         // Four separate segments, each started with moveTo. With a 1-pixel pen the last point of
         // each lineTo is left unpainted, whatever the direction.
         c.moveTo(2, 2);
         c.lineTo(8, 2);
         c.moveTo(3, 5);
         c.lineTo(3, 11);
         c.moveTo(10, 10);
         c.lineTo(15, 15);
         c.moveTo(20, 8);
         c.lineTo(14, 8);
     }},
    {"line pen 3",
     [](Canvas &c) {
         penAndBrush(c, blue, 3, red);
         c.moveTo(5, 10);
         // With a 3-pixel pen the end point is painted, and a round cap reaches one pixel further,
         // to x 16.
         c.lineTo(15, 10);
     }},
    {"line pen 4",
     [](Canvas &c) {
         penAndBrush(c, blue, 4, red);
         c.moveTo(5, 10);
         // With a 4-pixel pen the horizontal line covers y 8..11 and the vertical one x 18..21,
         // which is two pixels before the line's coordinate and one after.
         c.lineTo(15, 10);
         c.moveTo(20, 2);
         c.lineTo(20, 8);
     }},
    {"clear pen line",
     [](Canvas &c) {
         // Default pen colour but clear style, so nothing is drawn.
         c.setPenStyle(PenStyle::Clear);
         c.moveTo(2, 2);
         c.lineTo(8, 2);
     }},
    {"copy", [](Canvas &c) { blit(c, CopyMode::Copy); }},
    {"and", [](Canvas &c) { blit(c, CopyMode::And); }},
    {"or", [](Canvas &c) { blit(c, CopyMode::Or); }},
    {"inverted source", [](Canvas &c) { blit(c, CopyMode::InvertedSource); }},
    {"clipped blits",
     [](Canvas &c) {
         // A 3 x 3 bitmap at (-2,-2) leaves only (0,0) on the canvas, one at (22,22) covers 22..23
         // on both axes, and one at (40,5) lies wholly outside.
         const QImage bitmap = filledBitmap(3, 3, QImage::Format_RGB32, bitmapColor.rgb());
         c.draw(-2, -2, bitmap);
         c.draw(22, 22, bitmap);
         c.draw(40, 5, bitmap);
     }},
    {"alpha bitmap",
     [](Canvas &c) {
         // The fully transparent ARGB bitmap still writes its RGB values, so alpha is not blended.
         // The RGB888 bitmap checks that 24-bit sources are drawn as well.
         c.draw(1, 1, filledBitmap(2, 2, QImage::Format_ARGB32, qRgba(10, 20, 30, 0)));
         c.draw(5, 5, filledBitmap(2, 2, QImage::Format_RGB888, qRgb(40, 50, 60)));
     }},
    {"stretch",
     [](Canvas &c) {
         // A 2 x 2 bitmap stretched into the 6 x 6 target at (2,2) covers 2..7.
         c.stretchDraw(QRect(2, 2, 6, 6), filledBitmap(2, 2, QImage::Format_RGB32, red.rgb()));
     }},
    {"setPixel",
     [](Canvas &c) {
         c.setPixel(3, 4, blue);
         // Writes outside 0..23 must be ignored, neither wrapped nor clamped onto an edge pixel.
         c.setPixel(-1, 0, blue);
         c.setPixel(24, 0, blue);
         c.setPixel(0, 24, blue);
     }},
};

// One data row: a label, a point and the colour expected there.
struct Expectation {
    const char *what;
    QPoint at;
    QColor color;
};

// Adds one row per expectation, titled with the scene plus the label. Every row carries the bare
// scene name, so pixels can look up the drawing function.
void addScene(const QString &scene, std::initializer_list<Expectation> expectations) {
    for (const Expectation &e : expectations)
        QTest::newRow(qPrintable(scene + ": " + e.what)) << scene << e.at << e.color;
}

// The rectangle (x, y) of the inked pixels, i.e. those that differ from the background.
QRect inkBounds(const QImage &image, const QColor &background) {
    // Starts empty and grows by uniting one-pixel rects, so an image without ink gives an empty
    // QRect.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

Canvas textCanvas() {
    // Large enough for rotated text. The clear brush keeps textOut from painting a background box,
    // so inkBounds sees only glyphs.
    Canvas canvas(240, 240);
    canvas.setFontName("Verdana");
    canvas.setFontSize(14);
    canvas.setBrushStyle(BrushStyle::Clear);
    return canvas;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void pixels_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        addScene("rectangle", {{"top-left outline", {2, 3}, black},
                               {"last pixel is the outline", {9, 7}, black},
                               {"right edge excluded", {10, 5}, white},
                               {"bottom edge excluded", {5, 8}, white},
                               {"left of it", {1, 5}, white},
                               {"interior in the brush", {5, 5}, red}});
        addScene("swapped corners", {{"last pixel", {9, 7}, black},
                                     {"right edge excluded", {10, 5}, white},
                                     {"interior", {5, 5}, red}});
        addScene("QRect rectangle",
                 {{"last pixel", {9, 7}, black}, {"right edge excluded", {10, 7}, white}});
        addScene("clear brush",
                 {{"outline", {2, 3}, black}, {"interior untouched", {5, 5}, green}});
        addScene("clear pen", {{"fill reaches the corner", {2, 3}, red},
                               {"fill reaches the last pixel", {9, 7}, red},
                               {"right edge excluded", {10, 7}, white},
                               {"bottom edge excluded", {9, 8}, white}});
        addScene("pen 3", {{"outside", {3, 10}, white},
                           {"outer pixel", {4, 10}, blue},
                           {"inner pixel", {6, 10}, blue},
                           {"interior", {7, 10}, red},
                           {"right outer pixel", {15, 10}, blue},
                           {"right of it", {16, 10}, white},
                           {"square corner", {4, 4}, blue},
                           {"bottom outer pixel", {10, 15}, blue},
                           {"below it", {10, 16}, white}});
        addScene("pen 4", {{"outside", {2, 10}, white},
                           {"outer pixel", {3, 10}, blue},
                           {"inner pixel", {6, 10}, blue},
                           {"interior", {7, 10}, red},
                           {"right outer pixel", {16, 10}, blue},
                           {"right of it", {17, 10}, white},
                           {"square corner", {3, 3}, blue}});
        addScene("fillRect", {{"brush colour, no outline", {2, 3}, red},
                              {"last pixel", {9, 7}, red},
                              {"right edge excluded", {10, 7}, white},
                              {"bottom edge excluded", {9, 8}, white}});
        addScene("ellipse", {{"leftmost", {2, 6}, black},
                             {"rightmost", {11, 6}, black},
                             {"right edge excluded", {12, 6}, white},
                             {"topmost", {6, 2}, black},
                             {"bottommost", {6, 11}, black},
                             {"bottom edge excluded", {6, 12}, white},
                             {"box corner outside", {2, 2}, white},
                             {"interior", {7, 7}, red}});
        addScene("roundRect", {{"box corner cut off", {2, 2}, white},
                               {"top side", {12, 2}, black},
                               {"right side", {21, 12}, black},
                               {"right edge excluded", {22, 12}, white},
                               {"interior", {12, 12}, red}});
        addScene("polygon", {{"first vertex", {2, 2}, black},
                             {"second vertex", {14, 2}, black},
                             {"third vertex", {2, 14}, black},
                             {"interior", {4, 4}, red},
                             {"beyond the slanted side", {12, 12}, white},
                             {"beyond a vertex", {15, 2}, white}});
        addScene("lines", {{"horizontal start", {2, 2}, black},
                           {"horizontal before the end", {7, 2}, black},
                           {"horizontal end not painted", {8, 2}, white},
                           {"vertical start", {3, 5}, black},
                           {"vertical before the end", {3, 10}, black},
                           {"vertical end not painted", {3, 11}, white},
                           {"diagonal middle", {12, 12}, black},
                           {"diagonal before the end", {14, 14}, black},
                           {"diagonal end not painted", {15, 15}, white},
                           {"leftwards start", {20, 8}, black},
                           {"leftwards end not painted", {14, 8}, white}});
        addScene("line pen 3", {{"above", {10, 8}, white},
                                {"upper pixel", {10, 9}, blue},
                                {"lower pixel", {10, 11}, blue},
                                {"below", {10, 12}, white},
                                {"end point painted", {15, 10}, blue},
                                {"round cap", {16, 10}, blue},
                                {"beyond the cap", {17, 10}, white}});
        addScene("line pen 4", {{"above", {10, 7}, white},
                                {"top pixel", {10, 8}, blue},
                                {"bottom pixel", {10, 11}, blue},
                                {"below", {10, 12}, white},
                                {"vertical: left of it", {17, 5}, white},
                                {"vertical: leftmost", {18, 5}, blue},
                                {"vertical: rightmost", {21, 5}, blue},
                                {"vertical: right of it", {22, 5}, white}});
        addScene("clear pen line", {{"nothing drawn", {4, 2}, white}});
        addScene("copy", {{"source", {1, 1}, bitmapColor},
                          {"source last pixel", {2, 2}, bitmapColor},
                          {"outside", {3, 3}, below},
                          {"before", {0, 0}, below}});
        // Per channel against below: F0&3C=30, 0F&C3=03, 55&AA=00.
        addScene("and", {{"and", {2, 2}, QColor(0x30, 0x03, 0x00)}, {"outside", {3, 2}, below}});
        // Per channel: F0|3C=FC, 0F|C3=CF, 55|AA=FF.
        addScene("or", {{"or", {2, 2}, QColor(0xFC, 0xCF, 0xFF)}, {"outside", {2, 3}, below}});
        addScene("inverted source",
                 {{"not source", {1, 2}, QColor(0xC3, 0x3C, 0x55)}, {"outside", {0, 2}, below}});
        // (0,0) is the only on-canvas pixel of the bitmap at (-2,-2), and (23,23) the last
        // on-canvas pixel of the one at (22,22).
        addScene("clipped blits", {{"top-left corner", {0, 0}, bitmapColor},
                                   {"past the top-left bitmap", {1, 1}, white},
                                   {"bottom-right corner", {23, 23}, bitmapColor},
                                   {"before the bottom-right bitmap", {21, 21}, white}});
        addScene("alpha bitmap", {{"transparent pixels copy their RGB", {1, 1}, QColor(10, 20, 30)},
                                  {"24-bit bitmap", {6, 6}, QColor(40, 50, 60)}});
        addScene("stretch", {{"first", {2, 2}, red},
                             {"middle", {5, 5}, red},
                             {"last", {7, 7}, red},
                             {"past the target", {8, 8}, white},
                             {"before the target", {1, 1}, white}});
        addScene("setPixel", {{"inside", {3, 4}, blue},
                              {"outside left ignored", {0, 0}, white},
                              {"outside right ignored", {23, 0}, white},
                              {"read left of the canvas", {-1, 0}, black},
                              {"read right of the canvas", {24, 5}, black},
                              {"read below the canvas", {0, 24}, black}});
    }

    void pixels() {
        QFETCH(QString, scene);
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        Canvas canvas(24, 24);
        // std::map::at throws std::out_of_range for a scene name that is missing from the map.
        scenes.at(scene)(canvas);
        QCOMPARE(canvas.pixel(at.x(), at.y()), expected);
    }

    void adoptsImagesAs32Bit() {
        // Adopting a 24-bit image converts it to 32-bit RGB while keeping each pixel's colour.
        const Canvas canvas(filledBitmap(3, 2, QImage::Format_RGB888, qRgb(1, 2, 3)));
        QCOMPARE(canvas.image().format(), QImage::Format_RGB32);
        QCOMPARE(canvas.pixel(2, 1), QColor(1, 2, 3));
    }

    void penPositionFollowsLinesButNotPolygons() {
        Canvas canvas(24, 24);
        canvas.moveTo(1, 1);
        canvas.lineTo(5, 6);
        QCOMPARE(canvas.penPosition(), QPoint(5, 6));
        // A polygon leaves the pen position where the last lineTo put it.
        canvas.polygon({QPoint(10, 10), QPoint(20, 10), QPoint(10, 20)});
        QCOMPARE(canvas.penPosition(), QPoint(5, 6));
        canvas.setPenStyle(PenStyle::Clear);
        // A clear pen draws nothing but still moves the pen position.
        canvas.lineTo(7, 9);
        QCOMPARE(canvas.penPosition(), QPoint(7, 9));
    }

    void fontSizeIsPointsAt96Dpi_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        // Pixels are points scaled by 96/72 and rounded: 8 pt is 10.67 and gives 11, and 40 pt is
        // 53.33 and gives 53.
        QTest::newRow("8 pt") << 8 << 11;
        QTest::newRow("9 pt") << 9 << 12;
        QTest::newRow("12 pt") << 12 << 16;
        QTest::newRow("40 pt") << 40 << 53;
    }

    void fontSizeIsPointsAt96Dpi() {
        QFETCH(int, points);
        QFETCH(int, pixels);
        Canvas canvas(10, 10);
        canvas.setFontSize(points);
        QCOMPARE(canvas.font().pixelSize(), pixels);
    }

    void fontNamesAreSubstituted_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        // QFontInfo reports the family actually resolved, so these rows hold only where the
        // substitute fonts are installed.
        QTest::newRow("Verdana") << "Verdana"
                                 << "DejaVu Sans";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        // The canvas's default font name resolves to the same family as Verdana.
        QTest::newRow("default") << Canvas(1, 1).fontName() << "DejaVu Sans";
    }

    void fontNamesAreSubstituted() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        Canvas canvas(10, 10);
        canvas.setFontName(name);
        QCOMPARE(QFontInfo(canvas.font()).family(), family);
    }

    void textExtentsGrowWithSize() {
        Canvas canvas(10, 10);
        canvas.setFontName("Verdana");
        // An empty string measures zero.
        QCOMPARE(canvas.textWidth(""), 0);
        int lastWidth = 0;
        int lastHeight = 0;
        for (int points : {9, 12, 20}) {
            canvas.setFontSize(points);
            // Each size must measure strictly wider and taller than the smaller size before it.
            QVERIFY2(canvas.textWidth("Diamanten") > lastWidth,
                     qPrintable(QString::number(points)));
            QVERIFY2(canvas.textHeight("Diamanten") > lastHeight,
                     qPrintable(QString::number(points)));
            lastWidth = canvas.textWidth("Diamanten");
            lastHeight = canvas.textHeight("Diamanten");
        }
        // A longer string at the same size must measure wider.
        QVERIFY(canvas.textWidth("Diamanten 36") > lastWidth);
    }

    void textSitsInItsCell() {
        Canvas canvas = textCanvas();
        canvas.textOut(50, 60, "HHH");
        const QRect ink = inkBounds(canvas.image(), white);
        const QFontMetrics metrics(canvas.font());
        // The ink may start up to three pixels right of x, since glyphs can have a left bearing,
        // and must end inside the measured width.
        QVERIFY2(ink.left() >= 50 && ink.left() <= 53, qPrintable(QString::number(ink.left())));
        QVERIFY2(ink.right() < 50 + canvas.textWidth("HHH"),
                 qPrintable(QString::number(ink.right())));
        // y is the top of the text cell, not the baseline. The ink begins below it, and its bottom
        // lies within one pixel of y + ascent - 1, the last row above the baseline.
        QVERIFY2(ink.top() > 60, qPrintable(QString::number(ink.top())));
        QVERIFY2(qAbs(ink.bottom() - (60 + metrics.ascent() - 1)) <= 1,
                 qPrintable(QString::number(ink.bottom())));
    }

    void textBackground_data() {
        QTest::addColumn<BrushStyle>("brush");
        QTest::addColumn<QColor>("offGlyph");
        // An opaque brush fills the whole text cell with the brush colour; a clear one leaves the
        // green behind it.
        QTest::newRow("opaque") << BrushStyle::Solid << QColor(255, 255, 0);
        QTest::newRow("transparent") << BrushStyle::Clear << green;
    }

    void textBackground() {
        QFETCH(BrushStyle, brush);
        QFETCH(QColor, offGlyph);
        Canvas canvas = textCanvas();
        canvas.fill(green);
        canvas.setBrushColor(QColor(255, 255, 0));
        canvas.setBrushStyle(brush);
        // Dots leave the corners of the cell free of ink, so the corner pixels show only the
        // background.
        canvas.textOut(10, 20, "..");
        const int width = canvas.textWidth("..");
        const int height = canvas.textHeight("..");
        // The cell spans textWidth by textHeight from (10,20). The pixels just past its right,
        // bottom and left edges stay green in both rows.
        QCOMPARE(canvas.pixel(10, 20), offGlyph);
        QCOMPARE(canvas.pixel(10 + width - 1, 20 + height - 1), offGlyph);
        QCOMPARE(canvas.pixel(10 + width, 21), green);
        QCOMPARE(canvas.pixel(11, 20 + height), green);
        QCOMPARE(canvas.pixel(9, 21), green);
    }

    void fontAngleKeepsTruncatedTenths_data() {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("tenths");
        // The angle is kept in whole tenths of a degree, truncated toward zero: 12.37 gives 123,
        // -12.37 gives -123 and -0.05 gives 0.
        QTest::newRow("12.37") << 12.37 << 123;
        QTest::newRow("-0.05") << -0.05 << 0;
        QTest::newRow("-12.37") << -12.37 << -123;
        QTest::newRow("90") << 90.0 << 900;
    }

    void fontAngleKeepsTruncatedTenths() {
        QFETCH(double, degrees);
        QFETCH(int, tenths);
        Canvas canvas(10, 10);
        canvas.setFontAngle(degrees);
        QCOMPARE(canvas.fontAngleTenths(), tenths);
        // Changing the font colour keeps the angle.
        canvas.setFontColor(red);
        QCOMPARE(canvas.fontAngleTenths(), tenths);
    }

    void fontChangesDropTheAngle_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("name") << 0;
        QTest::newRow("size") << 1;
        QTest::newRow("bold") << 2;
        QTest::newRow("italic") << 3;
        QTest::newRow("underline") << 4;
    }

    void fontChangesDropTheAngle() {
        QFETCH(int, change);
        // Indexed by the change column in order: name, size, bold, italic, underline. Each of
        // these resets the angle to 0.
        const std::function<void(Canvas &)> changes[] = {
            [](Canvas &c) { c.setFontName("Arial"); }, [](Canvas &c) { c.setFontSize(20); },
            [](Canvas &c) { c.setFontBold(true); }, [](Canvas &c) { c.setFontItalic(true); },
            [](Canvas &c) { c.setFontUnderline(true); }};
        Canvas canvas(10, 10);
        canvas.setFontAngle(45);
        changes[change](canvas);
        QCOMPARE(canvas.fontAngleTenths(), 0);
    }

    void textAt90DegreesRunsUpwards() {
        Canvas canvas = textCanvas();
        canvas.setFontAngle(90);
        canvas.textOut(100, 150, "Wichtel");
        const QRect ink = inkBounds(canvas.image(), white);
        const int width = canvas.textWidth("Wichtel");
        const int height = canvas.textHeight("Wichtel");
        // At 90 degrees the text runs upwards from (100,150): the ink stays at or above row 150,
        // reaches more than half the text width above it, and lies in columns from about x to x
        // plus the text height.
        QVERIFY2(ink.bottom() <= 150 && ink.top() < 150 - width / 2,
                 qPrintable(QString("ink rows %1..%2").arg(ink.top()).arg(ink.bottom())));
        QVERIFY2(ink.left() >= 99 && ink.right() < 100 + height,
                 qPrintable(QString("ink columns %1..%2").arg(ink.left()).arg(ink.right())));
    }

    void angleZeroRestoresHorizontalText() {
        Canvas rotatedBack = textCanvas();
        rotatedBack.setFontAngle(90);
        // Setting the angle back to 0 must give exactly the pixels of text that was never rotated,
        // and so must setting the font name again.
        rotatedBack.setFontAngle(0);
        rotatedBack.textOut(100, 150, "Wichtel");
        Canvas renamed = textCanvas();
        renamed.setFontAngle(90);
        renamed.setFontName("Verdana");
        renamed.textOut(100, 150, "Wichtel");
        Canvas plain = textCanvas();
        plain.textOut(100, 150, "Wichtel");
        QCOMPARE(rotatedBack.image(), plain.image());
        QCOMPARE(renamed.image(), plain.image());
        // The plain text must spread rightwards over more than half its width, so the images
        // compared are really horizontal.
        QVERIFY(inkBounds(plain.image(), white).right() > 100 + plain.textWidth("Wichtel") / 2);
    }
};

ADVENT_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"

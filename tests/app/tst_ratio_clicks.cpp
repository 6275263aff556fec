// Hit tests and pixel reads are in logical pixels: the same clicks on a board give the same
// answers on a plain screen and on screens of ratio 1.5 and 2, also on the first and last pixel
// of a tile, card or cell and on the pixel just beside it. Each board is played through real
// clicks on its paint box, with its deal fixed, on its own offscreen screen of that ratio.
#include "games/U_Dreipyr.h"
#include "games/U_Mahjong.h"
#include "games/U_Memory.h"
#include "games/U_Pentomino.h"
#include "grids/U_Akari.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "tests/support/ScreensOfRatios.h"
#include "tests/support/TestSupport.h"

#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <functional>

namespace {

// The window on the screen of that ratio and active, as a player finds it.
bool showActiveOn(QWidget &window, qreal ratio) {
    const bool shown = showOnScreenWithRatio(window, ratio);
    QApplication::setActiveWindow(&window);
    return shown;
}

const QList<qreal> ScreenRatios{1.0, 1.5, 2.0};

void click(platform::PaintBox *box, QPoint at) {
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
}

// What a pixel read on the board sees: the 1x drawing, at any ratio.
QString colourAt(const platform::PaintBox *box, QPoint at) {
    return QColor(box->shown().pixel(at)).name();
}

QString point(QPoint at) {
    return QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
}

// Steine: a pair of free tiles on the lowest layer is clicked on the first and last pixel of
// their faces; the second click on the same tile takes its selection back.
QStringList playSteine(qreal ratio) {
    TfrmMahjong form;
    if (!showActiveOn(form, ratio))
        return {QStringLiteral("not shown")};
    platform::setRandomSeed(2016);
    QTest::mouseClick(form.btnZurueck, Qt::LeftButton);
    const MahjongGame &game = form.Game;
    QList<TilePlace> free;
    for (int row = 1; row <= MahjongGame::LastRow; ++row)
        for (int col = 1; col <= MahjongGame::LastCol; ++col)
            if (game.Board[col][row][1] != 0 && game.isFree(col, row, 1))
                free << TilePlace{col, row, 1};
    TilePlace first;
    TilePlace second;
    for (int i = 0; i < free.size() && !second.isSet(); ++i)
        for (int j = i + 1; j < free.size() && !second.isSet(); ++j)
            if (MahjongGame::matches(game.Board[free[i].col][free[i].row][1],
                                     game.Board[free[j].col][free[j].row][1])) {
                first = free[i];
                second = free[j];
            }
    const MahjongGeometry geometry = form.boardGeometry();
    const QPoint last(MahjongGeometry::TileSize - 1, MahjongGeometry::TileSize - 1);
    QStringList seen;
    const auto clickAt = [&](QPoint at) {
        const QString colour = colourAt(form.pb1, at);
        click(form.pb1, at);
        seen << QStringLiteral("%1 %2: selected %3,%4, %5 tiles")
                    .arg(point(at), colour)
                    .arg(game.Sel1.col)
                    .arg(game.Sel1.row)
                    .arg(game.TileCount);
    };
    clickAt(geometry.faceCorner(first));
    clickAt(geometry.faceCorner(first) + last);
    clickAt(geometry.faceCorner(first) + last);
    clickAt(geometry.faceCorner(second));
    return seen;
}

// Pyramiden: a click just left of the stock misses, one on its last pixel turns a card, and
// the first pixel of a bottom-row card plays it when it fits the waste card.
QStringList playPyramiden(qreal ratio) {
    const MessageRecorder messages;
    TfrmDreipyramiden form;
    if (!showActiveOn(form, ratio))
        return {QStringLiteral("not shown")};
    platform::setRandomSeed(2016);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const DreipyrGame &game = form.Game;
    QStringList seen;
    const auto clickAt = [&](QPoint at) {
        const QString colour = colourAt(form.Paintbox1, at);
        click(form.Paintbox1, at);
        seen << QStringLiteral("%1 %2: %3 points, %4 in stock, waste %5")
                    .arg(point(at), colour)
                    .arg(game.Score)
                    .arg(game.StockCount)
                    .arg(game.Slots[DreipyrGame::WasteSlot].Value);
    };
    const QPoint stock(game.Slots[DreipyrGame::StockPicture].X,
                       game.Slots[DreipyrGame::StockPicture].Y);
    clickAt(stock - QPoint(1, 0));
    clickAt(stock + QPoint(DreipyrGeometry::CardWidth - 1, DreipyrGeometry::CardHeight - 1));
    clickAt(game.Geometry.slotCorner(19));
    clickAt(game.Geometry.slotCorner(20));
    return seen;
}

// Memory: the first pixel of one card turns it, the pixel right of its frame lies in the gap,
// and the last pixel of the next card turns that one.
QStringList playMemory(qreal ratio) {
    TfrmMemory form;
    if (!showActiveOn(form, ratio))
        return {QStringLiteral("not shown")};
    platform::setRandomSeed(2016);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const MemoryGame &game = form.Game;
    const MemoryGeometry geometry = form.cardGeometry();
    QStringList seen;
    const auto clickAt = [&](QPoint at) {
        click(form.Paintbox1, at);
        // The picture of a turned card shows at its centre.
        seen << QStringLiteral("%1: first %2,%3, second %4,%5, centres %6 %7")
                    .arg(point(at))
                    .arg(game.FirstCol)
                    .arg(game.FirstRow)
                    .arg(game.SecondCol)
                    .arg(game.SecondRow)
                    .arg(colourAt(form.Paintbox1, geometry.cardCentre(1, 1)),
                         colourAt(form.Paintbox1, geometry.cardCentre(2, 1)));
    };
    clickAt(geometry.frame(1, 1).topLeft());
    clickAt(geometry.frame(1, 1).topRight() + QPoint(1, 0));
    clickAt(geometry.frame(2, 1).bottomRight());
    form.p5T1->stop();
    return seen;
}

QString lampsOf(const grids::AkariBoard &board) {
    QStringList lamps;
    for (int x = 1; x <= grids::AkariBoard::GridSize; ++x)
        for (int y = 1; y <= grids::AkariBoard::GridSize; ++y)
            if (board.Lamp[x][y])
                lamps << point({x, y});
    return lamps.join(' ');
}

// Licht: a lamp placed on the first pixel of a white cell, taken away on its last pixel, and
// one placed on the first pixel of the cell beside it.
QStringList playLicht(qreal ratio) {
    TfrmAkari form;
    if (!showActiveOn(form, ratio))
        return {QStringLiteral("not shown")};
    platform::setRandomSeed(2016);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const grids::BoardGeometry geometry =
        form.Board.geometryFor(form.Paintbox1->width(), form.Paintbox1->height());
    QPoint white;
    for (int y = grids::AkariBoard::GridSize; y >= 1 && white.isNull(); --y)
        for (int x = 1; x < grids::AkariBoard::GridSize && white.isNull(); ++x)
            if (form.Board.isWhite(x, y) && form.Board.isWhite(x + 1, y))
                white = {x, y};
    const QPoint first(geometry.cellLeft(white.x()), geometry.cellTop(white.y()));
    const QPoint last = first + QPoint(geometry.CellSize - 1, geometry.CellSize - 1);
    QStringList seen;
    const auto clickAt = [&](QPoint at) {
        click(form.Paintbox1, at);
        seen << QStringLiteral("%1: lamps %2, centre %3")
                    .arg(point(at), lampsOf(form.Board),
                         colourAt(form.Paintbox1, geometry.cellCentre(white.x(), white.y())));
    };
    clickAt(first);
    clickAt(last);
    clickAt(last + QPoint(1, 0));
    return seen;
}

// Vogelhaus: a piece is picked up by the colour under the pointer: on its outline nothing is
// taken, on its first own pixel the piece is.
QStringList playVogelhaus(qreal ratio) {
    TfrmPentomino form;
    if (!showActiveOn(form, ratio))
        return {QStringLiteral("not shown")};
    QStringList seen;
    for (const int piece : {1, 7}) {
        const QImage shown = form.PB1->shown();
        const QRgb own = QColor(form.Game.Pieces[piece].Colour).rgb();
        QPoint inside(-1, -1);
        for (int y = 0; y < shown.height() && inside.x() < 0; ++y)
            for (int x = 0; x < shown.width() && inside.x() < 0; ++x)
                if (shown.pixel(x, y) == own)
                    inside = {x, y};
        for (const QPoint at : {inside - QPoint(1, 0), inside}) {
            const QString colour = colourAt(form.PB1, at);
            click(form.PB1, at);
            seen << QStringLiteral("%1 %2: piece %3 held, %4 on top")
                        .arg(point(at), colour)
                        .arg(form.Game.Selected)
                        .arg(form.Game.DrawOrder.last());
        }
    }
    return seen;
}

using Play = std::function<QStringList(qreal)>;

// A press where the pointer stands on device pixel (x, y) of the box, as the window system
// reports it: in logical coordinates, a fraction where the ratio makes one.
void pressOnDevicePixel(platform::PaintBox *box, QPoint device) {
    const QPointF at = QPointF(device) / box->devicePixelRatioF();
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}

// The device pixels logical pixel L is drawn on start at round(L * ratio), halves down.
int firstDevicePixel(int logical, qreal ratio) {
    return static_cast<int>(std::ceil(logical * ratio - 0.5));
}

} // namespace

Q_DECLARE_METATYPE(Play)

class RatioClicksTest : public QObject {
    Q_OBJECT
private slots:
    void sameAnswersAtEveryRatio_data() {
        QTest::addColumn<Play>("play");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QStringList>("expected");
        const struct {
            const char *board;
            Play play;
            QStringList expected;
        } boards[] = {
            {"Steine",
             playSteine,
             {"522,144 #181818: selected 13,4, 144 tiles",
              "557,179 #57698b: selected 0,0, 144 tiles",
              "557,179 #a89674: selected 13,4, 144 tiles",
              "522,216 #000000: selected 0,0, 142 tiles"}},
            {"Pyramiden",
             playPyramiden,
             {"301,405 #ffffff: -2 points, 23 in stock, waste 20",
              "372,500 #ffffff: -6 points, 22 in stock, waste 38",
              "33,255 #ffffff: -6 points, 22 in stock, waste 38",
              "113,255 #ffffff: 4 points, 22 in stock, waste 26"}},
            {"Memory",
             playMemory,
             {"58,21: first 1,1, second 0,0, centres #e0dfdf #fadfe5",
              "160,21: first 1,1, second 0,0, centres #e0dfdf #fadfe5",
              "264,122: first 1,1, second 2,1, centres #e0dfdf #f670a6"}},
            {"Licht",
             playLicht,
             {"43,477: lamps 1,10, centre #f9c61c", "92,526: lamps , centre #ffffff",
              "93,526: lamps 2,10, centre #ffffb0"}},
            {"Vogelhaus",
             playVogelhaus,
             {"78,27 #000000: piece 0 held, 12 on top", "79,27 #848400: piece 1 held, 1 on top",
              "156,235 #000000: piece 0 held, 1 on top",
              "157,235 #840000: piece 7 held, 7 on top"}},
        };
        for (const auto &board : boards)
            for (const qreal ratio : ScreenRatios)
                QTest::addRow("%s at %.1f", board.board, ratio)
                    << board.play << ratio << board.expected;
    }
    void sameAnswersAtEveryRatio() {
        QFETCH(Play, play);
        QFETCH(qreal, ratio);
        QFETCH(QStringList, expected);
        const QStringList seen = play(ratio);
        for (const QString &line : seen)
            qInfo().noquote() << "LINE" << line;
        QCOMPARE(seen, expected);
    }

    // Every device pixel of the box reaches the handler as the logical pixel drawn on it.
    void devicePixelsMapToTheLogicalPixelDrawnThere_data() {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : ScreenRatios)
            QTest::addRow("%.1f", ratio) << ratio;
    }
    void devicePixelsMapToTheLogicalPixelDrawnThere() {
        QFETCH(qreal, ratio);
        QWidget window;
        window.resize(40, 40);
        auto *box = new platform::PaintBox(&window);
        box->setGeometry(0, 0, 40, 40);
        QList<QPoint> pressed;
        box->OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            pressed << QPoint(x, y);
        };
        QVERIFY(showOnScreenWithRatio(window, ratio));
        for (int logical = 0; logical < 20; ++logical) {
            const int first = firstDevicePixel(logical, ratio);
            const int last = firstDevicePixel(logical + 1, ratio) - 1;
            pressed.clear();
            pressOnDevicePixel(box, {first, last});
            pressOnDevicePixel(box, {last, first});
            QCOMPARE(pressed, QList<QPoint>({{logical, logical}, {logical, logical}}));
        }
    }

    // Licht at 200 %: the last device pixel of a white cell places its lamp there, not in the
    // cell beside it.
    void lastDevicePixelOfACellIsThatCell() {
        TfrmAkari form;
        QVERIFY(showActiveOn(form, 2.0));
        platform::setRandomSeed(2016);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        const grids::BoardGeometry geometry =
            form.Board.geometryFor(form.Paintbox1->width(), form.Paintbox1->height());
        // "Licht" at 1.0 above: cell 1,10 is white and so is the one beside it.
        const QPoint lastOfCell(2 * (geometry.cellLeft(2)) - 1, 2 * geometry.cellTop(10) + 1);
        pressOnDevicePixel(form.Paintbox1, lastOfCell);
        QCOMPARE(lampsOf(form.Board), QStringLiteral("1,10"));
    }
};

ADVENT_TEST_MAIN_ON_SCREENS(RatioClicksTest, ScreenRatios)

#include "tst_ratio_clicks.moc"

/*
 * Tests the pentomino game and its form, in which 12 pieces from a compressed resource are laid
 * into a 60-field house. The tests cover parsing the pieces, the board geometry, the house,
 * rounding and pointer clamping, and mouse play: right click turns or mirrors, a press takes the
 * colour under the pointer, and a release snaps the piece to the grid. They also cover reset,
 * refusal of damaged data, keyboard play with what a screen reader hears, and the verdict once the
 * house is full. Helpers turn a piece's polygon into unit squares with an even-odd test, then into
 * grid cells and pixel centres. `TilingSearch` finds a full cover of the house, so that two tests
 * can play it through, once by mouse and once by keys alone.
 */
#include "common/BoardCursor.h"
#include "common/UTools.h"
#include "games/PentominoGame.h"
#include "games/PentominoPieces.h"
#include "games/U_Pentomino.h"
#include "platform/Resources.h"
#include "tests/grids/DamagedData.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using Cells = QList<QPoint>;

// The unit squares a polygon encloses, by their centres, in the piece's own units (y up).
Cells shapeOf(const QVector<QPoint> &vertices) {
    // Only squares with x and y in -6..6 are tested. For piece 10, whose stored vertices are (0,
    // -2), (0, 3), (1, 3) and (1, -2), the result is x 0 with y -2..2, which is five squares.
    Cells cells;
    for (int y = -6; y <= 6; ++y)
        for (int x = -6; x <= 6; ++x) {
            // Centres lie on half units while vertices are whole, so a centre never lies on an
            // edge or level with a vertex, and the count needs no tie rule.
            const double px = x + 0.5;
            const double py = y + 0.5;
            bool in = false;
            // `j` trails `i` by one vertex, so the last edge joins the last vertex back to the
            // first.
            for (qsizetype i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
                const QPoint a = vertices[i];
                const QPoint b = vertices[j];
                // An edge that straddles the centre's height and crosses it to the right flips the
                // inside flag; an odd number of crossings means the centre is inside.
                if ((a.y() > py) != (b.y() > py) &&
                    px < a.x() + (py - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()))
                    in = !in;
            }
            if (in)
                cells << QPoint(x, y);
        }
    return cells;
}

// The grid cells a piece covers where it lies: square (x, y) is column PosX + 1 + x, row
// PosY - 1 - y.
Cells gridCellsOf(const PieceRec &piece) {
    Cells cells;
    for (const QPoint &square : shapeOf(piece.Vertices))
        cells << QPoint(int(piece.PosX) + 1 + square.x(), int(piece.PosY) - 1 - square.y());
    return cells;
}

QSet<QPoint> houseCells(const PentominoGame &game) {
    QSet<QPoint> cells;
    // `BoardLines` is 0-based, while `fieldCell` takes line and column counted from 1.
    for (int line = 1; line <= game.BoardLineCount; ++line)
        for (int column = 1; column <= game.BoardLines[line - 1].size(); ++column)
            if (game.BoardLines[line - 1][column - 1] == '#')
                cells << game.fieldCell(line, column);
    return cells;
}

QPoint centreOf(const PentominoGame &game, QPoint cell) {
    // Cell (24, 1) has its centre at (637, 39) with 26-pixel cells.
    return cell * game.CellSize + QPoint(game.CellSize / 2, game.CellSize / 2);
}

// A point where the piece shows its own colour on screen.
std::optional<QPoint> visiblePointOf(const TfrmPentomino &form, int piece) {
    // A covered cell may lie under a later-drawn piece or outside the image. The first cell that
    // shows the piece's own colour is used, and `nullopt` comes back when every cell is hidden.
    for (const QPoint &cell : gridCellsOf(form.Game.Pieces[piece])) {
        const QPoint at = centreOf(form.Game, cell);
        if (form.PB1->shown().valid(at) &&
            QColor(form.PB1->shown().pixel(at)) == form.Game.Pieces[piece].Colour)
            return at;
    }
    return std::nullopt;
}

std::unique_ptr<TfrmPentomino> openWindow() {
    auto form = std::make_unique<TfrmPentomino>();
    form->show();
    // Returns null when the window is never exposed; callers check this with `QVERIFY`.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// The window in front, as a player has it: the board's cursor is heard only then.
bool activate(TfrmPentomino &form) {
    QApplication::setActiveWindow(&form);
    return QTest::qWaitForWindowActive(&form);
}

void press(int key, int times = 1) {
    for (int k = 0; k < times; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
}

void typeKeys(const QString &keys) {
    // Each script character is turned into a key by `keyOfScript`.
    for (const QChar key : keys)
        press(cursor_reading::keyOfScript(key));
}

// What a screen reader reads of the board's focused element.
QString heard(const TfrmPentomino &form, QAccessible::Text kind = QAccessible::Name) {
    return cursor_reading::focusedText(form.PB1, kind);
}

struct PieceState {
    // The defaulted `==` compares the vertex lists and the exact positions, so a piece that is
    // dragged and snapped back compares equal only at whole-number positions that match.
    QVector<QPoint> vertices;
    double posX;
    double posY;
    bool operator==(const PieceState &) const = default;
};

QList<PieceState> statesOf(const PentominoGame &game) {
    QList<PieceState> states;
    // Pieces are numbered from 1.
    for (int i = 1; i <= game.PieceCount; ++i)
        states << PieceState{game.Pieces[i].Vertices, game.Pieces[i].PosX, game.Pieces[i].PosY};
    return states;
}

// One piece of a tiling: how often it is mirrored, then turned, and where it lies.
struct Placement {
    // The piece's number, counted from 1; `posX` and `posY` are the whole grid position it is to
    // reach.
    int piece;
    int mirrors;
    int turns;
    int posX;
    int posY;
};

// One distinct way a piece can lie: its squares as `shapeOf` gives them, and the mirrors, then
// turns, that bring the piece there from how it lies now.
struct Orientation {
    int mirrors;
    int turns;
    Cells shape;
};

// The piece is taken by value, so turning and mirroring never touch the game's piece. Four turns
// return a piece to where it began (the right-click test shows this), so entry (1, t) means one
// mirror, then t turns. Any orientation whose set of squares repeats an earlier one is dropped.
QList<Orientation> orientationsOf(PieceRec piece) {
    QList<Orientation> orientations;
    QList<QSet<QPoint>> seen;
    for (int mirrors = 0; mirrors < 2; ++mirrors) {
        for (int turns = 0; turns < 4; ++turns) {
            const Cells shape = shapeOf(piece.Vertices);
            const QSet<QPoint> set(shape.begin(), shape.end());
            if (!seen.contains(set)) {
                seen << set;
                orientations << Orientation{mirrors, turns, shape};
            }
            piece.turn();
        }
        piece.mirror();
    }
    return orientations;
}

// A plain exact-cover search: the first free field, in line order, is covered by each piece
// and orientation that fits, until all fields are covered.
class TilingSearch {
public:
    explicit TilingSearch(const PentominoGame &game) : house_(houseCells(game)) {
        for (int i = 1; i <= game.PieceCount; ++i)
            orientations_ << orientationsOf(game.Pieces[i]);
        used_.fill(false, game.PieceCount);
    }

    std::optional<QList<Placement>> find() {
        return search() ? std::optional(placements_) : std::nullopt;
    }

private:
    std::optional<QPoint> firstFree() const {
        std::optional<QPoint> first;
        // A `QSet` has no order, so the lowest row, then the lowest column, is picked explicitly.
        for (const QPoint &cell : house_)
            if (!covered_.contains(cell) && (!first || cell.y() < first->y() ||
                                             (cell.y() == first->y() && cell.x() < first->x())))
                first = cell;
        return first;
    }

    bool fits(const Cells &cells) const {
        // A placement fits only if every cell is a house field that no placed piece covers yet.
        for (const QPoint &cell : cells)
            if (!house_.contains(cell) || covered_.contains(cell))
                return false;
        return true;
    }

    bool search() {
        // Any tiling must cover the first free field, so trying only placements over it loses no
        // solution. With no free field left, every field is covered and the search succeeds.
        const std::optional<QPoint> free = firstFree();
        if (!free)
            return true;
        for (int piece = 0; piece < orientations_.size(); ++piece) {
            if (used_[piece])
                continue;
            for (const Orientation &orientation : orientations_[piece])
                for (const QPoint &square : orientation.shape) {
                    // This inverts `gridCellsOf` so that this square lands on the free field. For
                    // free field (24, 1) and square (0, 0), `posX` is 23 and `posY` is 2, and
                    // `gridCellsOf` maps the square back to column 23 + 1 = 24, row 2 - 1 = 1.
                    const int posX = free->x() - 1 - square.x();
                    const int posY = free->y() + 1 + square.y();
                    Cells cells;
                    for (const QPoint &s : orientation.shape)
                        cells << QPoint(posX + 1 + s.x(), posY - 1 - s.y());
                    if (!fits(cells))
                        continue;
                    // Marks the piece, its cells and its placement, then recurses. On failure, the
                    // three lines after the recursion undo exactly these steps.
                    used_[piece] = true;
                    covered_.unite(QSet<QPoint>(cells.begin(), cells.end()));
                    placements_ << Placement{piece + 1, orientation.mirrors, orientation.turns,
                                             posX, posY};
                    if (search())
                        return true;
                    placements_.removeLast();
                    for (const QPoint &cell : cells)
                        covered_.remove(cell);
                    used_[piece] = false;
                }
        }
        // No unused piece covers the first free field, so the caller tries its next choice.
        return false;
    }

    QSet<QPoint> house_;
    // The orientations of each piece, indexed by piece number minus one.
    QList<QList<Orientation>> orientations_;
    // Whether each piece, by the same index, is already placed.
    QVector<bool> used_;
    // The house fields that placed pieces cover so far.
    QSet<QPoint> covered_;
    // The pieces placed so far, in the order they were placed.
    QList<Placement> placements_;
};

void rightClick(TfrmPentomino &form, int piece, Qt::KeyboardModifiers modifiers) {
    const std::optional<QPoint> at = visiblePointOf(form, piece);
    // A failing check here ends only this helper.
    QVERIFY(at);
    QTest::mouseClick(form.PB1, Qt::RightButton, modifiers, *at);
}

// Turns and mirrors a piece as the placement says, then presses it and moves it to its place;
// the button is still held afterwards at the point it was moved to.
void pressAndMove(TfrmPentomino &form, const Placement &placement, QPoint &to) {
    // Mirrors come before turns, in the order `orientationsOf` counts them. Ctrl with the right
    // button mirrors and the plain right button turns, as the right-click test shows.
    for (int k = 0; k < placement.mirrors; ++k)
        rightClick(form, placement.piece, Qt::ControlModifier);
    for (int k = 0; k < placement.turns; ++k)
        rightClick(form, placement.piece, Qt::NoModifier);
    const PieceRec &piece = form.Game.Pieces[placement.piece];
    // The visible square is looked up only after turning, because turning moves the piece's
    // squares.
    const std::optional<QPoint> from = visiblePointOf(form, placement.piece);
    QVERIFY(from);
    // Both positions are whole at this point, so the grid difference times 26 pixels gives the
    // exact drag offset.
    const QPoint by = QPoint(placement.posX - int(piece.PosX), placement.posY - int(piece.PosY)) *
                      form.Game.CellSize;
    to = *from + by;
    // The button is pressed and moved but not released, so the caller decides when the piece is
    // let go.
    QTest::mousePress(form.PB1, Qt::LeftButton, {}, *from);
    QTest::mouseMove(form.PB1, to);
}

QStringList pieceData() {
    QStringList lines;
    LoadCompressedResource(lines, QStringLiteral("tpento"));
    return lines;
}

QStringList houseText() {
    return platform::loadResourceLines(QStringLiteral("pentomino_house"));
}

// Piece 1's block: the header, number, colour, vertex count, 12 vertices and the start.
constexpr int FirstPieceLines = 1 + 1 + 3 + 1 + 24 + 2;

// The piece data with the first piece replaced by a block of one's own.
QStringList withFirstPiece(int red, const QVector<QPoint> &vertices, QPoint start) {
    // Piece count 12, the header, number 1, then the red value with green and blue at 0, then the
    // vertex count.
    QStringList block = {
        "12", "[Teil1", "1", QString::number(red), "0", "0", QString::number(vertices.size())};
    for (const QPoint &vertex : vertices)
        block << QString::number(vertex.x()) << QString::number(vertex.y());
    block << QString::number(start.x()) << QString::number(start.y());
    // Skips the count line and piece 1's 32 lines, keeping pieces 2 to 12 as they are.
    return block + pieceData().mid(1 + FirstPieceLines);
}

// The reason the game refused the data for, without the opening every data error shares, or
// "loaded". A refusal must leave the game as it was.
QString loadReason(const QStringList &pieces, const QStringList &house) {
    PentominoGame game(TfrmPentomino::PaintWidth, TfrmPentomino::PaintHeight);
    // A good load comes first, so a refusal can be checked against the game it should leave
    // untouched.
    game.load(pieceData(), houseText());
    const QList<PieceState> before = statesOf(game);
    try {
        game.load(pieces, house);
    } catch (const platform::DataError &refused) {
        const QString opening = QStringLiteral("Die eingebauten Daten sind beschädigt: ");
        const QString reason = QString::fromUtf8(refused.what());
        // The game counts as kept only if every piece and all 60 house fields are as they were
        // before.
        const bool kept = statesOf(game) == before && game.Fields.size() == 60;
        return (reason.startsWith(opening) ? reason.mid(opening.size()) : reason) +
               (kept ? QString() : QStringLiteral(" (the game changed)"));
    }
    return QStringLiteral("loaded");
}

} // namespace

class TestPentomino : public QObject {
    Q_OBJECT
private slots:
    void parsedPieces_data();
    void parsedPieces();
    void resourceNamesIgnoreCase();
    void geometryAndHouse();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void pointerClamp_data();
    void pointerClamp();
    void startPositionsLeaveTheHouseFree();
    void rightClick_data();
    void rightClick();
    void pressTakesTheColourUnderThePointer();
    void releaseSnapsToTheNearestPosition_data();
    void releaseSnapsToTheNearestPosition();
    void pressOutsideEveryPieceMovesNothing_data();
    void pressOutsideEveryPieceMovesNothing();
    void droppedPieceStaysReachable_data();
    void droppedPieceStaysReachable();
    void resetRestoresTheStart();
    void spaceAndEnterAfterADragResetNothing();
    void tilingDraggedToTheVerdict();
    void damagedDataIsRefused_data();
    void damagedDataIsRefused();
    void everyDamagedLineIsRefusedOrLeavesTheHouseEmpty_data();
    void everyDamagedLineIsRefusedOrLeavesTheHouseEmpty();
    void aDamagedHouseShowsTheErrorAndNoVerdict();
    void everyFieldCounts_data();
    void everyFieldCounts();
    void rightPressBelowTheBoardLetsTheDraggedPieceSnap_data();
    void rightPressBelowTheBoardLetsTheDraggedPieceSnap();
    void theBoardOpensFocusedOnItsGrid();
    void keysAndWhatIsHeard_data();
    void keysAndWhatIsHeard();
    void keysTurnAndMirrorAsTheRightButton_data();
    void keysTurnAndMirrorAsTheRightButton();
    void aHeldPieceStaysOnTheBoard();
    void theMouseTakesOverFromTheKeys();
    void tilingPlayedByKeysAlone();
};

void TestPentomino::parsedPieces_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QVector<QPoint>>("vertices");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("shift");
    // Vertices are given as the data lists them. The parsed ones must equal them moved by minus
    // `shift`; for piece 1, (0, 0) becomes (-2, 0).
    QTest::newRow("1") << 1 << QColor(132, 132, 0)
                       << QVector<QPoint>{{0, 0},  {1, 0},  {1, 1},  {2, 1},  {2, 0},  {3, 0},
                                          {3, -1}, {2, -1}, {2, -2}, {1, -2}, {1, -1}, {0, -1}}
                       << QPoint(3, 2) << QPoint(2, 0);
    QTest::newRow("2") << 2 << QColor(0, 0, 255)
                       << QVector<QPoint>{{0, 0}, {0, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 0}}
                       << QPoint(6, 3) << QPoint(1, 1);
    QTest::newRow("3") << 3 << QColor(0, 0, 132)
                       << QVector<QPoint>{{0, 0}, {0, 2}, {1, 2},  {1, 1},  {2, 1},
                                          {2, 0}, {3, 0}, {3, -1}, {1, -1}, {1, 0}}
                       << QPoint(9, 3) << QPoint(1, 0);
    QTest::newRow("4") << 4 << QColor(255, 255, 0)
                       << QVector<QPoint>{{0, 0}, {0, 2}, {1, 2}, {1, 1},
                                          {2, 1}, {2, 2}, {3, 2}, {3, 0}}
                       << QPoint(3, 6) << QPoint(2, 1);
    QTest::newRow("5") << 5 << QColor(198, 198, 198)
                       << QVector<QPoint>{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}}
                       << QPoint(6, 7) << QPoint(1, 1);
    QTest::newRow("6") << 6 << QColor(255, 0, 0)
                       << QVector<QPoint>{{0, 0}, {0, 2}, {-1, 2}, {-1, 3},
                                          {2, 3}, {2, 2}, {1, 2},  {1, 0}}
                       << QPoint(9, 6) << QPoint(0, 2);
    QTest::newRow("7") << 7 << QColor(132, 0, 0)
                       << QVector<QPoint>{{0, 0}, {0, 1}, {-1, 1}, {-1, 2}, {0, 2},
                                          {0, 3}, {2, 3}, {2, 2},  {1, 2},  {1, 0}}
                       << QPoint(5, 10) << QPoint(0, 2);
    QTest::newRow("8") << 8 << QColor(132, 0, 132)
                       << QVector<QPoint>{{0, 0}, {0, 4}, {1, 4}, {1, 1}, {2, 1}, {2, 0}}
                       << QPoint(2, 10) << QPoint(1, 2);
    QTest::newRow("9") << 9 << QColor(255, 0, 255)
                       << QVector<QPoint>{{0, 0}, {0, 2}, {-1, 2}, {-1, 3},
                                          {1, 3}, {1, 1}, {2, 1},  {2, 0}}
                       << QPoint(9, 10) << QPoint(0, 2);
    QTest::newRow("10") << 10 << QColor(0, 190, 255)
                        << QVector<QPoint>{{0, 0}, {0, 5}, {1, 5}, {1, 0}} << QPoint(1, 16)
                        << QPoint(0, 2);
    QTest::newRow("11") << 11 << QColor(0, 255, 0)
                        << QVector<QPoint>{{0, 0}, {0, 4}, {1, 4}, {1, 3},
                                           {2, 3}, {2, 2}, {1, 2}, {1, 0}}
                        << QPoint(4, 15) << QPoint(1, 2);
    QTest::newRow("12") << 12 << QColor(0, 132, 132)
                        << QVector<QPoint>{{0, 0}, {0, 2}, {1, 2}, {1, 4},
                                           {2, 4}, {2, 1}, {1, 1}, {1, 0}}
                        << QPoint(7, 15) << QPoint(1, 2);
}

void TestPentomino::parsedPieces() {
    QFETCH(int, piece);
    QFETCH(QColor, colour);
    QFETCH(QVector<QPoint>, vertices);
    QFETCH(QPoint, start);
    QFETCH(QPoint, shift);
    QStringList lines;
    LoadCompressedResource(lines, QStringLiteral("tpento"));
    // `MaxPieces` caps how many pieces the parser accepts.
    const QVector<PieceRec> pieces = parsePieces(lines, PentominoGame::MaxPieces);
    QCOMPARE(pieces.size(), 12);
    const PieceRec &parsed = pieces[piece - 1];
    QCOMPARE(parsed.Number, piece);
    QCOMPARE(parsed.Colour, colour);
    QCOMPARE(parsed.VertexCount, int(vertices.size()));
    for (QPoint &vertex : vertices)
        vertex -= shift;
    QCOMPARE(parsed.Vertices, vertices);
    QCOMPARE(QPointF(parsed.PosX, parsed.PosY), QPointF(start));
    // Every parsed outline must enclose exactly five unit squares.
    QCOMPARE(shapeOf(parsed.Vertices).size(), 5);
}

void TestPentomino::resourceNamesIgnoreCase() {
    QStringList lower;
    QStringList upper;
    LoadCompressedResource(lower, QStringLiteral("tpento"));
    LoadCompressedResource(upper, QStringLiteral("TPENTO"));
    QCOMPARE(lower, upper);
    // The first line of the data is the piece count.
    QCOMPARE(lower.value(0), QStringLiteral("12"));
}

void TestPentomino::geometryAndHouse() {
    PentominoGame game(TfrmPentomino::PaintWidth, TfrmPentomino::PaintHeight);
    game.load(pieceData(), houseText());
    QCOMPARE(game.CellSize, 26);
    QCOMPARE(QPoint(game.ColOffset, game.RowOffset), QPoint(24, 10));
    QCOMPARE(QPoint(game.HouseOffsetX, game.HouseOffsetY), QPoint(-4, -9));
    QCOMPARE(game.BoardLineCount, 18);
    QCOMPARE(game.BoardWidth, 9);
    QCOMPARE(game.BoardLines.first(), QStringLiteral("....#"));
    QCOMPARE(game.BoardLines.last(), QStringLiteral("#########"));
    // 12 pieces of five squares each need 60 fields.
    QCOMPARE(houseCells(game).size(), 60);
    // Line r, character c lies at grid column 19 + c and grid row r.
    QCOMPARE(game.fieldCell(1, 5), QPoint(24, 1));
    QCOMPARE(game.fieldCell(18, 1), QPoint(20, 18));
    // (629, 31) is cell (24, 1)'s corner (624, 26) plus 5 in each direction.
    QCOMPARE(game.samplePoint({24, 1}), QPoint(629, 31));
}

void TestPentomino::roundsHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and -0.5 gives 0.
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    // Values that are not halves round to the nearest whole number as usual.
    QTest::newRow("2.49") << 2.49 << 2.0;
    QTest::newRow("2.51") << 2.51 << 3.0;
}

void TestPentomino::roundsHalvesToEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void TestPentomino::pointerClamp_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("clamped");
    QTest::newRow("inside") << QPoint(400, 300) << QPoint(400, 300);
    // Negative coordinates are raised to 1.
    QTest::newRow("above left") << QPoint(-40, -3) << QPoint(1, 1);
    // x tops out at 925.
    QTest::newRow("right edge") << QPoint(929, 20) << QPoint(925, 20);
    QTest::newRow("ten above the bottom stays") << QPoint(20, 532) << QPoint(20, 532);
    // A y of 533 or more is set to 537, while 532 is kept.
    QTest::newRow("nine above the bottom counts as five") << QPoint(20, 533) << QPoint(20, 537);
    QTest::newRow("far below") << QPoint(20, 4000) << QPoint(20, 537);
}

void TestPentomino::pointerClamp() {
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, clamped);
    const PentominoGame game(TfrmPentomino::PaintWidth, TfrmPentomino::PaintHeight);
    QCOMPARE(game.clampPointer(pointer.x(), pointer.y()), clamped);
}

void TestPentomino::startPositionsLeaveTheHouseFree() {
    const auto form = openWindow();
    QVERIFY(form);
    QCOMPARE(form->Game.PieceCount, 12);
    // At the start the pieces are drawn in number order.
    QCOMPARE(form->Game.DrawOrder, QVector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (const QPoint &cell : houseCells(form->Game)) {
        // Each house field shows the house colour at its sample point, so no piece starts over it.
        const QPoint at = form->Game.samplePoint(cell);
        QCOMPARE(QColor(form->PB1->shown().pixel(at)), PentominoGame::HouseColour);
    }
    for (int i = 1; i <= 12; ++i)
        for (const QPoint &cell : gridCellsOf(form->Game.Pieces[i])) {
            // Every start lies within columns 1..12, left of the house, whose fields begin at
            // column 20.
            QVERIFY2(cell.x() >= 1 && cell.x() <= 12, qPrintable(QString::number(i)));
            QCOMPARE(QColor(form->PB1->shown().pixel(centreOf(form->Game, cell))),
                     form->Game.Pieces[i].Colour);
        }
    // The empty house must not count as full.
    QVERIFY(!form->Game.houseFull(form->OffScreen));
}

void TestPentomino::rightClick_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("leftHeld");
    QTest::addColumn<bool>("mirrors");
    QTest::newRow("right turns") << Qt::KeyboardModifiers() << false << false;
    QTest::newRow("ctrl and right mirrors")
        << Qt::KeyboardModifiers(Qt::ControlModifier) << false << true;
    QTest::newRow("ctrl, shift and right turn")
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << false << false;
    QTest::newRow("ctrl, alt and right turn")
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << false << false;
    // With the left button held, Ctrl and the right button turn instead of mirroring.
    QTest::newRow("ctrl and right with the left button held turn")
        << Qt::KeyboardModifiers(Qt::ControlModifier) << true << false;
}

void TestPentomino::rightClick() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, leftHeld);
    QFETCH(bool, mirrors);
    const auto form = openWindow();
    QVERIFY(form);
    // Piece 2, the blue P: (x, y) turns to (y, -x) and mirrors to (-x, y).
    const QVector<QPoint> start = {{-1, -1}, {-1, 2}, {1, 2}, {1, 0}, {0, 0}, {0, -1}};
    const QVector<QPoint> turned = {{-1, 1}, {2, 1}, {2, -1}, {0, -1}, {0, 0}, {-1, 0}};
    const QVector<QPoint> mirrored = {{1, -1}, {1, 2}, {-1, 2}, {-1, 0}, {0, 0}, {0, -1}};
    QCOMPARE(form->Game.Pieces[2].Vertices, start);
    // In the left-held rows, the left button is pressed before the right click and released after
    // it.
    const auto click = [&] {
        const QPoint at = *visiblePointOf(*form, 2);
        if (leftHeld)
            QTest::mousePress(form->PB1, Qt::LeftButton, {}, at);
        QTest::mouseClick(form->PB1, Qt::RightButton, modifiers, at);
        if (leftHeld)
            QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, at);
    };
    click();
    QCOMPARE(form->Game.Pieces[2].Vertices, mirrors ? mirrored : turned);
    // Turning and mirroring keep the piece's position.
    QCOMPARE(QPointF(form->Game.Pieces[2].PosX, form->Game.Pieces[2].PosY), QPointF(6, 3));
    // Four turns or two mirrors in all give the start orientation back.
    for (int k = 1; k < (mirrors ? 2 : 4); ++k)
        click();
    QCOMPARE(form->Game.Pieces[2].Vertices, start);
}

void TestPentomino::pressTakesTheColourUnderThePointer() {
    const auto form = openWindow();
    QVERIFY(form);
    // The blue P laid over the olive cross: P is drawn later and lies on top.
    form->Game.Pieces[2].PosX = 3;
    form->Game.Pieces[2].PosY = 2;
    form->PB1Paint();
    const Cells cross = gridCellsOf(form->Game.Pieces[1]);
    const Cells p = gridCellsOf(form->Game.Pieces[2]);
    QPoint shared;
    QPoint crossOnly;
    // The loop keeps the last cell of each kind: one that both pieces cover, and one that only the
    // cross covers.
    for (const QPoint &cell : cross)
        (p.contains(cell) ? shared : crossOnly) = cell;
    QVERIFY(!shared.isNull() && !crossOnly.isNull());
    const QPoint overlap = centreOf(form->Game, shared);
    QCOMPARE(QColor(form->PB1->shown().pixel(overlap)), QColor(0, 0, 255));

    QTest::mouseClick(form->PB1, Qt::LeftButton, {}, overlap);
    // The press picks the piece whose colour is under the pointer, here the P on top.
    QCOMPARE(form->Game.Selected, 2);
    QTest::mouseClick(form->PB1, Qt::LeftButton, {}, centreOf(form->Game, crossOnly));
    QCOMPARE(form->Game.Selected, 1);
    // Each pressed piece moves to the end of the draw order: first 2, then 1.
    QCOMPARE(form->Game.DrawOrder, QVector<int>({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 1}));
    // Piece 1 is now drawn last, so it shows on top at the overlap.
    QCOMPARE(QColor(form->PB1->shown().pixel(overlap)), QColor(132, 132, 0));
}

void TestPentomino::releaseSnapsToTheNearestPosition_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPointF>("dragged");
    QTest::addColumn<QPointF>("snapped");
    // Cells are 26 pixels: 13 is half a cell.
    QTest::newRow("3.5 and 2.5 go to 4 and 2")
        << 1 << QPoint(13, 13) << QPointF(3.5, 2.5) << QPointF(4, 2);
    QTest::newRow("6.5 and 3.5 go to 6 and 4")
        << 2 << QPoint(13, 13) << QPointF(6.5, 3.5) << QPointF(6, 4);
    // 12 / 26 is about 0.46 of a cell, short of half.
    QTest::newRow("less than half stays")
        << 1 << QPoint(12, -12) << QPointF(3 + 12 / 26.0, 2 - 12 / 26.0) << QPointF(3, 2);
    // -14 / 26 gives about 2.46, which rounds to 2; 40 / 26 gives about 3.54, which rounds to 4.
    QTest::newRow("more than half goes on")
        << 1 << QPoint(-14, 40) << QPointF(3 - 14 / 26.0, 2 + 40 / 26.0) << QPointF(2, 4);
}

void TestPentomino::releaseSnapsToTheNearestPosition() {
    QFETCH(int, piece);
    QFETCH(QPoint, by);
    QFETCH(QPointF, dragged);
    QFETCH(QPointF, snapped);
    const auto form = openWindow();
    QVERIFY(form);
    const std::optional<QPoint> from = visiblePointOf(*form, piece);
    QVERIFY(from);
    QTest::mousePress(form->PB1, Qt::LeftButton, {}, *from);
    QTest::mouseMove(form->PB1, *from + by);
    const PieceRec &moved = form->Game.Pieces[piece];
    // During the drag the position follows the pointer in fractions of a cell.
    QCOMPARE(QPointF(moved.PosX, moved.PosY), dragged);
    QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, *from + by);
    QVERIFY(!form->Game.Dragging);
    QCOMPARE(QPointF(moved.PosX, moved.PosY), snapped);
}

void TestPentomino::pressOutsideEveryPieceMovesNothing_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("ground") << QPoint(400, 13) << Qt::LeftButton;
    // x = 390 is 15 × 26, which lies on a grid line.
    QTest::newRow("grid line") << QPoint(390, 200) << Qt::LeftButton;
    // The centre of cell (24, 1), which is a house field.
    QTest::newRow("house field") << QPoint(24 * 26 + 13, 13 + 26) << Qt::LeftButton;
    // x = 78 is 3 × 26, the boundary between two cells.
    QTest::newRow("outline of the olive cross") << QPoint(78, 39) << Qt::LeftButton;
    QTest::newRow("right button on the ground") << QPoint(400, 13) << Qt::RightButton;
}

void TestPentomino::pressOutsideEveryPieceMovesNothing() {
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    const auto form = openWindow();
    QVERIFY(form);
    const QList<PieceState> before = statesOf(form->Game);
    const QImage shown = form->PB1->shown();
    QTest::mousePress(form->PB1, button, {}, at);
    QCOMPARE(form->Game.Selected, 0);
    QTest::mouseMove(form->PB1, at + QPoint(120, 60));
    QTest::mouseRelease(form->PB1, button, {}, at + QPoint(120, 60));
    // Nothing is selected, so neither the move nor the release may change any piece, the draw
    // order or the picture.
    QCOMPARE(statesOf(form->Game), before);
    QCOMPARE(form->Game.DrawOrder, QVector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QCOMPARE(form->PB1->shown(), shown);
    QVERIFY(!form->Game.Dragging);
}

void TestPentomino::droppedPieceStaysReachable_data() {
    QTest::addColumn<QPoint>("target");
    QTest::newRow("far left, above") << QPoint(-500, -500);
    QTest::newRow("far right, below") << QPoint(5000, 5000);
    QTest::newRow("far right, above") << QPoint(5000, -300);
    QTest::newRow("far left, below") << QPoint(-300, 5000);
    QTest::newRow("at the clamp's corner") << QPoint(925, 537);
}

void TestPentomino::droppedPieceStaysReachable() {
    QFETCH(QPoint, target);
    const auto form = openWindow();
    QVERIFY(form);
    // The long piece 10, taken at its lowest square and turned to lie flat, is the hardest to
    // keep on the board.
    QTest::mouseClick(form->PB1, Qt::RightButton, {}, *visiblePointOf(*form, 10));
    for (const bool firstSquare : {true, false}) {
        const Cells cells = gridCellsOf(form->Game.Pieces[10]);
        // Taking the piece at its first and then its last square tests both ends of the turned
        // bar.
        const QPoint from = centreOf(form->Game, firstSquare ? cells.first() : cells.last());
        QTest::mousePress(form->PB1, Qt::LeftButton, {}, from);
        QCOMPARE(form->Game.Selected, 10);
        QTest::mouseMove(form->PB1, target);
        QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, target);
        for (const QPoint &cell : gridCellsOf(form->Game.Pieces[10])) {
            // 930 / 26 = 35 columns and 542 / 26 = 20 rows in integer division.
            QVERIFY(cell.x() >= 0 && cell.x() < 930 / 26);
            QVERIFY(cell.y() >= 0 && cell.y() < 542 / 26);
        }
        const std::optional<QPoint> again = visiblePointOf(*form, 10);
        QVERIFY(again);
        // The dropped piece can still be grabbed again.
        QTest::mouseClick(form->PB1, Qt::LeftButton, {}, *again);
        QCOMPARE(form->Game.Selected, 10);
    }
}

void TestPentomino::resetRestoresTheStart() {
    const auto form = openWindow();
    QVERIFY(form);
    const QList<PieceState> start = statesOf(form->Game);
    const QImage shown = form->PB1->shown();
    // One piece is turned and another dragged, so the reset has to undo both kinds of change.
    QTest::mouseClick(form->PB1, Qt::RightButton, {}, *visiblePointOf(*form, 4));
    const QPoint from = *visiblePointOf(*form, 6);
    QTest::mousePress(form->PB1, Qt::LeftButton, {}, from);
    QTest::mouseMove(form->PB1, from + QPoint(300, 100));
    QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, from + QPoint(300, 100));
    QVERIFY(statesOf(form->Game) != start);
    QTest::mouseClick(form->btnZurueck, Qt::LeftButton);
    QCOMPARE(statesOf(form->Game), start);
    QCOMPARE(form->Game.DrawOrder, QVector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QCOMPARE(form->PB1->shown(), shown);
}

void TestPentomino::spaceAndEnterAfterADragResetNothing() {
    const auto form = openWindow();
    QVERIFY(form);
    // The board holds the focus from the start, and keeps it after the reset button is clicked.
    QCOMPARE(form->focusWidget(), form->PB1);
    QTest::mouseClick(form->btnZurueck, Qt::LeftButton);
    const QPoint from = *visiblePointOf(*form, 6);
    QTest::mousePress(form->PB1, Qt::LeftButton, {}, from);
    QTest::mouseMove(form->PB1, from + QPoint(260, 52));
    QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, from + QPoint(260, 52));
    const QList<PieceState> moved = statesOf(form->Game);
    QCOMPARE(form->focusWidget(), form->PB1);
    QTest::keyClick(form->focusWidget(), Qt::Key_Space);
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    QCOMPARE(statesOf(form->Game), moved);
    // Piece 6 moves from (9, 6) by 260 / 26 = 10 columns and 52 / 26 = 2 rows.
    QCOMPARE(QPointF(form->Game.Pieces[6].PosX, form->Game.Pieces[6].PosY), QPointF(19, 8));
}

void TestPentomino::tilingDraggedToTheVerdict() {
    const auto form = openWindow();
    QVERIFY(form);
    const std::optional<QList<Placement>> tiling = TilingSearch(form->Game).find();
    QVERIFY(tiling);
    QCOMPARE(tiling->size(), 12);
    QPoint to;
    // Each of the first 11 pieces is released and must snap exactly onto its target.
    for (const Placement &placement : tiling->mid(0, 11)) {
        pressAndMove(*form, placement, to);
        QCOMPARE(form->modalResult(), int(TTaskForm::mrNone));
        QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, to);
        const PieceRec &piece = form->Game.Pieces[placement.piece];
        QCOMPARE(QPointF(piece.PosX, piece.PosY), QPointF(placement.posX, placement.posY));
    }
    // The last piece fills the house while it is still held.
    pressAndMove(*form, tiling->last(), to);
    QCOMPARE(form->modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form->ResultMessage, QStringLiteral("Gratulation! Die Lösung ist richtig!"));
    QVERIFY(!form->Game.Dragging);
    QCOMPARE(form->Game.Selected, 0);
    QVERIFY(!form->isVisible());
    // The button comes up after the window has closed: nothing moves any more.
    const QList<PieceState> solved = statesOf(form->Game);
    // The slots are called directly because the window is closed; the late release and move must
    // change nothing.
    form->PB1MouseUp(Qt::LeftButton, {}, 5, 5);
    form->PB1MouseMove({}, 5, 5);
    QCOMPARE(statesOf(form->Game), solved);
}

void TestPentomino::damagedDataIsRefused_data() {
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("house");
    QTest::addColumn<QString>("reason");
    const QStringList pieces = pieceData();
    const QStringList house = houseText();
    QStringList beside;
    // Thirty rows of dots above the house push it below the board, and forty dots before each line
    // push it right of it.
    QStringList below(30, QStringLiteral("."));
    for (const QString &line : house)
        beside << QString(40, '.') + line;
    below << house;
    QTest::newRow("empty house") << pieces << QStringList{""}
                                 << "Das Vogelhaus hat 0 statt 60 Felder.";
    QTest::newRow("house of only [")
        << pieces << QStringList{"["} << "Das Vogelhaus hat 0 statt 60 Felder.";
    QTest::newRow("one field short")
        << pieces << damaged(house, 17, "########.") << "Das Vogelhaus hat 59 statt 60 Felder.";
    QTest::newRow("one field more")
        << pieces << damaged(house, 0, "...##") << "Das Vogelhaus hat 61 statt 60 Felder.";
    QTest::newRow("house right of the board")
        << pieces << beside << "Das Vogelhaus ragt über das Spielfeld hinaus.";
    QTest::newRow("house below the board")
        << pieces << below << "Das Vogelhaus ragt über das Spielfeld hinaus.";

    const QString unreadable = QStringLiteral("Zeile %1 der Pentomino-Daten ist keine ganze Zahl.");
    QTest::newRow("no piece data") << QStringList{} << house << unreadable.arg(1);
    QTest::newRow("zero bytes") << QStringList{""} << house << unreadable.arg(1);
    QTest::newRow("garbage text") << QStringList{"Hallo", "Welt"} << house << unreadable.arg(1);
    QTest::newRow("no pieces") << QStringList{"0"} << house
                               << "Die Pentomino-Daten haben 0 statt 12 Teile.";
    QTest::newRow("eleven pieces")
        << damaged(pieces, 0, "11") << house << "Die Pentomino-Daten haben 11 statt 12 Teile.";
    QTest::newRow("a thirteenth piece missing")
        << damaged(pieces, 0, "13") << house << unreadable.arg(pieces.size() + 2);
    QTest::newRow("more pieces than room")
        << damaged(pieces, 0, "26") << house
        << "Die Pentomino-Daten nennen 26 Teile, Platz ist für 25.";
    QTest::newRow("cut in the middle") << pieces.mid(0, 100) << house << unreadable.arg(101);
    QTest::newRow("a number with letters")
        << damaged(pieces, 7, "1x") << house << unreadable.arg(8);
    // Index 3, 4 and 5 are piece 1's red, green and blue, 6 its vertex count, 7 its first
    // coordinate, and 31 and 32 its start, as `FirstPieceLines` lays them out.
    QTest::newRow("red beyond 255")
        << damaged(pieces, 3, "256") << house << "Die Farbe von Teil 1 liegt nicht in 0 bis 255.";
    QTest::newRow("blue below 0") << damaged(pieces, 5, "-1") << house
                                  << "Die Farbe von Teil 1 liegt nicht in 0 bis 255.";
    QTest::newRow("three vertices")
        << damaged(pieces, 6, "3") << house << "Teil 1 hat 3 Ecken statt 4 bis 41.";
    QTest::newRow("42 vertices") << damaged(pieces, 6, "42") << house
                                 << "Teil 1 hat 42 Ecken statt 4 bis 41.";
    QTest::newRow("a vertex far out")
        << damaged(pieces, 7, "5000") << house << "Teil 1 reicht über sein Raster hinaus.";
    // Too large, four squares, a slanted strip, and an outline that passes twice over a row of
    // five: none of these encloses a pentomino.
    QTest::newRow("first piece an 80 x 80 square")
        << withFirstPiece(132, {{0, 0}, {80, 0}, {80, 80}, {0, 80}}, {3, 2}) << house
        << "Teil 1 ist kein Pentomino aus fünf Feldern.";
    QTest::newRow("first piece a 1 x 4 bar")
        << withFirstPiece(132, {{0, 0}, {1, 0}, {1, 4}, {0, 4}}, {3, 2}) << house
        << "Teil 1 ist kein Pentomino aus fünf Feldern.";
    QTest::newRow("first piece a slanted five")
        << withFirstPiece(132, {{0, 0}, {5, 0}, {6, 1}, {1, 1}}, {3, 2}) << house
        << "Teil 1 ist kein Pentomino aus fünf Feldern.";
    QTest::newRow("first piece two crossed squares of five")
        << withFirstPiece(132, {{0, 0}, {5, 0}, {5, 1}, {0, 1}, {0, 2}, {5, 2}, {5, 3}, {0, 3}},
                          {3, 2})
        << house << "Teil 1 ist kein Pentomino aus fünf Feldern.";
    // All three colour values of piece 1 are set at once.
    QTest::newRow("first piece in the house's grey")
        << damaged(damaged(damaged(pieces, 3, "224"), 4, "224"), 5, "224") << house
        << "Zwei Teile haben dieselbe Farbe oder eines die Farbe des Spielfelds.";
    QTest::newRow("first piece white")
        << damaged(damaged(damaged(pieces, 3, "255"), 4, "255"), 5, "255") << house
        << "Zwei Teile haben dieselbe Farbe oder eines die Farbe des Spielfelds.";
    QTest::newRow("first piece in the second one's blue")
        << damaged(damaged(damaged(pieces, 3, "0"), 4, "0"), 5, "255") << house
        << "Zwei Teile haben dieselbe Farbe oder eines die Farbe des Spielfelds.";
    // A start of (24, 16) puts the piece inside the house.
    QTest::newRow("first piece starts in the house")
        << damaged(damaged(pieces, 31, "24"), 32, "16") << house
        << "Teil 1 liegt zu Beginn im Vogelhaus.";
    QTest::newRow("first piece starts off the board")
        << damaged(pieces, 31, "40") << house
        << "Teil 1 liegt zu Beginn nicht ganz auf dem Spielfeld.";
    QTest::newRow("first piece starts above the board")
        << damaged(pieces, 32, "0") << house
        << "Teil 1 liegt zu Beginn nicht ganz auf dem Spielfeld.";
    QTest::newRow("the data as built") << pieces << house << "loaded";
}

void TestPentomino::damagedDataIsRefused() {
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, house);
    QFETCH(QString, reason);
    QCOMPARE(loadReason(pieces, house), reason);
}

void TestPentomino::everyDamagedLineIsRefusedOrLeavesTheHouseEmpty_data() {
    QTest::addColumn<bool>("inHouse");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    // The null string makes rows named "cut"; the other texts replace the line.
    const QStringList texts = {QString(), "", "[", "80", "-80", "#########", "x"};
    // One row for every line of the resource and every text.
    const auto addRows = [&](bool inHouse, qsizetype lines) {
        for (int line = 0; line < lines; ++line)
            for (const QString &text : texts)
                QTest::addRow("%s line %d %s", inHouse ? "house" : "pieces", line + 1,
                              text.isNull() ? "cut" : qPrintable('"' + text + '"'))
                    << inHouse << line << text;
    };
    addRows(true, houseText().size());
    addRows(false, pieceData().size());
}

// Whatever a damaged line does, the game refuses the data or starts with every field free.
void TestPentomino::everyDamagedLineIsRefusedOrLeavesTheHouseEmpty() {
    QFETCH(bool, inHouse);
    QFETCH(int, line);
    QFETCH(QString, text);
    const QStringList pieces = inHouse ? pieceData() : damaged(pieceData(), line, text);
    const QStringList house = inHouse ? damaged(houseText(), line, text) : houseText();
    PentominoGame game(TfrmPentomino::PaintWidth, TfrmPentomino::PaintHeight);
    try {
        game.load(pieces, house);
    } catch (const platform::DataError &) {
        // Refusing the data is one of the two accepted outcomes.
        return;
    }
    platform::Canvas canvas(TfrmPentomino::PaintWidth, TfrmPentomino::PaintHeight);
    game.paint(canvas);
    // Data that is accepted must still give 60 free fields that show the house colour and do not
    // count as full.
    QCOMPARE(game.Fields.size(), 60);
    for (const QPoint &field : game.Fields) {
        const QPoint at = game.samplePoint(field);
        QCOMPARE(canvas.pixel(at.x(), at.y()), PentominoGame::HouseColour);
    }
    QVERIFY(!game.houseFull(canvas));
}

void TestPentomino::aDamagedHouseShowsTheErrorAndNoVerdict() {
    TfrmPentomino form;
    // The level lines give a house with no fields at all.
    form.HouseResource = QStringLiteral("sokoban_level");
    QCOMPARE(errorsOnShow(form), QStringLiteral("Die eingebauten Daten sind beschädigt: Das "
                                                "Vogelhaus hat 0 statt 60 Felder."));
    QTest::mouseClick(form.PB1, Qt::LeftButton, {}, QPoint(400, 200));
    QCOMPARE(form.ResultMessage, QString());
    // After the error, a click gives no verdict and the form's result is Cancel.
    QCOMPARE(form.result(), int(TTaskForm::mrCancel));
}

void TestPentomino::everyFieldCounts_data() {
    QTest::addColumn<int>("left");
    // -1 matches no index, so every field gets covered.
    QTest::newRow("every field covered") << -1;
    const QStringList house = houseText();
    int field = 0;
    // Rows are numbered 0..59 in the order the '#' characters appear, line by line.
    for (int line = 1; line <= 18; ++line)
        for (int column = 1; column <= house[line - 1].size(); ++column)
            if (house[line - 1][column - 1] == '#')
                QTest::addRow("line %d, column %d left free", line, column) << field++;
    QCOMPARE(field, 60);
}

// Every field but one covered is no full house, whichever field it is.
void TestPentomino::everyFieldCounts() {
    QFETCH(int, left);
    PentominoGame game(TfrmPentomino::PaintWidth, TfrmPentomino::PaintHeight);
    game.load(pieceData(), houseText());
    platform::Canvas canvas(TfrmPentomino::PaintWidth, TfrmPentomino::PaintHeight);
    game.paint(canvas);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(game.Pieces[1].Colour);
    const int s = game.CellSize;
    for (int i = 0; i < game.Fields.size(); ++i) {
        const QPoint corner = game.Fields[i] * s;
        // Every field square is painted in piece 1's colour, except the one at index `left`.
        if (i != left)
            canvas.fillRect(corner.x(), corner.y(), corner.x() + s, corner.y() + s);
    }
    QCOMPARE(game.houseFull(canvas), left < 0);
}

void TestPentomino::rightPressBelowTheBoardLetsTheDraggedPieceSnap_data() {
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPointF>("snapped");
    // Piece 2 starts at (6, 3); cells are 26 pixels.
    QTest::newRow("halfway, halves to even") << QPoint(13, 13) << QPointF(6, 4);
    // The drag pointer goes far below the board, but the piece still snaps to row 19.
    QTest::newRow("dragged below the board") << QPoint(13, 5000) << QPointF(6, 19);
}

// The right press finds nothing under the pointer; the held piece is let go as on a release.
void TestPentomino::rightPressBelowTheBoardLetsTheDraggedPieceSnap() {
    QFETCH(QPoint, by);
    QFETCH(QPointF, snapped);
    const auto form = openWindow();
    QVERIFY(form);
    const QPoint from = *visiblePointOf(*form, 2);
    QTest::mousePress(form->PB1, Qt::LeftButton, {}, from);
    QTest::mouseMove(form->PB1, from + by);
    const PieceRec &piece = form->Game.Pieces[2];
    // The position must be fractional before the right press, or the snap would not show.
    QVERIFY(piece.PosX != std::round(piece.PosX) || piece.PosY != std::round(piece.PosY));
    // y = 600 lies below the board, where no piece is found.
    QTest::mousePress(form->PB1, Qt::RightButton, {}, QPoint(from.x() + by.x(), 600));
    QCOMPARE(QPointF(piece.PosX, piece.PosY), snapped);
    // Neither the later move nor the two releases move the piece that was let go.
    QTest::mouseMove(form->PB1, from + QPoint(200, 100));
    QTest::mouseRelease(form->PB1, Qt::RightButton, {}, QPoint(from.x() + by.x(), 600));
    QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, from + QPoint(200, 100));
    QCOMPARE(QPointF(piece.PosX, piece.PosY), snapped);
    QVERIFY(!form->Game.Dragging);
    const std::optional<QPoint> again = visiblePointOf(*form, 2);
    QVERIFY(again);
    QTest::mouseClick(form->PB1, Qt::LeftButton, {}, *again);
    QCOMPARE(form->Game.Selected, 2);
}

void TestPentomino::theBoardOpensFocusedOnItsGrid() {
    const auto form = openWindow();
    QVERIFY(form);
    QVERIFY(activate(*form));
    QCOMPARE(QApplication::focusWidget(), form->PB1);
    QCOMPARE(heard(*form), QStringLiteral("Zeile 1, Spalte 1: leer"));
    // The focus mark is the first cell's square, 27 pixels across.
    QCOMPARE(form->PB1->focusMark(), QRect(0, 0, 27, 27));
    // 35 × 20 cells fill the 930 × 542 board.
    QCOMPARE(form->Keys->cursor().columns(), 35);
    QCOMPARE(form->Keys->cursor().rows(), 20);
}

void TestPentomino::keysAndWhatIsHeard_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("position"); // of piece 1
    QTest::addColumn<int>("held");
    // Piece 1's start position.
    const QPointF start(3, 2);
    QTest::newRow("right") << ">"
                           << "Zeile 1, Spalte 2: leer" << start << 0;
    // Down one row and 24 to the right reaches column 25, a house field.
    QTest::newRow("a field of the house")
        << "v" + QString(24, '>') << "Zeile 2, Spalte 25: Vogelhaus, frei" << start << 0;
    QTest::newRow("end of the row") << "vZ"
                                    << "Zeile 2, Spalte 35: leer" << start << 0;
    QTest::newRow("next piece") << "n"
                                << "Teil 1: ungedreht, bei Zeile 2, Spalte 4" << start << 0;
    QTest::newRow("previous piece") << "p"
                                    << "Teil 12: ungedreht, bei Zeile 14, Spalte 9" << start << 0;
    QTest::newRow("second piece") << "nn"
                                  << "Teil 2: ungedreht, bei Zeile 2, Spalte 7" << start << 0;
    QTest::newRow("back to the first") << "nnp"
                                       << "Teil 1: ungedreht, bei Zeile 2, Spalte 4" << start << 0;
    QTest::newRow("on from a piece under the cursor")
        << "pv>n"
        << "Teil 1: ungedreht, bei Zeile 2, Spalte 4" << start << 0;
    QTest::newRow("turned, the cursor on the same square")
        << "nr"
        << "Teil 1: gedreht, bei Zeile 2, Spalte 5" << start << 0;
    QTest::newRow("mirrored") << "nm"
                              << "Teil 1: gespiegelt, bei Zeile 2, Spalte 5" << start << 0;
    QTest::newRow("mirrored and turned twice")
        << "nmrr"
        << "Teil 1: gespiegelt, zweimal gedreht, bei Zeile 3, Spalte 4" << start << 0;
    QTest::newRow("four turns") << "nrrrr"
                                << "Teil 1: ungedreht, bei Zeile 2, Spalte 4" << start << 0;
    QTest::newRow("picked up") << "n "
                               << "Teil 1: ungedreht, bei Zeile 2, Spalte 4, aufgenommen" << start
                               << 1;
    QTest::newRow("moved right") << "n >"
                                 << "Teil 1: ungedreht, bei Zeile 2, Spalte 5, aufgenommen"
                                 << QPointF(4, 2) << 1;
    // The second up is refused at the board's edge.
    QTest::newRow("moved up to the edge and no further")
        << "n ^^"
        << "Teil 1: ungedreht, bei Zeile 1, Spalte 4, aufgenommen" << QPointF(3, 1) << 1;
    QTest::newRow("home and end keep to the held piece")
        << "n HZn"
        << "Teil 1: ungedreht, bei Zeile 2, Spalte 4, aufgenommen" << start << 1;
    QTest::newRow("turned while held")
        << "n vr"
        << "Teil 1: gedreht, bei Zeile 3, Spalte 5, aufgenommen" << QPointF(3, 3) << 1;
    QTest::newRow("dropped") << "n >v "
                             << "Teil 1: ungedreht, bei Zeile 3, Spalte 5" << QPointF(4, 3) << 0;
    // The piece is put back where it was and as it lay when taken, even after moves and turns.
    QTest::newRow("put back where and as it was taken")
        << "n >>rvmE"
        << "Teil 1: ungedreht, bei Zeile 2, Spalte 4" << start << 0;
    // With no piece on the square, Space holds nothing and the arrows move only the cursor.
    QTest::newRow("space on the ground takes nothing") << " >"
                                                       << "Zeile 1, Spalte 2: leer" << start << 0;
}

// The keys at the opening and what a screen reader hears after them: the cursor's square, the
// piece on it, how it lies and whether it is held.
void TestPentomino::keysAndWhatIsHeard() {
    QFETCH(QString, keys);
    QFETCH(QString, name);
    QFETCH(QPointF, position);
    QFETCH(int, held);
    const auto form = openWindow();
    QVERIFY(form);
    QVERIFY(activate(*form));
    typeKeys(keys);
    QCOMPARE(heard(*form), name);
    const PieceRec &first = form->Game.Pieces[1];
    QCOMPARE(QPointF(first.PosX, first.PosY), position);
    // `held()` gives the number of the piece the keys hold, or 0 for none.
    QCOMPARE(form->Keys->held(), held);
    // Keyboard play never sets the mouse's `Dragging` flag.
    QVERIFY(!form->Game.Dragging);
    QVERIFY(form->isVisible());
}

void TestPentomino::keysTurnAndMirrorAsTheRightButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("keyModifiers");
    QTest::addColumn<Qt::KeyboardModifiers>("clickModifiers");
    QTest::newRow("R turns") << int(Qt::Key_R) << Qt::KeyboardModifiers()
                             << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Space turns")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << Qt::KeyboardModifiers();
    QTest::newRow("the menu key turns")
        << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << Qt::KeyboardModifiers();
    QTest::newRow("M mirrors") << int(Qt::Key_M) << Qt::KeyboardModifiers()
                               << Qt::KeyboardModifiers(Qt::ControlModifier);
}

// A key on a piece does what the right button (with Ctrl to mirror) does on it: the same
// pieces, the same order, the same picture.
void TestPentomino::keysTurnAndMirrorAsTheRightButton() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, keyModifiers);
    QFETCH(Qt::KeyboardModifiers, clickModifiers);
    const auto byKeys = openWindow();
    QVERIFY(byKeys);
    QVERIFY(activate(*byKeys));
    // N four times reaches piece 4, since each N goes to the next piece, starting at 1.
    press(Qt::Key_N, 4);
    QTest::keyClick(byKeys->PB1, Qt::Key(key), keyModifiers);
    const auto byMouse = openWindow();
    QVERIFY(byMouse);
    ::rightClick(*byMouse, 4, clickModifiers);
    QCOMPARE(statesOf(byKeys->Game), statesOf(byMouse->Game));
    QCOMPARE(byKeys->Game.DrawOrder, byMouse->Game.DrawOrder);
    QCOMPARE(byKeys->PB1->shown(), byMouse->PB1->shown());
    // Shows that the key really changed piece 4.
    QVERIFY(byKeys->Game.Pieces[4].Vertices != byKeys->Game.StartShapes[4]);
}

// The long piece 10 starts at the left edge: a held piece is never pushed off the board.
void TestPentomino::aHeldPieceStaysOnTheBoard() {
    const auto form = openWindow();
    QVERIFY(form);
    QVERIFY(activate(*form));
    // P three times goes from piece 12 down to 10.
    typeKeys(QStringLiteral("ppp"));
    QVERIFY(heard(*form).startsWith(QStringLiteral("Teil 10:")));
    const QSignalSpy announced(&form->Keys->cursor(), &keyboard::BoardCursor::announced);
    // Space picks the piece up, then three lefts and five downs follow.
    typeKeys(QStringLiteral(" <<<vvvvv"));
    const PieceRec &piece = form->Game.Pieces[10];
    // From (1, 16), two lefts and two downs moved the piece; the third left and the last three
    // downs were refused. At -1 its squares lie in column 0.
    QCOMPARE(QPointF(piece.PosX, piece.PosY), QPointF(-1, 18));
    QCOMPARE(heard(*form, QAccessible::Description),
             QStringLiteral("Felder: Zeile 16, Spalte 1; Zeile 17, Spalte 1; Zeile 18, Spalte 1; "
                            "Zeile 19, Spalte 1; Zeile 20, Spalte 1"));
    // Every key is answered, a refused move with the unchanged name.
    QCOMPARE(announced.size(), 9);
    // Announcements 7 and 8 answer the last two downs, both refused.
    QCOMPARE(announced.at(7).at(0).toString(), announced.at(8).at(0).toString());
    QCOMPARE(announced.last().at(0).toString(),
             QStringLiteral("Teil 10: ungedreht, bei Zeile 16, Spalte 1, aufgenommen"));
}

// A press of the mouse lets a piece held by the keys go where it lies; the keys then take
// nothing while the mouse drags.
void TestPentomino::theMouseTakesOverFromTheKeys() {
    const auto form = openWindow();
    QVERIFY(form);
    QVERIFY(activate(*form));
    // Picks up piece 1 and moves it right to (4, 2).
    typeKeys(QStringLiteral("n >"));
    QCOMPARE(form->Keys->held(), 1);
    const QPoint from = *visiblePointOf(*form, 2);
    // The mouse press lets piece 1 go where it lies and selects piece 2.
    QTest::mousePress(form->PB1, Qt::LeftButton, {}, from);
    QCOMPARE(form->Keys->held(), 0);
    QCOMPARE(form->Game.Selected, 2);
    // While the mouse drags, Space takes nothing and R and M leave piece 2's shape as it started.
    typeKeys(QStringLiteral(" rm"));
    QCOMPARE(form->Keys->held(), 0);
    QCOMPARE(form->Game.Pieces[2].Vertices, form->Game.StartShapes[2]);
    QTest::mouseRelease(form->PB1, Qt::LeftButton, {}, from);
    QCOMPARE(QPointF(form->Game.Pieces[1].PosX, form->Game.Pieces[1].PosY), QPointF(4, 2));
    // The cursor follows the press: row and column are the pixel position divided by 26, counted
    // from 1.
    QCOMPARE(heard(*form), QStringLiteral("Teil 2: ungedreht, bei Zeile %1, Spalte %2")
                               .arg(from.y() / 26 + 1)
                               .arg(from.x() / 26 + 1));
}

// The whole house filled by keys alone: N to the piece, M and R to lay it, Space to take it,
// the arrows to its place, Space to drop it. The last piece fills the house while it is held.
void TestPentomino::tilingPlayedByKeysAlone() {
    const auto form = openWindow();
    QVERIFY(form);
    QVERIFY(activate(*form));
    const std::optional<QList<Placement>> tiling = TilingSearch(form->Game).find();
    QVERIFY(tiling);
    for (const Placement &placement : *tiling) {
        const QString piece = QStringLiteral("Teil %1:").arg(placement.piece);
        // At most 12 presses of N go round every piece once.
        for (int k = 0; k < 12 && !heard(*form).startsWith(piece); ++k)
            press(Qt::Key_N);
        QVERIFY(heard(*form).startsWith(piece));
        press(Qt::Key_M, placement.mirrors);
        press(Qt::Key_R, placement.turns);
        press(Qt::Key_Space);
        QVERIFY(heard(*form).endsWith(QStringLiteral(", aufgenommen")));
        const PieceRec &held = form->Game.Pieces[placement.piece];
        // Start positions are whole, so `int()` loses nothing here.
        const int dx = placement.posX - int(held.PosX);
        const int dy = placement.posY - int(held.PosY);
        press(dx > 0 ? Qt::Key_Right : Qt::Key_Left, std::abs(dx));
        press(dy > 0 ? Qt::Key_Down : Qt::Key_Up, std::abs(dy));
        QCOMPARE(QPointF(held.PosX, held.PosY), QPointF(placement.posX, placement.posY));
        // The last piece is not dropped: the house is already full while it is held.
        if (placement.piece == tiling->last().piece)
            break;
        QCOMPARE(form->modalResult(), int(TTaskForm::mrNone));
        press(Qt::Key_Space);
        // Each dropped piece is announced as lying in the house.
        QVERIFY(heard(*form).endsWith(QStringLiteral(", im Vogelhaus")));
    }
    QCOMPARE(form->modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form->ResultMessage, QStringLiteral("Gratulation! Die Lösung ist richtig!"));
    QVERIFY(!form->isVisible());
}

ADVENT_TEST_MAIN(TestPentomino)
#include "tst_pentomino.moc"

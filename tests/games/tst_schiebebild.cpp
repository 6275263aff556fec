/*
 * Drives the sliding-picture game and its window through seeded scenarios: shuffling, mapping
 * points to cells, greying, mouse drags, restart, solving by mouse and by keyboard, and carrying a
 * piece with the cursor. Each window test goes through openWindow, which seeds the random
 * generator before the form exists, so every test starts from the deal in DealOfSeed. Positions
 * are compared through PiecePos, flattened column by column by cellsOf to match DealOfSeed's
 * layout. Drawing is checked by comparing pixels the board shows with the piece bitmap, greyed
 * with MakeGrey where a piece is not home. Keyboard tests read the board through accessible names
 * with the cursor_reading helpers.
 */
#include "games/SchiebebildGame.h"
#include "games/SchiebebildPicture.h"
#include "games/U_Schiebebild.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <memory>

namespace {

// Every window test relies on this seed producing the deal below; with another seed DealOfSeed and
// all the cell numbers used in the tests no longer hold.
constexpr std::uint32_t Seed = 20161224;

// The deal of Seed: the cell of each picture piece, one picture column per line.
constexpr int DealOfSeed[8][6] = {{27, 45, 40, 39, 44, 25}, {46, 47, 30, 38, 28, 8},
                                  {5, 7, 19, 35, 4, 32},    {43, 9, 31, 18, 24, 26},
                                  {33, 10, 41, 36, 3, 22},  {13, 6, 20, 42, 2, 15},
                                  {12, 48, 37, 21, 1, 17},  {34, 14, 23, 11, 29, 16}};

// Flattens PiecePos column by column, rows inside each column, so the list lines up with
// cellsOfSeed; columns and rows are indexed from 1.
QList<int> cellsOf(const SchiebebildGame &game) {
    QList<int> cells;
    for (int col = 1; col <= SchiebebildGame::Cols; ++col)
        for (int row = 1; row <= SchiebebildGame::Rows; ++row)
            cells << game.PiecePos[col][row];
    return cells;
}

// Flattens DealOfSeed in the same column-major order that cellsOf uses.
QList<int> cellsOfSeed() {
    QList<int> cells;
    for (const auto &column : DealOfSeed)
        for (const int cell : column)
            cells << cell;
    return cells;
}

// Seeds the generator before constructing and showing the form, so its deal equals DealOfSeed;
// returns null if the window is never exposed, which each caller turns into a failure with
// QVERIFY.
std::unique_ptr<TfrmSchiebebild> openWindow() {
    platform::setRandomSeed(Seed);
    auto form = std::make_unique<TfrmSchiebebild>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

QPoint centreOf(int cell) {
    return SchiebebildGame::cellCentre(cell);
}

// Press, one move, release: the move is what puts the game into Dragging (see
// draggedPieceFollowsInColour), and the release point decides the drop cell.
void drag(TfrmSchiebebild &form, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(form.PaintBox1, button, {}, from);
    QTest::mouseMove(form.PaintBox1, to);
    QTest::mouseRelease(form.PaintBox1, button, {}, to);
}

// What the picture shows at a point of a piece, in colour or grey.
QColor pictureColour(const TfrmSchiebebild &form, QPoint piece, QPoint inside, bool grey) {
    // Takes the piece's plain bitmap and greys the local copy when asked, so the expected colour
    // comes from the same conversion the board applies to misplaced pieces.
    QImage bitmap = form.Pieces.piece(piece.x(), piece.y(), false);
    if (grey)
        MakeGrey(bitmap);
    return bitmap.pixelColor(inside);
}

QColor shownColour(const TfrmSchiebebild &form, QPoint at) {
    return form.PaintBox1->shown().pixelColor(at);
}

// Builds an accessible cell name with y as the row (Zeile) and x as the column (Spalte);
// nameAt({3, 1}, ...) names row 1, column 3, which is cell 3.
QString nameAt(QPoint place, const QString &content) {
    return QStringLiteral("Zeile %1, Spalte %2: %3").arg(place.y()).arg(place.x()).arg(content);
}

} // namespace

using namespace cursor_reading;

class TestSchiebebild : public QObject {
    Q_OBJECT
private slots:
    void shuffleForAFixedSeed();
    void cellAt_data();
    void cellAt();
    void makeGrey_data();
    void makeGrey();
    void windowShowsTheDeal();
    void dropOnItsOwnCellIsNoMove();
    void drop_data();
    void drop();
    void draggedPieceFollowsInColour();
    void restartDealsAnew();
    void spaceAndEnterAfterADragShuffleNothing();
    void lastPieceGreetsThenSolves();
    void keysPutThePictureTogether();
    void escapePutsAPickedUpPieceBack();
    void aCarriedPieceShowsOverTheCursor();
};

// Cells run row by row, eight to a row, so piece (col, row) is home in cell (row - 1) * 8 + col.
// Piece (3,3) belongs in cell 19 and the deal puts it there, the only such match, hence
// correctCount 1; cell 1 holds piece (7,5), from DealOfSeed[6][4].
void TestSchiebebild::shuffleForAFixedSeed() {
    platform::setRandomSeed(Seed);
    SchiebebildGame game;
    game.shuffle();
    QCOMPARE(cellsOf(game), cellsOfSeed());
    QCOMPARE(game.correctCount(), 1);
    QVERIFY(game.isRight(3, 3));
    QCOMPARE(game.pieceIn(19), QPoint(3, 3));
    QCOMPARE(game.pieceIn(1), QPoint(7, 5));
}

// Cells run 1..8 along the top row and 41..48 along the bottom; the corners imply a 640 by 480
// board of 80-pixel squares. Points outside are clamped to the nearest edge cell: (320, 9999)
// falls in column 320 / 80 + 1 = 5 of the last row, cell 40 + 5 = 45.
void TestSchiebebild::cellAt_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell");
    QTest::newRow("top left") << QPoint(0, 0) << 1;
    QTest::newRow("top right") << QPoint(639, 0) << 8;
    QTest::newRow("bottom left") << QPoint(0, 479) << 41;
    QTest::newRow("bottom right") << QPoint(639, 479) << 48;
    // 79 is the last pixel of column 1 and 80 the first of row 2, so both boundaries are checked.
    QTest::newRow("second row, first column") << QPoint(79, 80) << 9;
    QTest::newRow("left of and below") << QPoint(-30, 500) << 41;
    QTest::newRow("right of and above") << QPoint(700, -5) << 8;
    QTest::newRow("far below") << QPoint(320, 9999) << 45;
}

void TestSchiebebild::cellAt() {
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    QCOMPARE(SchiebebildGame::cellAt(point.x(), point.y()), cell);
}

// The expected greys show unequal channel weights, green brightest and blue darkest, with white
// and black unchanged; fractions are dropped, so (0, 1, 2) ends at 0 while (1, 1, 1) keeps 1.
void TestSchiebebild::makeGrey_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("grey");
    QTest::newRow("white") << QColor(255, 255, 255) << 255;
    QTest::newRow("black") << QColor(0, 0, 0) << 0;
    QTest::newRow("red") << QColor(255, 0, 0) << 76;
    QTest::newRow("green") << QColor(0, 255, 0) << 150;
    QTest::newRow("blue") << QColor(0, 0, 255) << 27;
    QTest::newRow("ice") << QColor(100, 150, 200) << 140;
    QTest::newRow("rounds down") << QColor(1, 1, 1) << 1;
    QTest::newRow("nearly black") << QColor(0, 1, 2) << 0;
}

void TestSchiebebild::makeGrey() {
    QFETCH(QColor, colour);
    QFETCH(int, grey);
    // Several pixels, so every pixel of the image must be converted, not only the first.
    QImage bitmap(3, 2, QImage::Format_RGB32);
    bitmap.fill(colour);
    MakeGrey(bitmap);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            QCOMPARE(bitmap.pixelColor(x, y), QColor(grey, grey, grey));
}

void TestSchiebebild::windowShowsTheDeal() {
    const auto form = openWindow();
    QVERIFY(form);
    QCOMPARE(cellsOf(form->Game), cellsOfSeed());
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: 0"));
    QCOMPARE(form->lbTileCount->text(), QStringLiteral("korrekte Teile: 1"));
    // Piece (3,3) lies right in cell 19 and shows in colour; piece (1,1) lies in cell 27, grey.
    const QPoint inside(23, 57);
    QCOMPARE(shownColour(*form, SchiebebildGame::cellCorner(19) + inside),
             pictureColour(*form, {3, 3}, inside, false));
    QCOMPARE(shownColour(*form, SchiebebildGame::cellCorner(27) + inside),
             pictureColour(*form, {1, 1}, inside, true));
    // Guards the grey comparison above: if grey and colour agreed at this point, that comparison
    // would prove nothing.
    QVERIFY(pictureColour(*form, {1, 1}, inside, true) !=
            pictureColour(*form, {1, 1}, inside, false));
}

void TestSchiebebild::dropOnItsOwnCellIsNoMove() {
    const auto form = openWindow();
    QVERIFY(form);
    // The offset (35, -30) from the centre of cell 27 still lies inside that cell, so the release
    // ends the drag without a swap or a counted move.
    drag(*form, centreOf(27), centreOf(27) + QPoint(35, -30));
    QVERIFY(!form->Game.Dragging);
    QCOMPARE(cellsOf(form->Game), cellsOfSeed());
    QCOMPARE(form->MoveCount, 0);
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: 0"));
}

// Each row drags piece (1,1) out of cell 27. Releases outside the board clamp like cellAt: (900,
// 200) is column 8 of row 200 / 80 + 1 = 3, cell 16 + 8 = 24. Only a drop on cell 1 raises the
// correct count from 1 to 2; the pieces swapped out of 41 and 24 do not become right in cell 27.
void TestSchiebebild::drop_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<int>("dropCell");
    QTest::addColumn<int>("correct");
    // Piece (1,1) from cell 27; cell 1 is its home.
    QTest::newRow("onto its home") << Qt::LeftButton << centreOf(1) << 1 << 2;
    QTest::newRow("outside, below left") << Qt::LeftButton << QPoint(-30, 500) << 41 << 1;
    QTest::newRow("outside, right") << Qt::LeftButton << QPoint(900, 200) << 24 << 1;
    QTest::newRow("with the right button") << Qt::RightButton << centreOf(1) << 1 << 2;
}

void TestSchiebebild::drop() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, target);
    QFETCH(int, dropCell);
    QFETCH(int, correct);
    const auto form = openWindow();
    QVERIFY(form);
    // Remembers the piece in the drop cell before the drag, since a drop swaps it into the emptied
    // cell 27.
    const QPoint other = form->Game.pieceIn(dropCell);
    drag(*form, centreOf(27), target, button);
    QCOMPARE(form->Game.PiecePos[1][1], dropCell);
    QCOMPARE(form->Game.PiecePos[other.x()][other.y()], 27);
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: 1"));
    QCOMPARE(form->lbTileCount->text(), QStringLiteral("korrekte Teile: %1").arg(correct));
    const QPoint inside(61, 12);
    // Piece (1,1) is drawn in colour only when it lands home in cell 1, and greyed anywhere else.
    QCOMPARE(shownColour(*form, SchiebebildGame::cellCorner(dropCell) + inside),
             pictureColour(*form, {1, 1}, inside, dropCell != 1));
}

void TestSchiebebild::draggedPieceFollowsInColour() {
    const auto form = openWindow();
    QVERIFY(form);
    const QPoint from = centreOf(27);
    // Press and move without a release, so the held piece can be inspected mid-drag.
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, from);
    QTest::mouseMove(form->PaintBox1, from + QPoint(-10, 7));
    QVERIFY(form->Game.Dragging);
    // The drag offset is stored as press point minus current point: moving by (-10, 7) gives (10,
    // -7).
    QCOMPARE(QPoint(form->Game.DragDX, form->Game.DragDY), QPoint(10, -7));
    // Shifting the piece 10 left and 7 down uncovers x 70..79 and y 0..6 of its 80-pixel cell, and
    // (75, 3) lies in that strip.
    const QPoint corner = SchiebebildGame::cellCorner(27);
    // Piece (1,1) is wrong but shows in colour while it is held.
    QCOMPARE(shownColour(*form, corner + QPoint(-10, 7) + QPoint(40, 40)),
             pictureColour(*form, {1, 1}, {40, 40}, false));
    // The uncovered strip of its own cell is white.
    QCOMPARE(shownColour(*form, corner + QPoint(75, 3)), QColor(Qt::white));
    // Releasing inside cell 27 is no move, so the strip is covered again by the piece, grey
    // because it is misplaced.
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, from + QPoint(-10, 7));
    QCOMPARE(shownColour(*form, corner + QPoint(75, 3)),
             pictureColour(*form, {1, 1}, {75, 3}, true));
}

void TestSchiebebild::restartDealsAnew() {
    const auto form = openWindow();
    QVERIFY(form);
    drag(*form, centreOf(27), centreOf(1));
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: 1"));
    // Read before Restart: the restarted deal must equal what a fresh game shuffled from this seed
    // deals.
    const std::uint32_t seed = platform::randomSeed();
    QTest::mouseClick(form->btnRestart, Qt::LeftButton);
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: 0"));
    platform::setRandomSeed(seed);
    SchiebebildGame next;
    next.shuffle();
    QCOMPARE(cellsOf(form->Game), cellsOf(next));
    QCOMPARE(form->lbTileCount->text(),
             QStringLiteral("korrekte Teile: %1").arg(next.correctCount()));
}

void TestSchiebebild::spaceAndEnterAfterADragShuffleNothing() {
    const auto form = openWindow();
    QVERIFY(form);
    // Clicking Restart first could leave keyboard focus on the button; after the drag the board
    // must hold focus, so Space and Return reach the board rather than pressing Restart or
    // accepting the form.
    QTest::mouseClick(form->btnRestart, Qt::LeftButton);
    drag(*form, centreOf(27), centreOf(1));
    const QList<int> cells = cellsOf(form->Game);
    QCOMPARE(form->focusWidget(), form->PaintBox1);
    QTest::keyClick(form->focusWidget(), Qt::Key_Space);
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    QCOMPARE(cellsOf(form->Game), cells);
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: 1"));
    QCOMPARE(form->modalResult(), int(TTaskForm::mrNone));
}

void TestSchiebebild::lastPieceGreetsThenSolves() {
    const auto form = openWindow();
    QVERIFY(form);
    QStringList messages;
    // Captures messages instead of showing them; inside the hook the form must still be
    // unfinished, which proves the greeting comes before the result is set.
    platform::setMessageHook([&](const QString &text) {
        // The greeting comes before the verdict.
        QCOMPARE(form->modalResult(), int(TTaskForm::mrNone));
        QVERIFY(form->ResultMessage.isEmpty());
        messages << text;
    });
    int moves = 0;
    // Puts pieces home in cell order; cell c takes piece ((c - 1) % 8 + 1, (c - 1) / 8 + 1), so
    // cell 10 takes piece (2,2). The occupant of cell c is swapped into a higher cell, so earlier
    // homes stay filled, and the last piece is already home by its turn.
    for (int cell = 1; cell <= SchiebebildGame::PieceCount; ++cell) {
        const QPoint piece((cell - 1) % 8 + 1, (cell - 1) / 8 + 1);
        const int from = form->Game.PiecePos[piece.x()][piece.y()];
        if (from == cell)
            continue;
        // No greeting may appear before the drag that completes the picture.
        QVERIFY(messages.isEmpty());
        drag(*form, centreOf(from), centreOf(cell));
        ++moves;
    }
    platform::setMessageHook({});
    // Exactly one message, the greeting, over the whole game.
    QCOMPARE(messages, QStringList({QStringLiteral("Frohe Weihnachten! ;-)")}));
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: %1").arg(moves));
    QCOMPARE(form->lbTileCount->text(), QStringLiteral("korrekte Teile: 48"));
    QCOMPARE(form->modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form->ResultMessage,
             QStringLiteral("Gratulation! Du hast das Bild korrekt zusammengesetzt!"));
}

// A player who reads the board through its names finds each piece and carries it home by keys.
void TestSchiebebild::keysPutThePictureTogether() {
    const auto form = openWindow();
    QVERIFY(form);
    QWidget *board = form->PaintBox1;
    QCOMPARE(form->focusWidget(), board);
    // Focus starts on cell 1, which under the seed holds piece (7,5); names read row, column, then
    // the content.
    QCOMPARE(focusedName(board), nameAt({1, 1}, QStringLiteral("Teil für Zeile 5, Spalte 7")));
    QStringList messages;
    platform::setMessageHook([&](const QString &text) { messages << text; });
    int moves = 0;
    for (int cell = 1; cell <= SchiebebildGame::PieceCount; ++cell) {
        const QPoint home((cell - 1) % 8 + 1, (cell - 1) / 8 + 1);
        // placeName takes a zero-based index, hence cell - 1; pieces already home are skipped, as
        // in the mouse version.
        if (placeName(board, cell - 1) == nameAt(home, QStringLiteral("richtiges Teil")))
            continue;
        const QString piece =
            QStringLiteral("Teil für Zeile %1, Spalte %2").arg(home.y()).arg(home.x());
        // Searches the board's cells for the name ending in this piece's label; -1 means no cell
        // carries it.
        const int from = indexEndingWith(board, QStringLiteral(": ") + piece);
        QVERIFY2(from >= 0, qPrintable(piece));
        // Moves the cursor to that index on a board eight cells wide; Space then picks the piece
        // up, shown by the ", aufgenommen" suffix.
        walkTo(board, 8, from);
        press(Qt::Key_Space);
        QVERIFY(focusedName(board).endsWith(piece + QStringLiteral(", aufgenommen")));
        // While a piece is carried, the target cell's description names it.
        walkTo(board, 8, cell - 1);
        QCOMPARE(focusedDescription(board), QStringLiteral("aufgenommen: ") + piece);
        QVERIFY(messages.isEmpty());
        press(Qt::Key_Space);
        ++moves;
        if (form->modalResult() == TTaskForm::mrNone) // else the window has closed
            QCOMPARE(focusedName(board), nameAt(home, QStringLiteral("richtiges Teil")));
    }
    platform::setMessageHook({});
    QCOMPARE(messages, QStringList({QStringLiteral("Frohe Weihnachten! ;-)")}));
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: %1").arg(moves));
    QCOMPARE(form->modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form->ResultMessage,
             QStringLiteral("Gratulation! Du hast das Bild korrekt zusammengesetzt!"));
}

void TestSchiebebild::escapePutsAPickedUpPieceBack() {
    const auto form = openWindow();
    QVERIFY(form);
    QWidget *board = form->PaintBox1;
    // Space picks up piece (7,5) in cell 1; two Right presses reach cell 3, which holds piece
    // (5,5) under the seed.
    press(Qt::Key_Space);
    QCOMPARE(focusedName(board),
             nameAt({1, 1}, QStringLiteral("Teil für Zeile 5, Spalte 7, aufgenommen")));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QCOMPARE(focusedName(board), nameAt({3, 1}, QStringLiteral("Teil für Zeile 5, Spalte 5")));
    QCOMPARE(focusedDescription(board), QStringLiteral("aufgenommen: Teil für Zeile 5, Spalte 7"));
    // Escape returns the carried piece: the deal is untouched, no move is counted, the cursor
    // stays on cell 3 and the description is cleared.
    press(Qt::Key_Escape);
    QCOMPARE(cellsOf(form->Game), cellsOfSeed());
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: 0"));
    QCOMPARE(focusedName(board), nameAt({3, 1}, QStringLiteral("Teil für Zeile 5, Spalte 5")));
    QCOMPARE(focusedDescription(board), QString());
    // The same steps with Space at the end change the two pieces' places.
    press(Qt::Key_Space);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(Qt::Key_Space);
    QCOMPARE(focusedName(board), nameAt({1, 1}, QStringLiteral("Teil für Zeile 5, Spalte 5")));
    // After the swap, piece (5,5) sits in cell 1 and piece (7,5) in cell 3.
    QCOMPARE(form->Game.PiecePos[5][5], 1);
    QCOMPARE(form->Game.PiecePos[7][5], 3);
    QCOMPARE(form->lbMoveCount->text(), QStringLiteral("Züge: 1"));
}

// As under the mouse, the picked-up piece is drawn in colour where the cursor carries it, and
// its own place stays white.
void TestSchiebebild::aCarriedPieceShowsOverTheCursor() {
    const auto form = openWindow();
    QVERIFY(form);
    // Down from cell 1 reaches cell 9 and Right then cell 10, where the carried piece (7,5) must
    // be drawn in colour although cell 10 is not its home.
    press(Qt::Key_Space);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    const QPoint inside(30, 50);
    QCOMPARE(shownColour(*form, SchiebebildGame::cellCorner(10) + inside),
             pictureColour(*form, {7, 5}, inside, false));
    QCOMPARE(shownColour(*form, SchiebebildGame::cellCorner(1) + inside), QColor(Qt::white));
}

ADVENT_TEST_MAIN(TestSchiebebild)
#include "tst_schiebebild.moc"

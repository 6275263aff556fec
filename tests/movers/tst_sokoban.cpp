/*
 * Checks the Sokoban game logic and its window against the built-in level and a small fixture
 * level. Level text rows are loaded into a board surrounded by a wall frame, with the level
 * centred vertically in 16 rows starting at board column 1. Helpers turn L/R/U/D strings into step
 * calls and read the level area back out as text, so expected boards can be written as level text.
 * Each test builds its own game or window and shares no state with the others. The window tests
 * drive the same solution and steps through key presses and button clicks.
 */
#include "movers/SokobanGame.h"
#include "movers/U_Sokoban.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace {

// The stored solution of the built-in level: L/R/U/D are the arrow keys.
const QString Solution = QStringLiteral(
    "LDLLDDRRRURLDLLLUURRURDURUURRRDDDDDDDDLDLDLLURDRDRRUUUUUDRRRLLLUURRRDULLLDDRRURULDDDRUDRRUL"
    "DLLULLUUULURDDDDRRUULRDDDRRULDLULLUURRRDULLLDDRULURLUULUURRDLULDRDDDDDDDDDLLULURRLDDRRUUUUR"
    "UULUUULDRDDRDDLUUUULUURRDLULDRDDDDLLLDDUURRRDDLDLDLLURRRLDDRRUUUURUULUULRDDRDDLUUUULUURRDLU"
    "LDUULLDLLLLDDDDRRDDRLULULUURRRURUURRRDDDDDDLLLDDUURRRDDLDLDLLURRRLDDRRUULLLUUURRRRDRDRRULUL"
    "LDLULLLDDDRRRULDLLUUURRRRRRDDLURUULRDDLLULUUUDDDRDRRUULLDLUDLLLDDDRRRUUDLDLLUULLDLURRRDDRRR"
    "UURRULULUDRDDLDLDLLUULLUULLUURRRURUURRDDRLUULLDLLLLDDDDRRDDRRDDRRRUURUULUUDDRDRRULDLDLUUUDD"
    "RRULDLLLLDLLUULUDRDDLURDRRURRRUDLLLDLLLUURRUDLLLUURLDDRRRUUULULLDDRRLLDDRULURLUURRDRRURLDLL"
    "ULLDDRDDRRUUDDLLLUUUURRRRLLLLDDRDDRRUUULULLDDRRURRUURRDULLDRRRLLLDLLDLDDRRUULUURRRRLLLLDDRU"
    "LURRR");

// Maps a move letter to a (row, column) delta for step, where U and D change the row and L and R
// the column. Any letter other than L, R or U falls to the default and moves down, so D needs no
// case of its own.
QPoint stepOf(QChar move) {
    switch (move.toLatin1()) {
    case 'L':
        return {0, -1};
    case 'R':
        return {0, 1};
    case 'U':
        return {-1, 0};
    default:
        return {1, 0};
    }
}

// Steps once per letter and ignores whether a step was blocked, so tests that replay a path check
// the outcome through the board and UndoCount instead.
void play(SokobanGame &game, const QString &moves) {
    for (const QChar move : moves)
        game.step(stepOf(move).x(), stepOf(move).y());
}

// The level area of a board as text rows, undoing the vertical centring.
QStringList levelArea(const SokobanGame &game, int rows, int width) {
    // Inverts the centring that loadsAndCentresTheLevel checks. For a 6-row level, (16 - 6) / 2 =
    // 5, so level row 1 sits on board row 6; for the 14-row built-in level the offset is 1.
    // Columns need no offset.
    const int offset = (16 - rows) / 2;
    QStringList area;
    for (int row = 1; row <= rows; ++row) {
        QString text;
        for (int col = 1; col <= width; ++col)
            text += QChar(game.Board[row + offset][col]);
        area << text;
    }
    return area;
}

// The 32 x 32 tile shown at a cell of the paint box.
QImage shownTile(const QImage &shown, int row, int col) {
    // Only the top-left corner of cellRect is used. The tests convert both the cut tile and the
    // expected bitmap to RGB32, so the pixel formats match before comparing.
    const QRect cell = SokobanGame::cellRect(row, col);
    return shown.copy(cell.x(), cell.y(), 32, 32).convertToFormat(QImage::Format_RGB32);
}

// M is a wall, - a mark, X a box and s the elf; * is a box standing on a mark, which loads as X
// over a mark. The [# line ends the level text. The elf starts at level (3,3), which is board row
// 8 after the offset of 5.
const QStringList Fixture = {"MMMMMMM", "M- X- M", "M sXX M", "M  *  M",
                             "M     M", "MMMMMMM", "[#"};

} // namespace

// Each slot is a Qt Test case, and a slot ending in _data supplies the rows for the slot of the
// same name.
class TestSokoban : public QObject {
    Q_OBJECT
private slots:
    void loadsAndCentresTheLevel();
    void steps_data();
    void steps();
    void undoKeepsFiveSteps();
    void damagedLevelsAreRefused_data();
    void damagedLevelsAreRefused();
    void storedSolutionSolvesTheLevel();
    void elfOnAMarkHasItsOwnTile();
    void windowSolvedByArrowKeys();
    void windowKeysWhateverHasFocusAndUndoButton();
};

void TestSokoban::loadsAndCentresTheLevel() {
    SokobanGame game;
    game.load(platform::loadResourceLines(QStringLiteral("sokoban_level")));
    // 14 rows centred in 16: one row of floor above, one below.
    QCOMPARE(QString(QByteArray(game.Board[1].data() + 1, 23)), QString(23, ' '));
    // Board row 2 holds the level's first row: floor in column 1, then the wall.
    QCOMPARE(QString(QByteArray(game.Board[2].data() + 1, 11)), QStringLiteral(" MMMMMMMMMM"));
    QCOMPARE(QString(QByteArray(game.Board[16].data() + 1, 23)), QString(23, ' '));
    // Row 0, row 17, column 0 and column 24 lie outside the centred level and hold the wall frame.
    QCOMPARE(game.Board[0][5], 'M');
    QCOMPARE(game.Board[17][5], 'M');
    QCOMPARE(game.Board[9][0], 'M');
    QCOMPARE(game.Board[9][24], 'M');
    // Board coordinates: the elf's level row 4 plus the offset of 1.
    QCOMPARE(QPoint(game.PlayerRow, game.PlayerCol), QPoint(5, 5));
    int boxes = 0;
    int marks = 0;
    for (int row = 0; row < SokobanGame::RowCount; ++row)
        for (int col = 0; col < SokobanGame::ColCount; ++col) {
            boxes += game.Board[row][col] == 'X';
            marks += game.Targets[row][col] == '-';
        }
    QCOMPARE(boxes, 13);
    QCOMPARE(marks, 13);
    QVERIFY(game.Playing);
    QCOMPARE(game.UndoCount, 0);
    // test() stays false until the level is solved, as storedSolutionSolvesTheLevel checks after
    // every move.
    QVERIFY(!game.test());
}

// Each row plays a move string on a level and compares the level area with expected text, together
// with the undo depth. In the expected text s shows the elf even on a mark, and - shows a mark
// with nothing on it.
void TestSokoban::steps_data() {
    QTest::addColumn<QStringList>("level");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("undoCount");
    // The elf goes from (3,3) up to (2,3), and its start cell becomes plain floor.
    QTest::newRow("leaving the start leaves floor")
        << Fixture << "U"
        << QStringList{"MMMMMMM", "M-sX- M", "M  XX M", "M  X  M", "M     M", "MMMMMMM"} << 1;
    // U, then L onto the mark at (2,2), then R back: the mark reappears.
    QTest::newRow("leaving a mark leaves the mark")
        << Fixture << "ULR"
        << QStringList{"MMMMMMM", "M-sX- M", "M  XX M", "M  X  M", "M     M", "MMMMMMM"} << 3;
    QTest::newRow("standing on a mark")
        << Fixture << "UL"
        << QStringList{"MMMMMMM", "Ms X- M", "M  XX M", "M  X  M", "M     M", "MMMMMMM"} << 2;
    // The second L hits the wall in column 1 and is not counted, so UndoCount is 1.
    QTest::newRow("walking into a wall")
        << Fixture << "LL"
        << QStringList{"MMMMMMM", "M- X- M", "Ms XX M", "M  X  M", "M     M", "MMMMMMM"} << 1;
    // The first R pushes the box onto the mark at (2,5) and the second pushes it to (2,6). The
    // third would push it into the wall and is refused, so three steps count.
    QTest::newRow("pushing twice, then against a wall")
        << Fixture << "URRR"
        << QStringList{"MMMMMMM", "M-  sXM", "M  XX M", "M  X  M", "M     M", "MMMMMMM"} << 3;
    // The box at (3,4) has another box behind it, so nothing moves and nothing is counted.
    QTest::newRow("a box never pushes a box")
        << Fixture << "R"
        << QStringList{"MMMMMMM", "M- X- M", "M sXX M", "M  X  M", "M     M", "MMMMMMM"} << 0;
    // DDRRU brings the elf to (4,5), and L pushes the box off the mark at (4,4). Six real steps
    // leave UndoCount at 5, the cap shown in undoKeepsFiveSteps.
    QTest::newRow("a box off a mark leaves the elf on the mark")
        << Fixture << "DDRRUL"
        << QStringList{"MMMMMMM", "M- X- M", "M  XX M", "M Xs  M", "M     M", "MMMMMMM"} << 5;
    QTest::newRow("the mark shows again when the elf steps off")
        << Fixture << "DDRRULD"
        << QStringList{"MMMMMMM", "M- X- M", "M  XX M", "M X-  M", "M  s  M", "MMMMMMM"} << 5;
    // The box sits in level column 23, so pushing it right would put it in board column 24, which
    // holds the frame.
    QTest::newRow("the frame stops a box in the last column")
        << QStringList{"-" + QString(20, ' ') + "sX", "[#"} << "R"
        << QStringList{"-" + QString(20, ' ') + "sX"} << 0;
    // The * loads as a box over a mark. After the push the elf stands on that mark and is shown as
    // s.
    QTest::newRow("a box on a mark in the level text")
        << QStringList{"Ms*  M", "[#"} << "R" << QStringList{"M sX M"} << 1;
}

void TestSokoban::steps() {
    QFETCH(QStringList, level);
    QFETCH(QString, moves);
    QFETCH(QStringList, expected);
    QFETCH(int, undoCount);
    SokobanGame game;
    game.load(level);
    play(game, moves);
    // Only the level area is compared, so the floor rows added by centring are ignored.
    QCOMPARE(levelArea(game, expected.size(), expected[0].size()), expected);
    QCOMPARE(game.UndoCount, undoCount);
}

void TestSokoban::undoKeepsFiveSteps() {
    SokobanGame game;
    game.load(Fixture);
    const SokobanGame::Map start = game.Board;
    // Nothing can be taken back right after loading.
    QVERIFY(!game.PopUndo());
    QList<SokobanGame::Map> after;
    // after[i] is the board after step i + 1.
    for (const QChar move : QStringLiteral("DDRRUL")) {
        QVERIFY(game.step(stepOf(move).x(), stepOf(move).y()));
        after << game.Board;
    }
    // A blocked step takes no snapshot: the first take-back still undoes the last real step.
    QVERIFY(!game.step(-1, 0));
    QCOMPARE(game.UndoCount, 5);
    // Each take-back restores the previous snapshot. The first gives after[4], the board before
    // the sixth step, and the fifth gives after[0].
    for (int back = 1; back <= 5; ++back) {
        QVERIFY(game.PopUndo());
        QVERIFY(game.Board == after[5 - back]);
        QCOMPARE(game.UndoCount, 5 - back);
    }
    // The snapshot from before the first step was pushed out by the cap of five, so the board
    // stays at after[0] and never returns to start.
    QVERIFY(!game.PopUndo());
    QVERIFY(game.Board == after[0]);
    QVERIFY(game.Board != start);
    // after[0] is one step down from the start: level (4,3) plus the offset of 5 gives board
    // (9,3).
    QCOMPARE(QPoint(game.PlayerRow, game.PlayerCol), QPoint(9, 3));
}

// The expected texts are only the detail part of the message; damagedLevelsAreRefused adds the
// common prefix.
void TestSokoban::damagedLevelsAreRefused_data() {
    QTest::addColumn<QStringList>("level");
    QTest::addColumn<QString>("error");
    QTest::newRow("no marked place")
        << QStringList{"MMMM", "MsXM", "MMMM", "[#"} << "Das Lager hat 1 Kisten für 0 Plätze.";
    QTest::newRow("a box short") << QStringList{"MMMMM", "Ms-XM", "M-  M", "MMMMM", "[#"}
                                 << "Das Lager hat 1 Kisten für 2 Plätze.";
    QTest::newRow("no elf") << QStringList{"MMMM", "M-XM", "MMMM", "[#"}
                            << "Das Lager hat keinen Wichtel.";
    // An empty level has zero boxes and zero marks, so the counts agree and the missing elf is the
    // error reported.
    QTest::newRow("empty") << QStringList{} << "Das Lager hat keinen Wichtel.";
}

void TestSokoban::damagedLevelsAreRefused() {
    QFETCH(QStringList, level);
    QFETCH(QString, error);
    SokobanGame game;
    try {
        game.load(level);
        QFAIL("the level was accepted");
    } catch (const platform::DataError &refused) {
        QCOMPARE(QString::fromUtf8(refused.what()),
                 "Die eingebauten Daten sind beschädigt: " + error);
    }
}

void TestSokoban::storedSolutionSolvesTheLevel() {
    // Pins the stored solution's length, so a changed string fails here rather than somewhere in
    // the replay.
    QCOMPARE(Solution.size(), 733);
    SokobanGame game;
    game.load(platform::loadResourceLines(QStringLiteral("sokoban_level")));
    for (int i = 0; i < Solution.size(); ++i) {
        // The level must be unsolved before every move, and a blocked move fails with its 1-based
        // number.
        QVERIFY2(!game.test(), qPrintable(QString::number(i)));
        QVERIFY2(game.step(stepOf(Solution[i]).x(), stepOf(Solution[i]).y()),
                 qPrintable(QStringLiteral("step %1 is blocked").arg(i + 1)));
    }
    QVERIFY(game.test());
}

void TestSokoban::elfOnAMarkHasItsOwnTile() {
    const SokobanTiles tiles = SokobanTiles::load();
    SokobanGame game;
    game.load(Fixture);
    // Paint draws on an off-screen canvas of the paint box's size, so tiles can be cut out at
    // cellRect positions.
    platform::Canvas canvas(SokobanGame::PaintWidth, SokobanGame::PaintHeight);
    // As in steps, the elf ends on the mark at level (4,4), with the pushed box one column to its
    // left.
    play(game, "DDRRUL");
    game.paint(canvas, tiles);
    const int row = game.PlayerRow;
    const int col = game.PlayerCol;
    QCOMPARE(shownTile(canvas.image(), row, col),
             tiles.ElfOnMarkBmp.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(shownTile(canvas.image(), row, col - 1),
             tiles.BoxBmp.convertToFormat(QImage::Format_RGB32));
    // Stepping down leaves the mark cell empty, so that cell must now be drawn as a mark instead
    // of the elf tile.
    play(game, "D");
    game.paint(canvas, tiles);
    QCOMPARE(shownTile(canvas.image(), row + 1, col),
             tiles.ElfBmp.convertToFormat(QImage::Format_RGB32));
    // The mark again: grey frame, white inside, grey cross.
    const QRect mark = SokobanGame::cellRect(row, col);
    QCOMPARE(canvas.pixel(mark.x() + 3, mark.y() + 3), QColor(128, 128, 128));
    QCOMPARE(canvas.pixel(mark.x() + 10, mark.y() + 16), QColor(Qt::white));
    QCOMPARE(canvas.pixel(mark.x() + 17, mark.y() + 16), QColor(128, 128, 128));
    QCOMPARE(canvas.pixel(mark.x() + 33, mark.y() + 16), QColor(Qt::white));
}

void TestSokoban::windowSolvedByArrowKeys() {
    TfrmSokoban form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Button1 takes back a step, and it is disabled while there is nothing to undo.
    QVERIFY(!form.Button1->isEnabled());
    for (int i = 0; i < Solution.size(); ++i) {
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        QTest::keyClick(&form, arrowKey(Solution[i]));
        // Every solution move is a real step, so after each one there is something to take back.
        QVERIFY(form.Button1->isEnabled());
    }
    QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage,
             QStringLiteral("Gratulation! Die Kisten wurden richtig angeordnet!"));
    QVERIFY(!form.Game.Playing);
    // Once solved, Playing is off, and x1Click must leave the board unchanged.
    const SokobanGame::Map solved = form.Game.Board;
    form.x1Click();
    QVERIFY(form.Game.Board == solved);
}

void TestSokoban::windowKeysWhateverHasFocusAndUndoButton() {
    TfrmSokoban form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QPoint start(form.Game.PlayerRow, form.Game.PlayerCol);
    QTest::keyClick(&form, Qt::Key_Up);
    QCOMPARE(QPoint(form.Game.PlayerRow, form.Game.PlayerCol), start + QPoint(-1, 0));
    QVERIFY(form.Button1->isEnabled());
    // Arrow keys move the elf even when the memo or the take-back button has focus.
    form.Memo1->setFocus();
    QTest::keyClick(form.Memo1, Qt::Key_Right);
    form.Button1->setFocus();
    QTest::keyClick(form.Button1, Qt::Key_Right);
    QTest::keyClick(form.Button1, Qt::Key_Right);
    // The second and third steps pushed a box onto a mark; the elf stands on the next mark.
    QCOMPARE(QPoint(form.Game.PlayerRow, form.Game.PlayerCol), start + QPoint(-1, 3));
    QCOMPARE(shownTile(form.PB1->shown(), start.x() - 1, start.y() + 3),
             form.Tiles.ElfOnMarkBmp.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(form.Game.UndoCount, 4);

    // Four clicks take back all four steps; since four is below the cap of five, the start
    // position is reachable.
    for (int back = 1; back <= 4; ++back)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(QPoint(form.Game.PlayerRow, form.Game.PlayerCol), start);
    QVERIFY(!form.Button1->isEnabled());

    // btnZurueck puts the level back at its start and clears the undo history, while the window
    // stays open.
    QTest::keyClick(&form, Qt::Key_Up);
    QTest::mouseClick(form.btnZurueck, Qt::LeftButton);
    QCOMPARE(QPoint(form.Game.PlayerRow, form.Game.PlayerCol), start);
    QCOMPARE(form.Game.UndoCount, 0);
    QVERIFY(!form.Button1->isEnabled());
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
}

ADVENT_TEST_MAIN(TestSokoban)
#include "tst_sokoban.moc"

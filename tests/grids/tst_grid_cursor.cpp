/*
 * Plays the four grid windows by keyboard alone and reads them through Qt's accessibility
 * interface, as a screen reader would. openDoor creates a window at random seed 4711, gives it the
 * focus and returns a Door that owns it, together with its paint box and the cell the test
 * believes the cursor is on. walkTo sends arrow keys and then moves that believed cell, so every
 * key sent outside walkTo must leave the cursor where walkTo expects it. A Way bundles the cells
 * one style of play must visit, the keys that enter each cell's stored solution, and the verdict
 * text expected at the end. Other tests check accessible names and descriptions of the focused
 * cell, the frame drawn around it, and that no hidden widget or catalogue line appears on the
 * accessibility tree.
 */
#include "common/BoardCursor.h"
#include "grids/U_Akari.h"
#include "grids/U_Sudoku2D.h"
#include "grids/U_Zgitter.h"
#include "grids/U_fillomino.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <memory>

// The four grid boards played by keys alone, as a player without a mouse does, and read as a
// screen reader reads them.
namespace {

// One key and its modifiers.
struct Press {
    // The key to send.
    Qt::Key key;
    // Defaults to no modifier, so `Press{key}` is a plain key.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A grid window, open and active, its board with the focus.
struct Door {
    // The Door owns the window, so it is destroyed when the Door goes out of scope at the end of
    // each test or data row.
    std::unique_ptr<TTaskForm> form;
    // Not owned: it points into `form` and is only valid while `form` lives.
    platform::PaintBox *box = nullptr;
    // Starts at (1,1), where the first test shows the cursor to be when a window opens. This holds
    // only as long as cursor moves made outside walkTo are accounted for.
    QPoint at{1, 1}; // where the test has steered the cursor

    // The key goes to whatever widget has the focus at that moment. This is not always the board:
    // after Space in Sudoku 2D it is the entry field.
    void press(const Press &press) const {
        QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
    }
    // With times 0, or the distance 0 passed by walkTo, no key is sent.
    void press(Qt::Key key, int times = 1) const {
        for (int i = 0; i < times; ++i)
            press(Press{key});
    }
    // Steers the cursor by arrows from where it is to a cell.
    void walkTo(const QPoint &cell) {
        press(cell.x() < at.x() ? Qt::Key_Left : Qt::Key_Right, std::abs(cell.x() - at.x()));
        press(cell.y() < at.y() ? Qt::Key_Up : Qt::Key_Down, std::abs(cell.y() - at.y()));
        at = cell;
    }
    QString focusedName() const { return cursor_reading::focusedName(box); }
    QString focusedDescription() const { return cursor_reading::focusedDescription(box); }
};

// The caller must name the class the window was created as, because static_cast does not check the
// type at run time.
template <typename Form> Form &formOf(const Door &door) {
    return *static_cast<Form *>(door.form.get());
}

// Opens a window with the generator at a fixed seed for its deal.
template <typename Form>
Door openDoor(platform::PaintBox *Form::*box, void (Form::*deal)() = nullptr) {
    // The pointer to member selects the paint box for each form class. Only the Akari window
    // passes `deal`.
    Door door;
    auto *form = new Form;
    door.form.reset(form);
    door.box = form->*box;
    // The seed is set before show(), so any deal made when the window is shown draws a known
    // sequence.
    platform::setRandomSeed(4711);
    form->show();
    if (deal) {
        // This window draws its orientation from the clock when shown: deal again at the seed.
        platform::setRandomSeed(4711);
        (form->*deal)();
    }
    // The window must be active for key clicks to reach its focused widget. If it does not become
    // active, only a warning is printed, and the focus checks later show the failure.
    QApplication::setActiveWindow(form);
    if (!QTest::qWaitForWindowActive(form))
        qWarning("the window did not become active");
    return door;
}

// Any other name, including "Licht", opens the Akari window, the only one dealt again after it is
// shown.
Door openDoor(const QString &name) {
    if (name == QLatin1String("Fillomino"))
        return openDoor<Tfrmfillo>(&Tfrmfillo::u5pb1);
    if (name == QLatin1String("Gitter"))
        return openDoor<TfrmZgitter>(&TfrmZgitter::Paintbox1);
    if (name == QLatin1String("Sudoku 2D"))
        return openDoor<Tfrmsudoku2>(&Tfrmsudoku2::u2pb1);
    return openDoor<TfrmAkari>(&TfrmAkari::Paintbox1, &TfrmAkari::Button1Click);
}

// Qt's key codes for 0 to 9 are consecutive, so digitKey(4) is Qt::Key_4.
Qt::Key digitKey(int digit) {
    return Qt::Key(Qt::Key_0 + digit);
}

// The keys that give a cell its solution, for one way of playing each board.
using Keys = std::function<QList<Press>(const Door &door, const QPoint &cell)>;
// The cells that still need keys, in reading order.
using Cells = std::function<QList<QPoint>(const Door &door)>;

// Builds `times` copies of one press. A count of 0 gives an empty list.
QList<Press> repeated(Press press, int times) {
    return QList<Press>(times, press);
}

// Cells are listed in reading order, row by row. The predicate sees the form's Board, and each
// caller passes that board's own width and height.
template <typename Form, typename Wanted>
QList<QPoint> cellsWhere(const Door &door, int columns, int rows, Wanted wanted) {
    QList<QPoint> cells;
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x)
            if (wanted(formOf<Form>(door).Board, x, y))
                cells << QPoint(x, y);
    return cells;
}

// A Fillomino cell is free when it has no given.
QList<QPoint> freeFillominoCells(const Door &door) {
    return cellsWhere<Tfrmfillo>(
        door, 5, 5, [](const auto &board, int x, int y) { return board.Given[x][y] == 0; });
}
int fillominoSolution(const Door &door, const QPoint &cell) {
    return formOf<Tfrmfillo>(door).Board.Solution[cell.x()][cell.y()];
}

QList<QPoint> freeGitterCells(const Door &door) {
    return cellsWhere<TfrmZgitter>(
        door, 10, 5, [](const auto &board, int x, int y) { return board.isFreeCell(x, y); });
}
int gitterSolution(const Door &door, const QPoint &cell) {
    return formOf<TfrmZgitter>(door).Board.Solution[cell.x()][cell.y()];
}

QList<QPoint> freeSudokuCells(const Door &door) {
    return cellsWhere<Tfrmsudoku2>(
        door, 6, 6, [](const auto &board, int x, int y) { return board.isFreeCell(x, y); });
}
int sudokuSolution(const Door &door, const QPoint &cell) {
    return formOf<Tfrmsudoku2>(door).Board.Solution[cell.x()][cell.y()];
}

// For the lamp board, the cells to visit are the stored lamp positions, not every free cell.
QList<QPoint> solutionLamps(const Door &door) {
    return cellsWhere<TfrmAkari>(door, 10, 10, [](const auto &board, int x, int y) {
        return board.SolutionLamp[x][y] == 1;
    });
}

// `cells` lists the cells to visit, `keys` gives the presses for one cell, and `verdict` is the
// ResultMessage expected once the board is solved.
struct Way {
    Cells cells;
    Keys keys;
    QString verdict;
};

const QString solvedFillomino = QStringLiteral("Gratulation! Das Puzzle wurde gelöst!");
const QString solvedGitter = QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!");
const QString solvedSudoku = QStringLiteral("Gratulation! Korrekt gelöst!");

// Each way name selects its cells, key plan and verdict. Any name not matched here falls through
// to the lamp board.
Way wayOf(const QString &way) {
    if (way == QLatin1String("Fillomino digits"))
        return {freeFillominoCells,
                [](const Door &door, const QPoint &cell) {
                    return QList<Press>{{digitKey(fillominoSolution(door, cell))}};
                },
                solvedFillomino};
    if (way == QLatin1String("Fillomino Space"))
        return {freeFillominoCells,
                [](const Door &door, const QPoint &cell) {
                    // Each Space steps the cell one number forward from empty, so n presses enter
                    // n.
                    return repeated({Qt::Key_Space}, fillominoSolution(door, cell));
                },
                solvedFillomino};
    if (way == QLatin1String("Fillomino Shift+Space counting back"))
        return {freeFillominoCells,
                [](const Door &door, const QPoint &cell) {
                    // Shift+Space steps backward through the five states. From empty, 5 − n
                    // presses reach n: for 3, two presses go 0→4→3.
                    return repeated({Qt::Key_Space, Qt::ShiftModifier},
                                    5 - fillominoSolution(door, cell));
                },
                solvedFillomino};
    if (way == QLatin1String("Gitter digits"))
        return {freeGitterCells,
                [](const Door &door, const QPoint &cell) {
                    return QList<Press>{{digitKey(gitterSolution(door, cell))}};
                },
                solvedGitter};
    if (way == QLatin1String("Gitter Return"))
        return {freeGitterCells,
                [](const Door &door, const QPoint &cell) {
                    // A Gitter cell steps from empty to 0 first, so digit n needs n + 1 presses: 0
                    // takes one press and 9 takes ten.
                    return repeated({Qt::Key_Return}, gitterSolution(door, cell) + 1);
                },
                solvedGitter};
    if (way == QLatin1String("Gitter menu key counting back"))
        return {freeGitterCells,
                [](const Door &door, const QPoint &cell) {
                    // Counting back through the eleven states (empty, then 0 to 9), one press from
                    // empty reaches 9, so 10 − n presses reach n: 9 takes one press and 0 takes
                    // ten.
                    return repeated({Qt::Key_Menu}, 10 - gitterSolution(door, cell));
                },
                solvedGitter};
    if (way == QLatin1String("Sudoku 2D digits"))
        return {freeSudokuCells,
                [](const Door &door, const QPoint &cell) {
                    return QList<Press>{{digitKey(sudokuSolution(door, cell))}};
                },
                solvedSudoku};
    if (way == QLatin1String("Sudoku 2D entry panel"))
        // Space opens the panel with its text selected, the digit replaces it, Return confirms.
        return {freeSudokuCells,
                [](const Door &door, const QPoint &cell) {
                    return QList<Press>{
                        {Qt::Key_Space}, {digitKey(sudokuSolution(door, cell))}, {Qt::Key_Return}};
                },
                solvedSudoku};
    // One Space on each stored lamp cell places a lamp there. The lamp board's verdict text is the
    // same as Gitter's.
    return {solutionLamps,
            [](const Door &, const QPoint &) { return QList<Press>{{Qt::Key_Space}}; },
            solvedGitter};
}

// The window is taken from the prefix of the way name. "Licht Space" matches none of them and
// opens the lamp board.
QString doorOfWay(const QString &way) {
    for (const char *door : {"Fillomino", "Gitter", "Sudoku 2D"})
        if (way.startsWith(QLatin1String(door)))
            return QLatin1String(door);
    return QStringLiteral("Licht");
}

// Every node on the accessibility tree below an interface that is not showing. The scroll bars a
// memo keeps in reserve are Qt's own and left out.
void collectHidden(QAccessibleInterface *face, QStringList &hidden) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child || (child->object() &&
                       child->object()->objectName().startsWith(QLatin1String("qt_scrollarea_"))))
            continue;
        // A node with no QObject behind it is reported as "place". Every hidden node is listed by
        // class and accessible name.
        if (child->state().invisible)
            hidden << QStringLiteral("%1 \"%2\"")
                          .arg(child->object() ? child->object()->metaObject()->className()
                                               : "place")
                          .arg(child->text(QAccessible::Name));
        collectHidden(child, hidden);
    }
}

// Every name on the tree, to find a catalogue's lines among them.
void collectNames(QAccessibleInterface *face, QStringList &names) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        // Both the name and the value are collected, so catalogue text shown as an item's value is
        // also found.
        names << child->text(QAccessible::Name) << child->text(QAccessible::Value);
        collectNames(child, names);
    }
}

} // namespace

class GridCursorTest : public QObject {
    Q_OBJECT
private slots:
    void theBoardHasTheFocusWhenTheWindowOpens_data() { addDoors(); }
    void theBoardHasTheFocusWhenTheWindowOpens() {
        QFETCH(QString, door);
        const Door opened = openDoor(door);
        QCOMPARE(QApplication::focusWidget(), opened.box);
        // The name begins with the row and then the column, and the first cell must have the focus
        // with no key pressed.
        QVERIFY(opened.focusedName().startsWith(QLatin1String("Zeile 1, Spalte 1: ")));
    }

    void solvedByKeysAlone_data() {
        QTest::addColumn<QString>("way");
        for (const char *way :
             {"Fillomino digits", "Fillomino Space", "Fillomino Shift+Space counting back",
              "Gitter digits", "Gitter Return", "Gitter menu key counting back", "Sudoku 2D digits",
              "Sudoku 2D entry panel", "Licht Space"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    // solvedByKeysAlone checks before each cell that the board is not yet solved, so only the last
    // cell's keys may finish the game.
    void solvedByKeysAlone() {
        QFETCH(QString, way);
        const Way play = wayOf(way);
        Door door = openDoor(doorOfWay(way));
        const QList<QPoint> cells = play.cells(door);
        QVERIFY(!cells.isEmpty());
        for (const QPoint &cell : cells) {
            QCOMPARE(door.form->modalResult(), int(TTaskForm::mrNone));
            door.walkTo(cell);
            // The name check proves that walkTo really reached the cell before any keys are typed
            // into it.
            QVERIFY2(door.focusedName().startsWith(
                         QStringLiteral("Zeile %1, Spalte %2: ").arg(cell.y()).arg(cell.x())),
                     qPrintable(door.focusedName()));
            for (const Press &press : play.keys(door, cell))
                door.press(press);
            // Once the window has finished, the focus is not checked again, because the board no
            // longer has to keep it.
            if (door.form->modalResult() == TTaskForm::mrNone)
                QCOMPARE(QApplication::focusWidget(), door.box);
        }
        QCOMPARE(door.form->modalResult(), int(TTaskForm::mrOk));
        QCOMPARE(door.form->ResultMessage, play.verdict);
    }

    void cursorStopsAtTheEdgesAndHomeAndEndGoToTheRowsEnds() {
        Door door = openDoor(QStringLiteral("Gitter"));
        // From (1,1), Left and Up must stay at (1,1): the cursor stops at the edges and does not
        // wrap.
        door.press(Qt::Key_Left);
        door.press(Qt::Key_Up);
        QVERIFY(door.focusedName().startsWith(QLatin1String("Zeile 1, Spalte 1: ")));
        door.press(Qt::Key_End);
        door.press(Qt::Key_Right);
        QVERIFY(door.focusedName().startsWith(QLatin1String("Zeile 1, Spalte 10: ")));
        // Seven Down keys from row 1 must stop at row 5, the last row of the board.
        door.press(Qt::Key_Down, 7);
        QVERIFY(door.focusedName().startsWith(QLatin1String("Zeile 5, Spalte 10: ")));
        door.press(Qt::Key_Home);
        QVERIFY(door.focusedName().startsWith(QLatin1String("Zeile 5, Spalte 1: ")));
    }

    // The names at the fixed seed: givens, typed numbers, empty cells, walls, lamps and light.
    void namesTellWhatACellHolds_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("name");
        // An empty key list leaves the cursor on row 1, column 1.
        const QList<int> none;
        QTest::newRow("Fillomino given")
            << "Fillomino" << none << "Zeile 1, Spalte 1: 3, vorgegeben";
        QTest::newRow("Fillomino given stays")
            << "Fillomino" << QList<int>{Qt::Key_2} << "Zeile 1, Spalte 1: 3, vorgegeben";
        QTest::newRow("Fillomino empty")
            << "Fillomino" << QList<int>{Qt::Key_Right} << "Zeile 1, Spalte 2: leer";
        QTest::newRow("Fillomino typed")
            << "Fillomino" << QList<int>{Qt::Key_Right, Qt::Key_4} << "Zeile 1, Spalte 2: 4";
        QTest::newRow("Fillomino deleted")
            << "Fillomino" << QList<int>{Qt::Key_Right, Qt::Key_4, Qt::Key_Delete}
            << "Zeile 1, Spalte 2: leer";
        // 5 is not a Fillomino number, so the cell stays empty.
        QTest::newRow("Fillomino 5 is no number")
            << "Fillomino" << QList<int>{Qt::Key_Right, Qt::Key_5} << "Zeile 1, Spalte 2: leer";
        QTest::newRow("Gitter given") << "Gitter" << none << "Zeile 1, Spalte 1: 0, vorgegeben";
        // End and then Home leave the cursor in column 1 of row 2, and two Right keys move it to
        // column 3.
        QTest::newRow("Gitter empty")
            << "Gitter"
            << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}
            << "Zeile 2, Spalte 3: leer";
        QTest::newRow("Gitter typed")
            << "Gitter" << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_0}
            << "Zeile 2, Spalte 3: 0";
        QTest::newRow("Gitter backspace")
            << "Gitter"
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_9, Qt::Key_Backspace}
            << "Zeile 2, Spalte 3: leer";
        QTest::newRow("Sudoku 2D given")
            << "Sudoku 2D" << QList<int>{Qt::Key_Down} << "Zeile 2, Spalte 1: 5, vorgegeben";
        QTest::newRow("Sudoku 2D typed")
            << "Sudoku 2D" << QList<int>{Qt::Key_6} << "Zeile 1, Spalte 1: 6";
        QTest::newRow("Sudoku 2D 7 is no digit of the board")
            << "Sudoku 2D" << QList<int>{Qt::Key_7} << "Zeile 1, Spalte 1: leer";
        QTest::newRow("Sudoku 2D deleted")
            << "Sudoku 2D" << QList<int>{Qt::Key_6, Qt::Key_Delete} << "Zeile 1, Spalte 1: leer";
        QTest::newRow("Licht wall")
            << "Licht" << QList<int>{Qt::Key_Down, Qt::Key_Down} << "Zeile 3, Spalte 1: schwarz, 1";
        QTest::newRow("Licht lamp")
            << "Licht" << QList<int>{Qt::Key_Space} << "Zeile 1, Spalte 1: Lampe";
        QTest::newRow("Licht lit") << "Licht" << QList<int>{Qt::Key_Space, Qt::Key_Down}
                                   << "Zeile 2, Spalte 1: beleuchtet";
        QTest::newRow("Licht dark")
            << "Licht" << QList<int>{Qt::Key_Down} << "Zeile 2, Spalte 1: leer";
    }
    void namesTellWhatACellHolds() {
        QFETCH(QString, door);
        QFETCH(QList<int>, keys);
        QFETCH(QString, name);
        // The const Door still sends keys, because press() only reads the Door.
        const Door opened = openDoor(door);
        for (const int key : keys)
            opened.press(Qt::Key(key));
        QCOMPARE(opened.focusedName(), name);
    }

    void gitterCellsTellTheirColumnsSum() {
        Door door = openDoor(QStringLiteral("Gitter"));
        const auto &board = formOf<TfrmZgitter>(door).Board;
        // Row 0 of Current in column 4 holds the column sum. It is checked both against the
        // description and against the solution rows 1 to 5 of that column.
        door.walkTo({4, 3});
        QCOMPARE(door.focusedDescription(),
                 QStringLiteral("Spaltensumme %1").arg(board.Current[4][0]));
        QCOMPARE(board.Current[4][0], board.Solution[4][1] + board.Solution[4][2] +
                                          board.Solution[4][3] + board.Solution[4][4] +
                                          board.Solution[4][5]);
    }

    void sudokuNamesTheCandidatesWhileTheyAreShown() {
        Door door = openDoor(QStringLiteral("Sudoku 2D"));
        auto &form = formOf<Tfrmsudoku2>(door);
        QCOMPARE(door.focusedName(), QStringLiteral("Zeile 1, Spalte 1: leer"));
        // This check box shows the candidates. The name then lists them one character at a time: a
        // candidates string of "135" reads as "1 3 5".
        form.u2CB2->click();
        QCOMPARE(door.focusedName(),
                 QStringLiteral("Zeile 1, Spalte 1: leer, möglich: ") +
                     form.Board.candidates(1, 1).split(QString(), Qt::SkipEmptyParts).join(' '));
        QVERIFY(!form.Board.candidates(1, 1).isEmpty());
    }

    // Return keeps its meaning in "Sudoku 2D": it confirms the open entry panel and does
    // nothing else; Space opens the panel.
    void sudokuReturnStaysTheEnterShortcut() {
        Door door = openDoor(QStringLiteral("Sudoku 2D"));
        auto &form = formOf<Tfrmsudoku2>(door);
        // Return with no panel open must leave the panel hidden and the focus on the board.
        door.press(Qt::Key_Return);
        QVERIFY(form.P4->isHidden());
        QCOMPARE(QApplication::focusWidget(), door.box);
        door.press(Qt::Key_Space);
        QVERIFY(!form.P4->isHidden());
        QCOMPARE(QApplication::focusWidget(), form.Edit1);
        // All six digits are selected, so the typed digit replaces them.
        QCOMPARE(form.Edit1->selectedText(), QStringLiteral("123456"));
        door.press(Qt::Key_2);
        door.press(Qt::Key_Return);
        QVERIFY(form.P4->isHidden());
        QCOMPARE(QApplication::focusWidget(), door.box);
        QCOMPARE(door.focusedName(), QStringLiteral("Zeile 1, Spalte 1: 2"));
    }

    // The frame is on the screen only: what the board shows as its picture and where a click
    // lands stay as they were.
    void theFrameNeverChangesThePictureOrAHitTest() {
        Door door = openDoor(QStringLiteral("Gitter"));
        auto &form = formOf<TfrmZgitter>(door);
        const QPoint cell = freeGitterCells(door).constFirst();
        const QImage picture = door.box->shown();
        const grids::BoardGeometry geometry =
            form.Board.geometryFor(door.box->width(), door.box->height());
        door.walkTo(cell);
        // focusMark is the frame's rectangle, which must be exactly the cursor cell.
        const QRect frame = door.box->focusMark();
        QCOMPARE(frame, geometry.cellRect(cell.x(), cell.y()));
        // Moving the cursor must not change the board's own picture. The frame shows only in a
        // grab of the widget.
        QCOMPARE(door.box->shown(), picture);
        const QPoint onTheFrame(frame.left() + 1, frame.center().y());
        QCOMPARE(QColor(door.box->grab().toImage().pixel(onTheFrame)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(onTheFrame)), QColor(Qt::white));
        // A click on the frame's black band steps the cell it frames, as without a frame.
        QTest::mouseClick(door.box, Qt::LeftButton, Qt::NoModifier, onTheFrame);
        // The free Gitter cell steps from empty to 0, just as a click without a frame does.
        QCOMPARE(form.Board.Current[cell.x()][cell.y()], 0);
        QCOMPARE(door.focusedName(),
                 QStringLiteral("Zeile %1, Spalte %2: 0").arg(cell.y()).arg(cell.x()));
    }

    void aClickTakesTheCursorAlong() {
        Door door = openDoor(QStringLiteral("Fillomino"));
        auto &form = formOf<Tfrmfillo>(door);
        const grids::BoardGeometry geometry =
            form.Board.geometryFor(door.box->width(), door.box->height());
        QTest::mouseClick(door.box, Qt::LeftButton, Qt::NoModifier, geometry.cellCentre(4, 5));
        // This lets the event loop run once, so anything the click posted is handled before the
        // name is read.
        QTest::qWait(1);
        QCOMPARE(door.focusedName(),
                 QStringLiteral("Zeile 5, Spalte 4: ") + form.Board.cellContent({4, 5}));
        // After the click, the frame sits on the clicked cell.
        QCOMPARE(door.box->focusMark(), geometry.cellRect(4, 5));
    }

    // No catalogue, picture or other never shown widget is on the accessibility tree.
    void nothingInvisibleIsOnTheTree_data() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("hiddenForNow");
        QTest::newRow("Fillomino") << "Fillomino"
                                   << "";
        QTest::newRow("Gitter") << "Gitter"
                                << "";
        // The entry panel, shown whenever a free cell is opened.
        QTest::newRow("Sudoku 2D") << "Sudoku 2D"
                                   << "QFrame \"\"; QLineEdit \"\"; QPushButton \"\u21B5\"";
        QTest::newRow("Licht") << "Licht"
                               << "";
    }
    // Only the Sudoku 2D entry panel is expected to be hidden. It is listed as the frame, the
    // field and the Return button.
    void nothingInvisibleIsOnTheTree() {
        QFETCH(QString, door);
        QFETCH(QString, hiddenForNow);
        const Door opened = openDoor(door);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(opened.form.get());
        QStringList hidden;
        collectHidden(window, hidden);
        QCOMPARE(hidden.join(QStringLiteral("; ")), hiddenForNow);
        QStringList names;
        collectNames(window, names);
        // Catalogue lines begin with "[" or "#", so no name or value on the tree may start with
        // either.
        for (const QString &name : names)
            QVERIFY2(!name.startsWith(QLatin1Char('[')) && !name.startsWith(QLatin1Char('#')),
                     qPrintable(name));
        const QListWidget *catalogue = opened.form->findChild<QListWidget *>();
        // No list widget may exist in the window at all, whether shown or hidden.
        QCOMPARE(catalogue, nullptr);
    }

private:
    // Shared data for the tests that run once per window.
    static void addDoors() {
        QTest::addColumn<QString>("door");
        for (const char *door : {"Fillomino", "Gitter", "Sudoku 2D", "Licht"})
            QTest::newRow(door) << QString::fromLatin1(door);
    }
};

ADVENT_TEST_MAIN(GridCursorTest)
#include "tst_grid_cursor.moc"

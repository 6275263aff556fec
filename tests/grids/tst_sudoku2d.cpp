/*
 * Tests the two-dimensional sudoku: the "sudoku2d" resource catalogue, the Sudoku2DBoard model
 * (dealing, candidates, confirming an entry, the solved check) and the Tfrmsudoku2 window, driven
 * by simulated clicks and key presses. init seeds the generator with 1 before every slot, so a
 * window opened with seed 1 deals task 1 in the layout of seedOneSolution and seedOneGivens.
 * Window tests read the model through form.Board and check the painting by scanning the image the
 * paint box last showed. The helper checks compare against the digits 1..6, so they expect
 * GridSize to be 6.
 */
#include "tests/support/TestSupport.h"

#include "grids/Sudoku2DBoard.h"
#include "grids/U_Sudoku2D.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>

namespace {

constexpr int N = grids::Sudoku2DBoard::GridSize;

// Seed 1 deals task 1, relabelled 1->2, 2->4, 3->6, 4->5, 5->1, 6->3, transposed and mirrored
// vertically. Rows top to bottom.
const QStringList seedOneSolution = {"216534", "143652", "635241", "421365", "562413", "354126"};
// 1 marks a given cell; rows run top to bottom, as in seedOneSolution.
const QStringList seedOneGivens = {"000100", "001001", "100100", "001001", "100100", "001000"};

using Grid = std::array<std::array<int, 11>, 11>;

// Each row, each column and both diagonals of the board hold 1..N once.
bool isDiagonalLatinSquare(const Grid &s) {
    // Each row and column set must equal {1..6}; six cells holding six distinct values means each
    // digit appears once, and a 0 makes the check fail.
    for (int i = 1; i <= N; ++i) {
        QSet<int> row, column;
        for (int j = 1; j <= N; ++j) {
            row.insert(s[j][i]);
            column.insert(s[i][j]);
        }
        if (row != QSet<int>({1, 2, 3, 4, 5, 6}) || column != QSet<int>({1, 2, 3, 4, 5, 6}))
            return false;
    }
    QSet<int> main, anti;
    for (int i = 1; i <= N; ++i) {
        main.insert(s[i][i]);
        anti.insert(s[i][N + 1 - i]);
    }
    // The diagonals are checked by size and by the absence of 0, since their values were not
    // compared with {1..6}.
    return main.size() == N && anti.size() == N && !main.contains(0) && !anti.contains(0);
}

QString rowOf(const Grid &table, int y) {
    QString row;
    for (int x = 1; x <= N; ++x)
        row += QString::number(table[x][y]);
    return row;
}

// Given holds 1 for a given cell and 0 otherwise, so the sum is the number of givens.
int givenCount(const grids::Sudoku2DBoard &board) {
    int count = 0;
    for (int x = 1; x <= N; ++x)
        for (int y = 1; y <= N; ++y)
            count += board.Given[x][y];
    return count;
}

// True when some pixel in the rectangle is darker than the grey of the cell lines.
bool hasInk(const QImage &image, const QRect &area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Grey 128,128,128 sums to 384 and white to 765, so neither counts as ink; navy
            // 0,0,128 sums to 128 and does.
            if (c.red() + c.green() + c.blue() < 300)
                return true;
        }
    return false;
}

bool hasColour(const QImage &image, const QRect &area, const QColor &colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class TestSudoku2D : public QObject {
    Q_OBJECT

    // Opens a window whose first deal comes from the given seed.
    void open(Tfrmsudoku2 &form, std::uint32_t seed) {
        // The deal happens when the window is shown, so the seed must be set before show.
        platform::setRandomSeed(seed);
        form.show();
        // Waits until the window is active so that the clicks and keys that follow reach it.
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    grids::BoardGeometry geometry(const Tfrmsudoku2 &form) {
        // Recomputes the geometry from the paint box's current size, so clicks land where the
        // board is drawn.
        return form.Board.geometryFor(form.u2pb1->width(), form.u2pb1->height());
    }

    void clickCell(Tfrmsudoku2 &form, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form.u2pb1, button, {}, geometry(form).cellCentre(x, y));
    }

    // Clicks a cell, types a text over the selected one and confirms with Enter.
    void enter(Tfrmsudoku2 &form, int x, int y, const QString &text) {
        clickCell(form, x, y);
        QTest::keyClicks(form.Edit1, text);
        QTest::keyClick(form.Edit1, Qt::Key_Return);
    }

    // The area of cell [x][y] where candidate digit d is drawn.
    QRect candidateArea(const Tfrmsudoku2 &form, int x, int y, int d) {
        const grids::BoardGeometry g = geometry(form);
        // Candidates sit in three columns of 16 pixels, 5 pixels in from the corner. For example,
        // d = 5 gives column (4 % 3) = 1 and row 4 / 3 = 1, so its area starts 21 pixels right of
        // and 21 pixels below the cell's corner, and is 14 x 15.
        return QRect(g.cellLeft(x) + 5 + ((d - 1) % 3) * 16, g.cellTop(y) + 5 + ((d - 1) / 3) * 16,
                     14, 15);
    }

private slots:
    void init() { platform::setRandomSeed(1); }

    // ---- catalogue data --------------------------------------------------------------------

    void catalogueHasItsShape() {
        const QStringList lines = platform::loadResourceLines("sudoku2d");
        // With N = 6: 2 + 13 * 13 + 1 = 172 lines.
        QCOMPARE(lines.size(), 2 + 13 * (1 + 2 * N) + 1);
        QCOMPARE(lines.at(0), QString("#6"));
        QCOMPARE(lines.at(1), QString("13"));
        QCOMPARE(lines.last(), QString("["));
        // Task blocks are stored in descending order, from "[13" down to "[1".
        for (int i = 0; i < 13; ++i)
            QCOMPARE(lines.at(2 + i * (1 + 2 * N)), QString("[%1").arg(13 - i));
    }

    void everyTaskIsSound_data() {
        QTest::addColumn<int>("task");
        for (int k = 1; k <= 13; ++k)
            QTest::newRow(qPrintable(QString("[%1").arg(k))) << k;
    }
    void everyTaskIsSound() {
        QFETCH(int, task);
        const QStringList lines = platform::loadResourceLines("sudoku2d");
        const int key = lines.indexOf(QString("[%1").arg(task));
        QVERIFY(key > 0);
        Grid solution{};
        for (int y = 1; y <= N; ++y) {
            // The N solution rows follow the key line, and the N task rows follow them.
            const QString solutionRow = lines.at(key + y);
            const QString taskRow = lines.at(key + N + y);
            QCOMPARE(solutionRow.size(), N);
            QCOMPARE(taskRow.size(), N);
            for (int x = 1; x <= N; ++x) {
                solution[x][y] = solutionRow.at(x - 1).digitValue();
                const QChar given = taskRow.at(x - 1);
                // Each task character is either '0' for a free cell or the solution's digit in
                // that cell.
                QVERIFY2(given == '0' || given == solutionRow.at(x - 1),
                         qPrintable(QString("given at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(isDiagonalLatinSquare(solution));
    }

    // ---- dealing ---------------------------------------------------------------------------

    void dealFollowsTheSeed() {
        grids::Sudoku2DBoard board(platform::loadResourceLines("sudoku2d"));
        platform::setRandomSeed(1);
        QVERIFY(board.newGame());
        QCOMPARE(board.LastTask, 1);
        for (int y = 1; y <= N; ++y) {
            QCOMPARE(rowOf(board.Solution, y), seedOneSolution.at(y - 1));
            QCOMPARE(rowOf(board.Given, y), seedOneGivens.at(y - 1));
            for (int x = 1; x <= N; ++x) {
                // A given cell's text is "-"; a free cell starts with every digit offered and no
                // entry.
                QCOMPARE(board.CellText[x][y], board.Given[x][y] ? QString("-") : "123456");
                QCOMPARE(board.Entry[x][y], 0);
            }
        }
        QCOMPARE(board.Digits, QString("123456"));
    }

    void everyDealKeepsTheRulesAndNeverRepeats() {
        const QStringList catalogue = platform::loadResourceLines("sudoku2d");
        grids::Sudoku2DBoard board(catalogue);
        platform::setRandomSeed(2016);
        QSet<int> seen;
        for (int game = 0; game < 200; ++game) {
            const int previous = board.LastTask;
            QVERIFY(board.newGame());
            QVERIFY(board.LastTask != previous);
            seen.insert(board.LastTask);
            QVERIFY(isDiagonalLatinSquare(board.Solution));
            // The givens move with the solution: as many as the task has, marked alike.
            const int key = catalogue.indexOf(QString("[%1").arg(board.LastTask));
            // The number of givens stored for the task is the count of non-'0' characters in its N
            // task rows.
            const int stored = catalogue.mid(key + N + 1, N).join("").size() -
                               catalogue.mid(key + N + 1, N).join("").count('0');
            QCOMPARE(givenCount(board), stored);
            for (int x = 1; x <= N; ++x)
                for (int y = 1; y <= N; ++y)
                    QCOMPARE(board.CellText[x][y] == "-", board.Given[x][y] == 1);
        }
        QCOMPARE(seen.size(), 13);
    }

    void solvedNeedsADealtBoard() {
        grids::Sudoku2DBoard board(platform::loadResourceLines("sudoku2d"));
        // Nothing has been dealt yet, so the board must not count as solved.
        QVERIFY(!board.solved());
        board.newGame();
        // After a deal, the free cells still have no entries.
        QVERIFY(!board.solved());
        for (int x = 1; x <= N; ++x)
            for (int y = 1; y <= N; ++y)
                if (board.Given[x][y] == 0)
                    board.Entry[x][y] = board.Solution[x][y];
        QVERIFY(board.solved());
    }

    void candidatesCountGivensAndEntries() {
        grids::Sudoku2DBoard board(platform::loadResourceLines("sudoku2d"));
        board.newGame();
        // [1][1] lies on the main diagonal; its row has 5, its column 6 and 5.
        QCOMPARE(board.candidates(1, 1), QString("1234"));
        // [2][1] is on no diagonal.
        QCOMPARE(board.candidates(2, 1), QString("12346"));
        // A wrong entry removes candidates too: 2 in row 1, 3 on the main diagonal.
        board.SelCol = 3;
        // Sets the selection directly and confirms, without going through the window.
        board.SelRow = 1;
        QVERIFY(board.confirm("2"));
        board.SelCol = 2;
        board.SelRow = 2;
        QVERIFY(board.confirm("3"));
        // The entry 2 at [3][1] shares row 1 with [1][1], and the 3 at [2][2] shares the main
        // diagonal, so "1234" loses both and becomes "14".
        QCOMPARE(board.candidates(1, 1), QString("14"));
        // [2][1] loses 2 through row 1 and 3 through column 2.
        QCOMPARE(board.candidates(2, 1), QString("146"));
        // A cell holding a value lists no candidates, and neither does the given cell [4][1].
        QCOMPARE(board.candidates(3, 1), QString());
        QCOMPARE(board.candidates(4, 1), QString());
        // A note or a letter is no value: the cell still lists its candidates.
        board.SelCol = 3;
        board.SelRow = 1;
        QVERIFY(board.confirm("a"));
        QCOMPARE(board.candidates(3, 1), QString("26"));
    }

    void confirmationOutsideAFreeCellChangesNothing_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        // seedOneGivens marks [4][1] as given.
        QTest::newRow("given cell") << 4 << 1;
        QTest::newRow("left of the board") << 0 << 1;
        QTest::newRow("below the board") << 2 << 7;
        QTest::newRow("far outside") << -3 << 40;
    }
    void confirmationOutsideAFreeCellChangesNothing() {
        QFETCH(int, col);
        QFETCH(int, row);
        grids::Sudoku2DBoard board(platform::loadResourceLines("sudoku2d"));
        board.newGame();
        // A copy of the whole board, compared afterwards to show that confirm changed no entry or
        // text.
        const grids::Sudoku2DBoard before = board;
        board.SelCol = col;
        board.SelRow = row;
        QVERIFY(!board.confirm("5"));
        QVERIFY(board.Entry == before.Entry);
        QVERIFY(board.CellText == before.CellText);
    }

    // ---- the window ------------------------------------------------------------------------

    void windowDealsAndPaintsTheBoard() {
        Tfrmsudoku2 form;
        open(form, 1);
        // The paint box is 676 x 546, the same box for which fit gives CellSize 81 with x0 95 and
        // y0 30.
        QCOMPARE(form.size(), QSize(885, 546));
        QCOMPARE(form.u2pb1->geometry(), QRect(209, 0, 676, 546));
        QCOMPARE(form.Board.LastTask, 1);
        QCOMPARE(form.Board.CellSize, 81);
        QCOMPARE(form.Board.FontSize, 40);
        // The entry panel P4 starts hidden.
        QVERIFY(form.P4->isHidden());
        const QImage shown = form.u2pb1->shown();
        QCOMPARE(shown.size(), QSize(676, 546));
        const grids::BoardGeometry g = geometry(form);
        // The diagonal shows through an empty cell; a given digit is navy.
        QCOMPARE(shown.pixelColor(g.x0 + 20, g.y0 + 20), QColor(128, 128, 128));
        QVERIFY(hasColour(shown, g.cellRect(4, 1).adjusted(2, 2, -2, -2), QColor(0, 0, 128)));
        QVERIFY(!hasInk(shown, g.cellRect(2, 1).adjusted(2, 2, -2, -2)));
        // x0 - 1 lies inside the navy frame.
        QCOMPARE(shown.pixelColor(g.x0 - 1, g.y0 + 100), QColor(0, 0, 128));
        QCOMPARE(form.u2CB2->text(), QString("mögliche Werte"));
        QCOMPARE(form.D4->text(), QString("\u21B5"));
    }

    void paintBeforeAnyDealGivesNoVerdict() {
        Tfrmsudoku2 form;
        form.u2pb1Paint();
        // Painting without a deal must not run the solved check to a verdict.
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        QVERIFY(form.ResultMessage.isEmpty());
    }

    void clickOpensTheEntryPanelOnAFreeCell() {
        Tfrmsudoku2 form;
        open(form, 1);
        clickCell(form, 2, 3);
        QVERIFY(form.P4->isVisible());
        // The panel's x is the cell's left edge plus the paint box's offset of 209 in the window;
        // its y is the cell's top, 30 + 2 * 81, plus 36.
        QCOMPARE(form.P4->pos(), QPoint(95 + 81 + 209, 30 + 2 * 81 + 36));
        QCOMPARE(form.Board.SelCol, 2);
        QCOMPARE(form.Board.SelRow, 3);
        QCOMPARE(form.Edit1->text(), QString("123456"));
        QVERIFY(form.Edit1->hasFocus());
        // The stored text is offered fully selected, so typing replaces it.
        QCOMPARE(form.Edit1->selectedText(), QString("123456"));
    }

    void confirmedTextsAreStoredAsTyped_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("erase");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("digitShown");
        // Any single digit becomes the entry, even 7, which is outside 1..6; a letter is drawn but
        // gives no entry; text of two or more characters is kept as a note that is not drawn in
        // the cell centre.
        QTest::newRow("digit by Enter") << "" << false << "4" << false << "4" << 4 << true;
        QTest::newRow("digit by button") << "" << false << "4" << true << "4" << 4 << true;
        QTest::newRow("seven") << "" << false << "7" << false << "7" << 7 << true;
        QTest::newRow("letter") << "" << false << "a" << false << "a" << 0 << true;
        QTest::newRow("note") << "" << false << "35" << false << "35" << 0 << false;
        // Text longer than ten characters is cut to its first ten.
        QTest::newRow("long note cut to ten")
            << "" << false << "12345678901234" << true << "1234567890" << 0 << false;
        // Confirming without typing stores the offered "123456".
        QTest::newRow("untouched fresh cell")
            << "" << false << "" << false << "123456" << 0 << false;
        // Backspace clears the selected text; confirming an empty text keeps the earlier value 5.
        QTest::newRow("empty keeps a value") << "5" << true << "" << false << "5" << 5 << true;
        QTest::newRow("empty by button") << "5" << true << "" << true << "5" << 5 << true;
        QTest::newRow("digit over a note") << "35" << false << "6" << false << "6" << 6 << true;
    }
    void confirmedTextsAreStoredAsTyped() {
        QFETCH(QString, first);
        QFETCH(bool, erase);
        QFETCH(QString, typed);
        QFETCH(bool, byButton);
        QFETCH(QString, text);
        QFETCH(int, entry);
        QFETCH(bool, digitShown);
        Tfrmsudoku2 form;
        open(form, 1);
        if (!first.isEmpty())
            enter(form, 2, 1, first);
        clickCell(form, 2, 1);
        if (erase)
            QTest::keyClick(form.Edit1, Qt::Key_Backspace);
        QTest::keyClicks(form.Edit1, typed);
        if (byButton)
            QTest::mouseClick(form.D4, Qt::LeftButton);
        else
            QTest::keyClick(form.Edit1, Qt::Key_Enter);
        QVERIFY(form.P4->isHidden());
        QCOMPARE(form.Board.CellText[2][1], text);
        QCOMPARE(form.Board.Entry[2][1], entry);
        // Keeps 20 pixels in from each side, so only a digit drawn in the middle counts, not the
        // candidate areas.
        const QRect inside = geometry(form).cellRect(2, 1).adjusted(20, 20, -20, -20);
        QCOMPARE(hasInk(form.u2pb1->shown(), inside), digitShown);
        // The next click on the cell offers the stored text again.
        clickCell(form, 2, 1);
        QCOMPARE(form.Edit1->text(), text);
    }

    void enterConfirmsTheEntryWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("rules memo") << "M1";
        QTest::newRow("check box") << "u2CB2";
        QTest::newRow("button") << "u2D2";
    }
    void enterConfirmsTheEntryWhereverTheFocusIs() {
        QFETCH(QString, focus);
        Tfrmsudoku2 form;
        open(form, 1);
        const QString rules = form.M1->toPlainText();
        clickCell(form, 2, 1);
        QTest::keyClicks(form.Edit1, "3");
        const std::map<QString, QWidget *> controls = {
            {"M1", form.M1}, {"u2CB2", form.u2CB2}, {"u2D2", form.u2D2}};
        QWidget *control = controls.at(focus);
        control->setFocus();
        // Return with the focus on another control still confirms the entry; the memo text must
        // stay unchanged and the check box unchecked.
        QTest::keyClick(control, Qt::Key_Return);
        QVERIFY(form.P4->isHidden());
        QCOMPARE(form.Board.CellText[2][1], QString("3"));
        QCOMPARE(form.M1->toPlainText(), rules);
        QVERIFY(!form.u2CB2->isChecked());
    }

    void givenCellsAndClicksOffTheBoardOpenNothing_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPoint>("selected");
        // A right click selects whatever cell cellAt computes, even off the board: 10 - 95 = -85
        // rounds down to column -1, and (530 - 30) / 81 = 6 gives row 7.
        QTest::newRow("given cell") << QPoint(95 + 3 * 81 + 40, 30 + 40) << QPoint(4, 1);
        QTest::newRow("left of the board") << QPoint(10, 100) << QPoint(-1, 1);
        QTest::newRow("below the board") << QPoint(200, 530) << QPoint(2, 7);
    }
    void givenCellsAndClicksOffTheBoardOpenNothing() {
        QFETCH(QPoint, pixel);
        QFETCH(QPoint, selected);
        Tfrmsudoku2 form;
        open(form, 1);
        clickCell(form, 2, 1);
        QTest::keyClicks(form.Edit1, "3");
        QVERIFY(form.P4->isVisible());
        const grids::Sudoku2DBoard before = form.Board;
        QTest::mouseClick(form.u2pb1, Qt::RightButton, {}, pixel);
        QCOMPARE(QPoint(form.Board.SelCol, form.Board.SelRow), selected);
        QVERIFY(form.P4->isHidden());
        // Enter with the panel closed does nothing; a confirmation aimed there writes nothing.
        QTest::keyClick(&form, Qt::Key_Return);
        form.D4Click();
        QVERIFY(form.Board.Entry == before.Entry);
        QVERIFY(form.Board.CellText == before.CellText);
        QVERIFY(form.Board.Given == before.Given);
        QCOMPARE(form.Board.CellText[4][1], QString("-"));
        // A result of 0 means no verdict was given.
        QCOMPARE(form.result(), 0);
    }

    void candidatesShowWhileTicked() {
        Tfrmsudoku2 form;
        open(form, 1);
        for (int d = 1; d <= N; ++d)
            QVERIFY(!hasInk(form.u2pb1->shown(), candidateArea(form, 2, 1, d)));
        QTest::mouseClick(form.u2CB2, Qt::LeftButton);
        QVERIFY(form.u2CB2->isChecked());
        for (int d = 1; d <= N; ++d)
            QCOMPARE(hasInk(form.u2pb1->shown(), candidateArea(form, 2, 1, d)), d != 5);
        enter(form, 3, 1, "2");
        // Entering 2 in the same row removes 2 from [2][1]'s candidates.
        QVERIFY(!hasInk(form.u2pb1->shown(), candidateArea(form, 2, 1, 2)));
        QVERIFY(hasInk(form.u2pb1->shown(), candidateArea(form, 2, 1, 1)));
        // A cell with a value shows its digit, no candidates.
        QVERIFY(!hasInk(form.u2pb1->shown(), candidateArea(form, 3, 1, 1)));
        QTest::mouseClick(form.u2CB2, Qt::LeftButton);
        QVERIFY(!hasInk(form.u2pb1->shown(), candidateArea(form, 2, 1, 1)));
    }

    void newGameDealsAnotherTaskAndClosesThePanel() {
        Tfrmsudoku2 form;
        open(form, 1);
        for (int game = 0; game < 20; ++game) {
            // Opens the panel first so that each deal is also checked to close it.
            clickCell(form, 1, 1);
            QVERIFY(form.P4->isVisible());
            const int previous = form.Board.LastTask;
            QTest::mouseClick(form.u2D2, Qt::LeftButton);
            QVERIFY(form.Board.LastTask != previous);
            QVERIFY(form.P4->isHidden());
            QVERIFY(isDiagonalLatinSquare(form.Board.Solution));
        }
        QCOMPARE(form.result(), 0);
    }

    void solvingGivesTheVerdictOnce() {
        Tfrmsudoku2 form;
        open(form, 1);
        QList<QPoint> free;
        for (int y = 1; y <= N; ++y)
            for (int x = 1; x <= N; ++x)
                if (form.Board.Given[x][y] == 0)
                    free << QPoint(x, y);
        const QPoint last = free.takeLast();
        for (const QPoint &cell : free)
            enter(form, cell.x(), cell.y(),
                  QString(seedOneSolution.at(cell.y() - 1).at(cell.x() - 1)));
        QCOMPARE(form.result(), 0);
        const QChar right = seedOneSolution.at(last.y() - 1).at(last.x() - 1);
        // Picks a digit different from the right one so that the board stays unsolved.
        enter(form, last.x(), last.y(), right == '1' ? "2" : "1");
        QCOMPARE(form.result(), 0);
        QCOMPARE(form.ResultMessage, QString());
        enter(form, last.x(), last.y(), QString(right));
        // The right last digit gives mrOk and the message, and the window hides.
        QCOMPARE(form.result(), int(TTaskForm::mrOk));
        QCOMPARE(form.ResultMessage, QString("Gratulation! Korrekt gelöst!"));
        QVERIFY(form.isHidden());
        form.ResultMessage.clear();
        // A repaint after the verdict must not report it a second time, so the cleared message
        // stays empty.
        form.u2pb1Paint();
        QCOMPARE(form.ResultMessage, QString());
        QCOMPARE(form.result(), int(TTaskForm::mrOk));
    }
};

ADVENT_TEST_MAIN(TestSudoku2D)
#include "tst_sudoku2d.moc"

#pragma once

#include "common/UTaskForm.h"
#include "grids/Sudoku2DBoard.h"

class QAction;
class QCheckBox;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// Door "Sudoku 2D": fill the 6 x 6 board with 1..6 so that every row, column and both diagonals
// hold each digit once. A click on a free cell opens the entry panel; Enter or the arrow button
// confirms.
//
// The entry panel closes when a click selects no free cell and when a new game is dealt, and a
// confirmation writes only to a free cell of the board; so a typed text never lands anywhere
// but the cell the panel was opened for.
class Tfrmsudoku2 : public TTaskForm {
    Q_OBJECT
public:
    Tfrmsudoku2();

    QFrame *P9;
    QFrame *sudo2;
    QFrame *P10;
    QPushButton *u2D2;
    QPlainTextEdit *M1;
    QCheckBox *u2CB2;
    QListWidget *ListBox1;
    platform::PaintBox *u2pb1;
    QFrame *P4;
    QLineEdit *Edit1;
    QPushButton *D4;
    QAction *Enter1; // the Enter shortcut, window-wide, of an otherwise invisible menu
    // The keyboard cursor over the cells. Return stays the Enter shortcut: Space opens a cell.
    keyboard::BoardCursor *Cursor;

    // The game: Solution, Given, Entry, CellText, SelCol, SelRow, LastTask, CellSize, FontSize,
    // Busy, Digits and Catalogue.
    grids::Sudoku2DBoard Board;

    static constexpr int GridSize = grids::Sudoku2DBoard::GridSize;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void u2D2Click();
    void u2pb1Paint();
    void u2pb1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void D4Click();
    void Enter1Click();
    bool typeIntoCell(const QPoint &cell, const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSidePanel();
    void buildEntryPanel();
    void openEntryPanel();
};

#pragma once

#include "common/UTaskForm.h"
#include "grids/ElapsedClock.h"
#include "grids/FillominoBoard.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// "Fillomino": fill the 5 x 5 board so that equal numbers form regions as large as their number.
// A free cell steps through its numbers by clicks; a clock shows the time spent.
class Tfrmfillo : public TTaskForm {
    Q_OBJECT
public:
    Tfrmfillo();

    QFrame *Panel3;
    QFrame *Panel2;
    QFrame *Panel1;
    QPushButton *Button1;
    QLabel *Label1;
    QPlainTextEdit *Memo1;
    QListWidget *ListBox1;
    platform::PaintBox *u5pb1;
    QTimer *Timer1;
    keyboard::BoardCursor *Cursor; // the keyboard cursor over the cells

    static constexpr int GridSize = grids::FillominoBoard::GridSize;
    // The game: Solution, Given, Current, LastTask, CellSize, FontSize, Busy and Catalogue.
    grids::FillominoBoard Board;
    grids::ElapsedClock Clock; // StartTime

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void Button1Click();
    void u5pb1Paint();
    void u5pb1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Timer1Timer();
    bool typeIntoCell(const QPoint &cell, const QKeyEvent &key);
};

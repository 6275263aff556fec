#pragma once

#include "common/UTaskForm.h"
#include "grids/ElapsedClock.h"
#include "grids/ZgitterBoard.h"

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

// Door "Gitter": fill the 10 x 5 grid so that each row holds 0..9 once, equal digits never touch
// and every column adds up to the sum below it. Clicks step a free cell's digit (left button
// forwards, other buttons backwards); a clock shows the time spent on the game.
class TfrmZgitter : public TTaskForm {
    Q_OBJECT
public:
    TfrmZgitter();

    QFrame *Panel2;
    QFrame *Panel3;
    QFrame *Panel1;
    QPushButton *Button1;
    QLabel *Label1; // the clock
    QPlainTextEdit *Memo1;
    QListWidget *ListBox1;
    platform::PaintBox *Paintbox1;
    QTimer *Timer1;
    keyboard::BoardCursor *Cursor; // the keyboard cursor over the cells

    // The game: Solution, Given, Current, FontSize, LastTask, CellSize, Busy and Catalogue.
    grids::ZgitterBoard Board;
    grids::ElapsedClock Clock; // StartTime

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void Button1Click();
    void Paintbox1Paint();
    void Paintbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Timer1Timer();
    bool typeIntoCell(const QPoint &cell, const QKeyEvent &key);

private:
    void buildSidePanel();
};

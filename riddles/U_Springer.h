#pragma once

#include "common/UTaskForm.h"
#include "platform/Canvas.h"
#include "riddles/SpringerBoard.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// Door "Springer": a knight's tour over the 40 squares of an old, broken chessboard.
class TfrmSpringer : public TTaskForm {
    Q_OBJECT
public:
    TfrmSpringer();

    QFrame *Panel3;
    QFrame *Panel4;
    QFrame *Panel2;
    platform::PaintBox *PB1;
    keyboard::BoardCursor *Cursor; // the keyboard cursor over the squares
    QFrame *Panel1;
    QPushButton *Button1;
    QPlainTextEdit *Memo1;

    SpringerBoard Board;
    SpringerGeometry Geometry;
    platform::Canvas OffScreen;

    void FormShow() override;

    void zeichnen();
    void PB1D(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    void addCursor();
    void test();
};

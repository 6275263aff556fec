#pragma once

#include "common/UTaskForm.h"
#include "grids/AkariBoard.h"

#include <QImage>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// "Licht": place lamps on the white cells of a 10 x 10 store so that every cell is lit, no lamp
// shines on another and every numbered wall has its number of lamps beside it.
class TfrmAkari : public TTaskForm {
    Q_OBJECT
public:
    TfrmAkari();

    QFrame *Panel3;
    QFrame *Panel2;
    QFrame *Panel1;
    QPushButton *Button1;
    QPlainTextEdit *Memo1;
    QLabel *Image1; // holds the lamp picture; never shown
    QListWidget *ListBox1;
    platform::PaintBox *Paintbox1;
    keyboard::BoardCursor *Cursor; // the keyboard cursor over the cells

    static constexpr int GridSize = grids::AkariBoard::GridSize;
    // The game: CellType, SolutionLamp, Lit, Lamp, CellSize, FontSize, Busy and the puzzle lines.
    grids::AkariBoard Board;
    QImage LampPicture; // the picture of Image1 with its white made transparent

    void FormShow() override;

    void Button1Click();
    void Paintbox1Paint();
    void Paintbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
};

#pragma once

#include "common/UTaskForm.h"
#include "platform/Canvas.h"
#include "riddles/HanoiGame.h"

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// Door "Türme": an elf moves six discs from A to D over four pegs within 18 pick-ups. A peg is
// chosen by a click, or by the cursor (Left, Right, A to D) and Space.
class TfrmHanoi : public TTaskForm {
    Q_OBJECT
public:
    TfrmHanoi();

    QFrame *Panel3;
    QFrame *Panel1;
    QFrame *Panel2;
    platform::PaintBox *PB1;
    QLabel *Label1;
    QLabel *Label4;
    QLabel *Label3;
    QLabel *Label5;
    QLabel *Label6;
    QPushButton *Button1;
    QLabel *Label2;
    keyboard::BoardCursor *Cursor; // over the four pegs

    HanoiGame Game;
    HanoiGeometry Geometry;
    platform::Canvas BackBitmap;

    void FormShow() override;

    void D1Click();
    void PB1Paint();
    void PB1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    void buildSidePanel();
    void addPegCursor();
    bool pegKey(const QKeyEvent &key);
    void showCounters();
    void test();
};

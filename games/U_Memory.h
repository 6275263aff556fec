#pragma once

#include "common/UTaskForm.h"
#include "games/MemoryGame.h"
#include "platform/Canvas.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// Door "Memory": turn two of 40 face-down cards at a time; equal pictures stay open, others turn
// back after 300 ms. All 20 pairs in less than three minutes solve the door.
class TfrmMemory : public TTaskForm {
    Q_OBJECT
public:
    TfrmMemory();

    static constexpr int PaintWidth = 955;
    static constexpr int PaintHeight = 568;
    static constexpr int ClockMs = 500;
    static constexpr int CheckMs = 300;

    QFrame *Panel2;
    QFrame *Panel4;
    QFrame *Panel1;
    platform::PaintBox *Paintbox1;
    keyboard::BoardCursor *Cursor; // the keyboard cursor over the cards
    QFrame *Panel3;
    QPushButton *Button1;
    QLabel *Label2; // the clock
    QLabel *Label3; // the pairs found
    QLabel *Label1; // the task
    QLabel *Image2; // the picture sheet
    QLabel *Image1; // the card back
    QTimer *p5T2;   // the clock
    QTimer *p5T1;   // the pair check

    // Cards, FirstCol, FirstRow, SecondCol, SecondRow and PairsFound.
    MemoryGame Game;
    double StartTime = 0.0;

    MemoryGeometry cardGeometry() const { return MemoryGeometry(PaintWidth); }

    void FormShow() override;
    void FormClose() override;

    void p5d1C();
    void p5PB1P();
    void p5PB1MD(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void p5T1Timer();
    void p5T2Timer();

private:
    void addCursor();
    void buildBottomPanel(const QImage &sheet, const QImage &back);
    void reportAllPairs();

    MemoryPictures pictures_;
    platform::Canvas offScreen_{PaintWidth, PaintHeight};
};

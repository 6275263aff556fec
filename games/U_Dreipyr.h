#pragma once

#include "common/UTaskForm.h"
#include "games/DreipyrGame.h"
#include "platform/Canvas.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// Door "Pyramiden": play the uncovered cards of three pyramids onto the waste card, one rank up
// or down, turning stock cards at a cost; 5000 points within three deals solve the door.
//
// The end-of-deal test and its messages run after the change of the table that caused them,
// never from a paint: a repaint alone shows no message.
//
// The keyboard cursor steps over the face-up cards and the stock only, so no key clicks on
// nothing, which would cost points.
class TfrmDreipyramiden : public TTaskForm {
    Q_OBJECT
public:
    TfrmDreipyramiden();

    static constexpr int PaintWidth = 845;
    static constexpr int PaintHeight = 610;
    static constexpr int ClockMs = 1000;

    QFrame *Panel1;
    QFrame *Panel3;
    QFrame *Panel2;
    QPushButton *Button1;
    QLabel *Label4; // the time of the deal
    QPlainTextEdit *Memo1;
    QLabel *Image1; // the card sheet
    platform::PaintBox *Paintbox1;
    QTimer *Timer1;
    // Over the face-up cards of the pyramids and the stock.
    keyboard::BoardCursor *Cursor;

    // Slots, StockCount, Score and Runde.
    DreipyrGame Game{PaintWidth, PaintHeight};
    int Seconds = 0;

    void FormShow() override;
    void FormClose() override;

    void Button1Click();
    void Paintbox1Paint();
    void Paintbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Timer1Timer();
    void scoreauswerten();

private:
    void buildSidePanel(const QImage &sheet);
    void startDeal();
    void addCursor();
    bool tableKey(const QPoint &place, const QKeyEvent &key);
    // After a deal or a play: the cursor on a card or the stock that a click can use.
    void keepCursorOnAnOpenPlace();

    CardPictures pictures_;
    platform::Canvas offScreen_{PaintWidth, PaintHeight};
};

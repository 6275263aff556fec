#pragma once

#include "common/UTaskForm.h"
#include "games/DreipyrGame.h"
#include "platform/Canvas.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class PaintBox;
}

// Door "Pyramiden": play the uncovered cards of three pyramids onto the waste card, one rank up
// or down, turning stock cards at a cost; 5000 points within three deals solve the door.
//
// The end-of-deal test and its messages run after the change of the table that caused them,
// never from a paint: a repaint alone shows no message.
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

    CardPictures pictures_;
    platform::Canvas offScreen_{PaintWidth, PaintHeight};
};

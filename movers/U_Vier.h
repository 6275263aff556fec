/*
 * Declares the tilt-maze window: its widgets, the four arrow actions and the Return action, the
 * roll timer, and the VierGame drawn into a canvas of the paint box's size.
 */
#pragma once

#include "common/UTaskForm.h"
#include "movers/VierGame.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// Door "Kugel": tilt the board with the arrow keys until the red ball rests on the yellow cell.
class TfrmVier : public TTaskForm {
    Q_OBJECT
public:
    TfrmVier();

    static constexpr int PaintWidth = 499;
    static constexpr int PaintHeight = 505;

    QFrame *Panel1;
    QFrame *Panel2;
    QFrame *Panel3;
    QPushButton *btnZurueck;
    QLabel *Label1;
    QPlainTextEdit *Memo1;
    platform::PaintBox *Pb1;
    QAction *Action1;
    QAction *Action2;
    QAction *Action3;
    QAction *Action4;
    QAction *Action5;
    // Runs only during a roll: started by an accepted tilt, and stopped when the roll ends, on
    // restart and on close.
    QTimer *Timer1;

    VierGame Game;
    platform::Canvas OffScreen{PaintWidth, PaintHeight};

    void FormShow() override;
    void FormClose() override;

    void zurueckclick();
    void Pb1Paint();
    void DrawBall();
    void Timer1Timer();
    void l1Click();
    void r1Click();
    void d1Click();
    void l2Click();

private:
    void buildPanels();
    void buildActions();
    void tilt(TiltDirection direction);
};

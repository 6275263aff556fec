#pragma once

#include "common/UTaskForm.h"
#include "movers/DiggerGame.h"
#include "movers/DiggerView.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QStringList>
#include <QTimer>
#include <memory>

// "Diamanten": the elf digs through the mine, gathers 36 diamonds against the clock and leaves
// by the exit. Timer1 ticks the mine, Timer2 polls the arrow keys.
class TfrmDigger : public TTaskForm {
    Q_OBJECT
public:
    static constexpr int TickMs = 50;
    static constexpr int PollMs = 70;

    TfrmDigger();

    QMenuBar *MainMenu;
    QAction *Zurcksetzen1;
    QFrame *Panel1;
    platform::PaintBox *PB1;
    QTimer *Timer1;
    QTimer *Timer2;

    DiggerGame Game;
    DiggerView View;
    QStringList Level;
    bool KeyHeld = false;
    std::unique_ptr<platform::Canvas> OffScreen;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void stufeein();
    void Timer1Timer();
    void Timer2Timer();
    void PB1Paint();

private:
    void stopTimers();
    void finishSolved();
};

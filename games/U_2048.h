#pragma once

#include "common/UTaskForm.h"
#include "games/Game2048.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

// Door "1024": push the numbers with the arrow keys until a field holds 1024.
//
// Between the merge and the new number pending events run, so the merged board shows. An arrow
// key or "Neuer Versuch" arriving then is kept and carried out once the push has ended; a window
// closed meanwhile places no new number.
class Tfrm2048 : public TTaskForm {
    Q_OBJECT
public:
    Tfrm2048();

    static constexpr int PaintWidth = 533;
    static constexpr int PaintHeight = 541;

    QLabel *Panel3;
    QFrame *Panel2;
    QFrame *Panel1;
    QPushButton *btnNeu;
    QLabel *Label1;
    QLabel *Label2;
    QPlainTextEdit *Memo1;
    QLabel *lameldung;
    platform::PaintBox *PaintBox1;
    QAction *AcLinks;
    QAction *AcRechts;
    QAction *AcHoch;
    QAction *AcRunter;

    Game2048 Game;
    int Direction = 0;
    int Score = 0;
    bool InputEnabled = false;
    bool ReportPending = false;
    platform::Canvas OffScreen{PaintWidth, PaintHeight};

    bool moving() const { return moving_; }

    void FormShow() override;

    void btnNeuClick();
    void links1Click();
    void rechts1Click();
    void hoch1Click();
    void runter1Click();
    void auswertung();
    void PaintBox1Paint();

private:
    void buildSidePanel();
    void buildActions();
    void push(SlideDirection direction);
    void showScore();
    void endTest();
    void runWaitingInput();

    bool moving_ = false;
    std::optional<SlideDirection> waitingPush_;
    bool waitingNewAttempt_ = false;
};

/*
 * Hosts the digger game in a dialog. The constructor builds a menu bar, a paint box below it and
 * two precise timers, then FormCreate loads the tiles and the level and makes the off-screen
 * canvas. Showing the form starts the level and both timers. Timer1 advances the game and
 * repaints, and Timer2 reads the arrow keys and moves the elf. Both timers stop when the game is
 * over or the exit is reached.
 */
#include "movers/U_Digger.h"

#include "movers/DiggerKeys.h"

namespace {

constexpr int BoxWidth = 789;
constexpr int BoxHeight = 591;

} // namespace

TfrmDigger::TfrmDigger() : View(BoxWidth) {
    setObjectName(QStringLiteral("frmDigger"));
    MainMenu = new QMenuBar(this);
    // A menu bar passes a right click on to the dialog, which would offer "What's This?".
    MainMenu->setContextMenuPolicy(Qt::PreventContextMenu);
    Zurcksetzen1 = MainMenu->addAction(QStringLiteral("Zurücksetzen"));
    Zurcksetzen1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The box starts below the menu bar, so the client height is the bar's height plus 591.
    const int menuHeight = MainMenu->sizeHint().height();
    MainMenu->setGeometry(0, 0, BoxWidth, menuHeight);
    setClientSize(BoxWidth, menuHeight + BoxHeight);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(0, menuHeight, BoxWidth, BoxHeight);
    Panel1->setFrameShape(QFrame::NoFrame);
    PB1 = new platform::PaintBox(Panel1);
    PB1->setGeometry(0, 0, BoxWidth, BoxHeight);
    PB1->OnPaint = [this] { PB1Paint(); };

    // Precise timers: a coarse one fires late on average, and the game would drift.
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickMs);
    Timer2 = new QTimer(this);
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(PollMs);
    connect(Timer1, &QTimer::timeout, this, &TfrmDigger::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TfrmDigger::Timer2Timer);
    connect(Zurcksetzen1, &QAction::triggered, this, &TfrmDigger::stufeein);
    FormCreate();
}

void TfrmDigger::FormCreate() {
    TTaskForm::FormCreate();
    View.loadTiles();
    Level = DiggerGame::builtInLevel();
    Game.Anim = 0;
    KeyHeld = false;
    OffScreen =
        std::make_unique<platform::Canvas>(PB1->width(), PB1->height() + DiggerView::ExtraHeight);
}

void TfrmDigger::FormShow() {
    TTaskForm::FormShow();
    Game.Playing = true;
    stufeein();
}

void TfrmDigger::FormClose() {
    stopTimers();
    TTaskForm::FormClose();
}

void TfrmDigger::stufeein() {
    Game.stufeein(Level);
    // QTimer::start restarts a running timer, so a reset begins both intervals afresh.
    Timer1->start();
    Timer2->start();
}

void TfrmDigger::Timer1Timer() {
    Game.tick();
    PB1Paint();
    if (Game.freezeIfOver())
        stopTimers();
}

void TfrmDigger::Timer2Timer() {
    if (!Game.Playing)
        return;
    // pollArrowKeys updates KeyHeld, which carries over from one poll to the next.
    const std::optional<ArrowStep> step = pollArrowKeys(KeyHeld);
    if (step && Game.test(step->dx, step->dy) == DiggerGame::StepResult::ReachedExit)
        finishSolved();
}

void TfrmDigger::PB1Paint() {
    View.paint(*OffScreen, Game);
    // Drawn at y = -30, the top 30 rows of the canvas lie outside the box.
    PB1->drawImage(0, -DiggerView::HiddenTop, *OffScreen);
    // This runs after drawing, so an exit opened here shows from the next paint on.
    Game.openExitWhenComplete();
}

void TfrmDigger::stopTimers() {
    Timer1->stop();
    Timer2->stop();
}

void TfrmDigger::finishSolved() {
    stopTimers();
    ResultMessage = QStringLiteral("Gratulation! Der Wichtel erreichte das Ziel!");
    setModalResult(mrOk);
}

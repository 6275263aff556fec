/*
 * Runs the tilt-maze window: it builds the side panel, binds the arrow keys to tilts and Return or
 * Enter to a restart, and shows the VierGame through an off-screen canvas. An accepted tilt starts
 * a 10 ms timer whose ticks draw the ball and advance the roll. When the roll ends, the full
 * picture, the move counter and the goal test follow.
 */
#include "movers/U_Vier.h"

#include "common/WindowParts.h"
#include "platform/Resources.h"

namespace {

const QColor Navy(0, 0, 128);
const QString LevelName = QStringLiteral("vier_level");
const QString SolvedText = QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!");

const QStringList TaskText = {
    QStringLiteral("Die rote "),
    QStringLiteral("Weihnachtsbaum-Kugel "),
    QStringLiteral("soll zu dem gelb "),
    QStringLiteral("markierten Platz gerollt "),
    QStringLiteral("werden. "),
    QString(),
    QStringLiteral("Das Spielbrett kann nach "),
    QStringLiteral("links, rechts, oben und "),
    QStringLiteral("unten gekippt werden."),
    QStringLiteral("Die Kugel rollt in die "),
    QStringLiteral("angegebene Richtung, bis "),
    QStringLiteral("sie auf ein Hindernis trifft."),
    QString(),
    QStringLiteral("Das \"Kippen\" erfolgt mit "),
    QStringLiteral("den vier Pfeiltasten links, "),
    QStringLiteral("rechts, hoch oder runter."),
};

} // namespace

TfrmVier::TfrmVier() {
    setObjectName(QStringLiteral("frmVier"));
    setClientSize(700, 505);
    buildPanels();
    buildActions();
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    // At half a cell per tick, a roll over three cells takes seven ticks.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TfrmVier::Timer1Timer);
    FormCreate();
}

void TfrmVier::buildPanels() {
    Panel1 = parts::addPanel(this, rect(), Qt::white);
    Panel2 = parts::addPanel(Panel1, rect(), Qt::white);
    Panel2->setFont(parts::pixelFont(QStringLiteral("Verdana"), 13));
    Panel3 = parts::addPanel(Panel2, {0, 0, 201, 505}, parts::SidePanelGrey);

    btnZurueck = parts::addButton(Panel3, {36, 24, 129, 25}, QStringLiteral("Zurücksetzen"),
                                  parts::ButtonFocus::Never);
    connect(btnZurueck, &QPushButton::clicked, this, guarded(&TfrmVier::zurueckclick));

    Label1 = new QLabel(QStringLiteral("Züge 0"), Panel3);
    Label1->setGeometry(64, 64, 130, 17);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, Navy);
    Label1->setPalette(labelPalette);

    Memo1 = parts::addMemo(Panel3, {10, 96, 180, 257}, TaskText,
                           {.tabStop = false, .background = parts::SidePanelGrey});
    Memo1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    Pb1 = new platform::PaintBox(Panel2);
    Pb1->setGeometry(201, 0, PaintWidth, PaintHeight);
    // Mid-roll a repaint shows only the ball's current position, so the counter and the goal test
    // wait for the roll's end.
    Pb1->OnPaint = [this] { Game.Rolling ? DrawBall() : Pb1Paint(); };
}

void TfrmVier::buildActions() {
    Action1 = parts::addWindowShortcut(this, {Qt::Key_Up}, &TfrmVier::l1Click);
    Action2 = parts::addWindowShortcut(this, {Qt::Key_Right}, &TfrmVier::r1Click);
    Action3 = parts::addWindowShortcut(this, {Qt::Key_Down}, &TfrmVier::d1Click);
    Action4 = parts::addWindowShortcut(this, {Qt::Key_Left}, &TfrmVier::l2Click);
    Action5 =
        parts::addWindowShortcut(this, {Qt::Key_Return, Qt::Key_Enter}, &TfrmVier::zurueckclick);
}

void TfrmVier::FormShow() {
    TTaskForm::FormShow();
    zurueckclick();
}

void TfrmVier::FormClose() {
    // Stopped first so that no roll tick arrives once the window closes.
    Timer1->stop();
    TTaskForm::FormClose();
}

void TfrmVier::zurueckclick() {
    // A restart drops a roll in progress, so the old roll cannot move the fresh ball.
    Timer1->stop();
    // load resets the counter, Playing and Rolling, and raises platform::DataError for a ball that
    // starts on its goal.
    Game.load(platform::loadResourceLines(LevelName));
    Pb1Paint();
}

void TfrmVier::Pb1Paint() {
    Game.paint(OffScreen);
    Pb1->drawImage(0, 0, OffScreen);
    Label1->setText(QStringLiteral("Züge %1").arg(Game.Moves));
    if (Game.Playing && Game.atGoal()) {
        // Cleared before the result is set, so later repaints do not set it again and the game
        // refuses further tilts.
        Game.Playing = false;
        ResultMessage = SolvedText;
        setModalResult(mrOk);
    }
}

void TfrmVier::DrawBall() {
    Game.paintRollFrame(OffScreen);
    Pb1->drawImage(0, 0, OffScreen);
}

void TfrmVier::Timer1Timer() {
    // Drawn before the step, so the first tick shows the ball on its start cell; the tick that
    // passes the target draws the final picture through Pb1Paint instead.
    DrawBall();
    if (Game.advanceRoll()) {
        Timer1->stop();
        Pb1Paint();
    }
}

void TfrmVier::tilt(TiltDirection direction) {
    // The game refuses a tilt during a roll or after the goal, and the timer is then left as it
    // is.
    if (Game.tilt(direction))
        Timer1->start();
}

void TfrmVier::l1Click() {
    tilt(TiltDirection::Up);
}

void TfrmVier::r1Click() {
    tilt(TiltDirection::Right);
}

void TfrmVier::d1Click() {
    tilt(TiltDirection::Down);
}

void TfrmVier::l2Click() {
    tilt(TiltDirection::Left);
}

/*
 * The window of the 1024 game builds its panels, a paint box and arrow-key shortcuts, then leaves
 * the rules to Game. Each arrow goes through push to auswertung, which slides, paints, lets events
 * run so the merge shows, and only then adds a new number. Input arriving during that pause is
 * parked in waitingPush_ or waitingNewAttempt_ and replayed at the end. endTest decides the
 * ending: a win sets ResultMessage and closes with mrOk, while a loss only shows a message.
 * ReportPending limits that report to once per attempt.
 */
#include "games/U_2048.h"

#include "common/ValueLabel.h"
#include "common/WindowParts.h"
#include "games/CaptionPanel.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

namespace {

const QString SolvedText = QStringLiteral("Gratulation. Du hast 1024 erreicht!");
const QString OverText = QStringLiteral("Spielende!\nDas reicht noch nicht!");

const QStringList TaskText = {
    QStringLiteral("Auch der Weihnachtsmann "),
    QStringLiteral("kann sich aktuellen Trends "),
    QStringLiteral("nicht entziehen."),
    QString(),
    QStringLiteral("Deshalb verschenkt er dieses "),
    QStringLiteral("Jahr auch das \"Spiel 2048\", "),
    QStringLiteral("allerdings in einer einfachen "),
    QStringLiteral("Variante als \"Spiel 1024\" , für "),
    QStringLiteral("nicht so geduldige Menschen. "),
    QStringLiteral(":-)"),
    QStringLiteral("Ziel ist es hier, ein Feld mit dem "),
    QStringLiteral("Zahlenwert 1024 zu erreichen."),
    QStringLiteral("Allerdings ist dieses Jahr das "),
    QStringLiteral("Spielfeld nur 4 x 4 Felder groß."),
    QString(),
    QStringLiteral("Die Felder werden mit den "),
    QStringLiteral("Cursor-Tasten links, rechts, "),
    QStringLiteral("hoch, runter gesteuert."),
    QStringLiteral("Die Felder bewegen sich dann "),
    QStringLiteral("in die jeweilige Richtung."),
    QStringLiteral("Haben zwei Felder in der "),
    QStringLiteral("gewählten Richtung den "),
    QStringLiteral("gleichen Zahlenwert, so "),
    QStringLiteral("verschmelzen sie zu einem mit "),
    QStringLiteral("dem doppelten Wert."),
};

} // namespace

// FormCreate runs last, once every widget and shortcut exists.
Tfrm2048::Tfrm2048() {
    setObjectName(QStringLiteral("frm2048"));
    setClientSize(766, 567);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));
    Panel3 = games::addCaptionPanel(this, {0, 0, 766, 26}, QStringLiteral("Spiel 1024"),
                                    games::titleStyle(16));
    Panel2 = parts::addPanel(this, {0, 26, 766, 541}, Qt::white);
    buildSidePanel();
    PaintBox1 = new platform::PaintBox(Panel2);
    // The paint box sits right of the 233-pixel side panel.
    PaintBox1->setGeometry(233, 0, PaintWidth, PaintHeight);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    buildActions();
    FormCreate();
}

void Tfrm2048::buildSidePanel() {
    Panel1 = parts::addPanel(Panel2, {0, 0, 233, 541}, parts::SidePanelGrey);

    btnNeu = parts::addButton(Panel1, {40, 24, 145, 25}, QStringLiteral("Neuer Versuch"),
                              parts::ButtonFocus::Never);
    connect(btnNeu, &QPushButton::clicked, this, &Tfrm2048::btnNeuClick);

    Label1 = parts::addLabel(Panel1, 48, 66, QStringLiteral("Punktestand"));
    Label2 = new QLabel(QStringLiteral("0"), Panel1);
    Label2->setGeometry(143, 64, 64, 20);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(parts::pixelFont(QStringLiteral("Verdana"), 16, true));
    games::setTextColour(*Label2, games::Navy);
    parts::readWithMeaning(*Label2, Label1->text());

    Memo1 =
        parts::addMemo(Panel1, {12, 96, 205, 369}, TaskText, {.background = parts::SidePanelGrey});

    lameldung = parts::addLabel(Panel1, 20, 488, QStringLiteral("..."));
    lameldung->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12, true));
    games::setTextColour(*lameldung, Qt::red);
    lameldung->adjustSize();
}

void Tfrm2048::buildActions() {
    AcLinks = parts::addWindowShortcut(this, {Qt::Key_Left}, &Tfrm2048::links1Click);
    AcRechts = parts::addWindowShortcut(this, {Qt::Key_Right}, &Tfrm2048::rechts1Click);
    AcHoch = parts::addWindowShortcut(this, {Qt::Key_Up}, &Tfrm2048::hoch1Click);
    AcRunter = parts::addWindowShortcut(this, {Qt::Key_Down}, &Tfrm2048::runter1Click);
}

// Each showing starts a fresh attempt with input and reporting switched on.
void Tfrm2048::FormShow() {
    TTaskForm::FormShow();
    ReportPending = true;
    InputEnabled = true;
    btnNeuClick();
}

void Tfrm2048::btnNeuClick() {
    // A press during auswertung's event pause is only remembered, so the board is never reset
    // between a slide and its new number.
    if (moving_) {
        waitingNewAttempt_ = true;
        return;
    }
    InputEnabled = true;
    ReportPending = true;
    lameldung->clear();
    Game.newAttempt();
    PaintBox1Paint();
    showScore();
}

void Tfrm2048::links1Click() {
    push(SlideDirection::Left);
}

void Tfrm2048::rechts1Click() {
    push(SlideDirection::Right);
}

void Tfrm2048::hoch1Click() {
    push(SlideDirection::Up);
}

void Tfrm2048::runter1Click() {
    push(SlideDirection::Down);
}

// After an ending InputEnabled is false and arrows do nothing; during a step only the latest arrow
// is kept, overwriting any earlier waiting one.
void Tfrm2048::push(SlideDirection direction) {
    if (!InputEnabled)
        return;
    if (moving_) {
        waitingPush_ = direction;
        return;
    }
    Direction = int(direction);
    auswertung();
}

void Tfrm2048::auswertung() {
    // processEvents may let the window be destroyed; the QPointer then turns null and the method
    // returns without touching members.
    const QPointer<Tfrm2048> form(this);
    // Set before the slide, so any input handled during processEvents is queued instead of
    // starting a second step.
    moving_ = true;
    const bool moved = Game.slide(SlideDirection(Direction));
    PaintBox1Paint();
    endTest();
    // Let the merged board show before the new number appears.
    QCoreApplication::processEvents();
    if (!form)
        return;
    moving_ = false;
    // A win found by the first endTest, or a window closed meanwhile, sets the modal result; then
    // no number is added and no waiting input runs.
    if (modalResult() != mrNone)
        return;
    // A slide that moved nothing adds no number.
    if (moved)
        Game.addNumber();
    PaintBox1Paint();
    showScore();
    // Checked again because the new number can leave no move, which ends the game as lost.
    endTest();
    runWaitingInput();
}

void Tfrm2048::runWaitingInput() {
    // A waiting new attempt wins over a waiting arrow, which is discarded.
    if (std::exchange(waitingNewAttempt_, false)) {
        waitingPush_.reset();
        btnNeuClick();
        return;
    }
    // push may enter auswertung again; it takes the single waiting direction, cleared beforehand
    // so it cannot repeat.
    if (const std::optional<SlideDirection> next = std::exchange(waitingPush_, std::nullopt))
        push(*next);
}

void Tfrm2048::showScore() {
    Score = Game.sum();
    Label2->setText(QString::number(Score));
}

void Tfrm2048::PaintBox1Paint() {
    // Drawn into OffScreen first, then copied in one step.
    Game.paint(OffScreen);
    PaintBox1->drawImage(0, 0, OffScreen);
}

void Tfrm2048::endTest() {
    const Game2048::Ending ending = Game.ending();
    if (ending == Game2048::Ending::None)
        return;
    InputEnabled = false;
    // Input stops at every ending, but the report comes only once until btnNeuClick or FormShow
    // sets ReportPending again.
    if (!ReportPending)
        return;
    ReportPending = false;
    // Only a win closes the window; a loss shows OverText in red and leaves the window open for a
    // new attempt.
    if (ending == Game2048::Ending::Won) {
        ResultMessage = SolvedText;
        setModalResult(mrOk);
        return;
    }
    lameldung->setText(OverText);
    lameldung->adjustSize();
}

/*
 * Runs the three-pyramid card window: a side panel with a new-game button, a deal clock and the
 * rules, and a paint box where DreipyrGame draws the table from pictures cut out of one card
 * sheet. A mouse click goes to Game.click, and each change of the table is handled the same way:
 * repaint, then move the keyboard cursor onto a usable place, then run scoreauswerten.
 * scoreauswerten either lets the deal go on, deals the next round or reports the end. The clock
 * counts the seconds of the current deal and is stopped when a deal ends or the window closes. The
 * keyboard cursor takes its rectangles, names and steps from a DreipyrPlaces built fresh from Game
 * on each call.
 */
#include "games/U_Dreipyr.h"

#include "common/BoardCursor.h"
#include "common/ValueLabel.h"
#include "common/WindowParts.h"
#include "games/CaptionPanel.h"
#include "games/DreipyrPlaces.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The paint box sits right of the side panel and fills the rest of the width: 169 + 845 = 1014.
constexpr int ClientWidth = 1014;
constexpr int ClientHeight = 610;
constexpr int SidePanelWidth = 169;

const QString SolvedText = QStringLiteral("Die Aufgabe ist gelöst!");
const QString GameOverText = QStringLiteral("Leider nicht geschafft! Bitte neu starten!");

const QStringList RulesText = {
    QStringLiteral("Durch Anklicken der "),
    QStringLiteral("offenen Karten sind so "),
    QStringLiteral("viele Karten wie "),
    QStringLiteral("möglich auf den Stapel "),
    QStringLiteral("zu legen. "),
    QStringLiteral("Abgelegt werden "),
    QStringLiteral("können Karten, deren "),
    QStringLiteral("Wert eins höher oder "),
    QStringLiteral("eins niedriger als der "),
    QStringLiteral("Stapelwert sind."),
    QString(),
    QStringLiteral("Es können Karten vom "),
    QStringLiteral("verdeckten Stapel "),
    QStringLiteral("aufgedeckt werden. "),
    QStringLiteral("Dies vermindert "),
    QStringLiteral("jeweils die Punktzahl. "),
    QString(),
    QStringLiteral("Gespielt werden "),
    QStringLiteral("maximal 3 Runden."),
    QString(),
    QStringLiteral("Die Aufgabe ist gelöst, "),
    QStringLiteral("wenn 5000 Punkte "),
    QStringLiteral("erreicht werden."),
};

} // namespace

TfrmDreipyramiden::TfrmDreipyramiden() {
    setObjectName(QStringLiteral("frmDreipyramiden"));
    setClientSize(ClientWidth, ClientHeight);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    const QRect whole(0, 0, ClientWidth, ClientHeight);
    Panel1 = parts::addPanel(this, whole, Qt::white);
    Panel3 = parts::addPanel(Panel1, whole, Qt::white);
    // The card pictures are cut here, before the first paint, which comes from FormShow through
    // Button1Click.
    buildSidePanel(platform::loadPicture(QStringLiteral("dreipyr_cards")));
    Paintbox1 = new platform::PaintBox(Panel3);
    Paintbox1->setGeometry(SidePanelWidth, 0, PaintWidth, PaintHeight);
    Paintbox1->OnPaint = [this] { Paintbox1Paint(); };
    Paintbox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { Paintbox1MouseDown(button, shift, x, y); };
    // BoardCursor is bound to the paint box, so it can only be added after Paintbox1 exists.
    addCursor();

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(ClockMs);
    connect(Timer1, &QTimer::timeout, this, &TfrmDreipyramiden::Timer1Timer);
    FormCreate();
}

void TfrmDreipyramiden::buildSidePanel(const QImage &sheet) {
    Panel2 =
        parts::addPanel(Panel3, QRect(0, 0, SidePanelWidth, ClientHeight), parts::SidePanelGrey);
    Button1 = parts::addButton(Panel2, QRect(16, 24, 137, 25), QStringLiteral("Neues Spiel"));
    // A stray Space must not throw away the deals so far: the button is for the mouse only.
    Button1->setFocusPolicy(Qt::NoFocus);
    connect(Button1, &QPushButton::clicked, this, &TfrmDreipyramiden::Button1Click);

    Label4 = parts::addLabel(Panel2, 48, 64, QStringLiteral("00:00:00"));
    Label4->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12, true));
    games::setTextColour(*Label4, games::Navy);
    Label4->adjustSize();
    parts::readWithMeaning(*Label4, parts::ClockMeaning);

    Memo1 = parts::addMemo(Panel2, QRect(8, 96, 153, 353), RulesText,
                           {.tabStop = false, .background = parts::SidePanelGrey});
    Image1 = parts::addPicture(Panel2, QRect(24, 568, sheet.width(), sheet.height()), sheet);
    Image1->hide();
    // The hidden Image1 and the cut pictures come from the same sheet.
    pictures_ = CardPictures::cut(sheet);
}

void TfrmDreipyramiden::addCursor() {
    Cursor = new keyboard::BoardCursor(*Paintbox1, DreipyrPlaces::Columns, DreipyrPlaces::Rows);
    // Each lambda builds DreipyrPlaces from Game at the moment of the call, so the cursor always
    // sees the current table.
    Cursor->PlaceRect = [this](const QPoint &place) { return DreipyrPlaces(Game).rect(place); };
    Cursor->PlaceAt = [this](const QPoint &pixel) {
        // A pixel outside every place maps to QPoint(), which is column 0, row 0.
        return DreipyrPlaces(Game).placeAt(pixel).value_or(QPoint());
    };
    Cursor->Name = [this](const QPoint &place) { return DreipyrPlaces(Game).name(place); };
    Cursor->Description = [this](const QPoint &) { return DreipyrPlaces(Game).tableState(); };
    Cursor->OnKey = [this](const QPoint &place, const QKeyEvent &key) {
        return tableKey(place, key);
    };
}

bool TfrmDreipyramiden::tableKey(const QPoint &place, const QKeyEvent &key) {
    const DreipyrPlaces places(Game);
    // Left-click keys, the Menu key and Shift+Space count as clicks.
    const bool clickKey = keyboard::isLeftClickKey(key) || key.key() == Qt::Key_Menu ||
                          (key.key() == Qt::Key_Space && key.modifiers() == Qt::ShiftModifier);
    // Returning true keeps the key from the cursor, so it is not turned into a click on a covered
    // or empty place; on an open place the key falls through as a click.
    if (clickKey)
        return !places.isOpen(place); // a click there would hit nothing and cost points
    if (key.modifiers() != Qt::NoModifier)
        return false;
    // Unmodified keys that step() cannot turn into a target, for example at the edge, are passed
    // on unhandled.
    const std::optional<QPoint> target = places.step(place, key.key());
    if (!target)
        return false;
    Cursor->moveTo(*target);
    return true;
}

void TfrmDreipyramiden::keepCursorOnAnOpenPlace() {
    // If nearestFrom finds no open place, the cursor stays where it was.
    if (const std::optional<QPoint> place = DreipyrPlaces(Game).nearestFrom(Cursor->place()))
        Cursor->moveTo(*place);
}

void TfrmDreipyramiden::FormShow() {
    TTaskForm::FormShow();
    // Each showing of the window starts a whole new game, not just a new deal.
    Button1Click();
}

void TfrmDreipyramiden::FormClose() {
    // The clock is stopped before the base close, so no tick updates Label4 after the window is
    // gone.
    Timer1->stop();
    TTaskForm::FormClose();
}

void TfrmDreipyramiden::Button1Click() {
    Game.newGame();
    startDeal();
}

// Seconds from zero, the clock on, the table shown, then the end-of-deal test.
void TfrmDreipyramiden::startDeal() {
    Seconds = 0;
    Label4->setText(platform::clock::formatTime(0));
    Timer1->start();
    Paintbox1Paint();
    // The cursor is placed before the end test because scoreauswerten may deal the next round,
    // which runs startDeal again. That recursion ends when the test returns GoesOn or GameOver.
    keepCursorOnAnOpenPlace();
    scoreauswerten();
}

void TfrmDreipyramiden::Paintbox1Paint() {
    Game.paint(offScreen_, pictures_);
    Paintbox1->drawImage(0, 0, offScreen_);
}

void TfrmDreipyramiden::Paintbox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    switch (Game.click(x, y)) {
    // When the goal is reached, the table is repainted once more and the window closes with mrOk;
    // no end-of-deal test follows.
    case DreipyrGame::Click::Reached:
        Paintbox1Paint();
        ResultMessage = SolvedText;
        setModalResult(mrOk);
        return;
    case DreipyrGame::Click::Played:
    case DreipyrGame::Click::Drawn:
        Paintbox1Paint();
        keepCursorOnAnOpenPlace();
        scoreauswerten();
        return;
    case DreipyrGame::Click::NoFit:
    case DreipyrGame::Click::Missed:
        // The status line shows a missed click's cost at the next paint.
        return;
    }
}

void TfrmDreipyramiden::scoreauswerten() {
    // The clock runs on only while the deal goes on. Any other end stops it before its message.
    const DreipyrGame::DealEnd end = Game.endOfDeal();
    if (end == DreipyrGame::DealEnd::GoesOn)
        return;
    Timer1->stop();
    if (end == DreipyrGame::DealEnd::NextDeal) {
        // The message shows the round number as Game holds it before deal() is called.
        platform::showMessage(QStringLiteral("Runde %1 starten").arg(Game.Runde));
        Game.deal();
        startDeal();
    } else if (end == DreipyrGame::DealEnd::GameOver) {
        platform::showMessage(GameOverText);
    }
}

void TfrmDreipyramiden::Timer1Timer() {
    ++Seconds;
    // The clock takes a fraction of a day: 90 seconds are passed as 90 / 86400 and show as
    // 00:01:30.
    Label4->setText(platform::clock::formatTime(Seconds / 86400.0));
}

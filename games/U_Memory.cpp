/*
 * Runs the memory card window: a paint box over the cards and a bottom panel with a new-game
 * button, a clock, a pair counter and the task text. Two timers work side by side. p5T2 refreshes
 * the clock every 500 ms from StartTime. p5T1 fires 300 ms after a second card is turned and asks
 * Game.check whether the pair stays open or the cards turn back. Every change on the board
 * repaints through p5PB1P, which also updates the pair counter, and then refreshes the keyboard
 * cursor. When all pairs are found, reportAllPairs compares the elapsed time with
 * MemoryGame::inTime and either closes the window with mrOk or shows the too-slow message.
 */
#include "games/U_Memory.h"

#include "common/BoardCursor.h"
#include "common/ValueLabel.h"
#include "common/WindowParts.h"
#include "games/CaptionPanel.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PaintBox.h"
#include "platform/Resources.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int ClientWidth = 955;
constexpr int ClientHeight = 648;
// The bottom panel starts at PaintHeight: 568 + 80 = 648, the client height.
constexpr int BottomPanelHeight = 80;

const QString SolvedText = QStringLiteral("Gratulation! Alle Paare wurden gefunden!");
const QString TooSlowText = QStringLiteral("Die Zeit war zu lang!");

const QStringList TaskText = {
    QStringLiteral(
        "Aufgabe: 20 Paare verdeckter Karten sind so anzuklicken, dass jeweils 2 Karten "),
    QStringLiteral("mit dem gleichen Bild sichtbar werden."),
    QStringLiteral("Für alle 20 Paare stehen 3 Minuten Zeit zur Verfügung."),
};

QLabel *addHiddenPicture(QWidget *parent, int left, int top, const QImage &picture) {
    QLabel *label = parts::addPicture(parent, QRect(left, top, 105, 105), picture);
    label->hide();
    return label;
}

// The timer is created but not started; p5d1C and p5PB1MD start them.
QTimer *addPreciseTimer(QObject *parent, int intervalMs) {
    auto *timer = new QTimer(parent);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

TfrmMemory::TfrmMemory() {
    setObjectName(QStringLiteral("frmMemory"));
    setClientSize(ClientWidth, ClientHeight);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    const QRect whole(0, 0, ClientWidth, ClientHeight);
    Panel2 = parts::addPanel(this, whole, Qt::white);
    Panel4 = parts::addPanel(Panel2, whole, Qt::white);
    Panel1 = parts::addPanel(Panel4, whole, Qt::white);
    Paintbox1 = new platform::PaintBox(Panel1);
    Paintbox1->setGeometry(0, 0, PaintWidth, PaintHeight);
    Paintbox1->OnPaint = [this] { p5PB1P(); };
    Paintbox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { p5PB1MD(button, shift, x, y); };
    // The cursor needs Paintbox1, and the pictures are cut in buildBottomPanel before the first
    // paint from FormShow.
    addCursor();
    buildBottomPanel(platform::loadPicture(QStringLiteral("memory_pictures")),
                     platform::loadPicture(QStringLiteral("memory_back")));

    p5T2 = addPreciseTimer(this, ClockMs);
    p5T1 = addPreciseTimer(this, CheckMs);
    connect(p5T2, &QTimer::timeout, this, &TfrmMemory::p5T2Timer);
    connect(p5T1, &QTimer::timeout, this, &TfrmMemory::p5T1Timer);
    FormCreate();
}

void TfrmMemory::addCursor() {
    Cursor = new keyboard::BoardCursor(*Paintbox1, MemoryGame::Columns, MemoryGame::Rows);
    Cursor->PlaceRect = [this](const QPoint &card) {
        return cardGeometry().frame(card.x(), card.y());
    };
    Cursor->PlaceAt = [this](const QPoint &pixel) {
        // A pixel between the cards maps to QPoint(), which is column 0, row 0.
        return cardGeometry().cardAt(pixel.x(), pixel.y()).value_or(QPoint());
    };
    Cursor->Content = [this](const QPoint &card) { return Game.cardContent(card.x(), card.y()); };
}

void TfrmMemory::buildBottomPanel(const QImage &sheet, const QImage &back) {
    Panel3 = parts::addPanel(Panel1, QRect(0, PaintHeight, ClientWidth, BottomPanelHeight),
                             parts::SidePanelGrey);
    Button1 = parts::addButton(Panel3, QRect(8, 10, 113, 25), QStringLiteral("Neues Spiel"));
    // A stray Space must not deal a new game: the button is for the mouse only.
    Button1->setFocusPolicy(Qt::NoFocus);
    connect(Button1, &QPushButton::clicked, this, &TfrmMemory::p5d1C);

    Label2 = parts::addLabel(Panel3, 144, 10, QStringLiteral("00:00:00"));
    Label3 = parts::addLabel(Panel3, 280, 10, QStringLiteral("0 Paare"));
    parts::readWithMeaning(*Label2, parts::ClockMeaning);
    for (QLabel *label : {Label2, Label3}) {
        label->setFont(games::titleFont(19));
        label->adjustSize();
    }
    Label1 =
        parts::addTaskText(Panel3, {400, 16, 509, 42}, TaskText, Qt::AlignLeft | Qt::AlignVCenter);
    Image2 = addHiddenPicture(Panel3, 400, 56, sheet);
    Image1 = addHiddenPicture(Panel3, 880, 32, back);
    pictures_ = MemoryPictures::cut(sheet, back);
}

void TfrmMemory::FormShow() {
    TTaskForm::FormShow();
    p5d1C();
}

void TfrmMemory::FormClose() {
    p5T1->stop();
    p5T2->stop();
    TTaskForm::FormClose();
}

void TfrmMemory::p5d1C() {
    // start() on a running QTimer restarts it, so a new game also resets the tick phase.
    p5T2->start();
    StartTime = platform::clock::now();
    // A check still pending from the old game is dropped.
    p5T1->stop();
    Game.newGame();
    // The clock shows the new game's zero at once, not at its next tick.
    p5T2Timer();
    p5PB1P();
    Cursor->refresh();
}

void TfrmMemory::p5PB1P() {
    Game.paint(offScreen_, cardGeometry(), pictures_);
    Paintbox1->drawImage(0, 0, offScreen_);
    // The pair count is refreshed with every paint, so every repaint path keeps it current.
    Label3->setText(QString::number(Game.PairsFound) + QStringLiteral(" Paare"));
    Label3->adjustSize();
}

void TfrmMemory::p5PB1MD(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    const std::optional<QPoint> card = cardGeometry().cardAt(x, y);
    if (!card)
        return;
    const MemoryGame::Turn turned = Game.turn(card->x(), card->y());
    // An Ignored turn changes nothing on the board, so it is not repainted either.
    if (turned == MemoryGame::Turn::Ignored)
        return;
    p5PB1P();
    if (turned == MemoryGame::Turn::Second)
        p5T1->start();
}

void TfrmMemory::p5T1Timer() {
    // The check timer is stopped first, so each second turn gives exactly one check.
    p5T1->stop();
    const MemoryGame::Check result = Game.check();
    if (result == MemoryGame::Check::Nothing)
        return;
    p5PB1P();
    // The card under the cursor may have turned back or joined a pair.
    Cursor->refresh();
    if (result == MemoryGame::Check::AllPairs)
        reportAllPairs();
}

void TfrmMemory::reportAllPairs() {
    // When the time is exceeded, only the message is shown; the window stays open and the found
    // pairs stay on the board.
    if (!MemoryGame::inTime(StartTime, platform::clock::now())) {
        platform::showMessage(TooSlowText);
        return;
    }
    ResultMessage = SolvedText;
    setModalResult(mrOk);
}

void TfrmMemory::p5T2Timer() {
    // now() and StartTime are in the same clock unit that formatTime takes.
    Label2->setText(platform::clock::formatTime(platform::clock::now() - StartTime));
}

/*
 * Sets up the Fillomino window: a side panel with the new-game button, clock label, rules memo and
 * catalogue list, and a paint box wired to a FillominoBoard and a keyboard cursor. Mouse clicks
 * and typed numbers change the board and then call u5pb1Paint, which draws the board and checks
 * for a solution. FormCreate runs at the end of the constructor, once ListBox1 exists, and gives
 * the catalogue to the board. Each show deals a new game, and each close returns the catalogue
 * together with the timer.
 */
#include "grids/U_fillomino.h"

#include "common/WindowParts.h"
#include "grids/GridWidgets.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

const QString SolvedMessage = QStringLiteral("Gratulation! Das Puzzle wurde gelöst!");

const QStringList RulesText = {
    QStringLiteral("In jedes Feld ist eine Zahl"),
    QStringLiteral("einzutragen."),
    QStringLiteral("Dabei sollen sich Gebiete"),
    QStringLiteral("aus Feldern mit gleichen"),
    QStringLiteral("Zahlen ergeben, die"),
    QStringLiteral("genauso groß sind wie die"),
    QStringLiteral("Zahl angibt."),
    QStringLiteral("Zwei verschiedene"),
    QStringLiteral("Gebiete der gleichen"),
    QStringLiteral("Größe dürfen nicht"),
    QStringLiteral("senkrecht, wohl aber"),
    QStringLiteral("diagonal, benachbart sein."),
    QStringLiteral("Zwei Vorgabezahlen"),
    QStringLiteral("dürfen zum gleichen"),
    QStringLiteral("Gebiet gehören. Es"),
    QStringLiteral("können auch Gebiete"),
    QStringLiteral("entstehen, die keine"),
    QStringLiteral("einzige Vorgabezahl"),
    QStringLiteral("enthalten."),
    QString(),
    QStringLiteral("Zahlen werden"),
    QStringLiteral("eingetragen, in dem so"),
    QStringLiteral("lange auf das weiße Feld"),
    QStringLiteral("geklickt wird, bis die"),
    QStringLiteral("gewünschte Ziffer"),
    QStringLiteral("erscheint."),
    QString(),
    QStringLiteral(" "),
    QStringLiteral(" "),
};

} // namespace

Tfrmfillo::Tfrmfillo() {
    grids::setUpWindow(*this,
                       {.objectName = QStringLiteral("frmfillo"),
                        .clientSize = {702, 500},
                        .font = parts::pixelFont(QStringLiteral("Verdana"), 12)},
                       {Panel3, Panel2, Panel1, u5pb1});

    Button1 = parts::addButton(Panel1, {40, 20, 113, 25}, QStringLiteral("Neues Spiel"));

    Label1 = grids::addClockLabel(Panel1);

    Memo1 = grids::addRulesMemo(Panel1, {8, 80, 177, 377}, RulesText, false);
    ListBox1 = grids::addCatalogueList(*this, QStringLiteral("fillomino"));

    Cursor =
        grids::wireBoard(*u5pb1, Board,
                         {.paint = std::bind_front(&Tfrmfillo::u5pb1Paint, this),
                          .mouseDown = std::bind_front(&Tfrmfillo::u5pb1MouseDown, this),
                          .content = [this](const QPoint &cell) { return Board.cellContent(cell); },
                          .typeIntoCell = std::bind_front(&Tfrmfillo::typeIntoCell, this)});

    Timer1 = grids::addClockTimer(*this, std::bind_front(&Tfrmfillo::Timer1Timer, this));
    connect(Button1, &QPushButton::clicked, this, guarded(&Tfrmfillo::Button1Click));
    FormCreate();
}

void Tfrmfillo::FormCreate() {
    TTaskForm::FormCreate();
    grids::takeCatalogue(Board, *ListBox1);
}

void Tfrmfillo::FormShow() {
    TTaskForm::FormShow();
    Button1Click();
}

void Tfrmfillo::FormClose() {
    grids::giveUpCatalogue(Board, Timer1);
    TTaskForm::FormClose();
}

void Tfrmfillo::Button1Click() {
    // The board is repainted only when the deal returns true.
    if (grids::dealWithClock(Board, Clock, *Timer1))
        u5pb1Paint();
}

void Tfrmfillo::u5pb1Paint() {
    grids::showBoard(*u5pb1, [this](platform::Canvas &canvas) { Board.paint(canvas); });
    // The check follows the drawing. Stopping Timer1 before the message freezes the clock label at
    // its last tick, so the label keeps showing the solving time.
    if (Board.isSolved()) {
        Timer1->stop();
        grids::reportSolved(*this, SolvedMessage);
    }
}

void Tfrmfillo::u5pb1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    // Board.step ignores anything but a free cell. The left button steps forward and every other
    // button steps backward, and the board is repainted either way.
    Board.step(grids::cellUnder(*u5pb1, Board, x, y), button == Qt::LeftButton);
    u5pb1Paint();
}

// Digits 1 to 4 put that number into a free cell, Delete and Backspace empty it: what clicks
// on the cell come to.
bool Tfrmfillo::typeIntoCell(const QPoint &cell, const QKeyEvent &key) {
    // The cleared value passed here is 0, so an emptied Fillomino cell holds 0, while typed
    // numbers are limited to 1..HighestNumber.
    const std::optional<int> number =
        grids::typedNumber(key, 1, grids::FillominoBoard::HighestNumber, 0);
    // Keys outside that set return false, as not handled.
    if (!number)
        return false;
    if (Board.enter(cell, *number))
        u5pb1Paint();
    // True for every accepted key, even when enter changed nothing and no repaint was needed.
    return true;
}

void Tfrmfillo::Timer1Timer() {
    // Each timer tick copies the elapsed-time text into the clock label.
    Label1->setText(Clock.text());
}

#include "grids/U_fillomino.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "grids/GridWidgets.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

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
    setObjectName(QStringLiteral("frmfillo"));
    setClientSize(702, 500);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    const grids::WindowPanels panels = grids::addWindowPanels(*this, 193);
    Panel3 = panels.ground;
    Panel2 = panels.board;
    Panel1 = panels.side;
    u5pb1 = panels.paintBox;

    Button1 = parts::addButton(Panel1, {40, 20, 113, 25}, QStringLiteral("Neues Spiel"));

    Label1 = grids::addClockLabel(Panel1);

    Memo1 = grids::addRulesMemo(Panel1, {8, 80, 177, 377}, RulesText, false);
    ListBox1 = grids::addCatalogueList(*this, QStringLiteral("fillomino"));

    u5pb1->OnPaint = [this] { u5pb1Paint(); };
    u5pb1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        u5pb1MouseDown(button, shift, x, y);
    };
    Cursor = grids::addGridCursor(*u5pb1, Board,
                                  [this](const QPoint &cell) { return Board.cellContent(cell); });
    Cursor->OnKey = [this](const QPoint &cell, const QKeyEvent &key) {
        return typeIntoCell(cell, key);
    };

    Timer1 = new QTimer(this);
    Timer1->setInterval(grids::ElapsedClock::TickMs);
    Timer1->setTimerType(Qt::PreciseTimer); // the clock's seconds do not drift
    connect(Timer1, &QTimer::timeout, this, &Tfrmfillo::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, guarded(&Tfrmfillo::Button1Click));
    FormCreate();
}

void Tfrmfillo::FormCreate() {
    TTaskForm::FormCreate();
    platform::randomize();
    Board.Catalogue = grids::catalogueCopy(*ListBox1);
}

void Tfrmfillo::FormShow() {
    TTaskForm::FormShow();
    Button1Click();
}

void Tfrmfillo::FormClose() {
    Timer1->stop();
    Board.Catalogue.clear();
    TTaskForm::FormClose();
}

void Tfrmfillo::Button1Click() {
    if (!Board.newGame())
        return;
    Clock.start();
    Timer1->start();
    u5pb1Paint();
}

void Tfrmfillo::u5pb1Paint() {
    platform::Canvas OffScreen(u5pb1->width(), u5pb1->height());
    Board.paint(OffScreen);
    u5pb1->drawImage(0, 0, OffScreen);
    if (Board.isSolved()) {
        Timer1->stop();
        grids::reportSolved(*this, SolvedMessage);
    }
}

void Tfrmfillo::u5pb1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    Board.step(Board.geometryFor(u5pb1->width(), u5pb1->height()).cellAt(x, y),
               button == Qt::LeftButton);
    u5pb1Paint();
}

// Digits 1 to 4 put that number into a free cell, Delete and Backspace empty it: what clicks
// on the cell come to.
bool Tfrmfillo::typeIntoCell(const QPoint &cell, const QKeyEvent &key) {
    int number = keyboard::typedDigit(key);
    if (keyboard::isEmptyingKey(key))
        number = 0;
    else if (number < 1 || number > grids::FillominoBoard::HighestNumber)
        return false;
    if (Board.enter(cell, number))
        u5pb1Paint();
    return true;
}

void Tfrmfillo::Timer1Timer() {
    Label1->setText(Clock.text());
}

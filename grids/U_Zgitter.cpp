#include "grids/U_Zgitter.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "grids/GridMechanics.h"
#include "grids/GridWidgets.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int ClientWidth = 1091;
constexpr int ClientHeight = 476;
constexpr int SidePanelWidth = 193;

const QString solvedText = QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!");

const QStringList rulesText = {
    QStringLiteral("In die Felder sind die"),
    QStringLiteral("Zahlen von 0 bis 9"),
    QStringLiteral("einzutragen."),
    QStringLiteral("In jeder Zeile muss jede"),
    QStringLiteral("Zahl genau einmal"),
    QStringLiteral("vorkommen."),
    QStringLiteral("Gleiche Zahlen dürfen"),
    QStringLiteral("nicht benachbart sein,"),
    QStringLiteral("weder horizontal noch"),
    QStringLiteral("vertikal noch diagonal."),
    QString(),
    QStringLiteral("Die Summe der Zahlen"),
    QStringLiteral("einer Spalte muss mit der"),
    QStringLiteral("vorgegebenen Summe in"),
    QStringLiteral("der letzten Zeile"),
    QStringLiteral("übereinstimmen."),
    QString(),
    QStringLiteral("Zahlen werden"),
    QStringLiteral("eingetragen, in dem so"),
    QStringLiteral("lange auf das weiße Feld"),
    QStringLiteral("geklickt wird, bis die"),
    QStringLiteral("gewünschte Ziffer"),
    QStringLiteral("erscheint."),
};

} // namespace

TfrmZgitter::TfrmZgitter() {
    setObjectName(QStringLiteral("frmZgitter"));
    setClientSize(ClientWidth, ClientHeight);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));
    parts::setWindowColour(*this, parts::SidePanelGrey);

    const grids::WindowPanels panels = grids::addWindowPanels(*this, SidePanelWidth);
    Panel2 = panels.ground;
    Panel3 = panels.board;
    Panel1 = panels.side;
    Paintbox1 = panels.paintBox;
    buildSidePanel();
    Timer1 = new QTimer(this);
    Timer1->setInterval(grids::ElapsedClock::TickMs);
    Timer1->setTimerType(Qt::PreciseTimer); // the clock's seconds do not drift

    connect(Button1, &QPushButton::clicked, this, guarded(&TfrmZgitter::Button1Click));
    connect(Timer1, &QTimer::timeout, this, &TfrmZgitter::Timer1Timer);
    Paintbox1->OnPaint = [this] { Paintbox1Paint(); };
    Paintbox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { Paintbox1MouseDown(button, shift, x, y); };
    Cursor = grids::addGridCursor(*Paintbox1, Board,
                                  [this](const QPoint &cell) { return Board.cellContent(cell); });
    Cursor->Description = [this](const QPoint &cell) { return Board.columnSum(cell.x()); };
    Cursor->OnKey = [this](const QPoint &cell, const QKeyEvent &key) {
        return typeIntoCell(cell, key);
    };
    FormCreate();
}

void TfrmZgitter::buildSidePanel() {
    Button1 = parts::addButton(Panel1, QRect(40, 20, 113, 25), QStringLiteral("Neues Spiel"));
    Label1 = grids::addClockLabel(Panel1);
    Memo1 = grids::addRulesMemo(Panel1, QRect(8, 80, 177, 337), rulesText, true);
    ListBox1 = grids::addCatalogueList(*this, QStringLiteral("zgitter"));
}

void TfrmZgitter::FormCreate() {
    TTaskForm::FormCreate();
    platform::randomize();
    Board.Catalogue = grids::catalogueCopy(*ListBox1);
}

void TfrmZgitter::FormShow() {
    TTaskForm::FormShow();
    Button1Click();
}

void TfrmZgitter::FormClose() {
    Timer1->stop();
    Board.Catalogue.clear();
    TTaskForm::FormClose();
}

void TfrmZgitter::Button1Click() {
    if (!Board.newGame())
        return;
    Clock.start();
    Timer1->start();
    Paintbox1Paint();
}

void TfrmZgitter::Paintbox1Paint() {
    platform::Canvas OffScreen(Paintbox1->width(), Paintbox1->height());
    Board.paint(OffScreen);
    Paintbox1->drawImage(0, 0, OffScreen);
    if (!Board.solved())
        return;
    // Only the paint that finds the board solved while the clock runs gives the verdict.
    if (Timer1->isActive())
        grids::reportSolved(*this, solvedText);
    Timer1->stop();
}

void TfrmZgitter::Paintbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    Board.step(Board.geometryFor(Paintbox1->width(), Paintbox1->height()).cellAt(x, y),
               button == Qt::LeftButton);
    Paintbox1Paint();
}

// A digit puts itself into a free cell, Delete and Backspace empty it: what clicks on the cell
// come to.
bool TfrmZgitter::typeIntoCell(const QPoint &cell, const QKeyEvent &key) {
    int digit = keyboard::typedDigit(key);
    if (keyboard::isEmptyingKey(key))
        digit = grids::ZgitterBoard::Empty;
    else if (digit < 0)
        return false;
    if (Board.enter(cell, digit))
        Paintbox1Paint();
    return true;
}

void TfrmZgitter::Timer1Timer() {
    Label1->setText(Clock.text());
}

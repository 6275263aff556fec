/*
 * Builds the number-grid window and connects its paint box, keyboard cursor, button and clock to a
 * ZgitterBoard, so that every change to the board ends in one paint method. The constructor lays
 * out the panels, the side panel and the timer before FormCreate hands the catalogue list to the
 * board. Showing the window deals a fresh game, and closing it gives the catalogue back along with
 * the timer. Clicks and typed digits both change the board and then repaint, and the solved check
 * and the verdict happen inside that paint.
 */
#include "grids/U_Zgitter.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "grids/GridMechanics.h"
#include "grids/GridWidgets.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

// Width of the side panel that holds the button, the clock, the rules and the catalogue list; it
// is handed to the window setup.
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
    grids::setUpWindow(*this,
                       {.objectName = QStringLiteral("frmZgitter"),
                        .clientSize = {1091, 476},
                        .font = parts::pixelFont(QStringLiteral("Verdana"), 12),
                        .sidePanelWidth = SidePanelWidth,
                        .greyWindow = true},
                       {Panel2, Panel3, Panel1, Paintbox1});
    buildSidePanel();
    Timer1 = grids::addClockTimer(*this, std::bind_front(&TfrmZgitter::Timer1Timer, this));

    connect(Button1, &QPushButton::clicked, this, guarded(&TfrmZgitter::Button1Click));
    Cursor =
        grids::wireBoard(*Paintbox1, Board,
                         {.paint = std::bind_front(&TfrmZgitter::Paintbox1Paint, this),
                          .mouseDown = std::bind_front(&TfrmZgitter::Paintbox1MouseDown, this),
                          .content = [this](const QPoint &cell) { return Board.cellContent(cell); },
                          .typeIntoCell = std::bind_front(&TfrmZgitter::typeIntoCell, this)});
    // The cursor describes a cell by its column's sum, for example "Spaltensumme 23", because the
    // sums are drawn below the board and not inside a cell.
    Cursor->Description = [this](const QPoint &cell) { return Board.columnSum(cell.x()); };
    // Runs last because takeCatalogue reads ListBox1, which buildSidePanel creates.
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
    grids::takeCatalogue(Board, *ListBox1);
}

void TfrmZgitter::FormShow() {
    TTaskForm::FormShow();
    // Each time the window is shown, a new task is dealt through Button1Click.
    Button1Click();
}

void TfrmZgitter::FormClose() {
    grids::giveUpCatalogue(Board, Timer1);
    TTaskForm::FormClose();
}

void TfrmZgitter::Button1Click() {
    // Repaints only when dealWithClock returns true; otherwise the old picture stays.
    if (grids::dealWithClock(Board, Clock, *Timer1))
        Paintbox1Paint();
}

void TfrmZgitter::Paintbox1Paint() {
    grids::showBoard(*Paintbox1, [this](platform::Canvas &canvas) { Board.paint(canvas); });
    if (!Board.solved())
        return;
    // Only the paint that finds the board solved while the clock runs gives the verdict.
    if (Timer1->isActive())
        grids::reportSolved(*this, solvedText);
    // The timer stops after the verdict, so later repaints of the same solved board find it
    // inactive and give no second verdict.
    Timer1->stop();
}

void TfrmZgitter::Paintbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    // Board.step ignores any point that is not a free cell. The left button steps forward and
    // every other button steps backward, and the repaint follows even when nothing changed.
    Board.step(grids::cellUnder(*Paintbox1, Board, x, y), button == Qt::LeftButton);
    Paintbox1Paint();
}

// A digit puts itself into a free cell, Delete and Backspace empty it: what clicks on the cell
// come to.
bool TfrmZgitter::typeIntoCell(const QPoint &cell, const QKeyEvent &key) {
    // Yields a digit 0..9, or Empty for a clearing key, and nothing for any other key.
    const std::optional<int> digit = grids::typedNumber(key, 0, 9, grids::ZgitterBoard::Empty);
    // Any other key is reported as not handled.
    if (!digit)
        return false;
    if (Board.enter(cell, *digit))
        Paintbox1Paint();
    // An accepted key returns true even when the cell is given or already held that digit; only a
    // real change repaints.
    return true;
}

void TfrmZgitter::Timer1Timer() {
    // Each timer tick copies the elapsed-time text into the clock label.
    Label1->setText(Clock.text());
}

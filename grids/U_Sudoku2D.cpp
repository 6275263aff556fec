/*
 * Builds the diagonal Sudoku window and links its widgets to Sudoku2DBoard. A click on a free cell
 * selects it and opens a small entry panel over the cell, filled with the cell's text. The panel's
 * return button, or Enter anywhere in the window while the panel is visible, confirms that text
 * into the board. Digit keys on the keyboard cursor's cell confirm straight away without the
 * panel. The "mögliche Werte" box decides whether paints and cell descriptions include candidates.
 */
#include "grids/U_Sudoku2D.h"

#include "common/WindowParts.h"
#include "grids/GridMechanics.h"
#include "grids/GridWidgets.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <optional>

namespace {

constexpr int SidePanelWidth = 209;
// The entry panel sits below the cell's two lines of candidates.
constexpr int EntryPanelDrop = ((Tfrmsudoku2::GridSize - 1) / 3 + 1) * 18;

const QString solvedText = QStringLiteral("Gratulation! Korrekt gelöst!");

const QStringList rulesText = {
    QStringLiteral("In die Felder des Diagramms"),
    QStringLiteral("der Größe n x n sind die"),
    QStringLiteral("Zahlen von 1 bis n"),
    QStringLiteral("einzutragen, wobei in jeder"),
    QStringLiteral("Zeile, in jeder Spalte sowie"),
    QStringLiteral("in jeder der beiden"),
    QStringLiteral("Diagonalen jede Zahl genau"),
    QStringLiteral("ein mal vorkommen muss."),
    QString(),
    QStringLiteral("Die freien Felder sind mit"),
    QStringLiteral("der Maus anzuklicken und"),
    QStringLiteral("der Wert einzutragen."),
};

} // namespace

// The same SidePanelWidth that places the paint box is added again in openEntryPanel to turn
// paint-box positions into board-panel positions.
Tfrmsudoku2::Tfrmsudoku2() {
    grids::setUpWindow(*this,
                       {.objectName = QStringLiteral("frmsudoku2"),
                        .clientSize = {885, 546},
                        .font = parts::pixelFont(QStringLiteral("Verdana"), 12),
                        .sidePanelWidth = SidePanelWidth,
                        .greyWindow = true},
                       {P9, sudo2, P10, u2pb1});
    buildSidePanel();
    buildEntryPanel();

    // A window-wide shortcut lets Return and Enter confirm from any focused widget. The editable
    // memo would take Return itself, so it also gets the event filter.
    Enter1 = new QAction(QStringLiteral("Enter"), this);
    Enter1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Enter1->setShortcutContext(Qt::WindowShortcut);
    addAction(Enter1);
    M1->installEventFilter(this);

    connect(u2D2, &QPushButton::clicked, this, guarded(&Tfrmsudoku2::u2D2Click));
    // Ticking or unticking the box repaints at once to show or hide the candidates.
    connect(u2CB2, &QCheckBox::clicked, this, &Tfrmsudoku2::u2pb1Paint);
    connect(D4, &QPushButton::clicked, this, &Tfrmsudoku2::D4Click);
    connect(Enter1, &QAction::triggered, this, &Tfrmsudoku2::Enter1Click);
    Cursor = grids::wireBoard(
        *u2pb1, Board,
        {.paint = std::bind_front(&Tfrmsudoku2::u2pb1Paint, this),
         .mouseDown = std::bind_front(&Tfrmsudoku2::u2pb1MouseDown, this),
         .content =
             [this](const QPoint &cell) { return Board.cellContent(cell, u2CB2->isChecked()); },
         .typeIntoCell = std::bind_front(&Tfrmsudoku2::typeIntoCell, this)});
    FormCreate();
}

void Tfrmsudoku2::buildSidePanel() {
    u2D2 = parts::addButton(P10, QRect(40, 28, 113, 25), QStringLiteral("Neues Spiel"));
    M1 = grids::addRulesMemo(P10, QRect(8, 72, 193, 193), rulesText, false);
    u2CB2 = new QCheckBox(QStringLiteral("mögliche Werte"), P10);
    u2CB2->setGeometry(32, 254, 129, 17);
    // The memo's last lines run under the check box's top; the box stays clickable above it.
    u2CB2->raise();
    ListBox1 = grids::addCatalogueList(*this, QStringLiteral("sudoku2d"));
}

void Tfrmsudoku2::buildEntryPanel() {
    P4 = parts::addPanel(sudo2, QRect(0, 0, 137, 41), QColor(0, 255, 255));
    P4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    P4->setLineWidth(1);
    P4->hide();

    Edit1 = parts::addEdit(P4, QRect(8, 10, 81, 22));
    Edit1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));
    D4 = parts::addButton(P4, QRect(96, 8, 32, 25), QStringLiteral("\u21B5"));
    D4->setFont(parts::pixelFont(QStringLiteral("Verdana"), 16, true));
}

void Tfrmsudoku2::FormCreate() {
    TTaskForm::FormCreate();
    grids::takeCatalogue(Board, *ListBox1);
}

void Tfrmsudoku2::FormShow() {
    TTaskForm::FormShow();
    u2D2Click();
}

void Tfrmsudoku2::FormClose() {
    grids::giveUpCatalogue(Board);
    TTaskForm::FormClose();
}

// The panel is hidden so it does not stay over a cell of the old game.
void Tfrmsudoku2::u2D2Click() {
    if (!Board.newGame())
        return;
    P4->hide();
    u2pb1Paint();
}

void Tfrmsudoku2::u2pb1Paint() {
    grids::showBoard(*u2pb1,
                     [this](platform::Canvas &canvas) { Board.paint(canvas, u2CB2->isChecked()); });
    if (Board.solved())
        grids::reportSolved(*this, solvedText);
}

// A click on a given cell or off the board closes any open panel, though the selection still moves
// there.
void Tfrmsudoku2::u2pb1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (Board.select(grids::cellUnder(*u2pb1, Board, x, y)))
        openEntryPanel();
    else
        P4->hide();
    u2pb1Paint();
}

// cellLeft and cellTop are in paint-box coordinates, so the side panel's width is added to place
// P4 on the board panel. The text is selected so typing replaces it; a fresh cell offers "123456".
void Tfrmsudoku2::openEntryPanel() {
    const grids::BoardGeometry geometry = Board.geometryFor(u2pb1->width(), u2pb1->height());
    P4->move(geometry.cellLeft(Board.SelCol) + SidePanelWidth,
             geometry.cellTop(Board.SelRow) + EntryPanelDrop);
    P4->show();
    P4->raise();
    Edit1->setText(Board.CellText[Board.SelCol][Board.SelRow]);
    Edit1->setFocus();
    Edit1->selectAll();
}

// Focus moves before the panel hides, confirm's result is not used, and the board is repainted
// either way.
void Tfrmsudoku2::D4Click() {
    // The board, not the next button in the chain, takes the focus back from the closing panel.
    if (P4->isAncestorOf(focusWidget()))
        u2pb1->setFocus(Qt::OtherFocusReason);
    P4->hide();
    Board.confirm(Edit1->text());
    u2pb1Paint();
}

// A digit 1 to 6 is confirmed for a free cell as if typed into its entry panel; Delete and
// Backspace confirm the fresh cell's text, which shows nothing and has no value.
bool Tfrmsudoku2::typeIntoCell(const QPoint &cell, const QKeyEvent &key) {
    // An empty result of 0 confirms Digits, six characters that show nothing and give no value.
    // Other keys return false. A digit typed on a given cell is still taken and only repaints.
    const std::optional<int> digit = grids::typedNumber(key, 1, GridSize, 0);
    if (!digit)
        return false;
    P4->hide();
    if (Board.select(cell))
        Board.confirm(*digit == 0 ? Board.Digits : QString::number(*digit));
    u2pb1Paint();
    return true;
}

// Returning true keeps the memo from inserting a line break; every other event goes to the base
// filter.
bool Tfrmsudoku2::eventFilter(QObject *watched, QEvent *event) {
    // The rules memo is editable, yet Enter belongs to the entry panel wherever the focus is.
    if (watched == M1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Enter1->trigger();
            return true;
        }
    }
    return TTaskForm::eventFilter(watched, event);
}

// Without a visible panel, Enter does nothing.
void Tfrmsudoku2::Enter1Click() {
    if (!P4->isHidden())
        D4Click();
}

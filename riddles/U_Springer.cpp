/*
 * Builds the knight's-tour window: a paint box over a reset button and the task text. Every mouse
 * click and every repaint goes through SpringerBoard. The board decides whether a click is a legal
 * move and draws itself into the OffScreen canvas, which zeichnen then copies to the paint box. A
 * keyboard cursor reads the same board and geometry to name and outline squares. After each
 * accepted move, test() checks for a finished tour and ends the window with mrOk.
 */
#include "riddles/U_Springer.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int ClientWidth = 727;
constexpr int ClientHeight = 556;
constexpr int BottomPanelHeight = 220;
// The paint area is what is left above the bottom panel: 556 - 220 = 336 pixels high, across the
// full 727-pixel width.
constexpr int PaintHeight = ClientHeight - BottomPanelHeight;

const QString SolvedText = QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!");

const QStringList TaskText = {
    QStringLiteral(
        "In einer Spielzeugkiste wurde ein altes, unvollständiges Schachbrett gefunden."),
    QStringLiteral("Es besteht nur noch aus 5 x 8 Feldern."),
    QString(),
    QStringLiteral("Wichtel Lukas fragt sich nun, ob man auf diesem Brett einen vollständigen "
                   "Springerzug "),
    QStringLiteral("ausführen kann."),
    QStringLiteral(
        "Das ist der Fall, wenn man mit dem Springer von einem gegebenen Feld startend das "),
    QStringLiteral("Schachbrett so durchwandern kann, dass jedes Feld genau einmal besetzt wird."),
    QString(),
    QStringLiteral(
        "Aufgabe: Finde einen solchen Springerzug. Das Ausgangsfeld kann selbst gewählt "),
    QStringLiteral("werden. "),
    QStringLiteral(
        "Mit einem Mausklick auf einen der roten Kreise (möglicher Zug!) wird der Springer "),
    QStringLiteral("gesetzt."),
    QStringLiteral(
        "Durch Klicken auf eine Zahl werden alle Züge bis zu dieser Zahl rückgängig gemacht."),
};

} // namespace

// Geometry can read Board.Cols and Board.Rows here only because Board is declared before Geometry,
// so it is built first. Reordering those members would hand Geometry an unconstructed board.
TfrmSpringer::TfrmSpringer()
    : Geometry(ClientWidth, PaintHeight, Board.Cols, Board.Rows),
      OffScreen(ClientWidth, PaintHeight) {
    setObjectName(QStringLiteral("frmSpringer"));
    setClientSize(ClientWidth, ClientHeight);
    parts::setWindowColour(*this, parts::SidePanelGrey);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    // Panel3 fills the window and holds Panel4. Panel4 holds the white paint strip Panel2 at the
    // top and the grey Panel1 below it, starting at y = 336.
    Panel3 = parts::addPanel(this, rect(), Qt::white);
    Panel4 = parts::addPanel(Panel3, rect(), Qt::white);
    Panel2 = parts::addPanel(Panel4, {0, 0, ClientWidth, PaintHeight}, Qt::white);
    PB1 = new platform::PaintBox(Panel2);
    PB1->setGeometry(Panel2->rect());
    // Painting always redraws the whole board through zeichnen. A mouse press passes its pixel
    // position on to PB1D.
    PB1->OnPaint = [this] { zeichnen(); };
    PB1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        PB1D(button, shift, x, y);
    };
    addCursor();

    Panel1 = parts::addPanel(Panel4, {0, PaintHeight, ClientWidth, BottomPanelHeight},
                             parts::SidePanelGrey);
    Button1 = parts::addButton(Panel1, {16, 16, 113, 25}, QStringLiteral("Zurücksetzen"));
    // The reset button reuses FormShow, so a reset clears the board, repaints it and refreshes the
    // cursor, exactly as opening the window does.
    connect(Button1, &QPushButton::clicked, this, &TfrmSpringer::FormShow);
    Memo1 = parts::addMemo(Panel1, {144, 16, 569, 201}, TaskText,
                           {.tabStop = false, .background = parts::SidePanelGrey});
    // FormCreate runs last, once every panel, the paint box, the cursor and the memo exist.
    FormCreate();
}

// The cursor works in square coordinates. These callbacks convert between squares and pixels
// through Geometry and ask Board what a square holds and what it is called. Its spoken description
// is "Feld " followed by the board's label for that square.
void TfrmSpringer::addCursor() {
    Cursor = new keyboard::BoardCursor(*PB1, Board.Cols, Board.Rows);
    Cursor->PlaceRect = [this](const QPoint &square) {
        return Geometry.squareRect(square.x(), square.y());
    };
    Cursor->PlaceAt = [this](const QPoint &pixel) {
        return Geometry.squareAt(pixel.x(), pixel.y());
    };
    Cursor->Content = [this](const QPoint &square) { return Board.squareContent(square); };
    Cursor->Description = [this](const QPoint &square) {
        return QStringLiteral("Feld ") + Board.squareLabel(square);
    };
}

// The base class's show handling runs first. The board is then reset, so every opening and every
// reset starts an empty tour. The cursor is refreshed after the repaint, so it describes the new
// board.
void TfrmSpringer::FormShow() {
    TTaskForm::FormShow();
    Board.reset();
    zeichnen();
    Cursor->refresh();
}

// Draws into the off-screen canvas first and then copies the whole image to the paint box at its
// origin.
void TfrmSpringer::zeichnen() {
    Board.paint(OffScreen, Geometry);
    PB1->drawImage(0, 0, OffScreen);
}

void TfrmSpringer::PB1D(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // A click the board refuses causes no repaint and no solution check; only an accepted move
    // goes on.
    if (!Board.click(Geometry.squareAt(x, y)))
        return;
    zeichnen();
    test();
}

// Ends the window only when the board reports a complete tour, with the congratulation as its
// result message.
void TfrmSpringer::test() {
    if (!Board.isSolved())
        return;
    ResultMessage = SolvedText;
    setModalResult(mrOk);
}

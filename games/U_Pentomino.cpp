/*
 * Runs the pentomino window: a framed board panel with a paint box and a task panel with a reset
 * button. A mouse press picks a piece by the colour of the pixel on screen. The left button then
 * drags it, the right button turns it, and Ctrl with the right button mirrors it. Moves drag the
 * piece and release drops it. PentominoKeys gets the paint box, the game and a callback that
 * repaints and tests, so keyboard moves take the same path as the mouse. After each change
 * finishWhenFull checks the house on the off-screen canvas; once it is full, finished_ blocks all
 * further mouse input and the window closes with mrOk.
 */
#include "games/U_Pentomino.h"

#include "common/BoardCursor.h"
#include "common/UTools.h"
#include "common/WindowParts.h"
#include "platform/Resources.h"

namespace {

const QString SolvedText = QStringLiteral("Gratulation! Die Lösung ist richtig!");

const QStringList TaskText = {
    QStringLiteral("Während des Weihnachtsfestes sollte man auch an die Singvögel denken, die im "
                   "Winter nur wenig Nahrung finden."),
    QStringLiteral("Das Vogelhaus des Weihnachtsmanns soll mit bunten Spielsteinen, den "
                   "Pentominos, lückenlos gefüllt werden."),
    QStringLiteral("Dazu werden die Teile mit der linken Maustaste bewegt. Ein Klick mit der "
                   "rechten Maustaste dreht das Pentomino. "),
    QStringLiteral("Ein rechter Mausklick bei Festhalten der Strg-Taste spiegelt den Baustein "
                   "horizontal."),
};

} // namespace

TfrmPentomino::TfrmPentomino() {
    setObjectName(QStringLiteral("frmPentomino"));
    setClientSize(932, 636);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));
    buildBoardPanel();
    buildTaskPanel();
    // Keys is made after buildBoardPanel, since it needs PB1. Its callback repaints before
    // testing, because the test reads OffScreen.
    Keys = std::make_unique<PentominoKeys>(*PB1, Game, [this] {
        PB1Paint();
        finishWhenFull();
    });
    FormCreate();
}

void TfrmPentomino::buildBoardPanel() {
    Panel2 = parts::addPanel(this, {0, 0, 932, 544}, Qt::white);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);
    PB1 = new platform::PaintBox(Panel2);
    // The paint box starts at 1,1 so that it sits inside the one-pixel raised frame.
    PB1->setGeometry(1, 1, PaintWidth, PaintHeight);
    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        PB1MouseDown(button, shift, x, y);
    };
    PB1->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        PB1MouseMove(shift, x, y);
    };
    PB1->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        PB1MouseUp(button, shift, x, y);
    };
}

void TfrmPentomino::buildTaskPanel() {
    Panel1 = parts::addPanel(this, {0, 544, 932, 92}, parts::SidePanelGrey);
    btnZurueck = parts::addButton(Panel1, {16, 16, 121, 25}, QStringLiteral("Zurücksetzen"));
    connect(btnZurueck, &QPushButton::clicked, this, &TfrmPentomino::Zuruecksetzen);
    Label1 = parts::addTaskText(Panel1, {152, 16, 727, 56}, TaskText);
}

void TfrmPentomino::FormShow() {
    TTaskForm::FormShow();
    Zuruecksetzen();
}

void TfrmPentomino::Zuruecksetzen() {
    QStringList pieceLines;
    // The pieces come from a compressed resource, while the house outline is read as plain lines.
    LoadCompressedResource(pieceLines, PieceResource);
    Game.load(pieceLines, platform::loadResourceLines(HouseResource));
    // Any piece held by the keyboard is let go before the new layout is drawn.
    Keys->letGo();
    PB1Paint();
    Keys->cursor().refresh();
}

void TfrmPentomino::PB1Paint() {
    Game.paint(OffScreen);
    PB1->drawImage(0, 0, OffScreen);
}

void TfrmPentomino::PB1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                 int y) {
    if (finished_)
        return;
    Keys->letGo();
    // This is taken before the button is added, so it tells whether a different button was already
    // down.
    const bool otherButtonHeld = heldButtons_ != Qt::NoButton;
    heldButtons_ |= button;
    // The piece is found by the colour shown under the mouse, so the picture on screen must match
    // Game's state.
    Game.select(colourAt(x, y), x, y);
    if (button == Qt::LeftButton)
        Game.Dragging = true;
    else if (button == Qt::RightButton && Game.Selected != 0)
        turnOrMirror(shift, otherButtonHeld);
    // A taken piece lies on top from now on; a piece let go lies on the grid.
    PB1Paint();
    finishWhenFull();
}

QColor TfrmPentomino::colourAt(int x, int y) const {
    const QImage &shown = PB1->shown();
    // Outside the shown image, black is used.
    return shown.valid(x, y) ? QColor(shown.pixel(x, y)) : QColor(Qt::black);
}

void TfrmPentomino::turnOrMirror(Qt::KeyboardModifiers shift, bool otherButtonHeld) {
    // Only Ctrl alone mirrors, with the keypad flag ignored and no other button held. For example,
    // Ctrl+Shift with the right button turns instead.
    if ((shift & ~Qt::KeypadModifier) == Qt::ControlModifier && !otherButtonHeld)
        Game.mirrorSelected();
    else
        Game.turnSelected();
}

void TfrmPentomino::PB1MouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (finished_ || !Game.Dragging || Game.Selected == 0)
        return;
    Game.dragTo(x, y);
    PB1Paint();
    finishWhenFull();
}

void TfrmPentomino::PB1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    // The button is cleared before the finished_ check, so the held-button mask stays right after
    // the end as well.
    heldButtons_ &= ~button;
    if (finished_ || !Game.Dragging)
        return;
    Game.drop(x, y);
    PB1Paint();
    finishWhenFull();
    // The cursor is refreshed after the drop, because the piece under it may have moved.
    Keys->cursor().refresh();
}

void TfrmPentomino::finishWhenFull() {
    // houseFull reads OffScreen, so each caller paints first; the finished_ check keeps the window
    // from closing twice.
    if (finished_ || !Game.houseFull(OffScreen))
        return;
    finished_ = true;
    // The held piece is let go where it lies; the window takes no more input.
    Game.Dragging = false;
    Game.Selected = 0;
    ResultMessage = SolvedText;
    setModalResult(mrOk);
}

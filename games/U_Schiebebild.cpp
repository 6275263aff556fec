/*
 * Restores the shuffled picture by dragging pieces onto each other's places, with the mouse or the
 * keys. The constructor loads the picture, builds the side and picture panels and lays a board
 * cursor over the paint box. FormShow and the restart button shuffle and zero the counters. The
 * mouse handlers feed Game's press, move and release, then repaint; each repaint also recounts the
 * correct pieces, and each release checks for completion. carryKey turns keys into calls to those
 * same mouse handlers, so both kinds of input take one path through the game.
 */
#include "games/U_Schiebebild.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "games/CaptionPanel.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

const QString PictureName = QStringLiteral("weih");
const QString GreetingText = QStringLiteral("Frohe Weihnachten! ;-)");
const QString SolvedText = QStringLiteral("Gratulation! Du hast das Bild korrekt zusammengesetzt!");

const QStringList TaskText = {
    QStringLiteral("Kurz vor Weihnachten "),
    QStringLiteral("kommt nun auch der "),
    QStringLiteral("Weihnachtsmann "),
    QStringLiteral("langsam zur Ruhe. "),
    QStringLiteral("Milliarden Geschenke "),
    QStringLiteral("sind verteilt."),
    QString(),
    QStringLiteral("Zum Abschluss möchte er "),
    QStringLiteral("allen ein schönes Fest "),
    QStringLiteral("wünschen und hat dies "),
    QStringLiteral("in einem Puzzlebild "),
    QStringLiteral("versteckt."),
    QStringLiteral("Dieses soll "),
    QStringLiteral("zusammengesetzt "),
    QStringLiteral("werden."),
    QString(),
    QStringLiteral("Ein linker Mausklick und "),
    QStringLiteral("Bewegung der Maus "),
    QStringLiteral("verschiebt ein "),
    QStringLiteral("ausgewähltes Teil."),
};

QLabel *addCountLabel(QWidget *parent, int left, int top) {
    auto *label = new QLabel(parent);
    label->setGeometry(left, top, 300, 26);
    label->setFont(games::titleFont(19));
    games::setTextColour(*label, games::Navy);
    return label;
}

} // namespace

// Pieces is built from Picture, so Picture must stay declared before Pieces in the class for it to
// be loaded first.
TfrmSchiebebild::TfrmSchiebebild() : Picture(platform::loadPicture(PictureName)), Pieces(Picture) {
    setObjectName(QStringLiteral("frmSchiebebild"));
    setClientSize(919, 604);
    Panel2 = parts::addPanel(this, rect(), Qt::white);
    Panel2->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));
    buildSidePanel();
    buildPicturePanel();
    // The cursor needs PaintBox1, so it is added only after the picture panel exists; FormCreate
    // runs last, on the finished widgets.
    addCursor();
    FormCreate();
}

void TfrmSchiebebild::buildSidePanel() {
    Panel1 = parts::addPanel(Panel2, {0, 0, 192, 604}, parts::SidePanelGrey);
    Memo1 = parts::addMemo(Panel1, {12, 32, 168, 313}, TaskText,
                           {.tabStop = false, .background = parts::SidePanelGrey});
    Memo1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));
    btnRestart = parts::addButton(Panel1, {24, 336, 137, 25}, QStringLiteral("Neu mischen"));
    connect(btnRestart, &QPushButton::clicked, this, &TfrmSchiebebild::btnRestartClick);
}

void TfrmSchiebebild::buildPicturePanel() {
    Panel4 = parts::addPanel(Panel2, {192, 0, 727, 604}, Qt::white);
    PaintBox1 = new platform::PaintBox(Panel4);
    PaintBox1->setGeometry(40, 48, SchiebebildGame::Width, SchiebebildGame::Height);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { PaintBox1MouseDown(button, shift, x, y); };
    PaintBox1->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        PaintBox1MouseMove(shift, x, y);
    };
    PaintBox1->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                  int y) { PaintBox1MouseUp(button, shift, x, y); };
    // A second copy of the whole picture, at the paint box's own place and size, kept hidden.
    ipu0 = parts::addPicture(Panel4, {40, 48, SchiebebildGame::Width, SchiebebildGame::Height},
                             Picture);
    ipu0->hide();
    // The move count and the count of correct pieces sit side by side below the board.
    lbMoveCount = addCountLabel(Panel4, 72, 552);
    lbTileCount = addCountLabel(Panel4, 408, 552);
}

// The board holds the focus when the window opens, so a stray Space cannot shuffle anew.
void TfrmSchiebebild::addCursor() {
    Cursor = new keyboard::BoardCursor(*PaintBox1, SchiebebildGame::Cols, SchiebebildGame::Rows);
    // A cursor place is turned into a cell by cellOf, then into a square one tile wide at that
    // cell's corner.
    Cursor->PlaceRect = [](const QPoint &place) {
        const int cell = SchiebebildGame::cellOf(place.x(), place.y());
        return QRect(SchiebebildGame::cellCorner(cell),
                     QSize(SchiebebildGame::TileSize, SchiebebildGame::TileSize));
    };
    // The reverse of PlaceRect: the pixel's cell corner is divided by the tile size and shifted by
    // one, so places count from 1. A corner at (2·TileSize, 0) gives place (3, 1).
    Cursor->PlaceAt = [](const QPoint &pixel) {
        const QPoint corner =
            SchiebebildGame::cellCorner(SchiebebildGame::cellAt(pixel.x(), pixel.y()));
        return corner / SchiebebildGame::TileSize + QPoint(1, 1);
    };
    Cursor->Content = [this](const QPoint &place) { return placeContent(place); };
    Cursor->Description = [this](const QPoint &) { return heldPiece(); };
    Cursor->OnKey = [this](const QPoint &place, const QKeyEvent &key) {
        return carryKey(place, key);
    };
}

// "Teil für Zeile 3, Spalte 5": the place where the piece shown here belongs.
QString TfrmSchiebebild::placeContent(const QPoint &place) const {
    const QPoint piece = Game.pieceIn(SchiebebildGame::cellOf(place.x(), place.y()));
    QString text =
        Game.isRight(piece.x(), piece.y())
            ? QStringLiteral("richtiges Teil")
            : QStringLiteral("Teil für Zeile %1, Spalte %2").arg(piece.y()).arg(piece.x());
    // pieceIn gives the piece's own column and row, so it equals the held piece exactly when this
    // place shows the piece being dragged.
    if (Game.Dragging && piece == QPoint(Game.SelCol, Game.SelRow))
        text += QStringLiteral(", aufgenommen");
    return text;
}

QString TfrmSchiebebild::heldPiece() const {
    // With nothing held, the description is empty.
    if (!Game.Dragging)
        return {};
    return QStringLiteral("aufgenommen: Teil für Zeile %1, Spalte %2")
        .arg(Game.SelRow)
        .arg(Game.SelCol);
}

// The drag in steps, through the mouse's own handlers: the press where the piece lies, moves
// to the places the cursor passes, the release where it stops or, for Escape, where it began.
bool TfrmSchiebebild::carryKey(const QPoint &place, const QKeyEvent &key) {
    // Every key action works on the centre of the cursor's place, well inside its cell.
    const QPoint centre = Cursor->PlaceRect(place).center();
    if (keyboard::isLeftClickKey(key)) {
        // The same key picks up and puts down: it releases when a piece is held and presses
        // otherwise.
        if (Game.Dragging)
            PaintBox1MouseUp(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
        else
            PaintBox1MouseDown(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
        return true;
    }
    // Without a held piece, only the pick-up key is handled here.
    if (!Game.Dragging)
        return false;
    if (key.key() == Qt::Key_Escape) {
        // PiecePos gives the cell where the held piece lay, so releasing on its centre sets it
        // back where the drag began.
        const QPoint start = SchiebebildGame::cellCentre(Game.PiecePos[Game.SelCol][Game.SelRow]);
        PaintBox1MouseUp(Qt::LeftButton, Qt::NoModifier, start.x(), start.y());
        return true;
    }
    const std::optional<QPoint> target = Cursor->stepFrom(place, key.key());
    // A key that gives no step from this place, or that comes with any modifier, is not handled.
    if (!target || key.modifiers() != Qt::NoModifier)
        return false;
    // The cursor moves first, so the piece is dragged to the centre of the place the cursor now
    // shows.
    Cursor->moveTo(*target);
    const QPoint over = Cursor->PlaceRect(*target).center();
    PaintBox1MouseMove(Qt::NoModifier, over.x(), over.y());
    return true;
}

void TfrmSchiebebild::FormShow() {
    TTaskForm::FormShow();
    // Each showing of the window starts from a fresh shuffle.
    btnRestartClick();
}

void TfrmSchiebebild::btnRestartClick() {
    Game.shuffle();
    SetMoveCount(0);
    SetCorrectCount(0);
    // The repaint also sets the correct count from the new shuffle, in place of the 0 set just
    // above.
    PaintBox1Paint();
}

// Every repaint recounts the correct pieces, so the label and finishWhenComplete always see the
// board as drawn.
void TfrmSchiebebild::PaintBox1Paint() {
    Game.paint(OffScreen, Pieces);
    PaintBox1->drawImage(0, 0, OffScreen);
    SetCorrectCount(Game.correctCount());
}

void TfrmSchiebebild::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // Buttons and modifiers are ignored: any press starts the game's press at that point.
    Game.press(x, y);
    // The held piece shows in colour at once, before the pointer moves.
    PaintBox1Paint();
}

void TfrmSchiebebild::PaintBox1MouseMove(Qt::KeyboardModifiers, int x, int y) {
    // Mouse moves with no piece held change nothing and cause no repaint.
    if (!Game.Dragging)
        return;
    Game.move(x, y);
    PaintBox1Paint();
}

void TfrmSchiebebild::PaintBox1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (Game.Dragging) {
        // A move is counted only when release reports it.
        if (Game.release(x, y))
            SetMoveCount(MoveCount + 1);
        PaintBox1Paint();
    }
    // Runs after every release, with or without a drag; it acts only once all pieces are right.
    finishWhenComplete();
}

void TfrmSchiebebild::SetMoveCount(int n) {
    // Unchanged values leave the label alone.
    if (n == MoveCount)
        return;
    MoveCount = n;
    lbMoveCount->setText(QStringLiteral("Züge: %1").arg(n));
}

void TfrmSchiebebild::SetCorrectCount(int n) {
    if (n == CorrectCount)
        return;
    CorrectCount = n;
    lbTileCount->setText(QStringLiteral("korrekte Teile: %1").arg(n));
}

void TfrmSchiebebild::finishWhenComplete() {
    // finished_ is set before the message is shown, so the window finishes at most once.
    if (finished_ || CorrectCount != SchiebebildGame::PieceCount)
        return;
    finished_ = true;
    // QPointer becomes null if the form is destroyed while the message is up; then no member is
    // touched afterwards.
    const QPointer<TfrmSchiebebild> form(this);
    platform::showMessage(GreetingText);
    if (!form)
        return;
    ResultMessage = SolvedText;
    setModalResult(mrOk);
}

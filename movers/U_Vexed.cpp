/*
 * Vexed window. Mouse press, move and release on the paint box become Game->press, drag and
 * release, and drag and release run through runRules. runRules hands the rules an animator that
 * repaints each step and lets events through, so input and closing can arrive mid-animation.
 * Meanwhile animating_ keeps new actions out, and pendingRelease_ holds a release that came too
 * early. A keyboard BoardCursor reaches the same handlers through synthetic mouse events at cell
 * centres. closing_ stops the animator, and QPointer checks after calls that can animate guard
 * against the form having gone.
 */
#include "movers/U_Vexed.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const QString LevelName = QStringLiteral("vexed_level");
const QString WallName = QStringLiteral("vexed_wall");
const QString SolvedText = QStringLiteral("Gratulation! Alle Geschenke sind bei den \"Kindern\"!");
// The vanishing square grows by one pixel per side for each of these steps.
constexpr int VanishSteps = 32;

const QStringList TaskText = {
    QStringLiteral("Das neue Geschenke-"),
    QStringLiteral("Transportsystem des "),
    QStringLiteral("Weihnachtsmanns "),
    QStringLiteral("\"teleportiert\" die "),
    QStringLiteral("Geschenke mit der "),
    QStringLiteral("gleichen Adresse, wenn "),
    QStringLiteral("diese unmittelbar neben "),
    QStringLiteral("oder übereinander liegen."),
    QStringLiteral("Leider ist das Lager "),
    QStringLiteral("schlecht eingeräumt. "),
    QStringLiteral("Aufgabe ist es, alle "),
    QStringLiteral("Geschenke zu senden."),
    QString(),
    QStringLiteral("Kein Geschenk darf "),
    QStringLiteral("vergessen werden, sonst "),
    QStringLiteral("ist ein \"Kind\" sehr traurig."),
    QString(),
    QStringLiteral("Die Geschenke werden mit "),
    QStringLiteral("der Maus nach links oder "),
    QStringLiteral("rechts verschoben."),
    QStringLiteral("Nach unten fallen die "),
    QStringLiteral("Päckchen, wenn sich unter "),
    QStringLiteral("ihnen ein leeres Feld "),
    QStringLiteral("befindet."),
};

} // namespace

TfrmVexed::TfrmVexed() : Wall(platform::loadPicture(WallName)) {
    setObjectName(QStringLiteral("frmVexed"));
    setClientSize(976, 627);
    buildPanel();
    Pbox1 = new platform::PaintBox(this);
    Pbox1->setGeometry(193, 0, PaintWidth, PaintHeight);
    Pbox1->OnPaint = [this] { Pbox1Paint(); };
    Pbox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        Pbox1MouseDown(button, shift, x, y);
    };
    Pbox1->OnMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) {
        Pbox1MouseMove(shift, x, y);
    };
    Pbox1->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        Pbox1MouseUp(button, shift, x, y);
    };
    Image1 = parts::addPicture(this, {240, 544, 64, 64}, Wall);
    Image1->hide();
    addCursor();
    FormCreate();
}

void TfrmVexed::buildPanel() {
    Panel1 = parts::addPanel(this, {0, 0, 193, 627}, parts::SidePanelGrey);
    Panel1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    btnZurueck = parts::addButton(Panel1, {28, 32, 137, 25}, QStringLiteral("Zurücksetzen"));
    connect(btnZurueck, &QPushButton::clicked, this, guarded(&TfrmVexed::D2Click));

    Memo1 =
        parts::addMemo(Panel1, {8, 78, 177, 377}, TaskText,
                       {.readOnly = false, .tabStop = false, .background = parts::SidePanelGrey});
}

void TfrmVexed::addCursor() {
    // Cells are addressed as (column, row), the same way as Game->Board.
    Cursor = new keyboard::BoardCursor(*Pbox1, VexedGame::LastCol, VexedGame::LastRow);
    Cursor->PlaceRect = [this](const QPoint &cell) {
        return QRect(storeGeometry().cellCorner(cell.x(), cell.y()),
                     QSize(VexedGeometry::CellSize + 1, VexedGeometry::CellSize + 1));
    };
    Cursor->PlaceAt = [this](const QPoint &pixel) {
        return storeGeometry().cellAt(pixel.x(), pixel.y());
    };
    Cursor->Content = [this](const QPoint &cell) { return cellContent(cell); };
    Cursor->OnKey = [this](const QPoint &cell, const QKeyEvent &key) {
        return carryKey(cell, key);
    };
}

QString TfrmVexed::cellContent(const QPoint &cell) const {
    // Board is indexed column first, so cell.x() selects the column.
    const char code = Game->Board[cell.x()][cell.y()];
    if (code == 'x')
        return QStringLiteral("Wand");
    if (!VexedGame::isGift(code))
        return QStringLiteral("leer");
    const bool held = Game->Dragging && cell == QPoint(Game->SelCol, Game->SelRow);
    return QStringLiteral("Geschenk für %1%2")
        .arg(VexedGame::childOf(code), held ? QStringLiteral(", gehalten") : QString());
}

bool TfrmVexed::carryKey(const QPoint &cell, const QKeyEvent &key) {
    if (keyboard::isLeftClickKey(key)) {
        pickUpOrLetGo(cell);
        return true;
    }
    // With no gift held, or with a modifier pressed, the key is left unhandled.
    if (!Game->Dragging || key.modifiers() != Qt::NoModifier)
        return false;
    if (animating_)
        return true; // the held gift's row is still settling
    switch (key.key()) {
    case Qt::Key_Escape:
        // Once the gift has been carried sideways, Escape lets it go where it hangs; before that,
        // Escape only cancels the pick-up.
        if (heldGiftMoved_)
            pickUpOrLetGo(cell);
        else
            Game->cancelPickUp();
        return true;
    case Qt::Key_Left:
        carrySideways(-1);
        return true;
    case Qt::Key_Right:
        carrySideways(1);
        return true;
    default:
        // A held gift goes neither up nor down, so the cursor stays on it.
        return Cursor->stepFrom(cell, key.key()).has_value();
    }
}

// A press where the cursor is, or the release where the held gift is.
void TfrmVexed::pickUpOrLetGo(const QPoint &cell) {
    if (!Game->Dragging) {
        const QPoint centre = storeGeometry().cellCentre(cell.x(), cell.y());
        Pbox1MouseDown(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
        return;
    }
    const QPoint held(Game->SelCol, Game->SelRow);
    const QPoint centre = storeGeometry().cellCentre(held.x(), held.y());
    // The release may run an animation that processes events and deletes the window, so the cursor
    // follows the gift only if the form still exists.
    const QPointer<TfrmVexed> form(this);
    Pbox1MouseUp(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
    if (form)
        followLetGoGift(held);
}

// The pointer one cell beside the held gift, as a drag sideways moves it. It goes over a cell
// that does not let the gift go (its own row unless that is a hole, else the first such row
// from the top, as a drag along the wall row does), so the gift hangs over a hole until Space.
void TfrmVexed::carrySideways(int step) {
    const int col = Game->SelCol + step;
    if (!VexedGeometry::inStore({col, Game->SelRow}))
        return;
    // A cell lets the gift go when it and the cell below it are both empty, because the gift would
    // fall there.
    const auto letsGo = [this, col](int row) {
        return Game->Board[col][row] == ' ' && Game->Board[col][row + 1] == ' ';
    };
    const int heldRow = Game->SelRow;
    int row = heldRow;
    // Example: the held row is 4, and the next column is empty in rows 4 and 5 but walled at row
    // 1. letsGo(4) holds, so the scan checks row 1, finds wall there, and the pointer goes to row
    // 1.
    for (int r = 1; r <= VexedGame::LastRow && letsGo(row); ++r)
        row = r;
    const QPoint centre = storeGeometry().cellCentre(col, row);
    const QPointer<TfrmVexed> form(this);
    Pbox1MouseMove(Qt::NoModifier, centre.x(), centre.y());
    if (!form)
        return;
    // drag moves SelCol and SelRow with the gift while it is still held, so the cursor goes with
    // it.
    if (Game->Dragging)
        Cursor->moveTo({Game->SelCol, Game->SelRow});
    else
        followLetGoGift({col, heldRow}); // a column with holes all the way down
}

// Down the column from where the gift was let go to where it came to rest, or would have if it
// teleported on the way.
void TfrmVexed::followLetGoGift(const QPoint &from) {
    QPoint cell = from;
    // Stops on the last empty cell above something. The following step moves onto that something
    // only when it is a gift.
    while (cell.y() < VexedGame::LastRow && Game->Board[cell.x()][cell.y()] == ' ' &&
           Game->Board[cell.x()][cell.y() + 1] == ' ')
        cell.ry() += 1;
    if (cell.y() < VexedGame::LastRow && Game->Board[cell.x()][cell.y()] == ' ' &&
        VexedGame::isGift(Game->Board[cell.x()][cell.y() + 1]))
        cell.ry() += 1;
    Cursor->moveTo(cell);
}

void TfrmVexed::FormShow() {
    TTaskForm::FormShow();
    D2Click();
}

void TfrmVexed::FormClose() {
    // Set before closing, so a running animation sees it at its next step and stops.
    closing_ = true;
    TTaskForm::FormClose();
}

void TfrmVexed::D2Click() {
    // A reset during an animation is ignored, because the running rules are still using the game.
    if (animating_)
        return;
    Game->load(platform::loadResourceLines(LevelName));
    Pbox1Paint();
}

void TfrmVexed::Pbox1Paint() {
    Game->paint(OffScreen, Wall);
    Pbox1->drawImage(0, 0, OffScreen);
}

void TfrmVexed::Pbox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (animating_)
        return;
    Game->press(storeGeometry().cellAt(x, y));
    // A fresh press has not moved the gift yet; Escape relies on this flag.
    heldGiftMoved_ = false;
}

void TfrmVexed::Pbox1MouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (animating_ || !Game->Dragging)
        return;
    const QPoint cell = storeGeometry().cellAt(x, y);
    // Comparing the column after drag tells whether the gift was carried to another column.
    const int heldCol = Game->SelCol;
    const QPointer<TfrmVexed> form(this);
    runRules(
        [cell](VexedGame &game, const VexedAnimator &animate) { return game.drag(cell, animate); });
    if (form && Game->SelCol != heldCol)
        heldGiftMoved_ = true;
}

void TfrmVexed::Pbox1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (animating_) {
        // The button came up while the gift's neighbours were falling: let go afterwards.
        pendingRelease_ = QPoint(x, y);
        return;
    }
    if (!Game->Dragging)
        return;
    const QPoint cell = storeGeometry().cellAt(x, y);
    runRules([cell](VexedGame &game, const VexedAnimator &animate) {
        return game.release(cell, animate);
    });
}

void TfrmVexed::runRules(const Rules &rules) {
    const QPointer<TfrmVexed> form(this);
    // The local shared_ptr keeps the game alive while the rules run, even if the form is destroyed
    // during an animation.
    const std::shared_ptr<VexedGame> game = Game;
    animating_ = true;
    const bool finished =
        rules(*game, [form](const VexedStep &step) { return showStep(form, step); });
    // The rules may have let through events that destroyed the form; in that case no member may be
    // touched.
    if (!form)
        return;
    animating_ = false;
    // A false result ends here, without checking for a win or replaying a held release.
    if (!finished)
        return;
    // A win counts only once no gift is held.
    if (!Game->Dragging && Game->solved()) {
        ResultMessage = SolvedText;
        setModalResult(mrOk);
        return;
    }
    // A release that came during the animation is replayed now, and that may start another round
    // of rules.
    if (pendingRelease_) {
        const QPoint release = *pendingRelease_;
        pendingRelease_.reset();
        Pbox1MouseUp(Qt::LeftButton, Qt::NoModifier, release.x(), release.y());
    }
}

bool TfrmVexed::letEventsThrough(const QPointer<TfrmVexed> &form) {
    // processEvents lets paints, input and the closing of the window happen between animation
    // frames.
    QCoreApplication::processEvents();
    return form && !form->closing_;
}

bool TfrmVexed::showStep(const QPointer<TfrmVexed> &form, const VexedStep &step) {
    if (!form || form->closing_)
        return false;
    if (step.kind == VexedStep::Vanish)
        return showVanishing(form, step);
    form->Pbox1Paint();
    return letEventsThrough(form);
}

bool TfrmVexed::showVanishing(const QPointer<TfrmVexed> &form, const VexedStep &step) {
    // Growing white squares over the gift, drawn over what the screen shows.
    const QPoint centre = form->storeGeometry().cellCentre(step.col, step.row);
    // Each square is drawn over the last one and the canvas is shown after each, so a single
    // outlined square appears to grow. At k = 32 it spans 65 pixels.
    platform::Canvas screen(form->OffScreen);
    screen.setPenStyle(platform::PenStyle::Solid);
    screen.setPenColor(Qt::black);
    screen.setPenWidth(1);
    screen.setBrushStyle(platform::BrushStyle::Solid);
    screen.setBrushColor(Qt::white);
    for (int k = 1; k <= VanishSteps; ++k) {
        screen.rectangle(centre.x() - k, centre.y() - k, centre.x() + k + 1, centre.y() + k + 1);
        form->Pbox1->drawImage(0, 0, screen);
        // Stops as soon as the form closes or is destroyed, and the caller's rules then receive
        // false.
        if (!letEventsThrough(form))
            return false;
    }
    return true;
}

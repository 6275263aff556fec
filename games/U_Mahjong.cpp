/*
 * Runs the mahjong tile window: a side panel with a reset button, the task text and two counters,
 * and a paint box where MahjongGame draws the layout with tile pictures loaded once when the
 * window is built. Clicks and the keyboard cursor both find tiles through Game.hitAt, using a
 * geometry made from the paint width. A hit goes to Game.click, followed by a repaint, new counts
 * and a cursor check. The window closes with mrOk once Game reports the board cleared. The cursor
 * asks a MahjongPiles built fresh from Game for steps, names and descriptions of each pile.
 */
#include "games/U_Mahjong.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "games/CaptionPanel.h"
#include "games/MahjongPiles.h"

#include <QKeyEvent>

namespace {

const QString SolvedText = QStringLiteral("Alle Stein sind weggeräumt!");
constexpr int LabelWidth = 160;

const QStringList TaskText = {
    QStringLiteral("Freiliegende Steine mit "),
    QStringLiteral("gleichem Bild sind "),
    QStringLiteral("anzuklicken und damit "),
    QStringLiteral("zu entfernen."),
    QStringLiteral("Blumen und Jahreszeiten"),
    QStringLiteral("bilden eine(!) Gruppe."),
    QString(),
    QStringLiteral("Ein Stein ist frei, wenn "),
    QStringLiteral("über ihm kein Stein "),
    QStringLiteral("liegt und er links oder "),
    QStringLiteral("rechts keinen "),
    QStringLiteral("Nachbarn mehr hat."),
    QStringLiteral("Ziel ist es, alle Steine "),
    QStringLiteral("vom Spielfeld zu "),
    QStringLiteral("entfernen."),
};

// The label is given a fixed width of 160 pixels so that later, longer counts are not cut off; the
// text height stays that of the first caption.
QLabel *addCounterLabel(QWidget *parent, int top, const QString &caption) {
    QLabel *label = parts::addLabel(parent, 24, top, caption);
    label->setFont(parts::pixelFont(QStringLiteral("Verdana"), 13));
    games::setTextColour(*label, games::Navy);
    // Wide enough for every count, as the caption changes.
    label->resize(LabelWidth, label->sizeHint().height());
    return label;
}

} // namespace

// Tiles is loaded in the initializer list, before any widget exists that could paint.
TfrmMahjong::TfrmMahjong() : Tiles(MahjongTiles::load()) {
    setObjectName(QStringLiteral("frmMahjong"));
    setClientSize(902, 491);
    Panel2 = parts::addPanel(this, rect(), Qt::white);
    buildPanel();
    pb1 = new platform::PaintBox(Panel2);
    // The paint box begins where the 193-pixel side panel ends: 193 + 709 = 902, the client width.
    pb1->setGeometry(193, 0, PaintWidth, PaintHeight);
    pb1->OnPaint = [this] { pb1Paint(); };
    pb1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        pb1MouseDown(button, shift, x, y);
    };
    addCursor();
    FormCreate();
}

void TfrmMahjong::addCursor() {
    Cursor = new keyboard::BoardCursor(*pb1, MahjongGame::LastCol, MahjongGame::LastRow);
    Cursor->PlaceRect = [this](const QPoint &pile) {
        TilePlace tile = MahjongPiles(Game).top(pile);
        // A pile with no tiles left has no top tile. The rectangle then falls back to a place at
        // that column and row with 1 as its third value, so the cursor still has a square to draw.
        if (!tile.isSet())
            tile = {pile.x(), pile.y(), 1};
        return QRect(boardGeometry().faceCorner(tile),
                     QSize(MahjongGeometry::TileSize, MahjongGeometry::TileSize));
    };
    Cursor->PlaceAt = [this](const QPoint &pixel) {
        const TilePlace hit = Game.hitAt(boardGeometry(), pixel.x(), pixel.y());
        return QPoint(hit.col, hit.row);
    };
    Cursor->Name = [this](const QPoint &pile) { return MahjongPiles(Game).name(pile); };
    Cursor->Description = [this](const QPoint &pile) {
        return MahjongPiles(Game).whereabouts(pile);
    };
    Cursor->OnKey = [this](const QPoint &pile, const QKeyEvent &key) { return pileKey(pile, key); };
}

bool TfrmMahjong::pileKey(const QPoint &pile, const QKeyEvent &key) {
    if (key.modifiers() != Qt::NoModifier)
        return false;
    const MahjongPiles piles(Game);
    // F jumps to the next free tile; every other key is a step to a neighbouring pile.
    const std::optional<QPoint> target =
        key.key() == Qt::Key_F ? piles.nextFree(pile) : piles.step(pile, key.key());
    // F is reported as handled even when no free tile exists, so it is never passed on; other keys
    // without a target are.
    if (!target)
        return key.key() == Qt::Key_F;
    Cursor->moveTo(*target);
    return true;
}

void TfrmMahjong::keepCursorOnATile() {
    if (const std::optional<QPoint> pile = MahjongPiles(Game).nearestFrom(Cursor->place()))
        Cursor->moveTo(*pile);
}

void TfrmMahjong::buildPanel() {
    Panel1 = parts::addPanel(Panel2, {0, 0, 193, 491}, parts::SidePanelGrey);
    Panel1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 13));

    btnZurueck = parts::addButton(Panel1, {40, 28, 113, 25}, QStringLiteral("Zurücksetzen"));
    connect(btnZurueck, &QPushButton::clicked, this, &TfrmMahjong::btnZurueckClick);

    Memo1 = parts::addMemo(Panel1, {16, 71, 169, 234}, TaskText,
                           {.tabStop = false, .background = parts::SidePanelGrey});
    Memo1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    Label1 = addCounterLabel(Panel1, 320, QStringLiteral("noch 144 Spielsteine"));
    Label2 = addCounterLabel(Panel1, 344, QStringLiteral("..."));
}

void TfrmMahjong::FormShow() {
    TTaskForm::FormShow();
    btnZurueckClick();
}

void TfrmMahjong::btnZurueckClick() {
    // The counters are reset as text here; showTileCount is first called after a click.
    Label1->setText(QStringLiteral("noch 144 Spielsteine"));
    Label2->clear();
    Game.deal();
    pb1Paint();
    showPairCount();
    keepCursorOnATile();
}

void TfrmMahjong::pb1Paint() {
    Game.paint(OffScreen, boardGeometry(), Tiles);
    pb1->drawImage(0, 0, OffScreen);
}

void TfrmMahjong::pb1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    const TilePlace hit = Game.hitAt(boardGeometry(), x, y);
    // A click beside every tile changes nothing, not even the repaint.
    if (!hit.isSet())
        return;
    Game.click(hit);
    pb1Paint();
    showTileCount();
    showPairCount();
    keepCursorOnATile();
    // The cleared test comes last, so the empty board and the final counts are drawn before the
    // window closes.
    if (Game.cleared()) {
        ResultMessage = SolvedText;
        setModalResult(mrOk);
    }
}

void TfrmMahjong::showTileCount() {
    Label1->setText(QStringLiteral("noch %1 Spielsteine").arg(Game.TileCount));
}

void TfrmMahjong::showPairCount() {
    Label2->setText(QStringLiteral("%1 mögliche Paare").arg(Game.pairCount()));
}

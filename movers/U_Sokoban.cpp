/*
 * Sokoban window: a grey side panel with the reset button, the task text and the undo button, plus
 * a paint box that shows the store. Each arrow key is a window shortcut that calls move with a row
 * and column step. Each successful step, undo or reset repaints through P1P. P1P also enables undo
 * only while snapshots remain and checks whether every mark holds a box.
 */
#include "movers/U_Sokoban.h"

#include "common/WindowParts.h"
#include "platform/Resources.h"

namespace {

const QString LevelName = QStringLiteral("sokoban_level");
const QString SolvedText = QStringLiteral("Gratulation! Die Kisten wurden richtig angeordnet!");

const QStringList TaskText = {
    QStringLiteral("Wer hat nur die Kisten in "),
    QStringLiteral("das Lager des "),
    QStringLiteral("Weihnachtsmanns "),
    QStringLiteral("gestellt?"),
    QStringLiteral("Alles steht durcheinander."),
    QString(),
    QStringLiteral("Wichtel Leopold soll nun "),
    QStringLiteral("die Kisten auf die "),
    QStringLiteral("vorgesehenen Plätze "),
    QStringLiteral("(grau markiert) schieben."),
    QString(),
    QStringLiteral("Du kannst ihm helfen, in "),
    QStringLiteral("dem Leopold mit den "),
    QStringLiteral("Pfeiltasten bewegst. "),
    QStringLiteral("Dabei kann eine Kiste nur "),
    QStringLiteral("verschoben werden, wenn "),
    QStringLiteral("das Feld hinter ihr frei ist."),
};

} // namespace

TfrmSokoban::TfrmSokoban() : Tiles(SokobanTiles::load()) {
    setObjectName(QStringLiteral("frmSokoban"));
    // The width is the 193-pixel side panel plus the 576-pixel paint area.
    setClientSize(769, 599);
    parts::setWindowColour(*this, parts::SidePanelGrey);
    setFont(parts::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    buildPanels();
    buildActions();
    FormCreate();
}

void TfrmSokoban::buildPanels() {
    Panel1 = parts::addPanel(this, rect(), Qt::white);
    Panel2 = parts::addPanel(Panel1, {0, 0, 193, 599}, parts::SidePanelGrey);
    Panel2->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    btnZurueck = parts::addButton(Panel2, {28, 24, 137, 25}, QStringLiteral("Zurücksetzen"),
                                  parts::ButtonFocus::Never);
    connect(btnZurueck, &QPushButton::clicked, this, guarded(&TfrmSokoban::Zuruecksetzen));

    Memo1 =
        parts::addMemo(Panel2, {8, 80, 177, 265}, TaskText, {.background = parts::SidePanelGrey});

    Button1 = parts::addButton(Panel2, {28, 360, 137, 25}, QStringLiteral("Zug zurücknehmen"),
                               parts::ButtonFocus::Never);
    Button1->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &TfrmSokoban::Button1Click);

    Panel3 = parts::addPanel(Panel1, {193, 0, 576, 599}, Qt::white);
    PB1 = new platform::PaintBox(Panel3);
    PB1->setGeometry(0, 0, SokobanGame::PaintWidth, SokobanGame::PaintHeight);
    PB1->OnPaint = [this] { P1P(); };
}

void TfrmSokoban::buildActions() {
    // dr is the row step and dc the column step: Left (0, -1), Right (0, 1), Up (-1, 0), Down (1,
    // 0).
    Action1 = parts::addWindowShortcut(this, {Qt::Key_Left}, &TfrmSokoban::x1Click);
    Action2 = parts::addWindowShortcut(this, {Qt::Key_Right}, &TfrmSokoban::x4Click);
    Action3 = parts::addWindowShortcut(this, {Qt::Key_Up}, &TfrmSokoban::x5Click);
    Action4 = parts::addWindowShortcut(this, {Qt::Key_Down}, &TfrmSokoban::x2Click);
}

void TfrmSokoban::FormShow() {
    TTaskForm::FormShow();
    Zuruecksetzen();
}

void TfrmSokoban::Zuruecksetzen() {
    // load raises platform::DataError for an unplayable level, and that leaves this method before
    // the repaint.
    Game.load(platform::loadResourceLines(LevelName));
    P1P();
}

void TfrmSokoban::move(int dr, int dc) {
    // A blocked step changes nothing, so there is no repaint.
    if (Game.step(dr, dc))
        P1P();
}

void TfrmSokoban::x1Click() {
    move(0, -1);
}

void TfrmSokoban::x4Click() {
    move(0, 1);
}

void TfrmSokoban::x5Click() {
    move(-1, 0);
}

void TfrmSokoban::x2Click() {
    move(1, 0);
}

void TfrmSokoban::Button1Click() {
    if (Game.PopUndo())
        P1P();
}

void TfrmSokoban::P1P() {
    Game.paint(OffScreen, Tiles);
    PB1->drawImage(0, 0, OffScreen);
    Button1->setEnabled(Game.UndoCount > 0);
    // This runs after every repaint, including right after a reset, so a level that loads already
    // solved ends at once.
    test();
}

void TfrmSokoban::test() {
    if (!Game.Playing || !Game.test())
        return;
    // Playing is cleared first, so later repaints do not set the result again and step refuses
    // further moves.
    Game.Playing = false;
    ResultMessage = SolvedText;
    setModalResult(mrOk);
}

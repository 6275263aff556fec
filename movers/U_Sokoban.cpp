#include "movers/U_Sokoban.h"

#include "platform/Resources.h"

#include <QTextDocument>

namespace {

const QColor PanelGrey(240, 240, 240);
const QString LevelName = QStringLiteral("sokoban_level");
const QString SolvedText = QStringLiteral("Gratulation! Die Kisten wurden richtig angeordnet!");

QFrame *addPanel(QWidget *parent, const QRect &geometry, const QColor &colour) {
    auto *panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, colour);
    panel->setPalette(pal);
    return panel;
}

QFont pixelFont(const QString &name, int pixels) {
    QFont font(name);
    font.setPixelSize(pixels);
    return font;
}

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
    setClientSize(769, 599);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, PanelGrey);
    setPalette(pal);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    buildPanels();
    buildActions();
    btnZurueck->setFocus();
    FormCreate();
}

void TfrmSokoban::buildPanels() {
    Panel1 = addPanel(this, rect(), Qt::white);
    Panel2 = addPanel(Panel1, {0, 0, 193, 599}, PanelGrey);
    Panel2->setFont(pixelFont(QStringLiteral("Verdana"), 12));

    btnZurueck = new QPushButton(QStringLiteral("Zurücksetzen"), Panel2);
    btnZurueck->setGeometry(28, 24, 137, 25);
    connect(btnZurueck, &QPushButton::clicked, this, &TfrmSokoban::Zuruecksetzen);

    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setGeometry(8, 80, 177, 265);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // The classic memo: a narrow inner margin and no scroll bars; the task lines were set to fit.
    Memo1->document()->setDocumentMargin(2);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, PanelGrey);
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(TaskText.join('\n'));

    Button1 = new QPushButton(QStringLiteral("Zug zurücknehmen"), Panel2);
    Button1->setGeometry(28, 360, 137, 25);
    Button1->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &TfrmSokoban::Button1Click);

    Panel3 = addPanel(Panel1, {193, 0, 576, 599}, Qt::white);
    PB1 = new platform::PaintBox(Panel3);
    PB1->setGeometry(0, 0, SokobanGame::PaintWidth, SokobanGame::PaintHeight);
    PB1->OnPaint = [this] { P1P(); };
}

void TfrmSokoban::buildActions() {
    const auto addAction = [this](Qt::Key key, void (TfrmSokoban::*handler)()) {
        auto *action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        this->addAction(action);
        return action;
    };
    Action1 = addAction(Qt::Key_Left, &TfrmSokoban::x1Click);
    Action2 = addAction(Qt::Key_Right, &TfrmSokoban::x4Click);
    Action3 = addAction(Qt::Key_Up, &TfrmSokoban::x5Click);
    Action4 = addAction(Qt::Key_Down, &TfrmSokoban::x2Click);
}

void TfrmSokoban::FormShow() {
    TTaskForm::FormShow();
    Zuruecksetzen();
}

void TfrmSokoban::Zuruecksetzen() {
    Game.load(platform::loadResourceLines(LevelName));
    P1P();
}

void TfrmSokoban::move(int dr, int dc) {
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
    PB1->drawImage(0, 0, OffScreen.image());
    Button1->setEnabled(Game.UndoCount > 0);
    test();
}

void TfrmSokoban::test() {
    if (!Game.Playing || !Game.test())
        return;
    Game.Playing = false;
    ResultMessage = SolvedText;
    setModalResult(mrOk);
}

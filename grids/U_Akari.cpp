#include "grids/U_Akari.h"

#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString SolvedMessage = QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!");

const QStringList MemoText = {
    QStringLiteral("Auch der Weihnachtsmann"),
    QStringLiteral("muss Energie sparen."),
    QStringLiteral("Deshalb möchte er sein"),
    QStringLiteral("Geschenkelager effektiv"),
    QStringLiteral("ausleuchten."),
    QString(),
    QStringLiteral("In die Gänge sind Lampen"),
    QStringLiteral("derart zu platzieren (linker"),
    QStringLiteral("Mausklick), dass alle"),
    QStringLiteral("weißen Felder beleuchtet"),
    QStringLiteral("sind und keine Lampe eine"),
    QStringLiteral("andere beleuchtet."),
    QString(),
    QStringLiteral("Ein Feld ist beleuchtet,"),
    QStringLiteral("wenn es sich in der"),
    QStringLiteral("gleichen Zeile oder Spalte"),
    QStringLiteral("wie die Lampe befindet"),
    QStringLiteral("und kein schwarzes Feld"),
    QStringLiteral("dazwischen ist."),
    QString(),
    QStringLiteral("Die Zahlen in schwarzen"),
    QStringLiteral("Feldern geben an, wie"),
    QStringLiteral("viele Lampen in senkrecht"),
    QStringLiteral("benachbarten hellen"),
    QStringLiteral("Feldern platziert werden"),
    QStringLiteral("müssen und dürfen."),
    QStringLiteral(" "),
};

QFrame *addPanel(QWidget *parent, const QRect &geometry, const QColor &color) {
    auto *panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
    return panel;
}

QFont namedFont(const QString &name, int pixelSize) {
    QFont font(name);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TfrmAkari::TfrmAkari() {
    setObjectName(QStringLiteral("frmAkari"));
    setClientSize(780, 564);
    setFont(namedFont(QStringLiteral("MS Sans Serif"), 11));

    const QColor panelGrey(240, 240, 240);
    Panel3 = addPanel(this, {0, 0, 780, 564}, Qt::white);
    Panel2 = addPanel(Panel3, {0, 0, 780, 564}, Qt::white);
    Panel1 = addPanel(Panel2, {0, 0, 193, 564}, panelGrey);
    Panel1->setFont(namedFont(QStringLiteral("Verdana"), 13));

    Button1 = new QPushButton(QStringLiteral("Zurücksetzen"), Panel1);
    Button1->setGeometry(40, 28, 113, 25);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(8, 72, 177, 385);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setFont(namedFont(QStringLiteral("Verdana"), 12));
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, panelGrey);
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(MemoText.join(QLatin1Char('\n')));

    LampPicture = grids::AkariBoard::transparentLamp(platform::loadPicture("akari_lamp"));
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(QPixmap::fromImage(LampPicture));
    Image1->setGeometry(104, 544, LampPicture.width(), LampPicture.height());
    Image1->hide();

    ListBox1 = new QListWidget(Panel1);
    ListBox1->hide();
    grids::fillCatalogueList(*ListBox1, QStringLiteral("akari"));

    Paintbox1 = new platform::PaintBox(Panel2);
    Paintbox1->setGeometry(193, 0, 587, 564);
    Paintbox1->OnPaint = [this] { Paintbox1Paint(); };
    Paintbox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { Paintbox1MouseDown(button, shift, x, y); };

    connect(Button1, &QPushButton::clicked, this, &TfrmAkari::Button1Click);
    FormCreate();
}

void TfrmAkari::FormShow() {
    TTaskForm::FormShow();
    platform::randomize();
    Busy = false;
    Button1Click();
}

void TfrmAkari::Button1Click() {
    if (Busy)
        return;
    Busy = true;
    // The puzzle is read straight from the list box's lines.
    Board.setUp(grids::catalogueCopy(*ListBox1), grids::drawSymmetry());
    Busy = false;
    Paintbox1Paint();
}

void TfrmAkari::Paintbox1Paint() {
    Geometry = grids::BoardGeometry::fit(Board.layout(), Paintbox1->width(), Paintbox1->height());
    platform::Canvas OffScreen(Paintbox1->width(), Paintbox1->height());
    Board.paint(OffScreen, Geometry, LampPicture);
    Paintbox1->drawImage(0, 0, OffScreen.image());
    if (Board.isSolved())
        grids::reportSolved(*this, SolvedMessage);
}

void TfrmAkari::Paintbox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    const grids::BoardGeometry hit = grids::BoardGeometry::place(
        Board.layout(), Paintbox1->width(), Paintbox1->height(), Geometry.CellSize);
    Board.toggle(hit.cellAt(x, y));
    Paintbox1Paint();
}

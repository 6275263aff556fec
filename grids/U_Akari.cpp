#include "grids/U_Akari.h"

#include "common/WindowParts.h"
#include "grids/GridWidgets.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <QLabel>
#include <QListWidget>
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

} // namespace

TfrmAkari::TfrmAkari() {
    setObjectName(QStringLiteral("frmAkari"));
    setClientSize(780, 564);
    setFont(parts::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    const grids::WindowPanels panels = grids::addWindowPanels(*this, 193);
    Panel3 = panels.ground;
    Panel2 = panels.board;
    Panel1 = panels.side;
    Paintbox1 = panels.paintBox;
    Panel1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 13));

    Button1 = parts::addButton(Panel1, {40, 28, 113, 25}, QStringLiteral("Zurücksetzen"));

    Memo1 = grids::addRulesMemo(Panel1, {8, 72, 177, 385}, MemoText, true);
    Memo1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    LampPicture = grids::AkariBoard::transparentLamp(platform::loadPicture("akari_lamp"));
    Image1 = parts::addPicture(Panel1, QRect({104, 544}, LampPicture.size()), LampPicture);
    grids::keepOffTheTree(*Image1, *this);

    ListBox1 = grids::addCatalogueList(*this, QStringLiteral("akari"));
    Board.Catalogue = grids::catalogueCopy(*ListBox1); // the puzzle lines

    Paintbox1->OnPaint = [this] { Paintbox1Paint(); };
    Paintbox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { Paintbox1MouseDown(button, shift, x, y); };
    Cursor = grids::addGridCursor(*Paintbox1, Board,
                                  [this](const QPoint &cell) { return Board.cellContent(cell); });

    connect(Button1, &QPushButton::clicked, this, guarded(&TfrmAkari::Button1Click));
    FormCreate();
}

void TfrmAkari::FormShow() {
    TTaskForm::FormShow();
    platform::randomize();
    Button1Click();
}

void TfrmAkari::Button1Click() {
    if (!Board.newGame())
        return;
    Paintbox1Paint();
}

void TfrmAkari::Paintbox1Paint() {
    platform::Canvas OffScreen(Paintbox1->width(), Paintbox1->height());
    Board.paint(OffScreen, LampPicture);
    Paintbox1->drawImage(0, 0, OffScreen);
    if (Board.isSolved())
        grids::reportSolved(*this, SolvedMessage);
}

void TfrmAkari::Paintbox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    Board.toggle(Board.geometryFor(Paintbox1->width(), Paintbox1->height()).cellAt(x, y));
    Paintbox1Paint();
}

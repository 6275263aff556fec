/*
 * Builds the Akari window and passes its events to AkariBoard. The constructor lays out the shared
 * panels, the reset button and the rules memo. It adds a hidden label holding the lamp picture
 * with its white made transparent, and the hidden catalogue list, whose copy goes into the board
 * right away. Showing the window reseeds the generator and deals; each click toggles the cell
 * under it and repaints, and every paint checks whether the board is solved.
 */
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
#include <functional>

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
    grids::setUpWindow(*this,
                       {.objectName = QStringLiteral("frmAkari"),
                        .clientSize = {780, 564},
                        .font = parts::pixelFont(QStringLiteral("MS Sans Serif"), 11)},
                       {Panel3, Panel2, Panel1, Paintbox1});
    Panel1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 13));

    Button1 = parts::addButton(Panel1, {40, 28, 113, 25}, QStringLiteral("Zurücksetzen"));

    Memo1 = grids::addRulesMemo(Panel1, {8, 72, 177, 385}, MemoText, true);
    Memo1->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));

    // The picture is prepared before Image1 because the label's rectangle takes its size. The
    // board paints from LampPicture, not from the label.
    LampPicture = grids::AkariBoard::transparentLamp(platform::loadPicture("akari_lamp"));
    Image1 = parts::addPicture(Panel1, QRect({104, 544}, LampPicture.size()), LampPicture);
    grids::keepOffTheTree(*Image1, *this);

    ListBox1 = grids::addCatalogueList(*this, QStringLiteral("akari"));
    // The catalogue is copied once here, before FormCreate, rather than through takeCatalogue.
    Board.Catalogue = grids::catalogueCopy(*ListBox1); // the puzzle lines

    // No typeIntoCell is given, so the cursor's OnKey stays an empty function.
    Cursor = grids::wireBoard(
        *Paintbox1, Board,
        {.paint = std::bind_front(&TfrmAkari::Paintbox1Paint, this),
         .mouseDown = std::bind_front(&TfrmAkari::Paintbox1MouseDown, this),
         .content = [this](const QPoint &cell) { return Board.cellContent(cell); }});

    connect(Button1, &QPushButton::clicked, this, guarded(&TfrmAkari::Button1Click));
    FormCreate();
}

// The generator is reseeded before the first deal.
void TfrmAkari::FormShow() {
    TTaskForm::FormShow();
    platform::randomize();
    Button1Click();
}

// When newGame refuses the deal, the board stays as it is and is not repainted.
void TfrmAkari::Button1Click() {
    if (!Board.newGame())
        return;
    Paintbox1Paint();
}

// The solved check follows each paint, so a click that completes the board is reported right after
// it is drawn.
void TfrmAkari::Paintbox1Paint() {
    grids::showBoard(*Paintbox1,
                     [this](platform::Canvas &canvas) { Board.paint(canvas, LampPicture); });
    if (Board.isSolved())
        grids::reportSolved(*this, SolvedMessage);
}

// The button and modifiers are ignored, so any mouse button toggles the cell.
void TfrmAkari::Paintbox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    Board.toggle(grids::cellUnder(*Paintbox1, Board, x, y));
    Paintbox1Paint();
}

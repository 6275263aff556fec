/*
 * Runs a four-peg tower game: HanoiGame holds the discs, the picked-up disc and the move counts,
 * and HanoiGeometry maps pegs to pixel rectangles and horizontal positions back to pegs. A click,
 * and the Escape key, go through PB1MouseDown. It passes the peg under x to Game.click, updates
 * the two counter labels, repaints through the BackBitmap canvas and tests for a solution. The
 * solved state closes the window with OK. Each showing and the reset button call D1Click, which
 * restores the game and refreshes the counters, the picture and the cursor.
 */
#include "riddles/U_Hanoi.h"

#include "common/BoardCursor.h"
#include "common/ValueLabel.h"
#include "common/WindowParts.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The side panel sits left of the paint area, so the client width is their sum, 193 + 815 = 1008.
constexpr int SidePanelWidth = 193;
constexpr int PaintWidth = 815;
constexpr int PaintHeight = 388;

const QString SolvedText = QStringLiteral("Gratulation. Du hast dem Wichtel geholfen.");

const QStringList TaskText = {
    QStringLiteral("Ein Wichtel hat bei dem "),    QStringLiteral("Turm-von-Hanoi-Spiel "),
    QStringLiteral("4 statt 3 Säulen gebastelt."), QString(),
    QStringLiteral("Zur Strafe muss er nun "),     QStringLiteral("die Scheiben von A nach "),
    QStringLiteral("D mit nur 17 Zügen "),         QStringLiteral("transportieren."),
};

const QStringList HintText = {
    QStringLiteral("Zum Umlegen einer "),
    QStringLiteral("Scheibe Ausgangssäule"),
    QStringLiteral("und Zielsäule anklicken"),
};

void setCaption(QLabel *label, const QString &caption) {
    label->setText(caption);
    // The label is resized after its text changes, so it grows to fit a longer number.
    label->adjustSize();
}

} // namespace

TfrmHanoi::TfrmHanoi()
    : Geometry(PaintWidth, PaintHeight, Game.DiscCount), BackBitmap(PaintWidth, PaintHeight) {
    setObjectName(QStringLiteral("frmHanoi"));
    setClientSize(SidePanelWidth + PaintWidth, PaintHeight);
    parts::setWindowColour(*this, parts::SidePanelGrey);
    setFont(parts::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    // Panel3 covers the whole client area and parents both the side panels and the paint box.
    // Panel2 is 425 high inside the 388-high Panel1, so its lower part is clipped.
    Panel3 = parts::addPanel(this, rect(), Qt::white);
    Panel3->setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));
    Panel1 = parts::addPanel(Panel3, {0, 0, SidePanelWidth, PaintHeight}, parts::SidePanelGrey);
    Panel2 = parts::addPanel(Panel1, {0, 0, SidePanelWidth, 425}, parts::SidePanelGrey);
    buildSidePanel();

    PB1 = new platform::PaintBox(Panel3);
    PB1->setGeometry(SidePanelWidth, 0, PaintWidth, PaintHeight);
    PB1->OnPaint = [this] { PB1Paint(); };
    PB1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        PB1MouseDown(button, shift, x, y);
    };
    addPegCursor();
    FormCreate();
}

void TfrmHanoi::addPegCursor() {
    // There is one column per peg and a single row. The place's x goes straight to pegRect and
    // pegName, so the cursor, the geometry and pegKey share one peg numbering.
    Cursor = new keyboard::BoardCursor(*PB1, HanoiGame::PegCount, 1);
    Cursor->PlaceRect = [this](const QPoint &place) { return Geometry.pegRect(place.x()); };
    // PlaceAt maps a pixel to its peg column, and the row is always 1.
    Cursor->PlaceAt = [this](const QPoint &pixel) { return QPoint(Geometry.pegAt(pixel.x()), 1); };
    Cursor->Name = [this](const QPoint &place) { return Game.pegName(place.x()); };
    Cursor->OnKey = [this](const QPoint &, const QKeyEvent &key) { return pegKey(key); };
}

// A to D choose a peg as the arrows do; Escape puts a picked-up disc back as a click on its own
// peg does, which also takes the count back.
bool TfrmHanoi::pegKey(const QKeyEvent &key) {
    // Any modifier apart from the keypad flag hands the key back, so Ctrl or Alt shortcuts are
    // left alone.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // With four pegs, the keys A to D map to places 1 to 4; for example, C gives Key_C - Key_A + 1
    // = 3.
    if (key.key() >= Qt::Key_A && key.key() < Qt::Key_A + HanoiGame::PegCount) {
        Cursor->moveTo({key.key() - Qt::Key_A + 1, 1});
        return true;
    }
    // Escape does nothing unless a disc is held.
    if (key.key() != Qt::Key_Escape || !Game.Selected)
        return false;
    const QPoint source = Geometry.pegRect(Game.Source).center();
    // The click is replayed at the centre of the source peg, so Game.click sees that same peg, and
    // the counters, painting and solved test follow as for a real click.
    PB1MouseDown(Qt::LeftButton, Qt::NoModifier, source.x(), source.y());
    return true;
}

void TfrmHanoi::buildSidePanel() {
    Label1 = parts::addTaskText(Panel2, {16, 16, 169, 112}, TaskText);
    Label4 = parts::addLabel(Panel2, 16, 152, QStringLiteral("Gesamtzüge"));
    Label3 = parts::addLabel(Panel2, 104, 152, QString());
    Label5 = parts::addLabel(Panel2, 16, 174, QStringLiteral("Züge"));
    Label6 = parts::addLabel(Panel2, 104, 174, QString());
    // Each number label takes the caption to its left as its meaning, so the bare number is read
    // out with what it counts.
    parts::readWithMeaning(*Label3, Label4->text());
    parts::readWithMeaning(*Label6, Label5->text());
    Button1 = parts::addButton(Panel2, {32, 208, 121, 25}, QStringLiteral("Zurücksetzen"));
    connect(Button1, &QPushButton::clicked, this, &TfrmHanoi::D1Click);
    Label2 = parts::addTaskText(Panel2, {14, 252, 149, 42}, HintText);
}

void TfrmHanoi::FormShow() {
    TTaskForm::FormShow();
    D1Click();
}

void TfrmHanoi::D1Click() {
    Game.reset();
    // The counters are updated before the repaint and the cursor refresh, so all three show the
    // cleared game.
    showCounters();
    PB1Paint();
    Cursor->refresh();
}

void TfrmHanoi::showCounters() {
    setCaption(Label3, QString::number(Game.MinMoves));
    setCaption(Label6, QString::number(Game.Moves));
}

void TfrmHanoi::PB1Paint() {
    Game.paint(BackBitmap, Geometry);
    PB1->drawImage(0, 0, BackBitmap);
}

void TfrmHanoi::PB1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
    // Only x is used, so a click anywhere in a peg's column counts for that peg.
    Game.click(Geometry.pegAt(x));
    showCounters();
    PB1Paint();
    // The test runs after painting, so the last move is drawn before the window closes.
    test();
}

void TfrmHanoi::test() {
    if (!Game.isSolved())
        return;
    // ResultMessage is set before the modal result ends the window.
    ResultMessage = SolvedText;
    setModalResult(mrOk);
}

/*
 * Shows ten sums whose digits are hidden behind food symbols, in a task box on the left and
 * candidate rows on the right. The constructor loads the pictures, builds the two boxes and the
 * footer, then puts a keyboard cursor on each box. Button1Click, run on each showing and by the
 * reset button, starts a new attempt in Game and repaints both boxes. A click in the candidate box
 * becomes a CandidatePlace through zahlen_geometry::placeAt and goes to Game.choose. A wrong digit
 * restarts everything; a right one repaints, and the window closes with success once all ten
 * digits are solved.
 */
#include "games/U_Zahlenraten.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "games/CaptionPanel.h"
#include "platform/Dialogs.h"

namespace {

const QString SolvedText = QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!");
const QString WrongText = QStringLiteral("Das ist leider falsch!");
constexpr int TitleHeight = 25;

const QStringList Description = {
    QStringLiteral("Zum Weihnachtsfest wird auch viel gegessen und getrunken. Im Lager wird jede "
                   "Speise durch eine Ziffer von 0 bis 9 verwaltet. "),
    QStringLiteral("Diese Zuordnung muss wieder gefunden werden."),
    QStringLiteral("Durch Anklicken der zu dem Symbol gehörenden Ziffer auf der rechten Seite ist "
                   "die Aufgabe zu lösen."),
    QStringLiteral("Eine falsche Wahl einer Ziffer beendet den Lösungsversuch und erzeugt neue "
                   "Aufgaben."),
};

} // namespace

// The twenty pictures are loaded once here and reused by every repaint.
TfrmZahlenraten::TfrmZahlenraten() : Bitmaps(ZahlenBitmaps::load()) {
    setObjectName(QStringLiteral("frmZahlenraten"));
    setClientSize(996, 581);
    setFont(parts::pixelFont(QStringLiteral("Verdana"), 12));
    Panel7 = parts::addPanel(this, rect(), Qt::white);
    Panel5 = parts::addPanel(Panel7, {0, 0, 996, 500}, Qt::white);
    buildBoards();
    buildFooter();
    // The cursors need both paint boxes, so they come after buildBoards.
    addCursors();
    FormCreate();
}

QFrame *TfrmZahlenraten::addBevelledPanel(QWidget *parent, const QRect &geometry) {
    QFrame *panel = parts::addPanel(parent, geometry, Qt::white);
    // A raised one-pixel bevel; the caption and paint box inside start at (1, 1) so they lie
    // within it.
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

void TfrmZahlenraten::buildBoards() {
    Panel3 = addBevelledPanel(Panel5, {0, 0, 480, 500});
    Panel4 = games::addCaptionPanel(Panel3, {1, 1, TasksWidth, TitleHeight},
                                    QStringLiteral("Aufgabe"), games::titleStyle(15));
    PaintBox1 = new platform::PaintBox(Panel3);
    // Each paint box starts just under its caption, TitleHeight pixels down.
    PaintBox1->setGeometry(1, 1 + TitleHeight, TasksWidth, BoxHeight);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };

    Panel6 = addBevelledPanel(Panel5, {480, 0, 516, 500});
    Panel1 = games::addCaptionPanel(Panel6, {1, 1, CandidatesWidth, TitleHeight},
                                    QStringLiteral("Lösung"), games::titleStyle(15));
    PaintBox2 = new platform::PaintBox(Panel6);
    PaintBox2->setGeometry(1, 1 + TitleHeight, CandidatesWidth, BoxHeight);
    PaintBox2->OnPaint = [this] { PaintBox2Paint(); };
    PaintBox2->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { PaintBox2MouseDown(button, shift, x, y); };
}

// The task picture is read line by line; the candidate rows are where the player chooses, and
// hold the focus when the window opens (shown after the tasks, their box takes it last).
void TfrmZahlenraten::addCursors() {
    // One column of ten lines; only the line number y picks the task.
    TaskCursor = new keyboard::BoardCursor(*PaintBox1, 1, 10);
    TaskCursor->PlaceRect = [](const QPoint &line) { return zahlen_geometry::taskRect(line.y()); };
    TaskCursor->Content = [this](const QPoint &line) { return Game.taskText(line.y()); };

    // Ten by ten places, with x the digit plus one and y the symbol row: place (4, 2) is digit 3
    // in row 2.
    CandidateCursor = new keyboard::BoardCursor(*PaintBox2, 10, 10);
    CandidateCursor->PlaceRect = [](const QPoint &place) {
        return zahlen_geometry::discRect(place.y(), place.x() - 1);
    };
    CandidateCursor->PlaceAt = [](const QPoint &pixel) {
        const std::optional<CandidatePlace> place = zahlen_geometry::placeAt(pixel.x(), pixel.y());
        // A point off every disc gives QPoint(), which lies outside the places that count from 1.
        return place ? QPoint(place->digit + 1, place->row) : QPoint();
    };
    CandidateCursor->Content = [this](const QPoint &place) {
        return Game.candidateContent({place.y(), place.x() - 1});
    };
}

void TfrmZahlenraten::buildFooter() {
    Panel2 = parts::addPanel(Panel7, {0, 500, 996, 81}, parts::SidePanelGrey);
    btnZurueck = parts::addButton(Panel2, {16, 16, 129, 25}, QStringLiteral("Zurücksetzen"));
    connect(btnZurueck, &QPushButton::clicked, this, &TfrmZahlenraten::Button1Click);
    beschreibung = parts::addMemo(Panel2, {160, 12, 841, 73}, Description,
                                  {.tabStop = false, .background = parts::SidePanelGrey});
}

void TfrmZahlenraten::FormShow() {
    TTaskForm::FormShow();
    Button1Click();
}

void TfrmZahlenraten::Button1Click() {
    // Each new attempt rereads the tasks, reshuffles the symbols and shows every candidate again.
    Game.newAttempt();
    PaintBox1Paint();
    PaintBox2Paint();
    // The candidate cursor refreshes because every place's content has just been reset.
    CandidateCursor->refresh();
}

void TfrmZahlenraten::PaintBox1Paint() {
    Game.paintTasks(OffScreen1, Bitmaps);
    PaintBox1->drawImage(0, 0, OffScreen1);
}

void TfrmZahlenraten::PaintBox2Paint() {
    Game.paintCandidates(OffScreen2, Bitmaps);
    PaintBox2->drawImage(0, 0, OffScreen2);
}

void TfrmZahlenraten::PaintBox2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    // Clicks on the symbol column or outside the ten rows are ignored.
    const std::optional<CandidatePlace> place = zahlen_geometry::placeAt(x, y);
    if (!place)
        return;
    // A wrong digit discards all progress: after the message a new attempt starts.
    if (Game.choose(*place) == ZahlenGame::Choice::Wrong) {
        platform::showMessage(WrongText);
        Button1Click();
        return;
    }
    PaintBox1Paint();
    PaintBox2Paint();
    // Only when all ten digits are found does the window close with the success text.
    if (Game.allSolved()) {
        ResultMessage = SolvedText;
        setModalResult(mrOk);
    }
}

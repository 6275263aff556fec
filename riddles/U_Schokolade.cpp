/*
 * Runs a logic-machine riddle with five funnels, A to E, each with a two-button radio group for
 * Gift or Schokolade. addFunnelPanel builds each row, and its widgets are bound to the named
 * members; funnels() lists the button pairs from A to E. Each toggle reruns RadioButton1Click,
 * which enables the solve button once every funnel has a choice. btnSolveClick compares the
 * checked buttons with one fixed combination.
 */
#include "riddles/U_Schokolade.h"

#include "common/WindowParts.h"
#include "platform/Resources.h"
#include "riddles/RiddleParts.h"

#include <algorithm>
#include <tuple>

namespace {

const QStringList TaskText = {
    QStringLiteral("Der Weihnachtsmann besitzt eine spezielle "),
    QStringLiteral("Schokoladenmaschine."),
    QStringLiteral("In die Trichter A bis E muss man entweder Schlangengift "),
    QStringLiteral("oder Schokolade schütten."),
    QStringLiteral("Nur bei einer speziellen Verteilung von Gift und Schokolade "),
    QStringLiteral("liefert die Maschine viel neue Schokolade."),
    QStringLiteral("Leider sind in der Maschine Kobolde, die oft dafür sorgen, "),
    QStringLiteral("dass die Maschine nur Schlangengift auswirft."),
    QString(),
    QStringLiteral("Blaue Kobolde verwandeln von oben fließendes Gift in "),
    QStringLiteral("Schokolade bzw. Schokolade in Gift."),
    QStringLiteral("Rote Kobolde fangen in jeder Hand Gift oder Schokolade auf. "),
    QStringLiteral("Nur wenn sie zwei Mal Gift fangen, geben sie Schokolade "),
    QStringLiteral("ab, andernfalls Gift."),
    QStringLiteral("Gelbe Kobolde geben dann und nur dann Schokolade weiter, "),
    QStringLiteral("wenn sie in beiden Händen Schokolade fangen, sonst Gift."),
    QString(),
    QStringLiteral("Welcher Trichter ist mit Schlangengift bzw. "),
    QStringLiteral("Schokoladenkrümeln zu füllen, damit die Maschine "),
    QStringLiteral("Schokolade liefert?  "),
};

// This holds pointers to one row's widgets, which belong to their Qt parent widgets.
struct FunnelPanel {
    QFrame *panel;
    QLabel *label;
    QRadioButton *gift;
    QRadioButton *schokolade;
};

// One funnel's row; its own panel makes its two buttons a radio group of their own.
FunnelPanel addFunnelPanel(QWidget *parent, int top, QChar letter) {
    FunnelPanel row;
    // The rows are 24 pixels high and are stacked every 24 pixels from the top given by the
    // caller, at x 440.
    row.panel = parts::addPanel(parent, {440, top, 289, 24}, Qt::white);
    row.label = parts::addLabel(row.panel, 8, 0, QStringLiteral("Trichter ") + letter);
    row.gift = new QRadioButton(QStringLiteral("Gift"), row.panel);
    row.gift->setGeometry(96, 0, 57, 17);
    row.schokolade = new QRadioButton(QStringLiteral("Schokolade"), row.panel);
    row.schokolade->setGeometry(160, 0, 113, 17);
    // Each choice is heard with its funnel, as it is seen in the funnel's row.
    for (QRadioButton *button : {row.gift, row.schokolade})
        button->setAccessibleName(row.label->text() + QStringLiteral(": ") + button->text());
    return row;
}

} // namespace

TfrmSchokolade::TfrmSchokolade() {
    setObjectName(QStringLiteral("frmSchokolade"));
    setClientSize(862, 535);
    riddle::useRiddleFont(*this);
    const QImage machine = platform::loadPicture(QStringLiteral("schokolade_maschine"));
    Image1 = parts::addPicture(this, QRect({8, 16}, machine.size()), machine);
    Memo1 = parts::addMemo(this, {440, 16, 409, 329}, TaskText, {.tabStop = false});
    buildFunnelPanels();
    btnSolve = riddle::addCheckButton(this, {704, 496, 137, 25}, QStringLiteral("Lösung abgeben"));
    connect(btnSolve, &QPushButton::clicked, this, &TfrmSchokolade::btnSolveClick);
    FormCreate();
}

void TfrmSchokolade::buildFunnelPanels() {
    const FunnelPanel a = addFunnelPanel(this, 360, 'A');
    const FunnelPanel b = addFunnelPanel(this, 384, 'B');
    const FunnelPanel c = addFunnelPanel(this, 408, 'C');
    const FunnelPanel d = addFunnelPanel(this, 432, 'D');
    const FunnelPanel e = addFunnelPanel(this, 456, 'E');
    // Each tie copies a row's four pointers into the members in one statement; note that row A
    // fills Label2 and row B fills Label1.
    std::tie(Panel1, Label2, RadioButton1, RadioButton2) =
        std::tie(a.panel, a.label, a.gift, a.schokolade);
    std::tie(Panel2, Label1, RadioButton3, RadioButton4) =
        std::tie(b.panel, b.label, b.gift, b.schokolade);
    std::tie(Panel3, Label3, RadioButton5, RadioButton6) =
        std::tie(c.panel, c.label, c.gift, c.schokolade);
    std::tie(Panel4, Label4, RadioButton7, RadioButton8) =
        std::tie(d.panel, d.label, d.gift, d.schokolade);
    std::tie(Panel5, Label5, RadioButton9, RadioButton10) =
        std::tie(e.panel, e.label, e.gift, e.schokolade);
    // Arrow keys move the choice within a group without a click, so follow the checked state.
    for (const FunnelChoice &choice : funnels())
        for (QRadioButton *button : {choice.gift, choice.schokolade})
            connect(button, &QRadioButton::toggled, this, &TfrmSchokolade::RadioButton1Click);
}

std::array<TfrmSchokolade::FunnelChoice, 5> TfrmSchokolade::funnels() const {
    // The pairs are in funnel order A to E, with the Gift button first.
    return {{{RadioButton1, RadioButton2},
             {RadioButton3, RadioButton4},
             {RadioButton5, RadioButton6},
             {RadioButton7, RadioButton8},
             {RadioButton9, RadioButton10}}};
}

void TfrmSchokolade::RadioButton1Click() {
    const auto chosen = [](const FunnelChoice &choice) {
        return choice.gift->isChecked() || choice.schokolade->isChecked();
    };
    const auto all = funnels();
    // The button is enabled only when each of the five funnels has either button checked.
    btnSolve->setEnabled(std::all_of(all.begin(), all.end(), chosen));
}

void TfrmSchokolade::btnSolveClick() {
    // The required choice per funnel is A Gift, B Schokolade, C Schokolade, D Gift and E
    // Schokolade.
    const bool right = RadioButton1->isChecked() && RadioButton4->isChecked() &&
                       RadioButton6->isChecked() && RadioButton7->isChecked() &&
                       RadioButton10->isChecked();
    riddle::judge(*this, right, QStringLiteral("Die Maschine stellt leckere Schokolade her!"),
                  QStringLiteral("Die Maschine produziert Gift!"));
}

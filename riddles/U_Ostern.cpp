/*
 * Runs a calendar riddle: a picture, an editable task memo and a field for a year, with the answer
 * judged against the constant Year. The picture is loaded under the same page name that
 * preloadPicture uses, and the check button's state follows the field.
 */
#include "riddles/U_Ostern.h"

#include "common/WindowParts.h"
#include "platform/Conversions.h"
#include "platform/Resources.h"
#include "riddles/RiddleParts.h"

namespace {

const QString pageName = QStringLiteral("ostern_kalender");

} // namespace

void TfrmOstern::preloadPicture() {
    platform::preloadPicture(pageName);
}

TfrmOstern::TfrmOstern() {
    setObjectName(QStringLiteral("frmOstern"));
    setClientSize(834, 324);
    riddle::useRiddleFont(*this);
    btnCheck = riddle::addCheckButton(this, {672, 280, 123, 25}, QStringLiteral("Kontrolle"));
    edInput = parts::addEdit(this, {552, 280, 81, 24});
    Label1 = parts::addLabel(this, 472, 284, QStringLiteral("Jahreszahl"));
    Label1->setBuddy(edInput);
    // With readOnly set to false the memo stays editable, and the tab chain below places it
    // between the year field and the check button.
    Memo1 = parts::addMemo(this, {464, 32, 353, 233},
                           {QStringLiteral("Der Weihnachtsmann und der Osterhase spielen "),
                            QStringLiteral("eine nette Partie Schach."),
                            QStringLiteral("Dabei sieht der Weihnachtsmann seufzend auf "),
                            QStringLiteral("seinen Jahreskalender 2016 mit wunderschönen "),
                            QStringLiteral("Abbildungen zu Fraktalen."), QString(),
                            QStringLiteral("Weihnachtsmann: \"Schade. Erst im Jahr 2021 ist "),
                            QStringLiteral("der Neujahrstag wieder an einem Freitag."),
                            QStringLiteral("Dann kann ich meinen Kalender wieder verwenden.\""),
                            QString(), QStringLiteral("Osterhase: \"Das glaube ich nicht!\""),
                            QString(),
                            QStringLiteral("In welchem Jahr kann der Kalender wirklich wieder "),
                            QStringLiteral("vollständig verwendet werden?")},
                           {.readOnly = false});
    Image1 = parts::addPicture(this, {16, 16, 417, 281}, platform::loadPicture(pageName));
    setTabOrder(edInput, Memo1);
    setTabOrder(Memo1, btnCheck);
    connect(edInput, &QLineEdit::textChanged, this, &TfrmOstern::edInputChange);
    connect(btnCheck, &QPushButton::clicked, this, &TfrmOstern::btnCheckClick);
    edInput->setFocus();
    FormCreate();
}

void TfrmOstern::edInputChange() {
    riddle::updateCheckButton(btnCheck, {edInput});
}

void TfrmOstern::btnCheckClick() {
    // strToIntDef turns any text that is not a whole number into 0, which does not equal Year, so
    // such input is judged wrong.
    riddle::judge(
        *this, platform::strToIntDef(edInput->text(), 0) == Year,
        QStringLiteral("Richtig, dann liegt Ostern auch wieder richtig in einem Schaltjahr!"),
        QStringLiteral("Die Lösung ist nicht korrekt!"));
}

/*
 * Builds the book-price riddle: a task memo, one edit for the price in cents and a check button.
 * The edit's changes keep the button's state up to date. A click compares the number in the edit
 * with TfrmWege::Price and hands the verdict and the matching message to riddle::judge.
 */
#include "riddles/U_Wege.h"

#include "common/WindowParts.h"
#include "platform/Conversions.h"
#include "riddles/RiddleParts.h"

TfrmWege::TfrmWege() {
    setObjectName(QStringLiteral("frmWege"));
    setClientSize(657, 174);
    riddle::useRiddleFont(*this);
    edInput = parts::addEdit(this, {424, 132, 65, 24});
    btnCheck = riddle::addCheckButton(this, {504, 132, 129, 25}, QStringLiteral("Überprüfen"));
    Memo1 = parts::addMemo(
        this, {16, 16, 617, 97},
        {QStringLiteral("Im Weihnachtseinkauf bezahlte Zuruvuz ein tolles Buch mit einem "
                        "Hundert-Euroschein."),
         QStringLiteral("Zu Hause stellte sie fest, dass ihr die Kassiererin doppelt soviel und "
                        "noch fünf Cent mehr an "),
         QStringLiteral("Wechselgeld gegeben hatte, als ihr zustand. "),
         QStringLiteral("Offensichtlich hatte sie den Eurobetrag mit dem Centbetrag des "
                        "Wechselgeldes vertauscht. "),
         QStringLiteral("Wie teuer war das Buch?")},
        {});
    Label1 = parts::addLabel(this, 248, 136, QStringLiteral("Preis des Buches in Cent"));
    // Makes the label the edit's buddy, so the edit is tied to the text "Preis des Buches in
    // Cent".
    Label1->setBuddy(edInput);
    connect(edInput, &QLineEdit::textChanged, this, &TfrmWege::edInputChange);
    connect(btnCheck, &QPushButton::clicked, this, &TfrmWege::btnCheckClick);
    edInput->setFocus();
    FormCreate();
}

void TfrmWege::edInputChange() {
    riddle::updateCheckButton(btnCheck, {edInput});
}

void TfrmWege::btnCheckClick() {
    // The edit's text must equal Price exactly. If strToIntDef falls back to its default of 0, the
    // answer counts as wrong, because Price is not 0.
    riddle::judge(*this, platform::strToIntDef(edInput->text(), 0) == Price,
                  QStringLiteral("So teuer war das Buch!"),
                  QStringLiteral("Das Ergebnis ist leider falsch!"));
}

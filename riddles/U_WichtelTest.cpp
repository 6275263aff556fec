/*
 * Builds the HOCUS + POCUS = PRESTO riddle: a task memo, three labelled edits, one per word, and a
 * check button. Any edit's change lets riddle::updateCheckButton reconsider the button from all
 * three edits. A click passes riddle::judge a single verdict, which is right only if each edit
 * holds its own expected number.
 */
#include "riddles/U_WichtelTest.h"

#include "common/WindowParts.h"
#include "platform/Conversions.h"
#include "riddles/RiddleParts.h"

TfrmWichtelTest::TfrmWichtelTest() {
    setObjectName(QStringLiteral("frmWichtelTest"));
    setClientSize(652, 221);
    riddle::useRiddleFont(*this);
    Memo1 =
        parts::addMemo(this, {24, 24, 441, 169},
                       {QStringLiteral("Um wirklich intelligente Wichtel einzustellen, gibt der "),
                        QStringLiteral("Weihnachtsmann bei dem Einstellungstest gern Rätsel auf."),
                        QStringLiteral("Dieses Jahr muss das Zahlenrätsel"), QString(),
                        QStringLiteral("      HOCUS + POCUS = PRESTO    "), QString(),
                        QStringLiteral("(H>0 ; P>0) gelöst werden, bei dem jeder Buchstabe einer "),
                        QStringLiteral("anderen Ziffer entspricht."),
                        QStringLiteral("Wie lautet denn die Lösung?")},
                       {.border = parts::Border::Single, .tabStop = false});
    Label1 = parts::addLabel(this, 488, 32, QStringLiteral("HOCUS"));
    Label2 = parts::addLabel(this, 488, 64, QStringLiteral("POCUS"));
    Label3 = parts::addLabel(this, 488, 96, QStringLiteral("PRESTO"));
    edUN = parts::addEdit(this, {552, 28, 84, 24});
    edHUIT = parts::addEdit(this, {552, 60, 84, 24});
    edONZE = parts::addEdit(this, {552, 92, 84, 24});
    // The pairs are fixed here: edUN holds HOCUS, edHUIT holds POCUS and edONZE holds PRESTO, and
    // btnCheckClick compares them in the same pairing.
    Label1->setBuddy(edUN);
    Label2->setBuddy(edHUIT);
    Label3->setBuddy(edONZE);
    btnCheck = riddle::addCheckButton(this, {512, 129, 121, 25}, QStringLiteral("Kontrolle"));
    // All three edits share one handler, since the button's state depends on the three of them
    // together.
    for (QLineEdit *edit : {edUN, edHUIT, edONZE})
        connect(edit, &QLineEdit::textChanged, this, &TfrmWichtelTest::edUNChange);
    connect(btnCheck, &QPushButton::clicked, this, &TfrmWichtelTest::btnCheckClick);
    edUN->setFocus();
    FormCreate();
}

void TfrmWichtelTest::edUNChange() {
    riddle::updateCheckButton(btnCheck, {edUN, edHUIT, edONZE});
}

void TfrmWichtelTest::btnCheckClick() {
    // Each edit must match its word's number. If strToIntDef falls back to its default of 0 for
    // any edit, the verdict is wrong, because none of the three expected numbers is 0.
    const bool right = platform::strToIntDef(edUN->text(), 0) == Hocus &&
                       platform::strToIntDef(edHUIT->text(), 0) == Pocus &&
                       platform::strToIntDef(edONZE->text(), 0) == Presto;
    riddle::judge(*this, right, QStringLiteral("Die Zahlen sind korrekt!"),
                  QStringLiteral("Zahlen sind nicht korrekt!"));
}

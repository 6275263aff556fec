/*
 * Runs a hidden-message riddle: two note pictures, a task memo and an answer field. The answer
 * becomes 8-bit text with each byte shifted up by 8 and is compared with stored bytes, so the
 * plain message never appears in the code.
 */
#include "riddles/U_Schach.h"

#include "common/WindowParts.h"
#include "platform/Conversions.h"
#include "platform/Resources.h"
#include "riddles/RiddleParts.h"

TfrmKrypto::TfrmKrypto() {
    setObjectName(QStringLiteral("frmKrypto"));
    setClientSize(694, 459);
    riddle::useRiddleFont(*this);
    Memo1 = parts::addMemo(
        this, {440, 24, 233, 137},
        {QStringLiteral("Der Nikolaus ist für seine "),
         QStringLiteral("merkwürdigen \"Späße\" berühmt."),
         QStringLiteral("Dieses Jahr schickt er zwei Zettel "),
         QStringLiteral("mit komischen schwarzen und "), QStringLiteral("weißen Punkten."),
         QString(), QStringLiteral("Welche Botschaft hat er hier "), QStringLiteral("versteckt?")},
        {.tabStop = false});
    Label1 = parts::addLabel(this, 448, 184, QStringLiteral("Nachricht"));
    const QImage firstNote = platform::loadPicture(QStringLiteral("krypto_note1"));
    const QImage secondNote = platform::loadPicture(QStringLiteral("krypto_note2"));
    // Each picture label is sized to its image, with the first placed at y 16 and the second at y
    // 232.
    abbildung = parts::addPicture(this, QRect({16, 16}, firstNote.size()), firstNote);
    Image1 = parts::addPicture(this, QRect({16, 232}, secondNote.size()), secondNote);
    edInput = parts::addEdit(this, {520, 180, 145, 24});
    Label1->setBuddy(edInput);
    btnCheck = riddle::addCheckButton(this, {520, 218, 145, 25}, QStringLiteral("Überprüfen"));
    connect(edInput, &QLineEdit::textChanged, this, &TfrmKrypto::edInputChange);
    connect(btnCheck, &QPushButton::clicked, this, &TfrmKrypto::btnCheckClick);
    edInput->setFocus();
    FormCreate();
}

QByteArray TfrmKrypto::storedMessage() {
    // This is compared with shiftedAnswer byte for byte, so an answer of a different length never
    // matches.
    return QByteArrayLiteral("_MQPVIKP\\[[\\MZVM");
}

QByteArray TfrmKrypto::shiftedAnswer(const QString &answer) {
    // There is no case folding here, so letters must match the stored case exactly.
    QByteArray bytes = platform::toAnsi(answer);
    for (char &c : bytes)
        c = static_cast<char>((static_cast<unsigned char>(c) + 8) % 256);
    return bytes;
}

void TfrmKrypto::edInputChange() {
    riddle::updateCheckButton(btnCheck, {edInput});
}

void TfrmKrypto::btnCheckClick() {
    riddle::judge(*this, shiftedAnswer(edInput->text()) == storedMessage(),
                  QStringLiteral("Das ist die Nachricht!"),
                  QStringLiteral("Das ist nicht die Nachricht!"));
}

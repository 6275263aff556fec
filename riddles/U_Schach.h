#pragma once

#include "common/UTaskForm.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Door "Nachricht": two notes of black and white dots hide a message.
class TfrmKrypto : public TTaskForm {
    Q_OBJECT
public:
    TfrmKrypto();

    QPlainTextEdit *Memo1;
    QLabel *Label1;
    QLabel *abbildung;
    QLabel *Image1;
    QLineEdit *edInput;
    QPushButton *btnCheck;

    void edInputChange();
    void btnCheckClick();

    // The message as stored: every character of the answer moved up by 8.
    static QByteArray storedMessage();
    // An answer as 8-bit characters, every one moved up by 8 (mod 256).
    static QByteArray shiftedAnswer(const QString &answer);
};

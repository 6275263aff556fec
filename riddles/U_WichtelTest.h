/*
 * Declares the window for the HOCUS + POCUS = PRESTO letter sum: a task memo, three labelled
 * edits, a check button, and the three numbers the entries are compared with.
 */
#pragma once

#include "common/UTaskForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Door "Test": the letter sum HOCUS + POCUS = PRESTO.
class TfrmWichtelTest : public TTaskForm {
    Q_OBJECT
public:
    TfrmWichtelTest();

    QPlainTextEdit *Memo1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *edUN;
    QLineEdit *edHUIT;
    QLineEdit *edONZE;
    QPushButton *btnCheck;

    void edUNChange();
    void btnCheckClick();

    // The one solution: 92836 + 12836 = 105672.
    static constexpr int Hocus = 92836;
    static constexpr int Pocus = 12836;
    static constexpr int Presto = 105672;
};

#pragma once

#include "common/UTaskForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Door "Buch": the price of the book, from the swapped change.
class TfrmWege : public TTaskForm {
    Q_OBJECT
public:
    TfrmWege();

    QLineEdit *edInput;
    QPushButton *btnCheck;
    QPlainTextEdit *Memo1;
    QLabel *Label1;

    void edInputChange();
    void btnCheckClick();

    static constexpr int Price = 6837; // cents: 31,63 € change, 63,31 € paid out
};

#pragma once

#include "common/UTaskForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Door "Kalender": when can the 2016 calendar be used again, Easter included?
class TfrmOstern : public TTaskForm {
    Q_OBJECT
public:
    TfrmOstern();

    // Starts decoding the calendar page on a worker thread; the next window takes it from there.
    static void preloadPicture();

    QPushButton *btnCheck;
    QLineEdit *edInput;
    QLabel *Label1;
    QPlainTextEdit *Memo1;
    QLabel *Image1;

    void edInputChange();
    void btnCheckClick();

    // The next leap year that starts on a Friday and has Easter on 27 March.
    static constexpr int Year = 2168;
};

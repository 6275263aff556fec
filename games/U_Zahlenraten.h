#pragma once

#include "common/UTaskForm.h"
#include "games/ZahlenGame.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace keyboard {
class BoardCursor;
}

// Door "Zahlen": find the digit behind each food symbol of ten sums by clicking it in the
// symbol's row; a wrong digit starts a new attempt.
class TfrmZahlenraten : public TTaskForm {
    Q_OBJECT
public:
    TfrmZahlenraten();

    static constexpr int TasksWidth = 478;
    static constexpr int CandidatesWidth = 514;
    static constexpr int BoxHeight = 473;

    QFrame *Panel7;
    QFrame *Panel5;
    QFrame *Panel2;
    QFrame *Panel3;
    QFrame *Panel6;
    QLabel *Panel4;
    QLabel *Panel1;
    platform::PaintBox *PaintBox1;
    platform::PaintBox *PaintBox2;
    keyboard::BoardCursor *TaskCursor;      // reads the tasks, line by line
    keyboard::BoardCursor *CandidateCursor; // over the digits of the candidate rows
    QPushButton *btnZurueck;
    QPlainTextEdit *beschreibung;

    ZahlenGame Game;
    ZahlenBitmaps Bitmaps;
    platform::Canvas OffScreen1{TasksWidth, BoxHeight};
    platform::Canvas OffScreen2{CandidatesWidth, BoxHeight};

    void FormShow() override;

    void Button1Click();
    void PaintBox1Paint();
    void PaintBox2Paint();
    void PaintBox2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    void buildBoards();
    void addCursors();
    void buildFooter();
    QFrame *addBevelledPanel(QWidget *parent, const QRect &geometry);
};

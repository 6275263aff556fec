#pragma once

#include "common/UTaskForm.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

// Door "Marzipan": three jugs of 13, 8 and 5 litres; pour until one holds exactly 4 litres.
class TfrmMilch : public TTaskForm {
    Q_OBJECT
public:
    static constexpr int JugA = 0;
    static constexpr int JugB = 1;
    static constexpr int JugC = 2;
    static constexpr std::array<int, 3> Capacity = {13, 8, 5};
    static constexpr int Goal = 4;
    static constexpr int PaintWidth = 714;
    static constexpr int PaintHeight = 393;

    TfrmMilch();

    std::array<int, 3> Kanne{}; // litres in A, B, C
    platform::Canvas JugBitmap{PaintWidth, PaintHeight};

    platform::PaintBox *PaintBox1;
    QFrame *Panel1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    QLabel *Label4;
    QPlainTextEdit *Memo1;
    QPushButton *Button7;

    void FormShow() override;
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void PaintBox1Paint();

    // Pours from jug s into jug t until s is empty or t is full.
    void Umfuellen(int s, int t);

private:
    void buildPanel();
    QPushButton *addPourButton(const QRect &geometry, const QString &caption,
                               void (TfrmMilch::*handler)());
    void drawJug(int x, int jug, const QString &letter);
    void drawCentred(int centreX, int y, const QString &text);
    // Ends the window as solved once any jug holds the goal.
    void auswertung();
};

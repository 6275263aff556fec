/*
 * Declares the window for the Schokolade door: a picture, a task memo, five panels with labels,
 * ten radio buttons and a solve button. The radio buttons are meant to be used in pairs, one pair
 * per funnel. funnels() hands them back grouped as FunnelChoice values, so callers need not know
 * which numbered button belongs to which funnel.
 */
#pragma once

#include "common/UTaskForm.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

// Door "Schokolade": which funnels of the kobolds' machine take poison, which chocolate?
class TfrmSchokolade : public TTaskForm {
    Q_OBJECT
public:
    TfrmSchokolade();

    QLabel *Image1;
    QPlainTextEdit *Memo1;
    QFrame *Panel1;
    QFrame *Panel2;
    QFrame *Panel3;
    QFrame *Panel4;
    QFrame *Panel5;
    QLabel *Label2;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    QRadioButton *RadioButton4;
    QRadioButton *RadioButton5;
    QRadioButton *RadioButton6;
    QRadioButton *RadioButton7;
    QRadioButton *RadioButton8;
    QRadioButton *RadioButton9;
    QRadioButton *RadioButton10;
    QPushButton *btnSolve;

    void RadioButton1Click();
    void btnSolveClick();

    // Funnel A..E: its "Gift" and its "Schokolade" button.
    struct FunnelChoice {
        QRadioButton *gift;
        QRadioButton *schokolade;
    };
    // Returns a fixed array of exactly five choices, one per funnel, each holding that funnel's
    // two radio buttons.
    std::array<FunnelChoice, 5> funnels() const;

private:
    void buildFunnelPanels();
};

/*
 * Declares the Sokoban window: the widgets made by its constructor, the game it owns, the four
 * tiles, and an off-screen canvas that each repaint draws into before copying it onto PB1.
 */
#pragma once

#include "common/UTaskForm.h"
#include "movers/SokobanGame.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

// Door "Lager": the elf Leopold pushes the thirteen boxes onto the grey marked places.
class TfrmSokoban : public TTaskForm {
    Q_OBJECT
public:
    TfrmSokoban();

    QFrame *Panel1;
    QFrame *Panel2;
    QFrame *Panel3;
    QPushButton *btnZurueck;
    QPlainTextEdit *Memo1;
    QPushButton *Button1;
    platform::PaintBox *PB1;
    QAction *Action1;
    QAction *Action2;
    QAction *Action3;
    QAction *Action4;

    SokobanGame Game;
    SokobanTiles Tiles;
    // Same size as PB1, 576 by 599, so the copy at (0, 0) covers it exactly.
    platform::Canvas OffScreen{SokobanGame::PaintWidth, SokobanGame::PaintHeight};

    void FormShow() override;

    void Zuruecksetzen();
    void x1Click();
    void x4Click();
    void x5Click();
    void x2Click();
    void Button1Click();
    void P1P();
    void test();

private:
    void buildPanels();
    void buildActions();
    void move(int dr, int dc);
};

#pragma once

#include "common/UTaskForm.h"
#include "games/PentominoGame.h"
#include "games/PentominoKeys.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <memory>

// Door "Vogelhaus": the twelve pentominoes are dragged, turned and mirrored until they fill the
// bird-house without gaps, by the mouse or by the keys (PentominoKeys).
//
// The house can be full while a piece is still held: the window then ends the drag and closes
// at once, and takes no further input.
class TfrmPentomino : public TTaskForm {
    Q_OBJECT
public:
    TfrmPentomino();

    static constexpr int PaintWidth = 930;
    static constexpr int PaintHeight = 542;

    QFrame *Panel2;
    platform::PaintBox *PB1;
    QFrame *Panel1;
    QPushButton *btnZurueck;
    QLabel *Label1;

    // Where every reset reads the pieces (a compressed resource) and the house outline.
    QString PieceResource = QStringLiteral("tpento");
    QString HouseResource = QStringLiteral("pentomino_house");

    PentominoGame Game{PaintWidth, PaintHeight};
    platform::Canvas OffScreen{PaintWidth, PaintHeight};
    std::unique_ptr<PentominoKeys> Keys;

    void FormShow() override;

    void Zuruecksetzen();
    void PB1Paint();
    void PB1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PB1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void PB1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    void buildBoardPanel();
    void buildTaskPanel();
    // The colour on screen under the pointer; black, an outline's colour, off the picture.
    QColor colourAt(int x, int y) const;
    void turnOrMirror(Qt::KeyboardModifiers shift, bool otherButtonHeld);
    void finishWhenFull();

    // The buttons held on the paint box: mirroring wants the right button alone.
    Qt::MouseButtons heldButtons_;
    bool finished_ = false;
};

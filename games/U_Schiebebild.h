#pragma once

#include "common/UTaskForm.h"
#include "games/SchiebebildGame.h"
#include "games/SchiebebildPicture.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

class QKeyEvent;

namespace keyboard {
class BoardCursor;
}

// Door "Weihnachten": the shuffled Christmas picture is put together again by dragging pieces
// onto each other's places. Pieces in their right place show in colour, the others in grey.
// By keys the drag is made in steps: Space picks the piece up, the arrows carry it, Space puts
// it down and Escape puts it back.
class TfrmSchiebebild : public TTaskForm {
    Q_OBJECT
public:
    TfrmSchiebebild();

    QFrame *Panel2;
    QFrame *Panel1;
    QPlainTextEdit *Memo1;
    QPushButton *btnRestart;
    QFrame *Panel4;
    platform::PaintBox *PaintBox1;
    QLabel *ipu0;
    QLabel *lbMoveCount;
    QLabel *lbTileCount;
    // Over the pieces' places: Space picks a piece up and puts it down where the cursor is.
    keyboard::BoardCursor *Cursor;

    QImage Picture;
    SchiebebildPicture Pieces;
    SchiebebildGame Game;
    platform::Canvas OffScreen{SchiebebildGame::Width, SchiebebildGame::Height};
    // Both start below any real count, so that the first setting always shows.
    int MoveCount = -1;
    int CorrectCount = -1;

    void FormShow() override;

    void btnRestartClick();
    void PaintBox1Paint();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PaintBox1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void PaintBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void SetMoveCount(int n);
    void SetCorrectCount(int n);

private:
    void buildSidePanel();
    void buildPicturePanel();
    void addCursor();
    QString placeContent(const QPoint &place) const;
    QString heldPiece() const;
    bool carryKey(const QPoint &place, const QKeyEvent &key);
    void finishWhenComplete();

    bool finished_ = false;
};

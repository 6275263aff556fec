#pragma once

#include "common/UTaskForm.h"
#include "games/MahjongGame.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

class QKeyEvent;

namespace keyboard {
class BoardCursor;
}

// Door "Steine": free tiles with equal pictures are clicked in pairs and taken away until the
// board is empty. The keyboard cursor stands on the top tiles of the piles: the arrows go to a
// neighbouring pile, F to the next free tile, Space clicks.
class TfrmMahjong : public TTaskForm {
    Q_OBJECT
public:
    TfrmMahjong();

    static constexpr int PaintWidth = 709;
    static constexpr int PaintHeight = 491;

    QFrame *Panel2;
    QFrame *Panel1;
    QPushButton *btnZurueck;
    QPlainTextEdit *Memo1;
    QLabel *Label1;
    QLabel *Label2;
    platform::PaintBox *pb1;
    // Over the piles of the layout, each stood for by its top tile.
    keyboard::BoardCursor *Cursor;

    MahjongGame Game;
    MahjongTiles Tiles;
    platform::Canvas OffScreen{PaintWidth, PaintHeight};

    MahjongGeometry boardGeometry() const { return MahjongGeometry(PaintWidth); }

    void FormShow() override;

    void btnZurueckClick();
    void pb1Paint();
    void pb1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    void buildPanel();
    void addCursor();
    bool pileKey(const QPoint &pile, const QKeyEvent &key);
    // After a deal or a pair taken: the cursor on a pile that still holds tiles.
    void keepCursorOnATile();
    void showTileCount();
    void showPairCount();
};

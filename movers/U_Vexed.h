#pragma once

#include "common/UTaskForm.h"
#include "movers/VexedGame.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <optional>

class QKeyEvent;

namespace keyboard {
class BoardCursor;
}

// Door "Geschenke": drag the gifts sideways until equal neighbours teleport them all away.
//
// The falling and vanishing animations let pending events through. While one runs, presses,
// moves and "Zurücksetzen" are ignored and a release is kept until it has ended, so nothing
// re-enters the rules; closing the window stops the animation at its next frame.
//
// By keys a drag is made in steps: Space picks up the gift under the cursor, Left and Right
// move the pointer one cell beside it, Space lets go; Escape lets go of a gift that has not
// moved without anything happening.
class TfrmVexed : public TTaskForm {
    Q_OBJECT
public:
    TfrmVexed();

    static constexpr int PaintWidth = 783;
    static constexpr int PaintHeight = 627;

    QFrame *Panel1;
    QPushButton *btnZurueck;
    QPlainTextEdit *Memo1;
    platform::PaintBox *Pbox1;
    QLabel *Image1;
    // Over the cells of the store.
    keyboard::BoardCursor *Cursor;

    // Shared with a running animation, which keeps the board alive if the window goes meanwhile.
    std::shared_ptr<VexedGame> Game = std::make_shared<VexedGame>();
    QImage Wall;
    platform::Canvas OffScreen{PaintWidth, PaintHeight};

    VexedGeometry storeGeometry() const { return {PaintWidth, PaintHeight}; }
    bool animating() const { return animating_; }

    void FormShow() override;
    void FormClose() override;

    void D2Click();
    void Pbox1Paint();
    void Pbox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Pbox1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void Pbox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

private:
    using Rules = std::function<bool(VexedGame &, const VexedAnimator &)>;

    void buildPanel();
    void addCursor();
    QString cellContent(const QPoint &cell) const;
    bool carryKey(const QPoint &cell, const QKeyEvent &key);
    void pickUpOrLetGo(const QPoint &cell);
    void carrySideways(int step);
    void followLetGoGift(const QPoint &from);
    void runRules(const Rules &rules);
    static bool showStep(const QPointer<TfrmVexed> &form, const VexedStep &step);
    static bool showVanishing(const QPointer<TfrmVexed> &form, const VexedStep &step);
    static bool letEventsThrough(const QPointer<TfrmVexed> &form);

    bool animating_ = false;
    bool closing_ = false;
    std::optional<QPoint> pendingRelease_;
    bool heldGiftMoved_ = false;
};

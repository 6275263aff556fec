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

// Door "Geschenke": drag the gifts sideways until equal neighbours teleport them all away.
//
// The falling and vanishing animations let pending events through. While one runs, presses,
// moves and "Zurücksetzen" are ignored and a release is kept until it has ended, so nothing
// re-enters the rules; closing the window stops the animation at its next frame.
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
    void runRules(const Rules &rules);
    static bool showStep(const QPointer<TfrmVexed> &form, const VexedStep &step);
    static bool showVanishing(const QPointer<TfrmVexed> &form, const VexedStep &step);
    static bool letEventsThrough(const QPointer<TfrmVexed> &form);

    bool animating_ = false;
    bool closing_ = false;
    std::optional<QPoint> pendingRelease_;
};

#pragma once

#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <random>
#include <vector>

namespace harness {

// One random input action at a time on a window, delivered through the window system's path
// (the window, then the widget under the pointer or with the focus), as a player's would be:
// presses, drags and releases anywhere, also outside the window; tapped, held and repeated
// keys; typed and pasted text in every edit; clicks on every button.
class RandomInput {
public:
    RandomInput(QWidget &window, std::mt19937 &rng);

    // Performs one action and describes it, for the log of a failure.
    QString act();
    // Lets go of every held key and mouse button.
    void releaseAll();

private:
    QString pressMouse();
    QString moveMouse();
    QString releaseMouse();
    QString clickAnywhere();
    QString doubleClick();
    QString clickButton();
    QString clickChild();
    QString tapKey();
    QString holdKey();
    QString releaseKey();
    QString repeatKey();
    QString typeIntoEdit();
    QString pressShortcut();

    QPoint randomPoint();
    QPoint centreOf(const QWidget &child) const;
    Qt::MouseButton randomButton();
    void sendMouse(QEvent::Type type, QPoint pos, Qt::MouseButton button);
    void sendKey(QEvent::Type type, int key, const QString &text,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
    QWidget *randomVisibleChild(const QList<QWidget *> &candidates);
    int randomInt(int low, int high);

    QPointer<QWidget> window_;
    std::mt19937 &rng_;
    Qt::MouseButtons heldButtons_;
    std::vector<int> heldKeys_;
    QPoint pointer_;
    int timestamp_ = 0;
};

} // namespace harness

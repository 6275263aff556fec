#pragma once

#include <QList>
#include <QObject>

class QWidget;

// While a door is open the calendar takes no input, so it gives what reaches it to the door,
// as a window manager does for a modal dialog: an activation (a click on the calendar, or its
// restoring from a task bar) brings the door's windows back in front with the focus, also a
// minimised one, and so does a close request, which no longer ends the game. The guard lives
// exactly as long as the door is open.
class OpenDoorGuard : public QObject {
public:
    explicit OpenDoorGuard(QWidget &calendar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // After the window system events at hand: an activation the door's own return to the front
    // caused, or one that has passed already, is no call to bring it back again.
    void bringDoorToFrontLater();
    void bringDoorToFront();
    // The door's window and the boxes in front of it, the lowest first.
    QList<QWidget *> doorWindows() const;

    QWidget &calendar_;
    bool pending_ = false;
};

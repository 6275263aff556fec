#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

// The keys of the calendar's door grid, beside Tab and Space: the arrows move the focus to the
// next door in the row or the column and stop at the grid's edges; Return and Enter open the
// focused door as Space does.
class DoorGridKeys : public QObject {
public:
    // The doors in grid order, row by row; the last row may be short.
    DoorGridKeys(const QList<QAbstractButton *> &doors, int columns, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The grid position an arrow key leads to from `position`; `position` at an edge.
    int neighbour(int position, int key) const;

    QList<QAbstractButton *> doors_;
    int columns_;
};

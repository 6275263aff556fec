#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>

class QFrame;
class QObject;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace platform {
class PaintBox;
}

namespace keyboard {
class BoardCursor;
}

// The widgets only the grid puzzle windows have; the rest comes from the common window parts.
namespace grids {

// The panels every grid window stands on: a white ground over the whole window, a white board
// panel on it holding the grey side panel at the left and the paint box filling the rest.
struct WindowPanels {
    QFrame *ground;
    QFrame *board;
    QFrame *side;
    platform::PaintBox *paintBox;
};
WindowPanels addWindowPanels(QWidget &window, int sidePanelWidth);

// The side panel's clock, "00:00:00" in bold.
QLabel *addClockLabel(QWidget *side);

// A borderless memo on a side panel showing a text line by line; not a tab stop.
QPlainTextEdit *addRulesMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                             bool readOnly);

// The never shown list box whose items are the task catalogue, filled from a catalogue resource.
// It lies outside the window's widget tree (see keepOffTheTree), so no screen reader reads the
// solutions in it; the window owns it.
QListWidget *addCatalogueList(QWidget &window, const QString &resourceName);

// A widget that is never shown and only holds data (a catalogue, a picture): taken out of the
// widget tree, as nothing invisible belongs on the accessibility tree, and deleted with `owner`.
void keepOffTheTree(QWidget &widget, QObject &owner);

class GridBoard;

// The keyboard cursor over a grid board's cells, framed where the board's last paint drew them;
// `content` says in German what a cell holds. A click also moves the cursor to its cell.
keyboard::BoardCursor *addGridCursor(platform::PaintBox &box, const GridBoard &board,
                                     std::function<QString(const QPoint &cell)> content);

} // namespace grids

#pragma once

#include <QRect>
#include <QStringList>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace platform {
class PaintBox;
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

// The hidden list box whose items are the task catalogue, filled from a catalogue resource.
QListWidget *addCatalogueList(QWidget *parent, const QRect &geometry, const QString &resourceName);

} // namespace grids

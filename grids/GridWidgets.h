#pragma once

#include <QColor>
#include <QRect>
#include <QStringList>

class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The widgets the grid puzzle windows are built from, placed at fixed positions as the fixed-size
// windows are laid out.
namespace grids {

// The grey of the side panels, RGB(240,240,240).
inline const QColor sidePanelColor(240, 240, 240);

// A borderless panel of one colour.
QFrame *addPanel(QWidget *parent, const QRect &geometry, const QColor &color);

// A borderless memo on a side panel showing a text line by line; not a tab stop.
QPlainTextEdit *addRulesMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                             bool readOnly);

// A push button that Enter does not press: in these windows Enter belongs to the entry panel.
QPushButton *addButton(QWidget *parent, const QRect &geometry, const QString &caption);

// The hidden list box whose items are the task catalogue, filled from a catalogue resource.
QListWidget *addCatalogueList(QWidget *parent, const QRect &geometry, const QString &resourceName);

} // namespace grids

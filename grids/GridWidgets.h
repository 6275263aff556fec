#pragma once

#include <QRect>
#include <QStringList>

class QListWidget;
class QPlainTextEdit;
class QWidget;

// The widgets only the grid puzzle windows have; the rest comes from the common window parts.
namespace grids {

// A borderless memo on a side panel showing a text line by line; not a tab stop.
QPlainTextEdit *addRulesMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                             bool readOnly);

// The hidden list box whose items are the task catalogue, filled from a catalogue resource.
QListWidget *addCatalogueList(QWidget *parent, const QRect &geometry, const QString &resourceName);

} // namespace grids

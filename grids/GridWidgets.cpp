#include "grids/GridWidgets.h"

#include "common/WindowParts.h"
#include "grids/GridMechanics.h"

#include <QListWidget>

namespace grids {

QPlainTextEdit *addRulesMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                             bool readOnly) {
    // The rules run to the panel's edges: no inner margin.
    return parts::addMemo(parent, geometry, lines,
                          {.readOnly = readOnly,
                           .tabStop = false,
                           .background = parts::SidePanelGrey,
                           .documentMargin = 0});
}

QListWidget *addCatalogueList(QWidget *parent, const QRect &geometry, const QString &resourceName) {
    auto *listBox = new QListWidget(parent);
    listBox->setGeometry(geometry);
    listBox->hide();
    fillCatalogueList(*listBox, resourceName);
    return listBox;
}

} // namespace grids

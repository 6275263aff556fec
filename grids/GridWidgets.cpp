#include "grids/GridWidgets.h"

#include "common/ValueLabel.h"
#include "common/WindowParts.h"
#include "grids/GridMechanics.h"
#include "platform/PaintBox.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

namespace grids {

WindowPanels addWindowPanels(QWidget &window, int sidePanelWidth) {
    const QRect whole = window.rect();
    WindowPanels panels{};
    panels.ground = parts::addPanel(&window, whole, Qt::white);
    panels.board = parts::addPanel(panels.ground, whole, Qt::white);
    panels.side = parts::addPanel(panels.board, QRect(0, 0, sidePanelWidth, whole.height()),
                                  parts::SidePanelGrey);
    panels.paintBox = new platform::PaintBox(panels.board);
    panels.paintBox->setGeometry(sidePanelWidth, 0, whole.width() - sidePanelWidth, whole.height());
    return panels;
}

QLabel *addClockLabel(QWidget *side) {
    auto *label = new QLabel(QStringLiteral("00:00:00"), side);
    label->setFont(parts::pixelFont(QStringLiteral("Verdana"), 13, true));
    label->move(64, 54);
    label->adjustSize();
    parts::readWithMeaning(*label, parts::ClockMeaning);
    return label;
}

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

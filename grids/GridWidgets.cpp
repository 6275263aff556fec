#include "grids/GridWidgets.h"

#include "common/BoardCursor.h"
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

QListWidget *addCatalogueList(QWidget &window, const QString &resourceName) {
    auto *listBox = new QListWidget;
    keepOffTheTree(*listBox, window);
    fillCatalogueList(*listBox, resourceName);
    return listBox;
}

void keepOffTheTree(QWidget &widget, QObject &owner) {
    widget.hide();
    widget.setParent(nullptr);
    QObject::connect(&owner, &QObject::destroyed, &widget, [&widget] { delete &widget; });
}

keyboard::BoardCursor *addGridCursor(platform::PaintBox &box, const GridBoard &board,
                                     std::function<QString(const QPoint &cell)> content) {
    auto *cursor =
        new keyboard::BoardCursor(box, board.boardLayout().columns, board.boardLayout().rows);
    cursor->PlaceRect = [&box, &board](const QPoint &cell) {
        return board.geometryFor(box.width(), box.height()).cellRect(cell.x(), cell.y());
    };
    cursor->PlaceAt = [&box, &board](const QPoint &pixel) {
        return board.geometryFor(box.width(), box.height()).cellAt(pixel.x(), pixel.y());
    };
    cursor->Content = std::move(content);
    return cursor;
}

} // namespace grids

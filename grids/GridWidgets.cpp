#include "grids/GridWidgets.h"

#include "grids/GridMechanics.h"

#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace grids {

QFrame *addPanel(QWidget *parent, const QRect &geometry, const QColor &color) {
    auto *panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, color);
    panel->setPalette(pal);
    return panel;
}

QPlainTextEdit *addRulesMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                             bool readOnly) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setGeometry(geometry);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setReadOnly(readOnly);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(0);
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Base, sidePanelColor);
    memo->setPalette(pal);
    memo->setPlainText(lines.join('\n'));
    return memo;
}

QPushButton *addButton(QWidget *parent, const QRect &geometry, const QString &caption) {
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QListWidget *addCatalogueList(QWidget *parent, const QRect &geometry, const QString &resourceName) {
    auto *listBox = new QListWidget(parent);
    listBox->setGeometry(geometry);
    listBox->hide();
    fillCatalogueList(*listBox, resourceName);
    return listBox;
}

} // namespace grids

#include "common/ValueLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace parts {
namespace {

const char *const MeaningProperty = "accessibleMeaning";

QString meaningOf(const QObject &label) {
    return label.property(MeaningProperty).toString();
}

// Qt names a label after its text; this one puts the meaning first. A new text reaches a screen
// reader as before: the label reports a name change whenever it has no fixed accessible name.
class ValueLabelInterface : public QAccessibleWidget {
public:
    explicit ValueLabelInterface(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString value = static_cast<const QLabel *>(widget())->text();
        const QString meaning = meaningOf(*widget());
        return value.isEmpty() ? meaning : meaning + QStringLiteral(": ") + value;
    }
};

QAccessibleInterface *valueLabelInterface(const QString &, QObject *object) {
    auto *label = qobject_cast<QLabel *>(object);
    if (!label || meaningOf(*label).isEmpty())
        return nullptr;
    return new ValueLabelInterface(label);
}

} // namespace

void readWithMeaning(QLabel &label, const QString &meaning) {
    static const bool installed = [] {
        QAccessible::installFactory(valueLabelInterface);
        return true;
    }();
    Q_UNUSED(installed);
    label.setProperty(MeaningProperty, meaning);
    // With a screen reader running, setting the label's first text already made Qt's own
    // interface for it; drop that one so the next query makes ours.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&label);
    if (face && !dynamic_cast<ValueLabelInterface *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace parts

/*
 * Helpers for the answer windows: the check button starts as a disabled default button,
 * updateCheckButton changes it only after typing, and judge stores the verdict text before setting
 * the modal result.
 */
#include "riddles/RiddleParts.h"

#include "common/WindowParts.h"

#include <algorithm>

namespace riddle {

QPushButton *addCheckButton(QWidget *parent, const QRect &geometry, const QString &caption) {
    auto *button = parts::addButton(parent, geometry, caption);
    button->setDefault(true);
    button->setEnabled(false);
    return button;
}

void updateCheckButton(QPushButton *button, std::initializer_list<const QLineEdit *> edits) {
    const auto typed = [](const QLineEdit *edit) { return edit->isModified(); };
    // Before any typing, or for an empty list, the button keeps its state, so a fresh window shows
    // it disabled.
    if (std::none_of(edits.begin(), edits.end(), typed))
        return;
    const auto filled = [](const QLineEdit *edit) { return !edit->text().isEmpty(); };
    button->setEnabled(std::all_of(edits.begin(), edits.end(), filled));
}

void judge(TTaskForm &form, bool right, const QString &rightText, const QString &wrongText) {
    form.ResultMessage = right ? rightText : wrongText;
    form.setModalResult(right ? TTaskForm::mrOk : TTaskForm::mrAbort);
}

void useRiddleFont(QWidget &window) {
    window.setFont(parts::pixelFont(QStringLiteral("Verdana"), 13));
}

} // namespace riddle

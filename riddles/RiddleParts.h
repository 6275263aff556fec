#pragma once

#include "common/UTaskForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

// What the answer riddles share beyond the common window parts: the check button and the one
// check each opening allows.
namespace riddle {

// The default button, disabled until the answer edits are filled.
QPushButton *addCheckButton(QWidget *parent, const QRect &geometry, const QString &caption);

// The check button's rule: once the player has typed into any of the edits, the button is
// enabled exactly when all of them hold text.
void updateCheckButton(QPushButton *button, std::initializer_list<const QLineEdit *> edits);

// Closes the window with the verdict: right answers with mrOk, wrong ones with mrAbort.
void judge(TTaskForm &form, bool right, const QString &rightText, const QString &wrongText);

// The windows of this family use Verdana at the base window's 13 px.
void useRiddleFont(QWidget &window);

} // namespace riddle

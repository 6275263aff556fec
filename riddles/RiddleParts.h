#pragma once

#include "common/UTaskForm.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <initializer_list>

// The building blocks the answer riddles share: task memo, captions, answer edits, the check
// button, pictures, and the one check each opening allows.
namespace riddle {

enum class Border { None, Single };

QPlainTextEdit *addMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                        Border border, bool readOnly);
QLabel *addLabel(QWidget *parent, int left, int top, const QString &caption);
QLineEdit *addEdit(QWidget *parent, const QRect &geometry);
QPushButton *addCheckButton(QWidget *parent, const QRect &geometry, const QString &caption);
QLabel *addPicture(QWidget *parent, const QRect &geometry, const QImage &picture);

// The check button's rule: once the player has typed into any of the edits, the button is
// enabled exactly when all of them hold text.
void updateCheckButton(QPushButton *button, std::initializer_list<const QLineEdit *> edits);

// Closes the window with the verdict: right answers with mrOk, wrong ones with mrAbort.
void judge(TTaskForm &form, bool right, const QString &rightText, const QString &wrongText);

// The windows of this family use Verdana at the base window's 13 px.
void useRiddleFont(QWidget &window);

} // namespace riddle

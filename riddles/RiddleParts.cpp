#include "riddles/RiddleParts.h"

#include <QTextDocument>
#include <algorithm>

namespace riddle {

QPlainTextEdit *addMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                        Border border, bool readOnly) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setGeometry(geometry);
    memo->setPlainText(lines.join('\n'));
    memo->setReadOnly(readOnly);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The classic memo's narrow inner margin: the task lines were set to fit it.
    memo->document()->setDocumentMargin(2);
    if (border == Border::None)
        memo->setFrameShape(QFrame::NoFrame);
    return memo;
}

QLabel *addLabel(QWidget *parent, int left, int top, const QString &caption) {
    auto *label = new QLabel(caption, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit *addEdit(QWidget *parent, const QRect &geometry) {
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    return edit;
}

QPushButton *addCheckButton(QWidget *parent, const QRect &geometry, const QString &caption) {
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setDefault(true);
    button->setEnabled(false);
    return button;
}

QLabel *addPicture(QWidget *parent, const QRect &geometry, const QImage &picture) {
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(picture));
    return label;
}

void updateCheckButton(QPushButton *button, std::initializer_list<const QLineEdit *> edits) {
    const auto typed = [](const QLineEdit *edit) { return edit->isModified(); };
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
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(13);
    window.setFont(verdana);
}

} // namespace riddle

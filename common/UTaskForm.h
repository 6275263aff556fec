#pragma once

#include "platform/Dialogs.h"

#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <exception>

// The base window of every puzzle. The calendar writes TaskName and TaskSubtitle before showing
// the window modally; the puzzle writes ResultMessage and ends with a modal result.
//
// Descendants build their components in the constructor and end it with their FormCreate();
// FormShow runs when the window is first shown (base first: it sets the caption), FormClose
// when it closes for any reason (own clean-up first, then the base), and FormDestroy once, when
// the calendar is done with the window, before it deletes it.
//
// Ctrl+N presses the window's button that starts afresh ("Neues Spiel", "Neuer Versuch",
// "Zurücksetzen", "Neu mischen"), Ctrl+Z its "Zug zurücknehmen", whichever control has the focus.
//
// A puzzle that cannot set itself up (a damaged level, a missing picture) raises an error in
// FormShow: the window shows the error and closes without a verdict.
class TTaskForm : public QDialog {
    Q_OBJECT
public:
    enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3 };

    explicit TTaskForm(QWidget *parent = nullptr);

    QString TaskName;
    QString TaskSubtitle;
    QString ResultMessage;

    // Ends the modal loop with this result; the first result set wins.
    void setModalResult(int result);
    // The result the window ended with; mrNone while it is open.
    int modalResult() const;

    // Fixed client area, as every puzzle window has.
    void setClientSize(int width, int height);

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose();
    virtual void FormDestroy();

    int exec() override;

protected:
    // Wraps a handler the player starts (a new deal, a reset): an error it raises, such as a
    // damaged task, shows the error box there instead of unwinding through the toolkit.
    template <class Form> auto guarded(void (Form::*handler)()) {
        return [form = static_cast<Form *>(this), handler] {
            try {
                (form->*handler)();
            } catch (const std::exception &error) {
                platform::showError(error, form);
            }
        };
    }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    // A key that presses the window's button with one of these captions, wherever the focus is:
    // buttons of keyboard-played windows take no focus, and a focused board keeps its keys.
    void addButtonKey(const QKeySequence &key, const QStringList &captions);
    void clickButton(const QStringList &captions);
    void setUp();
    void endModalLoop(int result);
    bool modalLoopPending() const;

    bool shown_ = false;
    bool closed_ = false;
    // The event-loop depth around exec(), -1 outside it: a verdict found while the window is
    // being shown must wait until the modal loop it ends is running.
    int execLoopLevel_ = -1;
};

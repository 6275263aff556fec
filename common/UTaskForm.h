#pragma once

#include <QDialog>
#include <QString>

// The base window of every puzzle. The calendar writes TaskName and TaskSubtitle before showing
// the window modally; the puzzle writes ResultMessage and ends with a modal result.
//
// Descendants build their components in the constructor and end it with their FormCreate();
// FormShow runs when the window is first shown (base first: it sets the caption), FormClose
// when it closes for any reason (own clean-up first, then the base).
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

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    bool shown_ = false;
    bool closed_ = false;
};

#pragma once

#include <QDialog>
#include <QLabel>

// The notice window "Bitte warten...": created hidden at start-up and kept until the end.
class TfrmMeldung : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMeldung(QWidget *parent = nullptr);

    QLabel *Label1;
};

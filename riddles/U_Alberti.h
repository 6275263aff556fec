#pragma once

#include "common/UTaskForm.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "riddles/AlbertiDisk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Door "Code": a note deciphered with a two-ring cipher disk turned by the mouse, or its outer
// ring by the arrow keys.
namespace keyboard {
class BoardCursor;
}

class TfrmAlberti : public TTaskForm {
    Q_OBJECT
public:
    TfrmAlberti();

    platform::PaintBox *PaintBox;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *edInput;
    QPushButton *btnReset;
    QPushButton *btnCheck;
    keyboard::BoardCursor *Cursor; // the outer ring, turned by Left and Right

    static constexpr int PaintWidth = 369;
    static constexpr int PaintHeight = 377;

    AlbertiDisk Disk{PaintWidth, PaintHeight};
    platform::Canvas DiskBitmap{PaintWidth, PaintHeight};

    void FormCreate() override;
    void FormShow() override;

    void btnResetClick();
    void edInputChange();
    void btnCheckClick();
    void PaintBoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBoxMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBoxMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBoxPaint();

    // The note "FQMEARYBZEQRVGQY" read off the disk gives "FROHEWEIHNACHTEN"; kept only as its
    // image with every 8-bit code raised by 17.
    static inline const QByteArray Solution = QByteArrayLiteral("Wc`YVhVZY_RTYeV_");

    // The answer rule: ASCII upper case, Latin-1, each code plus 17 modulo 256.
    static bool isMessage(const QString &typed);

private:
    void addDiskCursor();
    bool diskKey(const QKeyEvent &key);
    QString ringName() const;
    QString ringReading() const;
};

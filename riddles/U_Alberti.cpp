/*
 * Runs a cipher-disk riddle: a two-ring disk model is drawn into an off-screen canvas, and the
 * canvas is copied to a paint box, with an answer field and a check button beside it. Mouse
 * presses go to the disk model along with the canvas colour under the pointer, so the canvas must
 * always hold the latest painting. Every change repaints the canvas and then the box. A one-place
 * keyboard cursor covers the whole disk, reads out the ring positions and turns the outer ring.
 * The answer is judged by comparing an encoded form of it with stored bytes.
 */
#include "riddles/U_Alberti.h"

#include "common/BoardCursor.h"
#include "common/WindowParts.h"
#include "platform/Conversions.h"
#include "riddles/RiddleParts.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Each entry is one line of the task text, and the null QString entries leave blank lines.
const QStringList NoteText = {
    QStringLiteral("Auch in diesem Jahr verwendet der "),
    QStringLiteral("Weihnachtsmann eine 2000 Jahre alte "),
    QStringLiteral("Verschlüsselungsscheibe."),
    QStringLiteral("Auf einem Zettel steht"),
    QStringLiteral(" "),
    QStringLiteral("     FQMEARYBZEQRVGQY"),
    QString(),
    QStringLiteral("Was soll denn das bedeuten?"),
    QString(),
    QStringLiteral("Hinweis: Die Ringe der Scheibe können mit"),
    QStringLiteral("der Maus gedreht werden."),
};

} // namespace

TfrmAlberti::TfrmAlberti() {
    setObjectName(QStringLiteral("frmAlberti"));
    setClientSize(696, 389);
    riddle::useRiddleFont(*this);

    // The box has the same size as Disk and DiskBitmap, so a pointer position in the box can be
    // used directly as a canvas pixel.
    PaintBox = new platform::PaintBox(this);
    PaintBox->setGeometry(0, 8, PaintWidth, PaintHeight);
    PaintBox->setMouseTracking(true); // the hand cursor follows the pointer without a button
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        PaintBoxMouseDown(b, s, x, y);
    };
    PaintBox->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        PaintBoxMouseMove(s, x, y);
    };
    PaintBox->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        PaintBoxMouseUp(b, s, x, y);
    };

    Label1 = parts::addTaskText(this, {384, 24, 280, 176}, NoteText);
    Label2 = parts::addLabel(this, 384, 224, QStringLiteral("Nachricht"));

    edInput = parts::addEdit(this, {400, 248, 257, 24});
    Label2->setBuddy(edInput);
    btnReset = parts::addButton(this, {384, 328, 113, 25}, QStringLiteral("Zurücksetzen"));
    btnCheck = riddle::addCheckButton(this, {584, 328, 75, 25}, QStringLiteral("Kontrolle"));
    addDiskCursor();
    // The tab chain runs from the paint box to the answer field, then reset, then check, so
    // keyboard users reach the disk first.
    setTabOrder(PaintBox, edInput);
    setTabOrder(edInput, btnReset);
    setTabOrder(btnReset, btnCheck);

    connect(edInput, &QLineEdit::textChanged, this, &TfrmAlberti::edInputChange);
    connect(btnReset, &QPushButton::clicked, this, &TfrmAlberti::btnResetClick);
    connect(btnCheck, &QPushButton::clicked, this, &TfrmAlberti::btnCheckClick);
    // This runs last, once every widget exists, and sets up the canvas before FormShow paints it
    // for the first time.
    FormCreate();
}

void TfrmAlberti::addDiskCursor() {
    // The grid is one by one because the whole disk is a single place, so every callback below
    // ignores its point argument.
    Cursor = new keyboard::BoardCursor(*PaintBox, 1, 1);
    Cursor->PlaceRect = [this](const QPoint &) {
        const AlbertiDisk::Geometry &g = Disk.Geo;
        // This is the square around the outer radius R1, and the +1 takes in both edge pixels; for
        // example, an R1 of 150 gives a side of 301.
        return QRect(g.cx - g.R1, g.cy - g.R1, 2 * g.R1 + 1, 2 * g.R1 + 1);
    };
    Cursor->Name = [this](const QPoint &) { return ringName(); };
    Cursor->Description = [this](const QPoint &) { return ringReading(); };
    Cursor->OnKey = [this](const QPoint &, const QKeyEvent &key) { return diskKey(key); };
}

QString TfrmAlberti::ringName() const {
    // The text calls outer sector 0 "A", and the inner letter there is upper-cased for the
    // cursor's name.
    return QStringLiteral("Außenring: A über %1").arg(Disk.innerLetterUnder(0).toUpper());
}

QString TfrmAlberti::ringReading() const {
    QStringList letters;
    // The loop walks the outer sectors 0 to N-1 in order, so the reading lists the inner letter
    // under each outer letter from A on.
    for (int k = 0; k < AlbertiDisk::N; ++k)
        letters << Disk.innerLetterUnder(k);
    return QStringLiteral("unter A bis Z: ") + letters.join(' ');
}

// Left and Right turn the outer ring by a sector; Return checks as the default button does;
// a letter or digit starts the message in the answer field, as typing at the start always did.
bool TfrmAlberti::diskKey(const QKeyEvent &key) {
    // The keypad flag is masked off so the keypad arrows and Enter act like the main keys; any
    // modifier other than Shift hands the key back unhandled.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    if (modifiers == Qt::NoModifier && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right)) {
        Disk.turnOuter(key.key() == Qt::Key_Right ? 1 : -1);
        PaintBoxPaint();
        return true;
    }
    // Return counts as handled even when the check button is disabled.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (btnCheck->isEnabled())
            btnCheck->click();
        return true;
    }
    // Only a single letter or digit is forwarded, and Shift passes, so a capital letter arrives as
    // typed.
    if (key.text().size() != 1 || !key.text().front().isLetterOrNumber())
        return false;
    edInput->setFocus(Qt::OtherFocusReason);
    // After the field takes focus, a copy with the same type, key, modifiers and text is delivered
    // to it synchronously, so the first character lands there and later keys go to the field
    // directly.
    QKeyEvent typed(key.type(), key.key(), key.modifiers(), key.text());
    QApplication::sendEvent(edInput, &typed);
    return true;
}

void TfrmAlberti::FormCreate() {
    TTaskForm::FormCreate();
    DiskBitmap.setFontName(QStringLiteral("Verdana"));
    DiskBitmap.setFontBold(true);
    DiskBitmap.setPenWidth(1);
}

void TfrmAlberti::FormShow() {
    TTaskForm::FormShow();
    // Each showing starts from the reset disk, which also paints the canvas that the mouse hit
    // tests read.
    btnResetClick();
}

void TfrmAlberti::btnResetClick() {
    Disk.reset();
    PaintBoxPaint();
    // The cursor is refreshed after the repaint so that its name and description read the new ring
    // position.
    Cursor->refresh();
}

void TfrmAlberti::edInputChange() {
    riddle::updateCheckButton(btnCheck, {edInput});
}

bool TfrmAlberti::isMessage(const QString &typed) {
    // Upper-casing first makes the check blind to ASCII letter case, and toLatin1 gives one byte
    // per character.
    QByteArray codes = platform::upperCaseAscii(typed).toLatin1();
    for (char &code : codes)
        code = static_cast<char>((static_cast<unsigned char>(code) + 17) % 256);
    // Byte-array equality also needs equal length, so an answer with extra or missing characters
    // fails.
    return codes == Solution;
}

void TfrmAlberti::btnCheckClick() {
    riddle::judge(*this, isMessage(edInput->text()), QStringLiteral("Nachricht gefunden!"),
                  QStringLiteral("Das ist nicht die Nachricht!"));
}

void TfrmAlberti::PaintBoxMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // The press gets the canvas colour under the pointer, which the disk model can map to a ring,
    // as ringOfColour does on a move.
    Disk.press(DiskBitmap.pixel(X, Y), X, Y);
}

void TfrmAlberti::PaintBoxMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    // Any ring colour under the pointer shows the hand, even with no button held, which is why
    // mouse tracking is on.
    if (AlbertiDisk::ringOfColour(DiskBitmap.pixel(X, Y)) != AlbertiDisk::NoRing)
        PaintBox->setCursor(Qt::PointingHandCursor);
    else
        PaintBox->unsetCursor();
    // Only a drag that reports a change causes a repaint, so plain hovering redraws nothing.
    if (Disk.drag(X, Y))
        PaintBoxPaint();
}

void TfrmAlberti::PaintBoxMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // A release that ends no drag changes nothing; otherwise the final position is painted and the
    // cursor's reading refreshed.
    if (!Disk.release(X, Y))
        return;
    PaintBoxPaint();
    Cursor->refresh();
}

void TfrmAlberti::PaintBoxPaint() {
    Disk.paint(DiskBitmap);
    PaintBox->drawImage(0, 0, DiskBitmap);
}

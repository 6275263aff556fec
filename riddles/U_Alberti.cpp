#include "riddles/U_Alberti.h"

#include "common/WindowParts.h"
#include "platform/Conversions.h"
#include "riddles/RiddleParts.h"

namespace {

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
    setTabOrder(edInput, btnReset);
    setTabOrder(btnReset, btnCheck);

    connect(edInput, &QLineEdit::textChanged, this, &TfrmAlberti::edInputChange);
    connect(btnReset, &QPushButton::clicked, this, &TfrmAlberti::btnResetClick);
    connect(btnCheck, &QPushButton::clicked, this, &TfrmAlberti::btnCheckClick);
    edInput->setFocus();
    FormCreate();
}

void TfrmAlberti::FormCreate() {
    TTaskForm::FormCreate();
    DiskBitmap.setFontName(QStringLiteral("Verdana"));
    DiskBitmap.setFontBold(true);
    DiskBitmap.setPenWidth(1);
}

void TfrmAlberti::FormShow() {
    TTaskForm::FormShow();
    btnResetClick();
}

void TfrmAlberti::btnResetClick() {
    Disk.reset();
    PaintBoxPaint();
}

void TfrmAlberti::edInputChange() {
    riddle::updateCheckButton(btnCheck, {edInput});
}

bool TfrmAlberti::isMessage(const QString &typed) {
    QByteArray codes = platform::upperCaseAscii(typed).toLatin1();
    for (char &code : codes)
        code = static_cast<char>((static_cast<unsigned char>(code) + 17) % 256);
    return codes == Solution;
}

void TfrmAlberti::btnCheckClick() {
    riddle::judge(*this, isMessage(edInput->text()), QStringLiteral("Nachricht gefunden!"),
                  QStringLiteral("Das ist nicht die Nachricht!"));
}

void TfrmAlberti::PaintBoxMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    Disk.press(DiskBitmap.pixel(X, Y), X, Y);
}

void TfrmAlberti::PaintBoxMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    if (AlbertiDisk::ringOfColour(DiskBitmap.pixel(X, Y)) != AlbertiDisk::NoRing)
        PaintBox->setCursor(Qt::PointingHandCursor);
    else
        PaintBox->unsetCursor();
    if (Disk.drag(X, Y))
        PaintBoxPaint();
}

void TfrmAlberti::PaintBoxMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    if (Disk.release(X, Y))
        PaintBoxPaint();
}

void TfrmAlberti::PaintBoxPaint() {
    Disk.paint(DiskBitmap);
    PaintBox->drawImage(0, 0, DiskBitmap);
}

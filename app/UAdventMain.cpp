/*
 * Builds the calendar window: the background picture with the day numbers painted in, a title, and
 * 24 door buttons in a shuffled grid of five columns. The constructor fixes the geometry and
 * fonts. FormCreate() then fills Raetsel from the definition table, shuffles it, creates the
 * buttons and their arrow keys, and composes the picture last. A click reaches
 * RaetselButtonHandler(), which minimises the calendar where the platform allows, guards it with
 * OpenDoorGuard, and runs the puzzle modally through openDoor(). The calendar is restored however
 * the puzzle ends. A solved puzzle marks its door with a snowflake recorded in marked_.
 */
#include "app/UAdventMain.h"

#include "app/DoorGridKeys.h"
#include "app/OpenDoorGuard.h"
#include "common/AppTitle.h"
#include "games/U_2048.h"
#include "games/U_Dreipyr.h"
#include "games/U_Mahjong.h"
#include "games/U_Memory.h"
#include "games/U_Pentomino.h"
#include "games/U_Schiebebild.h"
#include "games/U_Zahlenraten.h"
#include "grids/U_Akari.h"
#include "grids/U_Sudoku2D.h"
#include "grids/U_Zgitter.h"
#include "grids/U_fillomino.h"
#include "movers/U_Digger.h"
#include "movers/U_Sokoban.h"
#include "movers/U_Vexed.h"
#include "movers/U_Vier.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"
#include "riddles/U_Alberti.h"
#include "riddles/U_Hanoi.h"
#include "riddles/U_Milch.h"
#include "riddles/U_Ostern.h"
#include "riddles/U_Schach.h"
#include "riddles/U_Schokolade.h"
#include "riddles/U_Springer.h"
#include "riddles/U_Wege.h"
#include "riddles/U_WichtelTest.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

namespace {

// A factory of the TTaskFormClass shape; the caller owns the new form, and openDoor() holds it in
// a unique_ptr.
template <class Form> TTaskForm *create() {
    return new Form;
}

// Shared by button positions, day numbers, marks and arrow-key movement, which must agree on the
// grid.
constexpr int columns = 5;
// Also the width of the scratch image that prepareDoorCaptions() draws into.
constexpr int buttonWidth = 98;

} // namespace

const TRaetselDefTable &RaetselDefs() {
    // Built once on first call; entry i becomes the door with Index i, shown as day i+1.
    static const TRaetselDefTable defs{{
        {QStringLiteral("Geschenke"), create<TfrmVexed>},
        {QStringLiteral("Fillomino"), create<Tfrmfillo>},
        {QStringLiteral("Marzipan"), create<TfrmMilch>},
        {QStringLiteral("Lager"), create<TfrmSokoban>},
        {QStringLiteral("Test"), create<TfrmWichtelTest>},
        {QStringLiteral("Pyramiden"), create<TfrmDreipyramiden>},
        {QStringLiteral("Steine"), create<TfrmMahjong>},
        {QStringLiteral("Kalender"), create<TfrmOstern>},
        {QStringLiteral("1024"), create<Tfrm2048>},
        {QStringLiteral("Memory"), create<TfrmMemory>},
        {QStringLiteral("Vogelhaus"), create<TfrmPentomino>},
        {QStringLiteral("Schokolade"), create<TfrmSchokolade>},
        {QStringLiteral("Türme"), create<TfrmHanoi>},
        {QStringLiteral("Gitter"), create<TfrmZgitter>},
        {QStringLiteral("Kugel"), create<TfrmVier>},
        {QStringLiteral("Code"), create<TfrmAlberti>},
        {QStringLiteral("Springer"), create<TfrmSpringer>},
        {QStringLiteral("Sudoku 2D"), create<Tfrmsudoku2>},
        {QStringLiteral("Licht"), create<TfrmAkari>},
        {QStringLiteral("Buch"), create<TfrmWege>},
        {QStringLiteral("Diamanten"), create<TfrmDigger>},
        {QStringLiteral("Nachricht"), create<TfrmKrypto>},
        {QStringLiteral("Zahlen"), create<TfrmZahlenraten>},
        {QStringLiteral("Weihnachten"), create<TfrmSchiebebild>},
    }};
    return defs;
}

TfrmAdventMain::TfrmAdventMain(const TRaetselDefTable &defs, QWidget *parent)
    : QWidget(parent), Picture(QImage()), defs_(defs) {
    setObjectName(QStringLiteral("frmAdventMain"));
    // CustomizeWindowHint with only these hints leaves a title bar with a close button and no
    // minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The size of the background picture, which imgKalender covers completely.
    setFixedSize(1096, 685);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(12);
    setFont(verdana);

    imgKalender = new platform::PaintBox(this);
    imgKalender->setGeometry(0, 0, 1096, 685);
    // The picture is no board; the doors tell their days and states themselves.
    imgKalender->setAccessibleName(QStringLiteral("Weihnachtsbild"));
    createHiddenActions();

    lbTitle = new TitleLabel(this);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(48);
    titleFont.setBold(true);
    lbTitle->setFont(titleFont);
    QPalette titlePalette = lbTitle->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    lbTitle->setPalette(titlePalette);
    lbTitle->move(464, 72);

    // Needs lbTitle to exist already, since it sets and sizes the title's text.
    FormCreate();
    // Centres the window on the primary screen's available area; without a screen it keeps its
    // default place.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmAdventMain::createHiddenActions() {
    // Declared for the keyboard only: recognised, and without effect.
    const auto hidden = [this](const QString &caption, const QKeySequence &keys) {
        // Each action is owned by the window, and its shortcut fires only while that window is
        // active.
        auto *action = new QAction(caption, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    ShowComLog = hidden(QStringLiteral("ShowComLog"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    ResetIni = hidden(QStringLiteral("ResetIni"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    ProxySettings =
        hidden(QStringLiteral("ProxySettings"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
}

void TfrmAdventMain::FormCreate() {
    setWindowTitle(applicationTitle());
    lbTitle->setText(applicationTitle());
    lbTitle->adjustSize();

    // Index keeps the definition's day, so after the shuffle Index+1 is still the day drawn above
    // each button.
    for (int i = 0; i < 24; ++i)
        Raetsel[i] = TRaetsel{i, defs_[i].Name, defs_[i].FormClass, nullptr};
    // Must come before the buttons: a button's grid position is its index in the shuffled array.
    shuffleDoors();
    QList<QAbstractButton *> doorButtons;
    for (int i = 0; i < 24; ++i) {
        createDoorButton(i);
        doorButtons << Raetsel[i].Button;
    }
    // Parented to the window, which owns it and frees it.
    new DoorGridKeys(doorButtons, columns, this);

    // While the background still decodes: the title's lettering is the costliest part of the
    // first paint on a dense screen, the doors' captions the costliest on a plain one.
    lbTitle->prepare(devicePixelRatioF());
    prepareDoorCaptions();
    // Taken last: a picture preloaded on a worker thread decodes while the window is built.
    composePicture();
    // Later children stack above earlier ones, so without this the door buttons, created after the
    // title, would lie above it.
    lbTitle->raise();
}

void TfrmAdventMain::composePicture() {
    // Loads the background afresh, so the day numbers and marks are redrawn from the array and
    // marked_.
    Picture = platform::Canvas::fromResource(QStringLiteral("advent_background"));
    Picture.setFontName(QStringLiteral("Arial"));
    Picture.setFontBold(true);
    Picture.setFontSize(36);
    Picture.setBrushStyle(platform::BrushStyle::Clear);
    for (int i = 0; i < 24; ++i)
        drawDayNumber(i);
    // Every day number is drawn before any mark, because drawMark() switches the canvas font and
    // the numbers rely on Arial 36 being set.
    for (int i = 0; i < 24; ++i)
        if (marked_[i])
            drawMark(i);
    showPicture();
}

void TfrmAdventMain::shuffleDoors() {
    // Swaps each position with one drawn from i onwards, the shape of a Fisher–Yates shuffle.
    for (int i = 0; i < 24; ++i) {
        const int j = platform::random(24 - i) + i;
        std::swap(Raetsel[i], Raetsel[j]);
    }
}

QPoint TfrmAdventMain::doorButtonPosition(int gridPosition) {
    // Grid position 7 is column 2, row 1: (472 + 240, 250 + 90) = (712, 340).
    return {472 + 120 * (gridPosition % columns), 250 + 90 * (gridPosition / columns)};
}

void TfrmAdventMain::createDoorButton(int gridPosition) {
    TRaetsel &door = Raetsel[gridPosition];
    door.Button = new QPushButton(door.Name, this);
    door.Button->setGeometry(QRect(doorButtonPosition(gridPosition), QSize(buttonWidth, 25)));
    // Holds the grid position, which RaetselButtonHandler() reads back to find the door.
    door.Button->setProperty("Tag", gridPosition);
    door.Button->setAccessibleDescription(QStringLiteral("Tag %1").arg(door.Index + 1));
    // The button is passed as the sender so that the handler can read its Tag.
    connect(door.Button, &QPushButton::clicked, this,
            [this, button = door.Button] { RaetselButtonHandler(button); });
}

void TfrmAdventMain::prepareDoorCaptions() {
    // Drawn off screen as their buttons draw them, the first paint finds their font loaded and
    // their glyphs rasterised at the places they take in a caption.
    const double ratio = devicePixelRatioF();
    // One button-sized image serves every caption, each drawn over the last; the image is thrown
    // away when the method returns.
    QImage scratch(QSize(buttonWidth, 25) * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(palette().color(QPalette::Button));
    QPainter painter(&scratch);
    for (const TRaetsel &door : Raetsel) {
        QStyleOptionButton option;
        option.initFrom(door.Button);
        option.text = door.Button->text();
        painter.setFont(door.Button->font());
        door.Button->style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter,
                                          door.Button);
    }
}

void TfrmAdventMain::drawDayNumber(int gridPosition) {
    const QString day = QString::number(Raetsel[gridPosition].Index + 1);
    const QPoint button = doorButtonPosition(gridPosition);
    // 521 is the button's left edge 472 plus half its width 98, rounded down, so the number is
    // centred over the button. It sits one text height above the button's top.
    Picture.textOut(521 + 120 * (gridPosition % columns) - Picture.textWidth(day) / 2,
                    button.y() - Picture.textHeight(day), day);
}

void TfrmAdventMain::showPicture() {
    // Shares the canvas's pixels: no second copy of the picture is kept.
    imgKalender->drawImage(0, 0, Picture);
}

void TfrmAdventMain::RaetselButtonHandler(QObject *Sender) {
    // The Tag set in createDoorButton(); it indexes the shuffled array, not the day.
    const int gridPosition = Sender->property("Tag").toInt();
    const TRaetsel &door = Raetsel[gridPosition];
    // Where the window system cannot give a minimised window back (Wayland), the calendar stays
    // on screen behind the modal puzzle instead.
    const bool minimise = platform::canRestoreMinimised();
    if (minimise)
        showMinimized();
    // However the door ends, also by an error raised in the puzzle, the calendar comes back.
    const auto comeBack = qScopeGuard([this, minimise] { returnFromDoor(minimise); });
    // Ends before the calendar comes back, which activates it.
    const OpenDoorGuard guard(*this);
    // An error derived from std::exception is shown in a box over the calendar, and the handler
    // then returns normally, so the scope guard still restores the window.
    try {
        openDoor(door, gridPosition);
    } catch (const std::exception &error) {
        platform::showError(error, this);
    }
}

void TfrmAdventMain::returnFromDoor(bool minimised) {
    // Only a window that was minimised is restored; raising and activating happen either way.
    if (minimised)
        showNormal();
    raise();
    activateWindow();
}

void TfrmAdventMain::openDoor(const TRaetsel &door, int gridPosition) {
    // The unique_ptr frees the form on every exit, also when exec() throws.
    const std::unique_ptr<TTaskForm> form(door.FormClass());
    // A dialog of the calendar: the compositor keeps it above the calendar and places it as one.
    form->setParent(this, form->windowFlags());
    form->TaskName = door.Name;
    form->TaskSubtitle = QString();
    // exec() blocks until the puzzle closes and gives its result code.
    announceVerdict(*form, form->exec(), gridPosition);
    // Runs only when exec() returned normally, before the unique_ptr deletes the form.
    form->FormDestroy();
}

void TfrmAdventMain::announceVerdict(TTaskForm &form, int result, int gridPosition) {
    // Only mrOk marks the door; mrAbort shows a message and marks nothing, and any other result
    // passes silently.
    if (result == TTaskForm::mrOk) {
        FlockeMalen(gridPosition);
        // A puzzle that sets no message of its own gets the default one.
        if (form.ResultMessage.isEmpty())
            form.ResultMessage = QStringLiteral("Die Lösung ist korrekt!");
        platform::showMessage(form.ResultMessage, this);
    } else if (result == TTaskForm::mrAbort) {
        if (form.ResultMessage.isEmpty())
            form.ResultMessage = QStringLiteral("Die Lösung ist leider falsch!");
        platform::showMessage(form.ResultMessage, this);
    }
}

void TfrmAdventMain::FlockeMalen(int I) {
    // Recorded so that a later composePicture() redraws the mark.
    marked_[I] = true;
    drawMark(I);
    Raetsel[I].Button->setAccessibleDescription(
        QStringLiteral("Tag %1, gelöst").arg(Raetsel[I].Index + 1));
    // Hands the updated canvas to the paint box so the mark appears.
    showPicture();
}

void TfrmAdventMain::drawMark(int I) {
    // Sets its whole font each time, since the day numbers leave the canvas in Arial 36.
    Picture.setBrushStyle(platform::BrushStyle::Clear);
    Picture.setFontName(QStringLiteral("Wingdings"));
    Picture.setFontSize(18);
    Picture.setFontColor(QColor(0, 0, 255));
    // x = 570 + 120·column: the button's left edge 472 plus its width 98, so the mark sits just
    // right of the button, level with its top.
    Picture.textOut(570 + 120 * (I % columns), 250 + 90 * (I / columns), QStringLiteral("❄"));
}

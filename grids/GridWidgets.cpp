/*
 * Builds the panels and widgets that the grid puzzle windows share, and holds the small steps
 * their handlers repeat. setUpWindow stacks the ground, board and side panels and the paint box,
 * and writes each into the window's own pointer fields through the references in PanelFields.
 * wireBoard then passes the paint box's paints and clicks to the window's handlers and sets a
 * keyboard cursor over the board's cells. The cursor, cellUnder and showBoard all work from the
 * board's geometry for the paint box's current size, so they agree after a resize.
 */
#include "grids/GridWidgets.h"

#include "common/BoardCursor.h"
#include "common/UTaskForm.h"
#include "common/ValueLabel.h"
#include "common/WindowParts.h"
#include "grids/ElapsedClock.h"
#include "grids/GridMechanics.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace grids {

// The panels nest: the side panel and paint box sit on the board panel, which sits on the ground.
// The paint box starts at sidePanelWidth and takes the width that is left, so an 885-wide window
// with a 209 panel gets a 676-wide paint box at x 209.
void setUpWindow(TTaskForm &window, const WindowLook &look, const PanelFields &panels) {
    window.setObjectName(look.objectName);
    window.setClientSize(look.clientSize.width(), look.clientSize.height());
    window.setFont(look.font);
    if (look.greyWindow)
        parts::setWindowColour(window, parts::SidePanelGrey);
    const QRect whole = window.rect();
    // PanelFields holds references, so these assignments set the window's own members rather than
    // copies.
    panels.ground = parts::addPanel(&window, whole, Qt::white);
    panels.board = parts::addPanel(panels.ground, whole, Qt::white);
    panels.side = parts::addPanel(panels.board, QRect(0, 0, look.sidePanelWidth, whole.height()),
                                  parts::SidePanelGrey);
    panels.paintBox = new platform::PaintBox(panels.board);
    panels.paintBox->setGeometry(look.sidePanelWidth, 0, whole.width() - look.sidePanelWidth,
                                 whole.height());
}

// adjustSize runs after the bold font and the text are set, so the label fits the widest clock
// text at its fixed spot.
QLabel *addClockLabel(QWidget *side) {
    auto *label = new QLabel(QStringLiteral("00:00:00"), side);
    label->setFont(parts::pixelFont(QStringLiteral("Verdana"), 13, true));
    label->move(64, 54);
    label->adjustSize();
    parts::readWithMeaning(*label, parts::ClockMeaning);
    return label;
}

QPlainTextEdit *addRulesMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                             bool readOnly) {
    // The rules run to the panel's edges: no inner margin.
    return parts::addMemo(parent, geometry, lines,
                          {.readOnly = readOnly,
                           .tabStop = false,
                           .background = parts::SidePanelGrey,
                           .documentMargin = 0});
}

// The list has no parent when it is made. keepOffTheTree ties its deletion to the window, and it
// is filled only after it has been detached.
QListWidget *addCatalogueList(QWidget &window, const QString &resourceName) {
    auto *listBox = new QListWidget;
    keepOffTheTree(*listBox, window);
    fillCatalogueList(*listBox, resourceName);
    return listBox;
}

// Hiding it first and leaving it without a parent keeps it from ever showing as a window of its
// own. The widget is the connection's context, so if it is deleted first the connection goes with
// it and no second delete follows.
void keepOffTheTree(QWidget &widget, QObject &owner) {
    widget.hide();
    widget.setParent(nullptr);
    QObject::connect(&owner, &QObject::destroyed, &widget, [&widget] { delete &widget; });
}

// The handlers come by value and are moved into the box and cursor. PlaceRect and PlaceAt compute
// the geometry again from the box's size on every call, so they follow a resized box.
keyboard::BoardCursor *wireBoard(platform::PaintBox &box, const GridBoard &board,
                                 BoardHandlers handlers) {
    box.OnPaint = std::move(handlers.paint);
    box.OnMouseDown = std::move(handlers.mouseDown);
    auto *cursor =
        new keyboard::BoardCursor(box, board.boardLayout().columns, board.boardLayout().rows);
    cursor->PlaceRect = [&box, &board](const QPoint &cell) {
        return board.geometryFor(box.width(), box.height()).cellRect(cell.x(), cell.y());
    };
    cursor->PlaceAt = [&box, &board](const QPoint &pixel) {
        return cellUnder(box, board, pixel.x(), pixel.y());
    };
    cursor->Content = std::move(handlers.content);
    cursor->OnKey = std::move(handlers.typeIntoCell);
    return cursor;
}

// The timer belongs to the window and is not started here; dealWithClock starts it. The window is
// also the connection's context, so no tick runs after the window is destroyed.
QTimer *addClockTimer(QObject &window, std::function<void()> tick) {
    auto *timer = new QTimer(&window);
    timer->setInterval(ElapsedClock::TickMs);
    timer->setTimerType(Qt::PreciseTimer); // the clock's seconds do not drift
    QObject::connect(timer, &QTimer::timeout, &window, std::move(tick));
    return timer;
}

// The random generator is reseeded before the copy, and later deals draw from this copy rather
// than from the list box.
void takeCatalogue(GridBoard &board, const QListWidget &listBox) {
    platform::randomize();
    board.Catalogue = catalogueCopy(listBox);
}

// When newGame refuses, the clock and timer stay as they were. The clock starts before its timer,
// so the first tick finds it running.
bool dealWithClock(GridBoard &board, ElapsedClock &clock, QTimer &clockTimer) {
    if (!board.newGame())
        return false;
    clock.start();
    clockTimer.start();
    return true;
}

// A null timer suits windows without a clock; the Sudoku window calls this with the board alone.
void giveUpCatalogue(GridBoard &board, QTimer *clockTimer) {
    if (clockTimer)
        clockTimer->stop();
    board.Catalogue.clear();
}

// The whole board is composed off-screen and drawn with one drawImage, so the box never shows a
// half-drawn board.
void showBoard(platform::PaintBox &box, const std::function<void(platform::Canvas &)> &paint) {
    platform::Canvas OffScreen(box.width(), box.height());
    paint(OffScreen);
    box.drawImage(0, 0, OffScreen);
}

QPoint cellUnder(const platform::PaintBox &box, const GridBoard &board, int x, int y) {
    return board.geometryFor(box.width(), box.height()).cellAt(x, y);
}

// The emptying test comes first, so Delete and Backspace return `empty` even when it lies outside
// the range. With 1..6 and empty 0, a typed 7 gives nullopt and Delete gives 0.
std::optional<int> typedNumber(const QKeyEvent &key, int lowest, int highest, int empty) {
    if (keyboard::isEmptyingKey(key))
        return empty;
    const int digit = keyboard::typedDigit(key);
    if (digit < lowest || digit > highest)
        return std::nullopt;
    return digit;
}

} // namespace grids

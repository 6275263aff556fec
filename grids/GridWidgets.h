#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <optional>

class QFrame;
class QKeyEvent;
class QObject;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTimer;
class QWidget;
class TTaskForm;

namespace platform {
class Canvas;
class PaintBox;
} // namespace platform

namespace keyboard {
class BoardCursor;
}

// The window side of the four grid puzzles, written once: the widgets only they have (the rest
// comes from the common window parts) and the steps their named handlers take alike, so that each
// handler stays a thin adaptor between its widgets and its board.
namespace grids {

class ElapsedClock;
class GridBoard;

// ---- Set-up ------------------------------------------------------------------------------------

// How a grid window looks before its side panel is filled.
struct WindowLook {
    QString objectName;
    QSize clientSize;
    QFont font;
    int sidePanelWidth = 193;
    // The side panel's grey as the window's own colour under its panels.
    bool greyWindow = false;
};

// The window's own fields for the panels every grid window stands on: a white ground over the
// whole window, a white board panel on it holding the grey side panel at the left and the paint
// box filling the rest.
struct PanelFields {
    QFrame *&ground;
    QFrame *&board;
    QFrame *&side;
    platform::PaintBox *&paintBox;
};
// Names, sizes and dresses a grid window and lays out its panels into the window's fields.
void setUpWindow(TTaskForm &window, const WindowLook &look, const PanelFields &panels);

// The side panel's clock, "00:00:00" in bold.
QLabel *addClockLabel(QWidget *side);

// A borderless memo on a side panel showing a text line by line; not a tab stop.
QPlainTextEdit *addRulesMemo(QWidget *parent, const QRect &geometry, const QStringList &lines,
                             bool readOnly);

// The never shown list box whose items are the task catalogue, filled from a catalogue resource.
// It lies outside the window's widget tree (see keepOffTheTree), so no screen reader reads the
// solutions in it; the window owns it.
QListWidget *addCatalogueList(QWidget &window, const QString &resourceName);

// A widget that is never shown and only holds data (a catalogue, a picture): taken out of the
// widget tree, as nothing invisible belongs on the accessibility tree, and deleted with `owner`.
void keepOffTheTree(QWidget &widget, QObject &owner);

// What a grid window's board answers to: its paint and mouse handlers, what a cell holds in
// German, and, where the board takes numbers, the keys typed into the cursor's cell.
struct BoardHandlers {
    std::function<void()> paint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> mouseDown;
    std::function<QString(const QPoint &cell)> content;
    std::function<bool(const QPoint &cell, const QKeyEvent &key)> typeIntoCell = {};
};

// Sends the paint box's paints and clicks to the handlers and lays the keyboard cursor over the
// board's cells, framed where the board's last paint drew them. A click also moves the cursor to
// its cell.
keyboard::BoardCursor *wireBoard(platform::PaintBox &box, const GridBoard &board,
                                 BoardHandlers handlers);

// The precise timer that shows an elapsed clock every ElapsedClock::TickMs, calling `tick`.
QTimer *addClockTimer(QObject &window, std::function<void()> tick);

// ---- Handler steps -----------------------------------------------------------------------------

// FormCreate: reseeds the random draw and takes the catalogue copy from the hidden list box.
void takeCatalogue(GridBoard &board, const QListWidget &listBox);

// "Neues Spiel" of a window with a clock: deals a new game and starts the clock and its timer.
// Returns false, doing nothing, while a deal is under way.
bool dealWithClock(GridBoard &board, ElapsedClock &clock, QTimer &clockTimer);

// FormClose: stops the clock timer, where the window has one, and gives the catalogue up.
void giveUpCatalogue(GridBoard &board, QTimer *clockTimer = nullptr);

// Composes the board on a canvas the size of the paint box and shows it there.
void showBoard(platform::PaintBox &box, const std::function<void(platform::Canvas &)> &paint);

// The cell under a pixel of the paint box, where the board's last paint placed the cells.
QPoint cellUnder(const platform::PaintBox &box, const GridBoard &board, int x, int y);

// What a key types into a cell: a digit lowest..highest, `empty` for Delete and Backspace, and
// nothing for any other key.
std::optional<int> typedNumber(const QKeyEvent &key, int lowest, int highest, int empty);

} // namespace grids

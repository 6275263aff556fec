#pragma once

#include "common/UTaskForm.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QString>
#include <QStringList>

// Helpers for the tests that feed damaged task catalogues to the grid boards and windows.

// Catalogues of one sound task each, small enough to damage line by line.
namespace oneTask {

// "Fillomino" task 5-1: section, count, key, five task rows (lines 3..7), five solution rows
// (lines 8..12), closing line.
inline const QStringList fillomino = {"#5",    "1",     "[5-1",  "00020", "02400", "01001", "02004",
                                      "00010", "32422", "32444", "31221", "22444", "33314", "["};

// "Sudoku 2D" task 1: section, count, key, six solution rows (lines 3..8), six task rows
// (lines 9..14), closing line.
inline const QStringList sudoku2d = {"#6",     "1",      "[1",     "642351", "431625", "215463",
                                     "526134", "153246", "364512", "040300", "000000", "205060",
                                     "020104", "000000", "004010", "["};

// "Gitter": count, key, five task rows (lines 2..6), five solution rows (lines 7..11), closing
// line.
inline const QStringList zgitter = {"1",          "[1",         "2..8.14.03", "4...5.9187",
                                    ".837.06.9.", ".69.54.3..", "43729..6.5", "2658914703",
                                    "4026539187", "5837206491", "7698541302", "4372980615",
                                    "["};

} // namespace oneTask

// A catalogue with one line replaced by a text, or cut before that line when the text is null.
inline QStringList damaged(QStringList catalogue, int line, const QString &text) {
    if (text.isNull())
        return catalogue.mid(0, line);
    catalogue[line] = text;
    return catalogue;
}

// A catalogue whose task rows are replaced by its solution rows: a task without a free cell.
inline QStringList withoutFreeCell(QStringList catalogue, int taskRows, int solutionRows,
                                   int rows) {
    for (int y = 0; y < rows; ++y)
        catalogue[taskRows + y] = catalogue[solutionRows + y];
    return catalogue;
}

// Deals from a catalogue on a board that holds a game. Returns the reason the deal was refused
// for without the opening every data error shares, or "dealt". A refusal that changes the game
// (as `game` sees it) or leaves Busy set is named after the reason.
template <typename Board, typename Game>
QString dealFrom(Board &board, const QStringList &catalogue, Game game) {
    const QString opening = QStringLiteral("Die eingebauten Daten sind beschädigt: ");
    const auto before = game(board);
    board.Catalogue = catalogue;
    QString reason = QStringLiteral("dealt");
    try {
        board.newGame();
    } catch (const platform::DataError &refused) {
        reason = QString::fromUtf8(refused.what());
        reason = reason.startsWith(opening) ? reason.mid(opening.size()) : reason;
        if (game(board) != before)
            reason += QStringLiteral(" (the game changed)");
    }
    return board.Busy ? reason + QStringLiteral(" (still busy)") : reason;
}

// Shows a window whose first deal is refused. Returns the texts of the error boxes it showed, or
// a note when it stayed open or gave a verdict.
inline QString errorsOnShow(TTaskForm &form) {
    MessageRecorder recorder;
    form.show();
    if (form.result() != TTaskForm::mrCancel || !form.ResultMessage.isEmpty())
        return QStringLiteral("open or with a verdict");
    return recorder.messages.join(QLatin1Char('\n'));
}

#pragma once

#include "common/UTaskForm.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <QString>
#include <QStringList>

// Helpers for the tests that feed damaged task catalogues to the grid boards and windows.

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

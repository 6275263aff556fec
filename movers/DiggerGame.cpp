/*
 * Runs the digger mine as plain state that the window drives: stufeein resets the board and the
 * countdown, test moves the elf one step on key input, and tick advances time, gravity and the
 * animation phase. Board and Motion share one [column][row] layout. Its frame cells keep code 0
 * and block everything, because writes reach only the field. Motion marks objects that moved in an
 * earlier tick, and only those crush the elf. Running out of time, being crushed and entering the
 * open exit each stop ClockRunning.
 */
#include "movers/DiggerGame.h"

#include "platform/Clock.h"
#include "platform/Resources.h"

#include <algorithm>

namespace {

constexpr int RequiredDiamonds = 36;
constexpr int StartColumn = 19;
constexpr int StartRow = 5;

// Objects roll off boulders and diamonds only, never off walls, earth or the elf.
bool isRound(char code) {
    return code == DiggerGame::Boulder || code == DiggerGame::Diamond;
}

} // namespace

QStringList DiggerGame::builtInLevel() {
    return platform::loadResourceLines(QStringLiteral("digger_level.txt"));
}

void DiggerGame::stufeein(const QStringList &rows) {
    Playing = true;
    // The whole array, frame included, is set to Frame first, so any cells a short level row
    // leaves out stay solid.
    std::fill(&Board[0][0], &Board[0][0] + ArrayColumns * ArrayRows, Frame);
    std::fill(&Motion[0][0], &Motion[0][0] + ArrayColumns * ArrayRows, 0);
    LoadLevel(rows, RequiredDiamonds, StartColumn, StartRow);
    Collected = 0;
    // The deadline is now plus 200000 ms, a little over three minutes.
    Deadline = platform::clock::tickCount() + TimeLimitMs;
    ExitOpen = false;
    ClockRunning = true;
}

void DiggerGame::LoadLevel(const QStringList &rows, int required, int startColumn, int startRow) {
    // Level lines map to rows 1..14 and their characters to columns 1..20; longer input is cut
    // off.
    const int rowCount = std::min<int>(rows.size(), FieldRows);
    for (int row = 1; row <= rowCount; ++row) {
        const QByteArray codes = rows[row - 1].toLatin1();
        const int columnCount = std::min<int>(codes.size(), FieldColumns);
        for (int column = 1; column <= columnCount; ++column)
            Board[column][row] = codes[column - 1];
    }
    Required = required;
    PlayerX = startColumn;
    PlayerY = startRow;
}

DiggerGame::StepResult DiggerGame::test(int dx, int dy) {
    if (!ClockRunning)
        return StepResult::Blocked;
    const int toColumn = PlayerX + dx;
    const int toRow = PlayerY + dy;
    const char target = at(toColumn, toRow);
    if (target == Empty || target == Earth) {
        moveElf(toColumn, toRow);
        return StepResult::Moved;
    }
    if (target == Diamond) {
        moveElf(toColumn, toRow);
        ++Collected;
        return StepResult::Gathered;
    }
    // Pushes look along the row only: sideways, one boulder, into an empty cell.
    if (at(PlayerX + dx, PlayerY) == Boulder && at(PlayerX + 2 * dx, PlayerY) == Empty) {
        put(PlayerX + 2 * dx, PlayerY, Boulder);
        moveElf(toColumn, toRow);
        return StepResult::Pushed;
    }
    // A closed exit, walls, the converter and the frame all fall through to Blocked.
    if (target == Exit && ExitOpen) {
        Playing = false;
        moveElf(toColumn, toRow);
        ClockRunning = false;
        return StepResult::ReachedExit;
    }
    return StepResult::Blocked;
}

void DiggerGame::tick() {
    timeCheck();
    // Scans bottom-up, so an object that drops into a lower row is not scanned again in the same
    // tick and falls only one cell per tick.
    for (int row = FieldRows; row >= 1; --row)
        scanRow(row);
    // Runs through the phases 0, 3, ..., 24 and then back to 0: nine steps.
    Anim = (Anim + AnimStep) % AnimPeriod;
}

void DiggerGame::openExitWhenComplete() {
    // At least, not exactly: two steps between frames must not skip the opening.
    if (Collected >= Required)
        ExitOpen = true;
}

bool DiggerGame::freezeIfOver() {
    if (ClockRunning)
        return false;
    Playing = false;
    Anim = 0;
    return true;
}

std::int64_t DiggerGame::remainingMs() const {
    return Deadline - platform::clock::tickCount();
}

QString DiggerGame::remainingText() const {
    // Negative time shows as 0:00. For example, 125400 ms gives 125 s, shown as "2:05".
    const std::int64_t seconds = std::max<std::int64_t>(remainingMs(), 0) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

char DiggerGame::at(int column, int row) const {
    // Anything off the array reads as Frame, so lookups two rows below the field, as actAt makes,
    // stay in bounds.
    if (column < 0 || column >= ArrayColumns || row < 0 || row >= ArrayRows)
        return Frame;
    return Board[column][row];
}

bool DiggerGame::insideField(int column, int row) {
    return column >= 1 && column <= FieldColumns && row >= 1 && row <= FieldRows;
}

// Writes stay inside the playing field: the frame remains an obstacle whatever a blast reaches.
void DiggerGame::put(int column, int row, char code) {
    if (insideField(column, row))
        Board[column][row] = code;
}

void DiggerGame::setMotion(int column, int row, signed char value) {
    if (insideField(column, row))
        Motion[column][row] = value;
}

void DiggerGame::moveElf(int column, int row) {
    put(PlayerX, PlayerY, Empty);
    put(column, row, Elf);
    PlayerX = column;
    PlayerY = row;
}

void DiggerGame::timeCheck() {
    if (remainingMs() > 0)
        return;
    // Every elf on the field becomes a skeleton; the scan does not use PlayerX and PlayerY.
    for (int column = 1; column <= FieldColumns; ++column)
        for (int row = 1; row <= FieldRows; ++row)
            if (Board[column][row] == Elf)
                Board[column][row] = DeadElf;
    Playing = false;
    ClockRunning = false;
}

// At most one object per row acts in a tick; one that only comes to rest does not count.
void DiggerGame::scanRow(int row) {
    for (int column = 1; column <= FieldColumns; ++column)
        if (actAt(column, row))
            return;
}

bool DiggerGame::actAt(int column, int row) {
    const char code = at(column, row);
    if (!isRound(code))
        return false;
    // An object falls straight down first. Only an object resting on another round one rolls, left
    // before right, and it needs both the side cell and the cell below that side empty.
    const char below = at(column, row + 1);
    if (below == Empty)
        return moveObject(column, row, column, row + 1);
    if (isRound(below)) {
        if (at(column - 1, row) == Empty && at(column - 1, row + 1) == Empty)
            return moveObject(column, row, column - 1, row + 1);
        if (at(column + 1, row) == Empty && at(column + 1, row + 1) == Empty)
            return moveObject(column, row, column + 1, row + 1);
    }
    // A boulder resting on a converter, with an empty cell under the converter, turns into a
    // diamond two rows down.
    if (code == Boulder && below == Converter && at(column, row + 2) == Empty) {
        put(column, row, Empty);
        put(column, row + 2, Diamond);
        return true;
    }
    // Only an object marked as moving kills the elf; one that already lay still on it does not.
    if (below == Elf && Motion[column][row] == 1) {
        crush(column, row);
        return true;
    }
    // A resting object loses its motion mark, and the scan moves on to the next column.
    setMotion(column, row, 0);
    return false;
}

bool DiggerGame::moveObject(int column, int row, int toColumn, int toRow) {
    put(toColumn, toRow, at(column, row));
    put(column, row, Empty);
    // The mark lets the object crush an elf it lands on in a later tick.
    setMotion(toColumn, toRow, 1);
    return true;
}

// The blast clears the object's cell, its neighbours and the 3 x 2 block below, walls included,
// and leaves the skeleton where the elf stood.
void DiggerGame::crush(int column, int row) {
    // For example, an object at (6,4) clears (5..7, 4..6) and leaves the skeleton at (6,5).
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = 0; dy <= 2; ++dy)
            put(column + dx, row + dy, Empty);
    put(column, row + 1, DeadElf);
    setMotion(column, row, 0);
    // Stopping the clock lets freezeIfOver end the game.
    ClockRunning = false;
}

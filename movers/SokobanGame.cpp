/*
 * Holds the warehouse state and rules. load turns the level text into two maps, Board for what
 * stands on each cell and Targets for the marked places; it then centres them vertically, finds
 * the elf and rejects unplayable levels. In the text '*' is a box on a mark and ':' the elf on a
 * mark. On Board these become 'X' and 's', Targets gets '-', 'M' is wall and ' ' is floor. step
 * saves a snapshot for PopUndo before it moves the elf, test checks the marks, and paint draws
 * Board cell by cell.
 */
#include "movers/SokobanGame.h"

#include "platform/Conversions.h"
#include "platform/Resources.h"

#include <algorithm>

namespace {

// With 18 rows and 25 columns, these are 16 and 23.
constexpr int LastRow = SokobanGame::RowCount - 2;
constexpr int LastCol = SokobanGame::ColCount - 2;
const QColor MarkGrey(128, 128, 128);

bool isFree(char cell) {
    return cell == ' ' || cell == '-';
}

// Floor across the playing columns; the frame stays wall.
void blankRow(std::array<char, SokobanGame::ColCount> &row) {
    std::fill(row.begin() + 1, row.end() - 1, ' ');
}

} // namespace

SokobanTiles SokobanTiles::load() {
    return {platform::loadBitmap(3779), platform::loadBitmap(3777), platform::loadBitmap(3778),
            platform::loadBitmap(3780)};
}

SokobanGame::SokobanGame() {
    for (auto &row : Board)
        row.fill('M');
    Targets = Board;
}

void SokobanGame::load(const QStringList &lines) {
    Playing = true;
    UndoCount = 0;
    for (auto &row : Board)
        row.fill('M');
    int levelRows = LastRow;
    bool endMet = false;
    for (int i = 1; i <= LastRow && !endMet; ++i) {
        QByteArray text = platform::toAnsi(lines.value(i - 1));
        // Empty lines, including those past the end of the list, are skipped and leave that row's
        // Board cells as wall.
        if (text.isEmpty())
            continue;
        if (text.startsWith('[')) {
            endMet = true;
            levelRows = i - 1;
            continue;
        }
        text = text.leftJustified(LastCol, ' ');
        for (int col = 1; col <= LastCol; ++col) {
            const char cell = text[col - 1];
            Board[i][col] = cell == '*' ? 'X' : cell == ':' ? 's' : cell;
            Targets[i][col] = cell == '*' || cell == ':' ? '-' : cell;
        }
    }
    centreRows(levelRows, endMet);
    locatePlayer();
    validate();
}

void SokobanGame::validate() const {
    if (PlayerRow == 0)
        throw platform::DataError(QStringLiteral("Das Lager hat keinen Wichtel."));
    int places = 0;
    int boxes = 0;
    for (int row = 1; row <= LastRow; ++row)
        for (int col = 1; col <= LastCol; ++col) {
            // A box loaded on a mark from '*' counts both as a place and as a box.
            places += Targets[row][col] == '-' ? 1 : 0;
            boxes += Board[row][col] == 'X' ? 1 : 0;
        }
    if (places == 0 || boxes < places)
        throw platform::DataError(
            QStringLiteral("Das Lager hat %1 Kisten für %2 Plätze.").arg(boxes).arg(places));
}

void SokobanGame::centreRows(int levelRows, bool endMet) {
    // For 10 level rows the offset is (16 - 10) / 2 = 3. Rows 1..10 move to 4..13, and rows 1..3
    // and 14..16 become floor.
    const int offset = (LastRow - levelRows) / 2;
    for (Map *map : {&Board, &Targets}) {
        // Copying from the bottom up keeps each source row intact until it has been moved, since
        // the offset is never negative.
        for (int row = levelRows; row >= 1; --row)
            for (int col = 1; col <= LastCol; ++col)
                (*map)[row + offset][col] = (*map)[row][col];
        for (int row = 1; row <= offset; ++row)
            blankRow((*map)[row]);
        // Without an end line the level fills all 16 rows and the offset is 0, so nothing lies
        // below it.
        if (endMet)
            for (int row = levelRows + offset + 1; row <= LastRow; ++row)
                blankRow((*map)[row]);
    }
}

void SokobanGame::locatePlayer() {
    PlayerRow = 0;
    PlayerCol = 0;
    for (int row = 1; row <= LastRow; ++row)
        for (int col = 1; col <= LastCol; ++col)
            if (Board[row][col] == 's') {
                PlayerRow = row;
                PlayerCol = col;
            }
}

char SokobanGame::floorAt(int row, int col) const {
    return Targets[row][col] == '-' ? '-' : ' ';
}

bool SokobanGame::step(int dr, int dc) {
    // The frame of walls keeps the cells one and two steps away inside the array.
    if (!Playing || PlayerRow == 0)
        return false;
    const int row = PlayerRow;
    const int col = PlayerCol;
    char &target = Board[row + dr][col + dc];
    if (isFree(target)) {
        // The snapshot is taken before the change, so PopUndo restores the board as it was before
        // this step.
        PushUndo();
        target = 's';
    } else if (target == 'X' && isFree(Board[row + 2 * dr][col + 2 * dc])) {
        PushUndo();
        Board[row + 2 * dr][col + 2 * dc] = 'X';
        target = 's';
    } else {
        return false;
    }
    // The vacated cell becomes a mark again if Targets has one there, and floor otherwise.
    Board[row][col] = floorAt(row, col);
    PlayerRow = row + dr;
    PlayerCol = col + dc;
    return true;
}

void SokobanGame::PushUndo() {
    // Shifts older snapshots one slot down and drops the one in the last slot. After seven steps
    // the five slots hold the boards from before steps 7, 6, 5, 4 and 3.
    for (int slot = UndoDepth - 1; slot >= 1; --slot)
        UndoStack[slot] = UndoStack[slot - 1];
    UndoStack[0] = Board;
    UndoCount = std::min(UndoCount + 1, UndoDepth);
}

bool SokobanGame::PopUndo() {
    if (UndoCount < 1)
        return false;
    Board = UndoStack[0];
    for (int slot = 0; slot + 1 < UndoDepth; ++slot)
        UndoStack[slot] = UndoStack[slot + 1];
    --UndoCount;
    // Snapshots hold only the board, so the elf's position is found again.
    locatePlayer();
    return true;
}

bool SokobanGame::test() const {
    for (int row = 1; row <= LastRow; ++row)
        for (int col = 1; col <= LastCol; ++col)
            if (Targets[row][col] == '-' && Board[row][col] != 'X')
                return false;
    return true;
}

QRect SokobanGame::cellRect(int row, int col) {
    return {TileSize * col, TileSize * row, TileSize, TileSize};
}

void SokobanGame::paint(platform::Canvas &canvas, const SokobanTiles &tiles) const {
    canvas.fill(Qt::white);
    canvas.setPenStyle(platform::PenStyle::Clear);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    for (int row = 1; row <= LastRow; ++row)
        for (int col = 1; col <= LastCol; ++col) {
            const int x = TileSize * col;
            const int y = TileSize * row;
            switch (Board[row][col]) {
            case ' ':
                canvas.setBrushColor(Qt::white);
                canvas.rectangle(x, y, x + TileSize, y + TileSize);
                break;
            case 'M':
                canvas.draw(x, y, tiles.WallBmp);
                break;
            case 'X':
            case '*':
                canvas.draw(x, y, tiles.BoxBmp);
                break;
            case '-':
                canvas.setBrushColor(MarkGrey);
                canvas.rectangle(x + 2, y + 2, x + 32, y + 32);
                canvas.setBrushColor(Qt::white);
                canvas.rectangle(x + 7, y + 7, x + 28, y + 28);
                // The crossed lines need a visible pen. It is cleared and reset to width 1
                // afterwards, so the later fills draw without an outline.
                canvas.setPenStyle(platform::PenStyle::Solid);
                canvas.setPenColor(MarkGrey);
                canvas.setPenWidth(3);
                canvas.moveTo(x + 5, y + 5);
                canvas.lineTo(x + 29, y + 28);
                canvas.moveTo(x + 29, y + 5);
                canvas.lineTo(x + 5, y + 28);
                canvas.setPenStyle(platform::PenStyle::Clear);
                canvas.setPenWidth(1);
                break;
            case 's':
            case ':':
                // The elf tile has a white ground and is combined by AND with the white background
                // from the initial fill.
                canvas.draw(x, y, Targets[row][col] == '-' ? tiles.ElfOnMarkBmp : tiles.ElfBmp,
                            platform::CopyMode::And);
                break;
            default:
                break;
            }
        }
}

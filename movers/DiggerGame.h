#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The mine of the digger: the board with its frame, the falling and rolling of boulders and
// diamonds, the elf's steps, the countdown and the verdict. No widgets; the window drives it
// with its two timers and paints it through DiggerView.
class DiggerGame {
public:
    // The array has a frame of zero bytes around the 20 x 14 playing field.
    static constexpr int ArrayColumns = 22;
    static constexpr int ArrayRows = 16;
    static constexpr int FieldColumns = 20;
    static constexpr int FieldRows = 14;
    static constexpr std::int64_t TimeLimitMs = 200000;
    static constexpr int AnimStep = 3;
    static constexpr int AnimPeriod = 27;

    // Cell codes.
    static constexpr char Frame = 0;
    static constexpr char Wall = 'm';
    static constexpr char Earth = '.';
    static constexpr char Empty = ' ';
    static constexpr char Boulder = 'k';
    static constexpr char Diamond = 'd';
    static constexpr char Converter = 'f';
    static constexpr char Elf = 'x';
    static constexpr char Exit = 'a';
    static constexpr char DeadElf = 't';

    enum class StepResult { Blocked, Moved, Gathered, Pushed, ReachedExit };

    char Board[ArrayColumns][ArrayRows] = {};
    signed char Motion[ArrayColumns][ArrayRows] = {};
    int PlayerX = 0;
    int PlayerY = 0;
    int Required = 0;
    int Collected = 0;
    std::int64_t Deadline = 0; // on platform::clock::tickCount()
    bool ClockRunning = false;
    bool ExitOpen = false;
    bool Playing = false;
    int Anim = 0;

    // The built-in level: 14 rows of 20 cell codes, row 1 first.
    static QStringList builtInLevel();

    // Restarts the level with the given rows; the countdown starts now.
    void stufeein(const QStringList &rows);
    void LoadLevel(const QStringList &rows, int required, int startColumn, int startRow);

    // One step of the elf by (dx, dy); nothing happens unless the clock runs.
    StepResult test(int dx, int dy);

    // One game tick: time check, one scan of the falling objects, the animation phase.
    void tick();
    // After the frame is shown: the exit opens once enough diamonds are gathered.
    void openExitWhenComplete();
    // Stops the game for good after a tick that ended it; true when it did.
    bool freezeIfOver();

    std::int64_t remainingMs() const;
    // "n:ss", cut to whole seconds.
    QString remainingText() const;

    char at(int column, int row) const;
    static bool insideField(int column, int row);

private:
    void put(int column, int row, char code);
    void setMotion(int column, int row, signed char value);
    void moveElf(int column, int row);
    void timeCheck();
    void scanRow(int row);
    bool actAt(int column, int row);
    bool moveObject(int column, int row, int toColumn, int toRow);
    void crush(int column, int row);
};

// Times what every board paint does: fill the off-screen picture, draw cells, write texts and
// hand a copy to the paint box.
#include "platform/Application.h"
#include "platform/Canvas.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int canvasWidth = 1096;
constexpr int canvasHeight = 685;
constexpr int rounds = 200;

void fillWhite(platform::Canvas &canvas) {
    canvas.fill(Qt::white);
}

// 200 cells of a 20 x 10 board, 50 px each, outlined grey and filled in turn.
void drawCells(platform::Canvas &canvas) {
    canvas.setPenColor(QColor(128, 128, 128));
    for (int cell = 0; cell < 200; ++cell) {
        const int x = 40 + (cell % 20) * 50;
        const int y = 60 + (cell / 20) * 50;
        canvas.setBrushColor(cell % 3 ? Qt::white : QColor(255, 255, 0));
        canvas.rectangle(x, y, x + 51, y + 51);
    }
}

void writeDoorNumbers(platform::Canvas &canvas) {
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(14);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    for (int door = 1; door <= 24; ++door)
        canvas.textOut(50 + (door % 8) * 120, 80 + (door / 8) * 150,
                       QStringLiteral("Tür %1").arg(door));
    canvas.setBrushStyle(platform::BrushStyle::Solid);
}

void copyForTheScreen(platform::Canvas &canvas) {
    const QImage copy = canvas.image().copy();
    if (copy.isNull())
        std::puts("copy failed");
}

void report(const char *name, int operations, const std::function<void()> &action) {
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round)
        action();
    const double perOperation = timer.nsecsElapsed() / 1000.0 / rounds / operations;
    std::printf("%-32s %9.2f us per operation (%d per round, %d rounds)\n", name, perOperation,
                operations, rounds);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    platform::Canvas canvas(canvasWidth, canvasHeight);
    report("fill 1096 x 685", 1, [&] { fillWhite(canvas); });
    report("rectangle 51 x 51, pen + brush", 200, [&] { drawCells(canvas); });
    report("textOut 14 pt Verdana", 24, [&] { writeDoorNumbers(canvas); });
    report("copy 1096 x 685", 1, [&] { copyForTheScreen(canvas); });
    report("whole frame", 1, [&] {
        fillWhite(canvas);
        drawCells(canvas);
        writeDoorNumbers(canvas);
        copyForTheScreen(canvas);
    });
    return 0;
}

// Times what every board paint does: fill the off-screen picture, draw cells, write texts and
// hand a copy to the paint box.
#include "BenchReport.h"
#include "platform/Canvas.h"

#include <cstdio>

namespace {

constexpr int canvasWidth = 1096;
constexpr int canvasHeight = 685;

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

// 200 rounds of each action; the figures are per operation of a round.
bench::Plan roundsOf(int operations) {
    return {.batches = 10, .runsPerBatch = 20, .operationsPerRun = operations, .per = "operation"};
}

} // namespace

int main(int argc, char **argv) {
    bench::Application app(argc, argv);
    platform::Canvas canvas(canvasWidth, canvasHeight);
    // Each action is drawn into the canvas's picture, as a paint has it done.
    bench::measure("fill 1096 x 685", roundsOf(1), [&] {
        fillWhite(canvas);
        canvas.image();
    });
    bench::measure("rectangle 51 x 51, pen + brush", roundsOf(200), [&] {
        drawCells(canvas);
        canvas.image();
    });
    bench::measure("textOut 14 pt Verdana", roundsOf(24), [&] {
        writeDoorNumbers(canvas);
        canvas.image();
    });
    bench::measure("copy 1096 x 685", roundsOf(1), [&] { copyForTheScreen(canvas); });
    bench::measure("whole frame", roundsOf(1), [&] {
        fillWhite(canvas);
        drawCells(canvas);
        writeDoorNumbers(canvas);
        copyForTheScreen(canvas);
    });
    return 0;
}

// The Memory pictures: a sheet of 20 motifs of 100 x 100 on white, 4 per row, and the card back,
// a pale pink marble. The motifs are emoji glyphs drawn large and centred; a few are combined
// or tilted where one glyph alone would not show the motif.
#include "ArtRegistry.h"
#include "DrawnOrder.h"
#include "ScaledCanvas.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int Cell = 100;
constexpr int Columns = drawn::MotifColumns;
constexpr int Rows = drawn::MotifCount / Columns;
// The cards show each cell shifted by two pixels, so a motif keeps clear of every cell edge.
constexpr double MotifBox = 84;

// One glyph of a motif, placed in the motif's box (0..1 across and down) and tilted.
struct Layer {
    const char32_t *glyph;
    QRectF place = {0, 0, 1, 1};
    double tiltDegrees = 0;
};

// By motif, in the order of drawn::Motif; a few motifs combine glyphs or tilt one where a single
// glyph alone would not show them.
const std::array<std::vector<Layer>, drawn::MotifCount> Motifs = {{
    // snowman, bread basket, compass rose, leaning tower
    {{U"\u2603\uFE0F"}},
    {{U"\U0001F9FA", {0, 0.08, 1, 0.92}},
     {U"\U0001F956", {0.1, 0, 0.7, 0.7}, -30},
     {U"\U0001F35E", {0.35, 0.02, 0.55, 0.55}, 15}},
    {{U"\U0001F9ED"}},
    {{U"\U0001F5FC", {0, 0, 1, 1}, 9}},
    // armchair, leaves, globe, envelopes
    {{U"\U0001F6CB\uFE0F"}},
    {{U"\U0001F342"}},
    {{U"\U0001F30D"}},
    {{U"\u2709\uFE0F", {0, 0, 0.8, 0.8}, -12}, {U"\u2709\uFE0F", {0.2, 0.25, 0.8, 0.8}, 8}},
    // gloves with dice, sheet music, lion, horse head
    {{U"\U0001F9E4", {0, 0, 0.8, 0.75}, -8},
     {U"\U0001F3B2", {0.52, 0.5, 0.46, 0.46}, 12},
     {U"\U0001F3B2", {0.12, 0.58, 0.4, 0.4}, -14}},
    {{U"\U0001F3BC"}},
    {{U"\U0001F981"}},
    {{U"\U0001F434"}},
    // tree, pile of books, fleur-de-lis, wading bird
    {{U"\U0001F333"}},
    {{U"\U0001F4DA"}},
    {{U"\u269C\uFE0F"}},
    {{U"\U0001F9A9"}},
    // aeroplane, car, film camera, telescope under the stars
    {{U"\u2708\uFE0F"}},
    {{U"\U0001F697"}},
    {{U"\U0001F3A5"}},
    {{U"\U0001F52D", {0.1, 0.1, 0.9, 0.9}}, {U"\u2B50", {0, 0, 0.34, 0.34}}},
}};

QFont emojiFont(int pixels) {
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(pixels);
    return font;
}

void drawLayer(QPainter &painter, const Layer &layer, const QRectF &box) {
    const QRectF target(box.left() + layer.place.left() * box.width(),
                        box.top() + layer.place.top() * box.height(),
                        layer.place.width() * box.width(), layer.place.height() * box.height());
    painter.save();
    painter.translate(target.center());
    painter.rotate(layer.tiltDegrees);
    painter.setFont(emojiFont(int(target.height() * 0.8)));
    const QRectF centred(-target.width() / 2, -target.height() / 2, target.width(),
                         target.height());
    painter.drawText(centred, Qt::AlignCenter, QString::fromUcs4(layer.glyph));
    painter.restore();
}

void drawMotif(QPainter &painter, drawn::Motif motif, const QRect &cell) {
    const QRectF box(cell.left() + 1 + (Cell - MotifBox) / 2,
                     cell.top() + 1 + (Cell - MotifBox) / 2, MotifBox, MotifBox);
    for (const Layer &layer : Motifs[std::size_t(motif)])
        drawLayer(painter, layer, box);
}

QImage drawSheet(int scale) {
    QImage sheet = scaledCanvas(QSize(Columns * Cell, Rows * Cell), scale, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    for (int p = 1; p <= drawn::MotifCount; ++p) {
        const QRect cell((p - 1) % Columns * Cell, (p - 1) / Columns * Cell, Cell, Cell);
        drawMotif(painter, drawn::motifAt(p), cell);
    }
    return sheet;
}

// Smooth value noise from a fixed lattice hash, so the marble is the same on every build.
double lattice(int x, int y) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967295.0;
}

double smoothNoise(double x, double y) {
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = lattice(x0, y0) * (1 - sx) + lattice(x0 + 1, y0) * sx;
    const double bottom = lattice(x0, y0 + 1) * (1 - sx) + lattice(x0 + 1, y0 + 1) * sx;
    return top * (1 - sy) + bottom * sy;
}

double turbulence(double x, double y) {
    double sum = 0;
    double scale = 1;
    for (int octave = 0; octave < 4; ++octave) {
        sum += smoothNoise(x / (6 * scale), y / (6 * scale)) * scale;
        scale *= 2;
    }
    return sum / 15.0;
}

// Veins where a slanted sine, bent by turbulence, comes near zero. Each pixel samples the
// marble at its centre, so a larger scale shows the same marble finer.
QImage drawBack(int scale) {
    const QColor ground(248, 222, 228);
    const QColor vein(214, 150, 168);
    QImage back(Cell * scale, Cell * scale, QImage::Format_RGB32);
    for (int row = 0; row < back.height(); ++row) {
        for (int column = 0; column < back.width(); ++column) {
            const double x = (column + 0.5) / scale - 0.5;
            const double y = (row + 0.5) / scale - 0.5;
            const double wave = std::sin((x * 0.8 + y * 0.45) / 14.0 + turbulence(x, y) * 7.0);
            const double veinWeight = std::pow(1.0 - std::abs(wave), 4.0) * 0.8;
            const double cloud = (smoothNoise(x / 22.0, y / 22.0) - 0.5) * 16.0;
            auto mix = [&](int a, int b) {
                return std::clamp(int(a + (b - a) * veinWeight + cloud), 0, 255);
            };
            back.setPixel(column, row,
                          qRgb(mix(ground.red(), vein.red()), mix(ground.green(), vein.green()),
                               mix(ground.blue(), vein.blue())));
        }
    }
    return back;
}

} // namespace

static ArtRegistration sheetRegistration("memory_pictures.bmp", drawSheet);
static ArtRegistration backRegistration("memory_back.bmp", drawBack);

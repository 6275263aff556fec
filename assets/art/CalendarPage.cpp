// The wall-calendar page of the "Kalender" riddle: a red fractal above the month grid of March
// 2016, weeks starting Monday, Good Friday and the Easter days ringed in red. The page is shown
// at about half size, so all lettering is large.
#include "ArtRegistry.h"
#include "ScaledCanvas.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <complex>

namespace {

constexpr int Width = 799;
constexpr int Height = 565;
// The fractal band, the month-name block and the day grid. The grid has 7 columns, a 38-unit
// heading and 5 week rows of (270 − 38) / 5 = 46.4.
const QRect FractalArea(30, 40, 739, 226);
const QRect MonthArea(30, 280, 190, 270);
const QRect GridArea(236, 280, 533, 270);
constexpr int FirstWeekday = 1; // 1 March 2016 is a Tuesday (Monday = 0)
constexpr int DaysInMonth = 31;
// Days of the month that get a red mark.
constexpr std::array<int, 3> EasterDays = {25, 27, 28};
const QColor Ink(40, 34, 30);
const QColor HolidayRed(200, 24, 30);

// A Julia set with spiral arms; the smooth escape count picks a colour from black over deep red
// to a glowing orange-yellow core.
QRgb juliaColour(std::complex<double> z) {
    // Points iterate z² + c until |z|² reaches 256 or 300 steps pass. Points that never escape get
    // the dark red interior colour.
    const std::complex<double> c(-0.8, 0.156);
    constexpr int Limit = 300;
    int n = 0;
    while (n < Limit && std::norm(z) < 256.0) {
        z = z * z + c;
        ++n;
    }
    if (n == Limit)
        return qRgb(70, 0, 4);
    // A continuous escape count, so colours change smoothly between whole step counts. t =
    // sqrt(smooth / 60) is then clamped to 0..1.
    const double smooth = n + 1 - std::log2(std::log(std::abs(z)));
    const double t = std::clamp(std::sqrt(smooth / 60.0), 0.0, 1.0);
    // Each channel blends from its start value at t = 0 to its top value at t = 1, from (30, 0, 6)
    // up to (255, 215, 150). The higher powers make green and blue rise only near t = 1, so
    // colours pass through red before turning yellow.
    const auto channel = [t](double top, double start, double power) {
        return int(std::clamp(top * std::pow(t, power) + start * (1 - t), 0.0, 255.0));
    };
    return qRgb(channel(255, 30, 0.6), channel(215, 0, 2.6), channel(150, 6, 6.0));
}

QImage renderFractal(QSize size) {
    constexpr int Samples = 2;
    QImage image(size, QImage::Format_RGB32);
    // The real axis spans 3.3 across the width whatever the pixel count, so a 2x render shows the
    // same region in finer detail. The image centre maps to 0.
    const double scale = 3.3 / size.width();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int s = 0; s < Samples * Samples; ++s) {
                // Four samples per pixel, at offsets 0.25 and 0.75 in each direction, are averaged
                // with integer division.
                const double fx = x + (s % Samples + 0.5) / Samples - size.width() / 2.0;
                const double fy = y + (s / Samples + 0.5) / Samples - size.height() / 2.0;
                const QRgb colour = juliaColour({fx * scale, fy * scale});
                r += qRed(colour);
                g += qGreen(colour);
                b += qBlue(colour);
            }
            const int n = Samples * Samples;
            image.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    }
    return image;
}

void drawPaper(QPainter &painter) {
    QLinearGradient paper(0, 0, Width, Height);
    paper.setColorAt(0, QColor(253, 251, 245));
    paper.setColorAt(1, QColor(236, 231, 220));
    painter.fillRect(QRect(0, 0, Width, Height), paper);
}

void drawBinding(QPainter &painter) {
    QLinearGradient strip(0, 0, 0, 22);
    strip.setColorAt(0, QColor(60, 60, 66));
    strip.setColorAt(1, QColor(120, 120, 128));
    // The strip is 18 high while its gradient runs to 22, so the gradient's lightest tone is never
    // reached.
    painter.fillRect(QRect(0, 0, Width, 18), strip);
    for (int x = 24; x < Width - 10; x += 26) {
        // Leaves out the wires whose x + 6 lies within 40 of Width / 2 = 399. That skips x = 362,
        // 388 and 414, and the gap holds the hanging hole.
        if (std::abs(x + 6 - Width / 2) < 40)
            continue;
        QLinearGradient wire(x, 0, x + 10, 0);
        wire.setColorAt(0, QColor(120, 120, 125));
        wire.setColorAt(0.5, QColor(245, 245, 250));
        wire.setColorAt(1, QColor(110, 110, 118));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 30, 34));
        // A dark hole below each wire, drawn before the wire so the loop covers its top.
        painter.drawEllipse(QPointF(x + 5, 24), 4, 3);
        painter.setBrush(wire);
        painter.drawRoundedRect(QRectF(x, 2, 10, 22), 5, 5);
    }
    // The hanging hole in the middle of the binding.
    QRadialGradient hole(QPointF(Width / 2.0, 12), 13);
    hole.setColorAt(0, QColor(20, 20, 24));
    hole.setColorAt(1, QColor(70, 70, 76));
    painter.setBrush(hole);
    painter.drawEllipse(QPointF(Width / 2.0, 12), 14, 8);
}

void drawFractal(QPainter &painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    // A shadow offset by (3, 4) under the fractal.
    painter.drawRect(FractalArea.translated(3, 4));
    // The fractal is computed at the device's pixel size and given the same device pixel ratio, so
    // it fills FractalArea exactly at either scale without being stretched.
    const int scale = int(painter.device()->devicePixelRatio());
    QImage fractal = renderFractal(FractalArea.size() * scale);
    fractal.setDevicePixelRatio(scale);
    painter.drawImage(FractalArea.topLeft(), fractal);
    painter.setPen(QPen(QColor(90, 10, 10), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(FractalArea);
}

void drawMonthName(QPainter &painter) {
    QFont font("DejaVu Serif", -1, QFont::Bold);
    font.setPixelSize(58);
    painter.setFont(font);
    painter.setPen(HolidayRed);
    // The name fills the band from y = 300 to 410, aligned to its bottom. The year starts at 420,
    // below the rule drawn at 416.
    painter.drawText(MonthArea.adjusted(0, 20, 0, -140), Qt::AlignLeft | Qt::AlignBottom,
                     QString::fromUtf8("März"));
    font.setPixelSize(50);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(Ink);
    painter.drawText(MonthArea.adjusted(0, 140, 0, -66), Qt::AlignLeft | Qt::AlignTop, "2016");
    painter.setPen(QPen(QColor(200, 24, 30, 120), 2));
    painter.drawLine(MonthArea.left(), MonthArea.top() + 136, MonthArea.right() - 20,
                     MonthArea.top() + 136);
}

// Row −1 is the weekday heading and rows 0 to 4 are the weeks. Column 3, row 2 starts at (236 + 3
// × 76.1, 318 + 2 × 46.4) ≈ (464.4, 410.8).
QRectF gridCell(int column, int row) {
    const qreal width = GridArea.width() / 7.0;
    const qreal headHeight = 38;
    const qreal height = (GridArea.height() - headHeight) / 5.0;
    if (row < 0)
        return QRectF(GridArea.left() + column * width, GridArea.top(), width, headHeight);
    return QRectF(GridArea.left() + column * width, GridArea.top() + headHeight + row * height,
                  width, height);
}

void drawWeekdayHeads(QPainter &painter) {
    const std::array<QString, 7> heads = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    QFont font("DejaVu Sans", -1, QFont::Bold);
    font.setPixelSize(26);
    painter.setFont(font);
    for (int column = 0; column < 7; ++column) {
        // Sunday, the last column, is red.
        painter.setPen(column == 6 ? HolidayRed : Ink);
        painter.drawText(gridCell(column, -1), Qt::AlignCenter, heads[column]);
    }
    painter.setPen(QPen(Ink, 2));
    const qreal y = gridCell(0, 0).top();
    painter.drawLine(QPointF(GridArea.left() + 6, y), QPointF(GridArea.right() - 6, y));
}

void drawHolidayMark(QPainter &painter, QRectF cell) {
    const QPointF centre = cell.center();
    // The radius is 0.47 of the cell's shorter side, about 21.8 here.
    const qreal radius = std::min(cell.width(), cell.height()) * 0.47;
    QRadialGradient fill(centre, radius, centre + QPointF(-radius * 0.35, -radius * 0.4));
    fill.setColorAt(0, QColor(240, 80, 80));
    fill.setColorAt(1, QColor(170, 10, 20));
    painter.setPen(QPen(QColor(120, 0, 10), 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

void drawDays(QPainter &painter) {
    QFont font("DejaVu Sans", -1, QFont::Bold);
    font.setPixelSize(28);
    painter.setFont(font);
    for (int day = 1; day <= DaysInMonth; ++day) {
        // Slots count from Monday of the first week. Day 25 has slot 25, column 4 (Friday), in row
        // 3; day 27 falls in column 6 and day 28 in column 0 of row 4. Day 31 ends in slot 31,
        // within the five rows' 35 slots.
        const int slot = FirstWeekday + day - 1;
        const int column = slot % 7;
        const QRectF cell = gridCell(column, slot / 7);
        const bool easter =
            std::find(EasterDays.begin(), EasterDays.end(), day) != EasterDays.end();
        if (easter) {
            drawHolidayMark(painter, cell);
            // Marked days get white numbers, including the marked Sunday.
            painter.setPen(Qt::white);
        } else {
            painter.setPen(column == 6 ? HolidayRed : Ink);
        }
        painter.drawText(cell, Qt::AlignCenter, QString::number(day));
    }
}

QImage drawCalendarPage(int scale) {
    QImage image = scaledCanvas(QSize(Width, Height), scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Paper first, then the binding and the fractal, then the lettering on top.
    drawPaper(painter);
    drawBinding(painter);
    drawFractal(painter);
    drawMonthName(painter);
    drawWeekdayHeads(painter);
    drawDays(painter);
    return image;
}

} // namespace

// The scale-taking constructor is chosen, so a 2x page is made as well.
static ArtRegistration registration("ostern_kalender.jpg", drawCalendarPage);

/*
 * Keeps a square puzzle board of walls, some numbered, and white cells that take lamps. setUp
 * reads the catalogue lines, one per column, into the cell types and the solution lamps, then
 * applies a symmetry to both together. toggle places or removes a lamp, and each change rebuilds
 * the light counts from scratch in RecomputeLight. isSolved wants every white cell lit and every
 * numbered wall touching exactly its number of lamps. paint draws all cells first and the lamp
 * pictures over them.
 */
#include "grids/AkariBoard.h"

#include "platform/Canvas.h"
#include "platform/PicturePieces.h"

namespace grids {

namespace {

const QColor OutlineColor(128, 128, 128);
const QColor LightColor(255, 255, 176);
constexpr int LampOffset = 20; // the picture's corner lies this far left of and above the centre

// Only pixels whose red, green and blue are all 255 become fully transparent; the alpha bits are
// left out of the test.
QImage withWhiteTransparent(const QImage &pixels, int) {
    QImage lamp = pixels.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < lamp.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(lamp.scanLine(y));
        for (int x = 0; x < lamp.width(); ++x)
            if ((line[x] & RGB_MASK) == RGB_MASK) // white
                line[x] = qRgba(0, 0, 0, 0);
    }
    return lamp;
}

const platform::PictureFinish TransparentWhite{"akari-lamp-transparent", withWhiteTransparent};

// 'x' is a white cell, 'o' a white cell holding a lamp of the solution, '0' to '4' a wall numbered
// one below its stored type ('2' gives 3), and anything else, the empty character too, a plain
// wall.
int cellTypeOf(QChar code) {
    if (code == QLatin1Char('x'))
        return AkariBoard::WhiteCell;
    if (code == QLatin1Char('o'))
        return AkariBoard::SolutionLampCell;
    if (code >= QLatin1Char('0') && code <= QLatin1Char('4'))
        return code.unicode() - '0' + 1;
    return AkariBoard::PlainWall;
}

} // namespace

void AkariBoard::dealFromCatalogue() {
    setUp(Catalogue, drawSymmetry());
}

void AkariBoard::setUp(const QStringList &lines, const Symmetry &symmetry) {
    checkRows(lines, 1, GridSize, GridSize, QStringLiteral("xos01234"));
    checkHasOpenCell(lines, 1, GridSize, QStringLiteral("xo"));
    // All four grids are cleared, so no lamp or light from the board before survives.
    CellType = {};
    SolutionLamp = {};
    Lit = {};
    Lamp = {};
    for (int x = 1; x <= GridSize; ++x) {
        // Each line is a column x, and its character y − 1 is row y; a missing line or a short one
        // leaves the rest of the column plain wall.
        const QString column = lines.value(x);
        for (int y = 1; y <= GridSize; ++y) {
            CellType[x][y] = cellTypeOf(y <= column.size() ? column.at(y - 1) : QChar());
            SolutionLamp[x][y] = CellType[x][y] == SolutionLampCell ? 1 : 0;
        }
    }
    // Both grids take the same symmetry, so the solution lamps stay on the cells they were given
    // with.
    applySymmetry(symmetry, GridSize, CellType, SolutionLamp);
}

bool AkariBoard::onBoard(int x, int y) {
    return x >= 1 && x <= GridSize && y >= 1 && y <= GridSize;
}

bool AkariBoard::isWhite(int x, int y) const {
    return onBoard(x, y) && CellType[x][y] >= WhiteCell;
}

QString AkariBoard::cellContent(const QPoint &cell) const {
    const int x = cell.x();
    const int y = cell.y();
    if (!onBoard(x, y))
        return {};
    if (!isWhite(x, y)) {
        const int number = wallNumber(x, y);
        return number < 0 ? QStringLiteral("schwarz") : QStringLiteral("schwarz, %1").arg(number);
    }
    if (Lamp[x][y] != 0)
        return QStringLiteral("Lampe");
    return Lit[x][y] != 0 ? QStringLiteral("beleuchtet") : QStringLiteral("leer");
}

int AkariBoard::wallNumber(int x, int y) const {
    if (!onBoard(x, y))
        return -1;
    const int type = CellType[x][y];
    // Types 1 to 5 are the numbered walls 0 to 4; everything else has no number.
    return type >= 1 && type <= 5 ? type - 1 : -1;
}

int AkariBoard::lampsBeside(int x, int y) const {
    // The storage frame around the board holds no lamps, so edge cells need no test.
    return Lamp[x - 1][y] + Lamp[x + 1][y] + Lamp[x][y - 1] + Lamp[x][y + 1];
}

bool AkariBoard::toggle(const QPoint &cell) {
    const int x = cell.x();
    const int y = cell.y();
    // Walls take no lamp. A lamp is removed, placed only on an unlit cell, and refused on a lit
    // one; true means the board changed.
    if (!isWhite(x, y))
        return false;
    if (Lamp[x][y] != 0)
        Lamp[x][y] = 0;
    else if (Lit[x][y] == 0)
        Lamp[x][y] = 1;
    else
        return false;
    RecomputeLight();
    return true;
}

void AkariBoard::shine(int x, int y, int stepX, int stepY) {
    // The beam stops at the first wall or at the board's edge.
    for (int cx = x + stepX, cy = y + stepY; isWhite(cx, cy); cx += stepX, cy += stepY)
        ++Lit[cx][cy];
}

void AkariBoard::RecomputeLight() {
    // Lit counts beams: crossing light adds up, and a lamp's own cell counts once.
    Lit = {};
    for (int x = 1; x <= GridSize; ++x) {
        for (int y = 1; y <= GridSize; ++y) {
            if (Lamp[x][y] == 0)
                continue;
            ++Lit[x][y];
            shine(x, y, 0, -1);
            shine(x, y, 0, 1);
            shine(x, y, -1, 0);
            shine(x, y, 1, 0);
        }
    }
}

bool AkariBoard::isSolved() const {
    int whiteCells = 0;
    for (int x = 1; x <= GridSize; ++x) {
        for (int y = 1; y <= GridSize; ++y) {
            // A board with no white cells is never reported solved.
            whiteCells += isWhite(x, y) ? 1 : 0;
            if (isWhite(x, y) && Lit[x][y] == 0)
                return false;
            const int number = wallNumber(x, y);
            // Only numbered walls are checked, against the lamps in the four cells beside them.
            // toggle refuses a lamp on a lit cell, so lamps placed through it never light each
            // other; the test here does not check that.
            if (number >= 0 && lampsBeside(x, y) != number)
                return false;
        }
    }
    return whiteCells > 0;
}

QImage AkariBoard::transparentLamp(const QImage &picture) {
    return platform::finishPicture(picture, TransparentWhite);
}

void AkariBoard::paint(platform::Canvas &canvas, const QImage &lampPicture) {
    const BoardGeometry geometry = fit(canvas);
    // The font is half the cell size, taken after fit(canvas) has laid out the board.
    FontSize = CellSize / 2;
    canvas.setFontName(QStringLiteral("Verdana"));
    for (int x = 1; x <= GridSize; ++x)
        for (int y = 1; y <= GridSize; ++y)
            paintCell(canvas, geometry, x, y);
    // Lamps go on top once all cells are drawn, so on a small board a neighbour's fill never
    // cuts into a lamp picture.
    for (int x = 1; x <= GridSize; ++x) {
        for (int y = 1; y <= GridSize; ++y) {
            if (Lamp[x][y] == 0)
                continue;
            const QPoint centre = geometry.cellCentre(x, y);
            canvas.drawTransparent(centre.x() - LampOffset, centre.y() - LampOffset, lampPicture);
        }
    }
    geometry.drawFrame(canvas);
}

void AkariBoard::paintCell(platform::Canvas &canvas, const BoardGeometry &geometry, int x,
                           int y) const {
    const bool white = isWhite(x, y);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    // Lit white cells are yellow, a lamp's own cell included; unlit white cells are white, walls
    // black, and walls never carry light.
    canvas.setBrushColor(Lit[x][y] > 0 ? LightColor
                         : white       ? QColor(Qt::white)
                                       : QColor(Qt::black));
    canvas.setFontColor(white ? Qt::black : Qt::white);
    canvas.setPenColor(OutlineColor);
    canvas.rectangle(geometry.cellRect(x, y));
    canvas.setFontSize(FontSize);
    const int number = wallNumber(x, y);
    if (number < 0)
        return;
    // A clear brush keeps the number from painting a box over the cell's fill.
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    geometry.drawCentredText(canvas, x, y, QString::number(number));
}

} // namespace grids

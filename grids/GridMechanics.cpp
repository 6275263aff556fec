/*
 * Holds the shared machinery of the grid boards. It loads a catalogue resource into a list box and
 * copies it, draws a task number that differs from the previous one, and finds its key line. It
 * checks a task's rows before a deal, draws random symmetries, and computes the board geometry
 * that paint and mouse share. reportSolved() sets a form's verdict once. GridBoard guards a deal
 * with Busy and stores the cell size of the last fit.
 */
#include "grids/GridMechanics.h"

#include "common/UTaskForm.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "platform/Random.h"
#include "platform/Resources.h"

#include <QColor>
#include <QListWidget>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

namespace grids {

void fillCatalogueList(QListWidget &listBox, const QString &resourceName) {
    // Clearing first means a second load replaces the items instead of appending to them.
    listBox.clear();
    listBox.addItems(platform::loadResourceLines(resourceName));
}

QStringList catalogueCopy(const QListWidget &listBox) {
    QStringList items;
    items.reserve(listBox.count());
    for (int i = 0; i < listBox.count(); ++i)
        items << listBox.item(i)->text();
    return items;
}

int findLine(const QStringList &catalogue, const QString &line, int from) {
    return static_cast<int>(catalogue.indexOf(line, std::max(from, 0)));
}

int drawTaskNumber(int count, int &lastTask) {
    int k = platform::random(count) + 1;
    // With a single task a redraw could never differ; take it again rather than spin.
    while (k == lastTask && count > 1)
        k = platform::random(count) + 1;
    // lastTask is updated even if the caller later fails to find the task's key line.
    lastTask = k;
    return k;
}

DrawnTask drawTask(const QStringList &catalogue, const QString &sectionKey,
                   const QString &keyPrefix, int &lastTask) {
    const int section = sectionKey.isEmpty() ? -1 : findLine(catalogue, sectionKey);
    if (!sectionKey.isEmpty() && section < 0)
        throw platform::DataError(
            QStringLiteral("Im Aufgabenkatalog fehlt der Abschnitt „%1“.").arg(sectionKey));
    // value() gives an empty string for a missing line, and toInt() yields 0 for text that is no
    // number. Both fall into the count < 1 error. " 12 " reads 12 after trimming.
    const int count = catalogue.value(section + 1).trimmed().toInt();
    if (count < 1)
        throw platform::DataError(QStringLiteral("Der Aufgabenkatalog enthält keine Aufgaben."));
    DrawnTask task;
    task.number = drawTaskNumber(count, lastTask);
    const QString key = keyPrefix + QString::number(task.number);
    // The search starts at the section line, so an equal key in an earlier section is skipped.
    task.keyLine = findLine(catalogue, key, section);
    if (task.keyLine < 0)
        throw platform::DataError(
            QStringLiteral("Im Aufgabenkatalog fehlt die Aufgabe „%1“.").arg(key));
    return task;
}

void checkRows(const QStringList &catalogue, int first, int count, int length,
               const QString &allowed) {
    for (int line = first; line < first + count; ++line) {
        // A missing line reads as an empty string, which fails the length test for any length
        // above 0.
        const QString row = catalogue.value(line);
        const bool valid =
            row.size() == length &&
            std::all_of(row.begin(), row.end(), [&](QChar c) { return allowed.contains(c); });
        if (!valid)
            throw platform::DataError(
                QStringLiteral("Zeile %1 des Aufgabenkatalogs hat nicht %2 Zeichen aus „%3“.")
                    .arg(line + 1)
                    .arg(length)
                    .arg(allowed));
    }
}

void checkHasOpenCell(const QStringList &catalogue, int first, int count,
                      const QString &openMarks) {
    // mid() stops at the end of the list. The rows are joined into one string, so one open mark
    // anywhere in any row passes; for example, "1203" passes with "0".
    const QString rows = catalogue.mid(first, count).join(QString());
    if (std::none_of(rows.begin(), rows.end(), [&](QChar c) { return openMarks.contains(c); }))
        throw platform::DataError(
            QStringLiteral("Die Aufgabe in den Zeilen %1 bis %2 des Aufgabenkatalogs hat kein "
                           "freies Feld.")
                .arg(first + 1)
                .arg(first + count));
}

int digitAt(const QString &row, int x) {
    if (x < 1 || x > row.size())
        return -1;
    const QChar c = row.at(x - 1);
    // The character's code minus '0' gives its digit value, so '7' gives 7.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}

Symmetry drawSymmetry() {
    Symmetry symmetry;
    symmetry.transpose = platform::randomReal() < 0.5;
    symmetry.mirrorVertical = platform::randomReal() < 0.5;
    symmetry.mirrorHorizontal = platform::randomReal() < 0.5;
    return symmetry;
}

Symmetry drawMirrors() {
    Symmetry symmetry;
    symmetry.mirrorVertical = platform::randomReal() < 0.5;
    symmetry.mirrorHorizontal = platform::randomReal() < 0.5;
    return symmetry;
}

BoardGeometry BoardGeometry::fit(const BoardLayout &layout, int width, int height) {
    // Example: a 10 x 10 board with no extra rows in a 500 x 460 box gives min(400 / 10, 440 / 10)
    // = 40. place() then yields x0 = (500 - 400) / 2 = 50 and y0 = (460 - 400) / 2 - 5 = 25.
    const int cellSize =
        std::min((height - 60) / (layout.rows + layout.extraRows), (width - 60) / layout.columns);
    return place(layout, width, height, cellSize);
}

BoardGeometry BoardGeometry::place(const BoardLayout &layout, int width, int height, int cellSize) {
    BoardGeometry geometry;
    geometry.layout = layout;
    geometry.CellSize = cellSize;
    geometry.x0 = (width - layout.columns * cellSize) / 2;
    geometry.y0 = (height - (layout.rows + layout.extraRows) * cellSize) / 2 + layout.yShift;
    return geometry;
}

QRect BoardGeometry::cellRect(int x, int y) const {
    // Width and height are CellSize + 1, so each outline covers both of its border lines, and
    // neighbouring cells draw their shared line on the same pixels.
    return QRect(cellLeft(x), cellTop(y), CellSize + 1, CellSize + 1);
}

QPoint BoardGeometry::cellCentre(int x, int y) const {
    return QPoint(cellLeft(x) + CellSize / 2, cellTop(y) + CellSize / 2);
}

QPoint BoardGeometry::centredText(int x, int y, int textWidth, int textHeight) const {
    return QPoint(cellLeft(x) + CellSize / 2 - textWidth / 2,
                  cellTop(y) + CellSize / 2 - textHeight / 2);
}

QPoint BoardGeometry::cellAt(int x, int y) const {
    // This returns early when CellSize is 0, which keeps the division below from running with a
    // zero divisor.
    if (CellSize <= 0)
        return QPoint(0, 0);
    // floorDiv rounds down, so with x0 = 50 and CellSize 40, pixel 49 maps to column 0 (off the
    // board) and pixel 90 maps to column 2.
    return QPoint(platform::floorDiv(x - x0, CellSize) + 1,
                  platform::floorDiv(y - y0, CellSize) + 1);
}

bool BoardGeometry::contains(const QPoint &cell) const {
    // Only the playing rows count, so a click on an extra row below the board is no cell.
    return cell.x() >= 1 && cell.x() <= layout.columns && cell.y() >= 1 && cell.y() <= layout.rows;
}

void BoardGeometry::drawFrame(platform::Canvas &canvas) const {
    canvas.setPenColor(QColor(0, 0, 128));
    canvas.setPenWidth(3);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    // The bottom edge uses rows, not rows + extraRows, so a sum line lies outside the frame.
    canvas.rectangle(x0 - 1, y0 - 1, x0 + layout.columns * CellSize + 2,
                     y0 + layout.rows * CellSize + 2);
    canvas.setPenWidth(1);
}

void BoardGeometry::drawCentredText(platform::Canvas &canvas, int x, int y,
                                    const QString &text) const {
    // The text is measured with the canvas's current font, so the font must be set before this
    // call.
    const QPoint at = centredText(x, y, canvas.textWidth(text), canvas.textHeight(text));
    canvas.textOut(at.x(), at.y(), text);
}

bool reportSolved(TTaskForm &form, const QString &message) {
    // A modal result already set means a verdict exists, so a later solved paint changes nothing.
    if (form.modalResult() != TTaskForm::mrNone)
        return false;
    form.ResultMessage = message;
    form.setModalResult(TTaskForm::mrOk);
    return true;
}

bool GridBoard::newGame() {
    if (Busy)
        return false;
    Busy = true;
    // The scope guard clears Busy even when dealFromCatalogue() raises platform::DataError, so the
    // next newGame() is not refused.
    const auto ready = qScopeGuard([this] { Busy = false; });
    dealFromCatalogue();
    return true;
}

BoardGeometry GridBoard::geometryFor(int width, int height) const {
    // This reuses the stored CellSize rather than fitting again, so the mouse maps clicks with the
    // cell size of the last paint; only the origin follows the given box.
    return BoardGeometry::place(layout_, width, height, CellSize);
}

BoardGeometry GridBoard::fit(const platform::Canvas &canvas) {
    const BoardGeometry geometry = BoardGeometry::fit(layout_, canvas.width(), canvas.height());
    // Storing CellSize here is what lets geometryFor() rebuild this paint's geometry for mouse
    // hits.
    CellSize = geometry.CellSize;
    return geometry;
}

int GridBoard::roundedFontSize(int cellSize) {
    // Rounded to the nearest whole size: 40 / 2.2 = 18.18 gives 18, and 44 / 2.2 = 20 gives 20.
    return static_cast<int>(std::lround(cellSize / 2.2));
}

} // namespace grids

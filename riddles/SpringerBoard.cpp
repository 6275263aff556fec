/*
 * Keeps the tour in Feld, one value per square: -1 for a candidate, 0 for free, otherwise the
 * number of the move that visited it. click sets the knight on a candidate or takes the tour back
 * from a numbered square. Both first clear the candidates and the later moves, then mark new
 * candidates from the square of the last move, so after the first move only that square's free
 * knight neighbours are candidates. Painting reads Feld alone: grid, labels, red candidate discs
 * with onward counts, move numbers.
 */
#include "riddles/SpringerBoard.h"

#include "platform/Canvas.h"

namespace {

constexpr int S = SpringerGeometry::SquareSize;

constexpr std::array<QPoint, 8> KnightOffsets = {
    QPoint(2, 1),   QPoint(1, 2),   QPoint(-1, 2), QPoint(-2, 1),
    QPoint(-2, -1), QPoint(-1, -2), QPoint(1, -2), QPoint(2, -1),
};

const QColor CandidateRed(255, 0, 0);
const QColor CountYellow(255, 255, 0);

void textCentred(platform::Canvas &canvas, const QRect &square, const QString &text) {
    canvas.textOut(square.left() + S / 2 - canvas.textWidth(text) / 2,
                   square.top() + S / 2 - canvas.textHeight(text) / 2, text);
}

} // namespace

// Example: 500 px wide with 8 columns gives Left = (500 - 384) / 2 = 58.
SpringerGeometry::SpringerGeometry(int width, int height, int cols, int rows)
    : Left((width - S * cols) / 2), Top((height - S * rows) / 2), Cols(cols), Rows(rows) {}

QRect SpringerGeometry::squareRect(int c, int r) const {
    return QRect(Left + S * (c - 1), Top + S * (r - 1), S, S);
}

QPoint SpringerGeometry::squareAt(int x, int y) const {
    // Division truncates toward zero, so up to one square left of or above the board still
    // lands on column or row 0, off the board.
    return QPoint((x - Left + S) / S, (y - Top + S) / S);
}

void SpringerBoard::reset() {
    // With every square a candidate, the first click may land anywhere.
    fillBoard(Candidate);
    Step = 0;
}

void SpringerBoard::fillBoard(int value) {
    for (int c = 1; c <= Cols; ++c)
        for (int r = 1; r <= Rows; ++r)
            Feld[c][r] = value;
}

bool SpringerBoard::click(const QPoint &square) {
    const int c = square.x();
    const int r = square.y();
    if (!onBoard(c, r))
        return false;
    // A free square that is no candidate leaves the board as it is, yet still returns true.
    if (Feld[c][r] == Candidate)
        setKnight(c, r);
    else if (Feld[c][r] >= 1)
        takeBackTo(Feld[c][r]);
    return true;
}

void SpringerBoard::setKnight(int c, int r) {
    Step += 1;
    // No move carries the new number yet: only the candidates go.
    clearCandidatesAndMovesFrom(Step);
    Feld[c][r] = Step;
    markCandidatesFrom(c, r);
}

// Example: at Step 7, clicking the square marked 4 frees moves 4 to 7 and all candidates, sets
// Step to 3 and marks candidates around move 3; clicking the knight's own square takes back only
// the last move.
void SpringerBoard::takeBackTo(int n) {
    clearCandidatesAndMovesFrom(n);
    // Taking back move 1 leaves no square to move from, so the board goes back to all candidates.
    if (n == 1) {
        reset();
        return;
    }
    Step = n - 1;
    for (int c = 1; c <= Cols; ++c)
        for (int r = 1; r <= Rows; ++r)
            if (Feld[c][r] == Step)
                markCandidatesFrom(c, r);
}

void SpringerBoard::clearCandidatesAndMovesFrom(int n) {
    for (int c = 1; c <= Cols; ++c)
        for (int r = 1; r <= Rows; ++r)
            if (Feld[c][r] == Candidate || Feld[c][r] >= n)
                Feld[c][r] = Free;
}

void SpringerBoard::markCandidatesFrom(int c, int r) {
    for (const QPoint &offset : KnightOffsets) {
        const int tc = c + offset.x();
        const int tr = r + offset.y();
        // Visited squares keep their numbers; only free squares become candidates.
        if (onBoard(tc, tr) && Feld[tc][tr] == Free)
            Feld[tc][tr] = Candidate;
    }
}

int SpringerBoard::onwardCount(int c, int r) const {
    int count = 0;
    for (const QPoint &offset : KnightOffsets) {
        const int tc = c + offset.x();
        const int tr = r + offset.y();
        // Values below 1 are candidates and free squares, so the count covers every square not yet
        // visited, the other candidates included.
        if (onBoard(tc, tr) && Feld[tc][tr] < 1)
            ++count;
    }
    return count;
}

QString SpringerBoard::squareContent(const QPoint &square) const {
    const int value = Feld[square.x()][square.y()];
    if (value == Candidate) {
        const int onward = onwardCount(square.x(), square.y());
        return QStringLiteral("möglicher Zug, %1 %2")
            .arg(onward)
            .arg(onward == 1 ? QStringLiteral("Folgezug") : QStringLiteral("Folgezüge"));
    }
    if (value == Free)
        return QStringLiteral("leer");
    // Free is tested first, so at Step 0 a free square reads as empty, not as the knight.
    if (value == Step)
        return QStringLiteral("Springer, Zug %1").arg(value);
    return QStringLiteral("Zug %1").arg(value);
}

QString SpringerBoard::squareLabel(const QPoint &square) const {
    // Row 1 is the top row and gets the highest number: (3, 5) on 5 rows is C1.
    return QChar('A' + square.x() - 1) + QString::number(Rows + 1 - square.y());
}

void SpringerBoard::paint(platform::Canvas &canvas, const SpringerGeometry &geometry) const {
    canvas.fill(Qt::white);
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(10);
    canvas.setFontBold(false);
    canvas.setFontColor(Qt::black);
    canvas.setPenColor(Qt::black);
    paintGrid(canvas, geometry);
    paintLabels(canvas, geometry);
    paintSquares(canvas, geometry);
}

void SpringerBoard::paintGrid(platform::Canvas &canvas, const SpringerGeometry &geometry) const {
    const int ox = geometry.Left;
    const int oy = geometry.Top;
    canvas.setBrushStyle(platform::BrushStyle::Solid);
    canvas.setBrushColor(Qt::white);
    canvas.setPenWidth(2);
    canvas.rectangle(ox, oy, ox + S * Cols + 2, oy + S * Rows + 2);
    // Every other square is outlined; together the outlines draw the whole grid.
    canvas.setPenWidth(1);
    for (int i = 0; i < Cols; ++i)
        for (int j = 0; j < Rows; ++j)
            if ((i + j + Cols) % 2 == 1)
                canvas.rectangle(ox + S * i, oy + S * j, ox + S * i + S + 1, oy + S * j + S + 1);
}

void SpringerBoard::paintLabels(platform::Canvas &canvas, const SpringerGeometry &geometry) const {
    const int ox = geometry.Left;
    const int oy = geometry.Top;
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    for (int i = 0; i < Cols; ++i)
        canvas.textOut(ox + S * i + 15, oy + S * Rows + 5, QString(QChar('A' + i)));
    for (int j = 0; j < Rows; ++j)
        canvas.textOut(ox - 20, oy + S * j + 12, QString::number(Rows - j));
}

void SpringerBoard::paintSquares(platform::Canvas &canvas, const SpringerGeometry &geometry) const {
    canvas.setFontBold(true);
    canvas.setFontSize(11);
    for (int c = 1; c <= Cols; ++c) {
        for (int r = 1; r <= Rows; ++r) {
            const QRect square = geometry.squareRect(c, r);
            if (Feld[c][r] == Candidate) {
                canvas.setBrushStyle(platform::BrushStyle::Solid);
                canvas.setBrushColor(CandidateRed);
                // The disc spans pixels 4 to 45 of the 48-pixel square.
                canvas.ellipse(square.left() + 4, square.top() + 4, square.left() + 45,
                               square.top() + 45);
                canvas.setBrushStyle(platform::BrushStyle::Clear);
                canvas.setFontColor(CountYellow);
                textCentred(canvas, square, QString::number(onwardCount(c, r)));
                canvas.setFontColor(Qt::black);
            } else if (Feld[c][r] >= 1) {
                textCentred(canvas, square, QString::number(Feld[c][r]));
            }
        }
    }
    // Bold off and a solid brush are set back for whatever paints next.
    canvas.setFontBold(false);
    canvas.setBrushStyle(platform::BrushStyle::Solid);
}

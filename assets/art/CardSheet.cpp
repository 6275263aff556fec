// The card sheet of the three-pyramid patience: 8 columns of 71 x 96 by 7 rows. Positions 0..51
// hold diamonds, hearts, spades and clubs, each ace to king, with German corner letters (A, B, D,
// K); position 52 is the back; the rest is blank white.
#include "ArtRegistry.h"
#include "DrawnOrder.h"
#include "ScaledCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;
constexpr int SheetColumns = 8;
constexpr int SheetRows = 7;
// The back takes the position right after the last face. Later cells keep the white fill.
constexpr int BackPosition = drawn::CardCount;

const QColor Red(204, 0, 0);
const QColor Black(0, 0, 0);
const QColor Edge(120, 120, 120);
const QColor CourtGround(255, 244, 204);
const QColor CourtFrame(196, 160, 60);

struct Suit {
    QChar symbol;
    QColor colour;
};

// Indexed by the card's suit, so this order must match the suit order of drawn::Card.
const std::array<Suit, 4> Suits = {{
    {QChar(0x2666), Red},   // diamonds
    {QChar(0x2665), Red},   // hearts
    {QChar(0x2660), Black}, // spades
    {QChar(0x2663), Black}, // clubs
}};

// Indexed by rank − 1 for ranks 1 to 13. B, D and K are the court letters.
const std::array<const char *, 13> RankNames = {"A", "2", "3",  "4", "5", "6", "7",
                                                "8", "9", "10", "B", "D", "K"};

QFont font(const QString &family, double pixels, bool bold) {
    QFont f(family);
    // Pixel sizes are truncated to whole pixels.
    f.setPixelSize(int(pixels));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Text centred on a point by its ink, not its advance, so pips line up exactly; squeezed
// across where two digits must fit the width of one.
void drawCentred(QPainter &painter, const QString &text, const QFont &f, QPointF centre,
                 bool upsideDown = false, double squeeze = 1) {
    // The text becomes a path, drawn with the painter's current pen and brush. Callers set no pen
    // and the suit colour.
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF ink = path.boundingRect();
    painter.save();
    // The transforms apply from the last one back: the ink centre moves to the origin, is squeezed
    // across, turned if asked, then moved to centre. So the squeeze and the turn happen about the
    // ink centre.
    painter.translate(centre);
    if (upsideDown)
        painter.rotate(180);
    painter.scale(squeeze, 1);
    painter.translate(-ink.center());
    painter.drawPath(path);
    painter.restore();
}

// Pip centres in a 0..1 square of the pip field, as printed cards place them.
QList<QPointF> pipLayout(int rank) {
    const QPointF tl(0, 0), tr(1, 0), bl(0, 1), br(1, 1), ml(0, 0.5), mr(1, 0.5);
    const QPointF top(0.5, 0), bottom(0.5, 1), centre(0.5, 0.5);
    switch (rank) {
    case 2:
        return {top, bottom};
    case 3:
        return {top, centre, bottom};
    case 4:
        return {tl, tr, bl, br};
    case 5:
        return {tl, tr, centre, bl, br};
    case 6:
        return {tl, tr, ml, mr, bl, br};
    case 7:
        return {tl, tr, {0.5, 0.25}, ml, mr, bl, br};
    case 8:
        return {tl, tr, {0.5, 0.25}, ml, mr, {0.5, 0.75}, bl, br};
    case 9:
        return {tl, tr, {0, 1.0 / 3}, {1, 1.0 / 3}, centre, {0, 2.0 / 3}, {1, 2.0 / 3}, bl, br};
    // Ten pips. Only ranks 2 to 10 reach this function, so the default serves the 10.
    default:
        return {tl,           tr,           {0.5, 1.0 / 6}, {0, 1.0 / 3}, {1, 1.0 / 3},
                {0, 2.0 / 3}, {1, 2.0 / 3}, {0.5, 5.0 / 6}, bl,           br};
    }
}

void drawBlankCard(QPainter &painter) {
    painter.setPen(QPen(Edge, 1));
    painter.setBrush(Qt::white);
    // The half-unit inset keeps the 1-unit edge line inside the card's 71 × 96 cell.
    painter.drawRoundedRect(QRectF(0.5, 0.5, CardWidth - 1, CardHeight - 1), 5, 5);
}

// Rank above a small suit sign at the top left, and the same turned round at the bottom right.
void drawIndices(QPainter &painter, const QString &rank, const Suit &suit) {
    const QFont rankFont = font(QStringLiteral("DejaVu Sans"), 12, true);
    // "10" is squeezed to 0.7 of its width; single letters and digits to 0.85.
    const double squeeze = rank.size() > 1 ? 0.7 : 0.85;
    const QFont suitFont = font(QStringLiteral("DejaVu Sans"), 10, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suit.colour);
    for (const bool turned : {false, true}) {
        painter.save();
        if (turned) {
            // The turned copy maps (8.5, 10) to (62.5, 86) at the bottom right.
            painter.translate(CardWidth, CardHeight);
            painter.rotate(180);
        }
        drawCentred(painter, rank, rankFont, {8.5, 10}, false, squeeze);
        drawCentred(painter, QString(suit.symbol), suitFont, {8.5, 23});
        painter.restore();
    }
}

void drawPips(QPainter &painter, int rank, const Suit &suit) {
    const QFont pipFont = font(QStringLiteral("DejaVu Sans"), 17, false);
    // Pip centres fill a 27 × 64 field. Pips below its middle line are upside down; those on it
    // stay upright. For rank 3 the centre pip sits at (35.5, 48).
    const QRectF field(22, 16, 27, 64);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suit.colour);
    for (const QPointF &at : pipLayout(rank)) {
        const QPointF centre(field.left() + at.x() * field.width(),
                             field.top() + at.y() * field.height());
        drawCentred(painter, QString(suit.symbol), pipFont, centre, at.y() > 0.5);
    }
}

void drawAce(QPainter &painter, const Suit &suit) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(suit.colour);
    // A single large pip at the card centre (35.5, 48).
    drawCentred(painter, QString(suit.symbol), font(QStringLiteral("DejaVu Sans"), 46, false),
                {CardWidth / 2.0, CardHeight / 2.0});
}

// A framed picture, mirrored at the middle like a double-headed court card: a large letter with
// the suit beside it, and for the king a crown above.
void drawCourt(QPainter &painter, const QString &letter, const Suit &suit) {
    // The frame's centre is the card centre (35.5, 48), so the half-turned copy below maps each
    // half of the frame onto the other.
    const QRectF frame(16.5, 13.5, 38, 69);
    painter.setPen(QPen(CourtFrame, 1));
    painter.setBrush(CourtGround);
    painter.drawRect(frame);
    // Frame and dividing line are drawn once. Letter, suit sign and crown are drawn twice, the
    // second time turned by 180°.
    painter.drawLine(QPointF(frame.left(), frame.center().y()),
                     QPointF(frame.right(), frame.center().y()));
    const QFont letterFont = font(QStringLiteral("DejaVu Serif"), 26, true);
    const QFont suitFont = font(QStringLiteral("DejaVu Sans"), 13, false);
    for (const bool turned : {false, true}) {
        painter.save();
        if (turned) {
            painter.translate(CardWidth, CardHeight);
            painter.rotate(180);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(suit.colour);
        // The letter centre (32.5, 34) lands on (38.5, 62) in the turned copy.
        drawCentred(painter, letter, letterFont, {frame.center().x() - 3, 34});
        drawCentred(painter, QString(suit.symbol), suitFont, {frame.right() - 6, 21});
        painter.setBrush(CourtFrame);
        // Only the king gets the crown above its letter.
        if (letter == "K") {
            const QPolygonF crown = {{26, 21},   {26, 15.5}, {29, 18.5}, {31.5, 15},
                                     {34, 18.5}, {37, 15.5}, {37, 21}};
            painter.drawPolygon(crown);
        }
        painter.restore();
    }
}

void drawFace(QPainter &painter, const drawn::Card &card) {
    const Suit &suit = Suits[std::size_t(card.suit)];
    const int rank = card.rank;
    const QString name = QString::fromLatin1(RankNames[std::size_t(rank - 1)]);
    drawBlankCard(painter);
    drawIndices(painter, name, suit);
    // Rank 1 is the ace, 2 to 10 show pips, and 11 to 13 are court cards with their letter.
    if (rank == 1)
        drawAce(painter, suit);
    else if (rank <= 10)
        drawPips(painter, rank, suit);
    else
        drawCourt(painter, name, suit);
}

// A dark red back with a white border and a lattice of small diamonds.
void drawBack(QPainter &painter) {
    const QColor deep(150, 16, 32);
    const QColor light(214, 80, 92);
    drawBlankCard(painter);
    const QRectF inner(4, 4, CardWidth - 8, CardHeight - 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(deep);
    painter.drawRoundedRect(inner, 3, 3);
    painter.save();
    painter.setClipRect(inner.adjusted(2, 2, -2, -2));
    painter.setBrush(light);
    // Diamonds sit 7 units apart, with every other row shifted by half a step. The loops give 14
    // rows of 11, clipped to 2 units inside the red field.
    for (int row = 0; row * 7 < CardHeight; ++row) {
        for (int col = 0; col * 7 < CardWidth; ++col) {
            const QPointF c(4 + col * 7 + (row % 2) * 3.5, 4 + row * 7);
            painter.drawPolygon(QPolygonF{{c.x(), c.y() - 2.5},
                                          {c.x() + 2.5, c.y()},
                                          {c.x(), c.y() + 2.5},
                                          {c.x() - 2.5, c.y()}});
        }
    }
    painter.restore();
    // A white frame drawn inside the red field.
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
}

QImage drawSheet(int scale) {
    QImage sheet = scaledCanvas(QSize(SheetColumns * CardWidth, SheetRows * CardHeight), scale,
                                QImage::Format_RGB32);
    // The white fill is what the cells beyond the back show.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A position's cell is column position % 8 and row position / 8; position 13, for instance,
    // lands in column 5 of row 1.
    for (int position = 0; position <= BackPosition; ++position) {
        painter.save();
        painter.translate((position % SheetColumns) * CardWidth,
                          (position / SheetColumns) * CardHeight);
        if (position == BackPosition)
            drawBack(painter);
        else
            drawFace(painter, drawn::cardAt(position));
        painter.restore();
    }
    return sheet;
}

} // namespace

// drawSheet takes the scale, so a 2x sheet is drawn as well.
static ArtRegistration cardSheetRegistration("dreipyr_cards.bmp", drawSheet);

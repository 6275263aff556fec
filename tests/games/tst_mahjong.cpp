/*
 * Checks the Mahjong game model and its window: the deal against an independent rewrite of the bag
 * shuffle, the rules for free tiles, matching and counting pairs on small boards built by hand,
 * hit testing and painting through MahjongGeometry, and whole games cleared by mouse and by keys.
 * boardWith builds a game holding only given tiles, and stackOf copies a game's board into a plain
 * array so two deals can be compared. A depth-first Solver finds an order of pairs that clears a
 * real deal; solvableSeed looks for a seed it can clear, and the window tests seed the generator
 * with it again so the window deals the same tiles and the order can be replayed.
 */
#include "games/MahjongGame.h"
#include "games/U_Mahjong.h"
#include "platform/Random.h"
#include "tests/support/CursorReading.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const QString SolvedText = QStringLiteral("Alle Stein sind weggeräumt!");

// The program's generator written out once more, so a deal is predicted without its code.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : seed_(seed) {}
    int next(int n) {
        // Advances a 32-bit linear congruential state, wrapping modulo 2^32, then scales it to
        // 0..n-1 by taking the high 32 bits of n times the state. From seed 0 the state becomes 1
        // and next(144) gives 0; the next call gives state 134775814, and 144 * 134775814 >> 32 is
        // 4.
        seed_ = seed_ * 134775813u + 1u;
        return int((std::uint64_t(n) * seed_) >> 32);
    }

private:
    std::uint32_t seed_;
};

using Stack = std::array<std::array<std::array<int, 7>, 11>, 18>;

// Bag positions 1..144 (0 unused), its 1000 swaps, then the stacks row by row, bottom first.
Stack expectedDeal(std::uint32_t seed) {
    // Index 0 stays 0 so positions run 1..144. Positions 1..136 hold codes 1..34 four times over,
    // so position 35 holds code 1 again; positions 137..144 hold codes 35..42 once each, since 137
    // - 102 = 35.
    std::vector<int> bag(145, 0);
    for (int position = 1; position <= 136; ++position)
        bag[position] = (position - 1) % 34 + 1;
    for (int position = 137; position <= 144; ++position)
        bag[position] = position - 102;
    // Each swap draws two positions in 1..144; with seed 0 the first swap exchanges positions 1
    // and 5.
    Lcg random(seed);
    for (int swap = 0; swap < 1000; ++swap) {
        const int i = random.next(144) + 1;
        const int j = random.next(144) + 1;
        std::swap(bag[i], bag[j]);
    }
    // One string for each of rows 1..10 and one digit for each of columns 1..16, giving how many
    // layers that pile has. The digits add up to 144 over 90 nonzero piles, the 90 the keyboard
    // cursor counts.
    const QStringList heights = {"0000000000000000", "2222022222022220", "2112021212021120",
                                 "2012021012021020", "2012221012221020", "2011111011111020",
                                 "2000000000000020", "2111110201111120", "2222221212222220",
                                 "0000000000000000"};
    // Value-initialised, so every cell outside the layout, margins included, stays 0.
    Stack stack{};
    // Tiles leave the bag row by row, then column by column, then layer by layer from the bottom,
    // so the lowest tile of the first pile in row 2 takes bag[1].
    int k = 1;
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 16; ++col)
            for (int layer = 1; layer <= heights[row - 1][col - 1].digitValue(); ++layer)
                stack[col][row][layer] = bag[k++];
    return stack;
}

Stack stackOf(const MahjongGame &game) {
    // Copies all 18 by 11 by 7 cells, margins included, so equal stacks also need equal margins.
    Stack stack{};
    for (int col = 0; col < 18; ++col)
        for (int row = 0; row < 11; ++row)
            for (int layer = 0; layer < 7; ++layer)
                stack[col][row][layer] = game.Board[col][row][layer];
    return stack;
}

// A board holding only the given tiles.
MahjongGame boardWith(const std::vector<std::pair<TilePlace, int>> &tiles) {
    // Starts from a default game and sets the tile count to the number of entries given.
    MahjongGame game;
    for (const auto &[place, code] : tiles)
        game.Board[place.col][place.row][place.layer] = static_cast<unsigned char>(code);
    game.TileCount = int(tiles.size());
    return game;
}

// Sized by the window's paint width, so points computed here can be clicked on the window's board.
const MahjongGeometry Geometry(TfrmMahjong::PaintWidth);

QPoint faceCentre(const TilePlace &place) {
    // Faces are 36 pixels square, as the painting test's polygons show, so 18 more on each axis
    // lands in the middle of the face.
    return Geometry.faceCorner(place) + QPoint(18, 18);
}

struct Pair {
    TilePlace first;
    TilePlace second;
};

// Scans columns, then rows, then layers 1..5, keeping occupied tiles that isFree accepts; this
// order decides the order in which the solver tries pairs.
std::vector<TilePlace> freeTiles(const MahjongGame &game) {
    std::vector<TilePlace> tiles;
    for (int col = 1; col <= 16; ++col)
        for (int row = 1; row <= 10; ++row)
            for (int layer = 1; layer <= 5; ++layer)
                if (game.Board[col][row][layer] != 0 && game.isFree(col, row, layer))
                    tiles.push_back({col, row, layer});
    return tiles;
}

// A depth-first search for an order of pairs that clears the board, with a budget of tried pairs so
// a hopeless deal is given up quickly.
class Solver {
public:
    // Removes one pair of free tiles of the same match class and recurses; if the rest fails, the
    // pair is put back and the next one tried. On success pairs lists a full clearing order, first
    // pair first.
    bool solve(MahjongGame &game) {
        if (game.cleared())
            return true;
        const std::vector<TilePlace> tiles = freeTiles(game);
        for (std::size_t a = 0; a < tiles.size(); ++a)
            for (std::size_t b = a + 1; b < tiles.size(); ++b) {
                const TilePlace &p = tiles[a];
                const TilePlace &q = tiles[b];
                const int codeP = game.Board[p.col][p.row][p.layer];
                const int codeQ = game.Board[q.col][q.row][q.layer];
                if (MahjongGame::matchClass(codeP) != MahjongGame::matchClass(codeQ))
                    continue;
                // The budget counts tried pairs over the whole search, not per level; once it is
                // below zero each level returns false at its next try, so the search unwinds after
                // 20000 tries.
                if (--budget_ < 0)
                    return false;
                game.Board[p.col][p.row][p.layer] = 0;
                game.Board[q.col][q.row][q.layer] = 0;
                pairs.push_back({p, q});
                if (solve(game))
                    return true;
                pairs.pop_back();
                // Restores both codes so the board is as it was before this try.
                game.Board[p.col][p.row][p.layer] = static_cast<unsigned char>(codeP);
                game.Board[q.col][q.row][q.layer] = static_cast<unsigned char>(codeQ);
            }
        return false;
    }

    std::vector<Pair> pairs;

private:
    int budget_ = 20000;
};

// The first seed from 1 on whose deal the solver clears; 0 if none up to 40.
std::uint32_t solvableSeed(Solver &solver) {
    // Deals with each candidate through the program's own generator; a fresh Solver per candidate
    // resets the budget and empties pairs, so on return pairs belongs to the returned seed's deal.
    for (std::uint32_t candidate = 1; candidate <= 40; ++candidate) {
        platform::setRandomSeed(candidate);
        MahjongGame game;
        game.deal();
        solver = Solver();
        if (solver.solve(game))
            return candidate;
    }
    return 0;
}

int pileIndex(const TilePlace &tile) {
    // A board-wide index, row-major over 16 columns from 0: tile (2, 3) gives 2 * 16 + 1 = 33. It
    // is compared with the focused child's index, not with the pile number the cursor reads.
    return (tile.row - 1) * 16 + tile.col - 1;
}

// Six piles: a wind on a bamboo, a character between two tiles, a dragon; further down a
// season, a flower and another season.
const std::vector<std::pair<TilePlace, int>> WalkFixture = {
    {{2, 3, 1}, 14}, {{2, 3, 2}, 28}, {{3, 3, 1}, 5}, {{4, 3, 1}, 32},
    {{3, 5, 1}, 36}, {{7, 5, 1}, 41}, {{9, 5, 1}, 38}};

} // namespace

using namespace cursor_reading;

using Tiles = std::vector<std::pair<TilePlace, int>>;
// Registered so TilePlace and lists of tiles can serve as columns in QTest data tables.
Q_DECLARE_METATYPE(TilePlace)
Q_DECLARE_METATYPE(Tiles)

class TestMahjong : public QObject {
    Q_OBJECT
private slots:
    // Each slot with a _data partner runs once per row of that table.
    void dealFollowsTheBagAndItsSwaps_data();
    void dealFollowsTheBagAndItsSwaps();
    void freeTest_data();
    void freeTest();
    void matchingClasses_data();
    void matchingClasses();
    void pairCounter_data();
    void pairCounter();
    void hitInOverlapStripTakesTheLowerTile_data();
    void hitInOverlapStripTakesTheLowerTile();
    void clicksSelectDeselectAndResolve_data();
    void clicksSelectDeselectAndResolve();
    void paintStacksEdgesAndFaces();
    void windowStartsWithAFreshDeal();
    void windowClicksOffTheTilesChangeNothing_data();
    void windowClicksOffTheTilesChangeNothing();
    void windowShowsTheSelectedTileInverted();
    void windowResetDealsAnew();
    void windowPaintNeverGivesTheVerdict();
    void windowClearedThroughRealClicks();
    void windowClearedByKeys();
    void keysWalkThePiles_data();
    void keysWalkThePiles();
};

// Seed 0, small seeds and one with the high bit set, so the generator's 32-bit wrap is exercised.
void TestMahjong::dealFollowsTheBagAndItsSwaps_data() {
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 0") << 0u;
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 2016") << 2016u;
    QTest::newRow("seed 0xDEADBEEF") << 0xDEADBEEFu;
}

// Sel1 is set before dealing to check that deal() clears any selection.
void TestMahjong::dealFollowsTheBagAndItsSwaps() {
    QFETCH(quint32, seed);
    platform::setRandomSeed(seed);
    MahjongGame game;
    game.Sel1 = {3, 2, 1};
    game.deal();
    QVERIFY(stackOf(game) == expectedDeal(seed));
    QCOMPARE(game.TileCount, 144);
    QVERIFY(!game.Sel1.isSet());
    QVERIFY(!game.Sel2.isSet());
    // Counts the codes over every cell: 18 * 11 * 7 = 1386 cells less 144 tiles leaves 1242 zeros;
    // codes 1..34 appear four times and 35..42 once.
    std::array<int, 43> copies{};
    for (int col = 0; col < 18; ++col)
        for (int row = 0; row < 11; ++row)
            for (int layer = 0; layer < 7; ++layer)
                ++copies[game.Board[col][row][layer]];
    QCOMPARE(copies[0], 18 * 11 * 7 - 144);
    for (int code = 1; code <= 42; ++code)
        QCOMPARE(copies[code], code <= 34 ? 4 : 1);
}

void TestMahjong::freeTest_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("free");
    // The tested tile is at (5, 4, 1); "left", "right" and "above" add tiles around it.
    QTest::newRow("alone") << "" << true;
    QTest::newRow("left neighbour only") << "left" << true;
    QTest::newRow("right neighbour only") << "right" << true;
    QTest::newRow("neighbours on both sides") << "left right" << false;
    QTest::newRow("a tile above") << "above" << false;
    QTest::newRow("neighbours one layer up do not block") << "upper left upper right" << true;
}

// The tested tile has code 7 and its neighbours code 1. It is free with at most one side neighbour
// in its own layer and nothing directly above; tiles beside it one layer up do not block it.
void TestMahjong::freeTest() {
    QFETCH(QString, fixture);
    QFETCH(bool, free);
    std::vector<std::pair<TilePlace, int>> tiles = {{{5, 4, 1}, 7}};
    // "upper left" is tested before "left" because the text "upper left" also contains "left"; the
    // right side works the same way.
    if (fixture.contains(QStringLiteral("upper left")))
        tiles.push_back({{4, 4, 2}, 1});
    else if (fixture.contains(QStringLiteral("left")))
        tiles.push_back({{4, 4, 1}, 1});
    if (fixture.contains(QStringLiteral("upper right")))
        tiles.push_back({{6, 4, 2}, 1});
    else if (fixture.contains(QStringLiteral("right")))
        tiles.push_back({{6, 4, 1}, 1});
    if (fixture.contains(QStringLiteral("above")))
        tiles.push_back({{5, 4, 2}, 1});
    const MahjongGame game = boardWith(tiles);
    QCOMPARE(game.isFree(5, 4, 1), free);
}

// Codes 35..38 all match one another, as do 39..42; every other code matches only itself, and a
// season never matches a flower.
void TestMahjong::matchingClasses_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("match");
    QTest::newRow("equal characters") << 3 << 3 << true;
    QTest::newRow("neighbouring codes") << 3 << 4 << false;
    QTest::newRow("same number, other suit") << 1 << 10 << false;
    QTest::newRow("white dragon") << 34 << 34 << true;
    QTest::newRow("dragon and first season") << 34 << 35 << false;
    QTest::newRow("winter and autumn") << 35 << 38 << true;
    QTest::newRow("spring and summer") << 36 << 37 << true;
    QTest::newRow("autumn and bamboo flower") << 38 << 39 << false;
    QTest::newRow("winter and plum") << 35 << 42 << false;
    QTest::newRow("bamboo flower and plum") << 39 << 42 << true;
    QTest::newRow("orchid and chrysanthemum") << 40 << 41 << true;
}

// Both orders are compared, so matching must be symmetric.
void TestMahjong::matchingClasses() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, match);
    QCOMPARE(MahjongGame::matches(a, b), match);
    QCOMPARE(MahjongGame::matches(b, a), match);
}

// Only free tiles count: three free tiles of code 5 count 2, three different seasons also count 2,
// and a pair of code 1 together with flowers 40 and 41 counts 2.
void TestMahjong::pairCounter_data() {
    QTest::addColumn<Tiles>("tiles");
    QTest::addColumn<int>("pairs");
    QTest::newRow("empty board") << Tiles{} << 0;
    QTest::newRow("one tile") << Tiles{{{2, 2, 1}, 5}} << 0;
    QTest::newRow("three free of one class")
        << Tiles{{{2, 2, 1}, 5}, {{4, 2, 1}, 5}, {{6, 2, 1}, 5}, {{8, 2, 1}, 6}} << 2;
    QTest::newRow("three seasons") << Tiles{{{2, 2, 1}, 35}, {{4, 2, 1}, 36}, {{6, 2, 1}, 38}} << 2;
    QTest::newRow("a season and a flower") << Tiles{{{2, 2, 1}, 35}, {{4, 2, 1}, 39}} << 0;
    QTest::newRow("no free pair") << Tiles{{{2, 2, 1}, 1}, {{4, 2, 1}, 2}, {{6, 2, 1}, 3}} << 0;
    // The middle one of three in a row and the tile under another are not free.
    QTest::newRow("blocked tiles do not count")
        << Tiles{{{2, 2, 1}, 1}, {{3, 2, 1}, 9}, {{4, 2, 1}, 2},
                 {{6, 2, 1}, 9}, {{8, 2, 1}, 9}, {{8, 2, 2}, 4}}
        << 0;
    QTest::newRow("two classes of two")
        << Tiles{{{2, 2, 1}, 1}, {{4, 2, 1}, 1}, {{6, 2, 1}, 40}, {{8, 2, 1}, 41}} << 2;
}

void TestMahjong::pairCounter() {
    QFETCH(Tiles, tiles);
    QFETCH(int, pairs);
    QCOMPARE(boardWith(tiles).pairCount(), pairs);
}

// Offsets are from the upper tile's face corner: x = 30 is the first column of the strip, so (29,
// 18) still falls on the upper face, while a negative x or a y below the faces reaches the grey
// edges, which hit no tile.
void TestMahjong::hitInOverlapStripTakesTheLowerTile_data() {
    QTest::addColumn<bool>("lowerFree");
    QTest::addColumn<QPoint>("offset"); // from the upper tile's face corner
    QTest::addColumn<TilePlace>("hit");
    // The upper tile (5, 4, 2) sits on (5, 4, 1); its face reaches 6 pixels into the face of the
    // lower neighbour (6, 4, 1).
    const TilePlace upper{5, 4, 2};
    const TilePlace lower{6, 4, 1};
    QTest::newRow("strip, lower tile free") << true << QPoint(31, 18) << lower;
    QTest::newRow("strip, first pixel") << true << QPoint(30, 6) << lower;
    QTest::newRow("strip, last pixel") << true << QPoint(35, 29) << lower;
    QTest::newRow("strip, lower tile blocked") << false << QPoint(31, 18) << upper;
    QTest::newRow("inside the upper face") << true << QPoint(29, 18) << upper;
    QTest::newRow("grey left edge of the upper tile") << true << QPoint(-3, 20) << TilePlace{};
    QTest::newRow("grey bottom edge of the lower tile") << true << QPoint(40, 45) << TilePlace{};
}

void TestMahjong::hitInOverlapStripTakesTheLowerTile() {
    QFETCH(bool, lowerFree);
    QFETCH(QPoint, offset);
    QFETCH(TilePlace, hit);
    // Adding (7, 4, 1) gives the lower tile neighbours on both sides, so it is blocked and the
    // strip belongs to the upper tile.
    std::vector<std::pair<TilePlace, int>> tiles = {{{5, 4, 1}, 1}, {{5, 4, 2}, 2}, {{6, 4, 1}, 3}};
    if (!lowerFree)
        tiles.push_back({{7, 4, 1}, 4});
    const MahjongGame game = boardWith(tiles);
    const QPoint point = Geometry.faceCorner({5, 4, 2}) + offset;
    QCOMPARE(game.hitAt(Geometry, point.x(), point.y()), hit);
}

void TestMahjong::clicksSelectDeselectAndResolve_data() {
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("sameTileAgain");
    QTest::addColumn<int>("tilesLeft");
    QTest::newRow("the selected tile again deselects") << 35 << true << 2;
    QTest::newRow("equal pictures go") << 35 << false << 0;
    QTest::newRow("two seasons go") << 37 << false << 0;
    QTest::newRow("a season and a flower stay") << 40 << false << 2;
    QTest::newRow("different pictures stay") << 5 << false << 2;
}

// Tile a is a season, code 35, and b takes the row's code. A second click on a deselects it; a
// click on b removes both when they match and leaves both when they do not.
void TestMahjong::clicksSelectDeselectAndResolve() {
    QFETCH(int, second);
    QFETCH(bool, sameTileAgain);
    QFETCH(int, tilesLeft);
    const TilePlace a{2, 3, 1};
    const TilePlace b{9, 6, 1};
    MahjongGame game = boardWith({{a, 35}, {b, second}});
    game.click(a);
    QCOMPARE(game.Sel1, a);
    game.click(sameTileAgain ? a : b);
    // Whatever the outcome, no tile stays selected.
    QVERIFY(!game.Sel1.isSet());
    QVERIFY(!game.Sel2.isSet());
    QCOMPARE(game.TileCount, tilesLeft);
    QCOMPARE(game.cleared(), tilesLeft == 0);
    // b's cell is 0 only when the pair was removed; otherwise it keeps its code.
    QCOMPARE(int(game.Board[b.col][b.row][b.layer]), tilesLeft == 0 ? 0 : second);
}

// The expected picture is drawn by hand from the same geometry: per tile a grey left edge and a
// grey bottom edge, each 6 pixels wide, then the face, inverted for the selected tile. The order
// matters because later tiles cover earlier ones.
void TestMahjong::paintStacksEdgesAndFaces() {
    // In painting order: right to left, top to bottom, bottom layer first.
    const Tiles order = {{{6, 4, 1}, 35}, {{6, 5, 1}, 12}, {{5, 4, 1}, 1}, {{5, 4, 2}, 33}};
    MahjongGame game = boardWith(order);
    game.Sel1 = {6, 4, 1};
    const MahjongTiles tiles = MahjongTiles::load();
    platform::Canvas painted(TfrmMahjong::PaintWidth, TfrmMahjong::PaintHeight);
    game.paint(painted, Geometry, tiles);

    platform::Canvas expected(TfrmMahjong::PaintWidth, TfrmMahjong::PaintHeight);
    expected.setBrushColor(QColor(128, 128, 128));
    for (const auto &[place, code] : order) {
        const QPoint c = Geometry.faceCorner(place);
        const int l = c.x();
        const int t = c.y();
        expected.polygon({{l, t}, {l - 6, t + 6}, {l - 6, t + 42}, {l, t + 36}});
        expected.polygon({{l + 36, t + 36}, {l + 30, t + 42}, {l - 6, t + 42}, {l, t + 36}});
        expected.draw(l, t, tiles.face(code),
                      place == game.Sel1 ? platform::CopyMode::InvertedSource
                                         : platform::CopyMode::Copy);
    }
    QCOMPARE(painted.image(), expected.image());
    // Three pixels left of the lower tile's face lies inside its grey edge; six pixels left is the
    // edge's outer line, expected black.
    const QPoint lowerLeft = Geometry.faceCorner({5, 4, 1});
    QCOMPARE(painted.pixel(lowerLeft.x() - 3, lowerLeft.y() + 20), QColor(128, 128, 128));
    QCOMPARE(painted.pixel(lowerLeft.x() - 6, lowerLeft.y() + 20), QColor(Qt::black));
}

// The seed is set before the form is built, so the window's deal must equal expectedDeal(77), with
// 144 tiles and the current pair count on the labels.
void TestMahjong::windowStartsWithAFreshDeal() {
    platform::setRandomSeed(77);
    TfrmMahjong form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(stackOf(form.Game) == expectedDeal(77));
    QCOMPARE(form.Label1->text(), QStringLiteral("noch 144 Spielsteine"));
    QCOMPARE(form.Label2->text(), QStringLiteral("%1 mögliche Paare").arg(form.Game.pairCount()));
    QCOMPARE(form.pb1->geometry(), QRect(193, 0, 709, 491));
    QVERIFY(!form.btnZurueck->autoDefault());
    QVERIFY(!form.btnZurueck->isDefault());
}

void TestMahjong::windowClicksOffTheTilesChangeNothing_data() {
    QTest::addColumn<QPoint>("point");
    // Row 7 holds tiles only in columns 1 and 16; row 1 and columns 0 and 17 never.
    QTest::newRow("left margin") << QPoint(10, 200);
    QTest::newRow("top margin") << QPoint(300, 20);
    QTest::newRow("below the stack") << QPoint(300, 470);
    QTest::newRow("right margin") << QPoint(700, 200);
    QTest::newRow("the empty middle row") << Geometry.faceCorner({8, 7, 1}) + QPoint(18, 18);
    QTest::newRow("left edge of column 1") << Geometry.faceCorner({1, 5, 1}) + QPoint(-3, 20);
    QTest::newRow("bottom edge of row 9") << Geometry.faceCorner({10, 9, 1}) + QPoint(10, 39);
    QTest::newRow("gap at an empty stack") << Geometry.faceCorner({5, 2, 1}) + QPoint(18, 18);
    // A tile with neighbours on both sides cannot be selected, so a click on it also changes
    // nothing.
    QTest::newRow("a tile blocked on both sides") << faceCentre({3, 9, 2});
}

// Tile (1, 9, 2) is selected first, so any change a later click made would show in Sel1, the
// stack, the picture or the labels.
void TestMahjong::windowClicksOffTheTilesChangeNothing() {
    QFETCH(QPoint, point);
    platform::setRandomSeed(5);
    TfrmMahjong form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const TilePlace selected{1, 9, 2};
    QTest::mouseClick(form.pb1, Qt::LeftButton, {}, faceCentre(selected));
    QCOMPARE(form.Game.Sel1, selected);
    const Stack before = stackOf(form.Game);
    const QImage shown = form.pb1->shown();
    const QString pairs = form.Label2->text();
    QTest::mouseClick(form.pb1, Qt::LeftButton, {}, point);
    QVERIFY(stackOf(form.Game) == before);
    QCOMPARE(form.Game.Sel1, selected);
    QCOMPARE(form.pb1->shown(), shown);
    QCOMPARE(form.Label1->text(), QStringLiteral("noch 144 Spielsteine"));
    QCOMPARE(form.Label2->text(), pairs);
}

void TestMahjong::windowShowsTheSelectedTileInverted() {
    platform::setRandomSeed(5);
    TfrmMahjong form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const TilePlace place{15, 9, 2};
    const int code = form.Game.Board[place.col][place.row][place.layer];
    const QImage face = form.Tiles.face(code);
    const QPoint corner = Geometry.faceCorner(place);
    const QPoint probe(18, 18);
    // Pixels are compared with the alpha byte forced to 0xff, because ~ also flips the alpha of
    // the face's pixel.
    QCOMPARE(form.pb1->shown().pixel(corner + probe) | 0xff000000u,
             face.pixel(probe) | 0xff000000u);
    // The right button works as well as the left.
    QTest::mouseClick(form.pb1, Qt::RightButton, {}, faceCentre(place));
    QCOMPARE(form.Game.Sel1, place);
    QCOMPARE(form.pb1->shown().pixel(corner + probe) | 0xff000000u,
             ~face.pixel(probe) | 0xff000000u);
    QTest::mouseClick(form.pb1, Qt::LeftButton, {}, faceCentre(place));
    QVERIFY(!form.Game.Sel1.isSet());
    QCOMPARE(form.pb1->shown().pixel(corner + probe) | 0xff000000u,
             face.pixel(probe) | 0xff000000u);
}

// The generator's state is read after the first deal and just before the reset, so the new deal
// must be the one that state produces.
void TestMahjong::windowResetDealsAnew() {
    platform::setRandomSeed(5);
    TfrmMahjong form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.pb1, Qt::LeftButton, {}, faceCentre({1, 9, 2}));
    const std::uint32_t seed = platform::randomSeed();
    QTest::mouseClick(form.btnZurueck, Qt::LeftButton);
    QVERIFY(stackOf(form.Game) == expectedDeal(seed));
    QCOMPARE(form.Game.TileCount, 144);
    QVERIFY(!form.Game.Sel1.isSet());
    QCOMPARE(form.Label1->text(), QStringLiteral("noch 144 Spielsteine"));
    QCOMPARE(form.Label2->text(), QStringLiteral("%1 mögliche Paare").arg(form.Game.pairCount()));
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
}

// Zeroing every cell by hand leaves the board empty; a repaint alone must neither close the window
// nor show a message.
void TestMahjong::windowPaintNeverGivesTheVerdict() {
    MessageRecorder recorder;
    TfrmMahjong form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    std::memset(form.Game.Board, 0, sizeof form.Game.Board);
    form.pb1->repaint();
    QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
    QVERIFY(form.isVisible());
    QVERIFY(recorder.messages.isEmpty());
}

// The found order has 72 pairs, covering all 144 tiles. Each pair is clicked at its face centres,
// each lowers the count by 2 and updates the label, and after the last pair the task ends as
// solved.
void TestMahjong::windowClearedThroughRealClicks() {
    Solver solver;
    const std::uint32_t seed = solvableSeed(solver);
    QVERIFY(seed != 0);
    QCOMPARE(solver.pairs.size(), std::size_t(72));

    MessageRecorder recorder;
    platform::setRandomSeed(seed);
    TfrmMahjong form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int left = 144;
    for (const Pair &pair : solver.pairs) {
        QCOMPARE(form.modalResult(), int(TTaskForm::mrNone));
        QTest::mouseClick(form.pb1, Qt::LeftButton, {}, faceCentre(pair.first));
        QCOMPARE(form.Game.Sel1, pair.first);
        QTest::mouseClick(form.pb1, Qt::LeftButton, {}, faceCentre(pair.second));
        left -= 2;
        QCOMPARE(form.Game.TileCount, left);
        QCOMPARE(form.Label1->text(), QStringLiteral("noch %1 Spielsteine").arg(left));
    }
    QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage, SolvedText);
    QCOMPARE(form.Label1->text(), QStringLiteral("noch 0 Spielsteine"));
    QCOMPARE(form.Label2->text(), QStringLiteral("0 mögliche Paare"));
    QVERIFY(recorder.messages.isEmpty());
}

// The solver's pairs taken by keys alone: F until the cursor names the tile's pile, then Space.
void TestMahjong::windowClearedByKeys() {
    Solver solver;
    const std::uint32_t seed = solvableSeed(solver);
    QVERIFY(seed != 0);
    MessageRecorder recorder;
    platform::setRandomSeed(seed);
    TfrmMahjong form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget *board = form.pb1;
    QCOMPARE(form.focusWidget(), board);
    // The board has 90 piles, and the first one has the cursor when the window opens.
    QVERIFY(focusedName(board).startsWith(QStringLiteral("Stapel 1 von 90: ")));
    int left = 144;
    for (const Pair &pair : solver.pairs) {
        for (const TilePlace &tile : {pair.first, pair.second}) {
            // F steps among free tiles and wraps round, so up to 100 presses are allowed before
            // the index check fails; the description must then name the tile's row, column and
            // layer.
            for (int k = 0; k < 100 && focusedIndex(board) != pileIndex(tile); ++k)
                press(Qt::Key_F);
            QCOMPARE(focusedIndex(board), pileIndex(tile));
            QCOMPARE(focusedDescription(board), QStringLiteral("Zeile %1, Spalte %2, Lage %3")
                                                    .arg(tile.row)
                                                    .arg(tile.col)
                                                    .arg(tile.layer));
            QVERIFY2(focusedName(board).endsWith(QStringLiteral(", frei")),
                     qPrintable(focusedName(board)));
            press(Qt::Key_Space);
            // After the first tile of a pair its pile reads as selected; after the second the pair
            // is gone.
            if (tile == pair.first)
                QVERIFY(focusedName(board).endsWith(QStringLiteral(", frei, ausgewählt")));
        }
        left -= 2;
        QCOMPARE(form.Label1->text(), QStringLiteral("noch %1 Spielsteine").arg(left));
    }
    QCOMPARE(form.modalResult(), int(TTaskForm::mrOk));
    QCOMPARE(form.ResultMessage, SolvedText);
    QVERIFY(recorder.messages.isEmpty());
}

// The fixture's piles are numbered 1..6 in reading order: (2, 3) with the north wind on top, (3,
// 3) blocked between its neighbours, (4, 3), then (3, 5), (7, 5) and (9, 5). F visits only the
// five free piles, so six presses come back to pile 1.
void TestMahjong::keysWalkThePiles_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("name");
    const int F = Qt::Key_F;
    QTest::newRow("F: the first free tile") << QList<int>{F} << "Stapel 1 von 6: Nordwind, frei";
    QTest::newRow("F again skips a blocked tile")
        << QList<int>{F, F} << "Stapel 3 von 6: roter Drache, frei";
    QTest::newRow("F goes round") << QList<int>{F, F, F, F, F, F}
                                  << "Stapel 1 von 6: Nordwind, frei";
    QTest::newRow("Right: the next pile")
        << QList<int>{F, Qt::Key_Right} << "Stapel 2 von 6: Zeichen 5, nicht frei";
    QTest::newRow("Right at the last pile")
        << QList<int>{F, Qt::Key_Down, Qt::Key_End, Qt::Key_Right}
        << "Stapel 6 von 6: Jahreszeit Herbst, frei";
    QTest::newRow("Down over an empty row")
        << QList<int>{F, Qt::Key_Down} << "Stapel 4 von 6: Jahreszeit Frühling, frei";
    QTest::newRow("Up at the top") << QList<int>{F, Qt::Key_Up} << "Stapel 1 von 6: Nordwind, frei";
    QTest::newRow("Home") << QList<int>{F, F, Qt::Key_Home} << "Stapel 1 von 6: Nordwind, frei";
    QTest::newRow("Space selects")
        << QList<int>{F, Qt::Key_Space} << "Stapel 1 von 6: Nordwind, frei, ausgewählt";
    QTest::newRow("Space on a blocked tile does nothing")
        << QList<int>{F, Qt::Key_Right, Qt::Key_Space} << "Stapel 2 von 6: Zeichen 5, nicht frei";
    // Spring and the chrysanthemum at pile 5 stay; Left returns the cursor to pile 4, which is no
    // longer selected.
    QTest::newRow("a season and a flower do not match")
        << QList<int>{F, Qt::Key_Down, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left}
        << "Stapel 4 von 6: Jahreszeit Frühling, frei";
    // Spring at pile 4 and autumn at pile 6 are both seasons and go; four piles are left and the
    // cursor lands on the last of them, (7, 5).
    QTest::newRow("two seasons go, the cursor to the last pile left")
        << QList<int>{F, Qt::Key_Down, Qt::Key_Space, Qt::Key_End, Qt::Key_Space}
        << "Stapel 4 von 4: Blume Chrysantheme, frei";
}

// The window is shown with its own deal, then the game is replaced by WalkFixture and pb1Paint is
// called so the cursor reads the new board; keys go to the focused widget.
void TestMahjong::keysWalkThePiles() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, name);
    TfrmMahjong form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Game = boardWith(WalkFixture);
    form.pb1Paint();
    for (const int key : keys)
        press(Qt::Key(key));
    QCOMPARE(focusedName(form.pb1), name);
}

ADVENT_TEST_MAIN(TestMahjong)
#include "tst_mahjong.moc"

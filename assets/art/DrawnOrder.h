#pragma once

// What each position of the tile set, the card sheet, the Memory sheet and the food symbols
// holds. The art program draws in this order, and the tests hold it against the games' rules,
// so a picture can never sit where a game expects another.
#include <array>
#include <cstddef>
#include <utility>

namespace drawn {

// --- Tile solitaire: face code c is bitmap FirstTileId + c ---------------------------------------

constexpr int FirstTileId = 12000;
constexpr int TileFaceCount = 42;

enum class TileSuit { Characters, Bamboo, Circles, Wind, Dragon, Season, Flower };

// A face: its suit and its place in the suit (1..9 for the numbered suits; north, south, east,
// west; red, green, white; winter, spring, summer, autumn; bamboo, orchid, mum, plum).
struct TileFace {
    TileSuit suit;
    int number;
};

constexpr std::array<TileFace, TileFaceCount> tileFaces() {
    std::array<TileFace, TileFaceCount> faces{};
    const std::array<std::pair<TileSuit, int>, 7> suits = {{{TileSuit::Characters, 9},
                                                            {TileSuit::Bamboo, 9},
                                                            {TileSuit::Circles, 9},
                                                            {TileSuit::Wind, 4},
                                                            {TileSuit::Dragon, 3},
                                                            {TileSuit::Season, 4},
                                                            {TileSuit::Flower, 4}}};
    std::size_t code = 0;
    for (const auto &[suit, count] : suits)
        for (int number = 1; number <= count; ++number)
            faces[code++] = {suit, number};
    return faces;
}

constexpr std::array<TileFace, TileFaceCount> TileFaces = tileFaces();

constexpr TileFace tileFace(int code) {
    return TileFaces[std::size_t(code - 1)];
}

// --- Card sheet: position n (0..51) holds the card of value n + 1 -------------------------------

enum class CardSuit { Diamonds, Hearts, Spades, Clubs };

struct Card {
    CardSuit suit;
    int rank; // 1 ace .. 13 king
};

constexpr int CardCount = 52;

constexpr Card cardAt(int position) {
    return {CardSuit(position / 13), position % 13 + 1};
}

// --- Memory sheet: cell p (1..20, 4 per row) holds motif p -------------------------------------

enum class Motif {
    Snowman,
    BreadBasket,
    CompassRose,
    LeaningTower,
    Armchair,
    OakLeaves,
    Globe,
    Envelopes,
    GlovesWithDice,
    SheetMusic,
    Lion,
    HorseHead,
    Tree,
    PileOfBooks,
    FleurDeLis,
    Heron,
    Aeroplane,
    VintageCar,
    FilmCamera,
    Astronomer,
};

constexpr int MotifCount = 20;
constexpr int MotifColumns = 4;

constexpr Motif motifAt(int cell) {
    return Motif(cell - 1);
}

// --- Food symbols: symbol s (0..9) is bitmap FirstFoodId + s -----------------------------------

constexpr int FirstFoodId = 14050;

enum class Food {
    Hamburger,
    Cherries,
    IceCreamCone,
    Banana,
    HotDog,
    Sandwich,
    Cheese,
    Carrot,
    WineWithGlasses,
    BeerMug,
};

constexpr int FoodCount = 10;

constexpr Food foodAt(int symbol) {
    return Food(symbol);
}

// --- How far pictures that must never be taken for each other lie apart -------------------------

// Two pixels differ visibly when their red, green and blue differences add up to more than this.
constexpr int VisibleColourStep = 60;
// Two faces of 36 x 36 must differ in at least this many pixels; larger pictures in the same
// share of their area, and never in fewer.
constexpr int MinimumDifferentPixels = 150;
constexpr int ReferenceArea = 36 * 36;

constexpr int requiredDifference(int area) {
    const int scaled = (area * MinimumDifferentPixels + ReferenceArea - 1) / ReferenceArea;
    return scaled > MinimumDifferentPixels ? scaled : MinimumDifferentPixels;
}

} // namespace drawn

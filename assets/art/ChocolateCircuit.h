#pragma once

// The wiring of the chocolate machine of the "Schokolade" riddle. The art program draws the
// machine picture from it and the tests evaluate it, so the picture and the accepted answer
// cannot drift apart. Plain data, no Qt: the tests include it without the art program.
#include <array>

namespace chocolate {

constexpr int FunnelCount = 5; // A..E
constexpr int FillingCount = 1 << FunnelCount;

// The kobolds' rules: blue turns poison into chocolate and back; red gives chocolate only when
// both hands catch poison; yellow only when both hands catch chocolate.
enum class Kobold { Blue, Red, Yellow };

enum class Source { None, Funnel, Kobold };

// Where a pipe comes from: funnel 0..4 (A..E) or the kobold with that index.
struct Pipe {
    Source source = Source::None;
    int index = 0;
};

constexpr Pipe funnel(int index) {
    return {Source::Funnel, index};
}
constexpr Pipe kobold(int index) {
    return {Source::Kobold, index};
}

// A kobold and the pipes it catches. A blue kobold has one pipe, caught with both hands
// (right stays None); red and yellow ones catch one pipe in each hand. Pipes come from funnels
// or from kobolds listed before. (x, y) is the kobold's centre on the 423 x 509 picture.
struct KoboldAt {
    Kobold colour;
    Pipe left;
    Pipe right;
    int x;
    int y;
};

constexpr int PictureWidth = 423;
constexpr int PictureHeight = 509;
constexpr std::array<int, FunnelCount> FunnelX = {48, 129, 211, 293, 374};

constexpr std::array<KoboldAt, 8> Kobolds = {{
    {Kobold::Blue, funnel(1), {}, 129, 124},                    // 0: not B
    {Kobold::Blue, funnel(4), {}, 374, 124},                    // 1: not E
    {Kobold::Red, funnel(0), kobold(0), 88, 208},               // 2: not A and B
    {Kobold::Red, funnel(3), kobold(1), 334, 208},              // 3: not D and E
    {Kobold::Yellow, funnel(2), kobold(3), 272, 292},           // 4: C and not D and E
    {Kobold::Blue, kobold(2), {}, 88, 358},                     // 5
    {Kobold::Blue, kobold(4), {}, 272, 358},                    // 6
    {Kobold::Red, kobold(5), kobold(6), PictureWidth / 2, 442}, // 7: both branches chocolate
}};

// The kobold whose output runs to the outlet at the bottom centre.
constexpr Pipe Outlet = kobold(7);

// A filling has bit f set when funnel f holds chocolate.
constexpr bool isChocolate(int filling, int funnelIndex) {
    return (filling >> funnelIndex) & 1;
}

// What comes out of the outlet for a filling: true for chocolate, false for poison.
constexpr bool machineGivesChocolate(int filling) {
    std::array<bool, Kobolds.size()> output{};
    const auto flowing = [&](const Pipe &pipe) {
        return pipe.source == Source::Funnel ? isChocolate(filling, pipe.index)
                                             : output[pipe.index];
    };
    for (std::size_t k = 0; k < Kobolds.size(); ++k) {
        const KoboldAt &gate = Kobolds[k];
        switch (gate.colour) {
        case Kobold::Blue:
            output[k] = !flowing(gate.left);
            break;
        case Kobold::Red:
            output[k] = !flowing(gate.left) && !flowing(gate.right);
            break;
        case Kobold::Yellow:
            output[k] = flowing(gate.left) && flowing(gate.right);
            break;
        }
    }
    return flowing(Outlet);
}

} // namespace chocolate

#include "platform/graphics/MetafileRasterOps.h"

namespace OrvelGDI::MetafileRasterOps {

namespace {

using B = BlendMode;
constexpr Ink S = Ink::Source, NS = Ink::NotSource, P = Ink::Pattern, NP = Ink::NotPattern, W = Ink::White,
              K = Ink::Black;

struct Entry {
    uint8_t index;
    Program program;
};

constexpr Program One(Ink ink, B mode) { return {{{ink, mode}, {}}, 1, true}; }
constexpr Program Two(Ink a, B ma, Ink b, B mb) { return {{{a, ma}, {b, mb}}, 2, true}; }

// Every operation these steps express exactly (D alone, P with D, S with D, P with S).
constexpr Entry kPrograms[] = {
    {0x00, One(K, B::Normal)},                       // black
    {0xFF, One(W, B::Normal)},                       // white
    {0xAA, {{}, 0, true}},                           // D
    {0x55, One(W, B::Xor)},                          // ~D
    {0xF0, One(P, B::Normal)},                       // P
    {0x0F, One(NP, B::Normal)},                      // ~P
    {0x5A, One(P, B::Xor)},                          // P ^ D
    {0xA5, One(NP, B::Xor)},                         // ~(P ^ D)
    {0xA0, One(P, B::Multiply)},                     // P & D
    {0x0A, One(NP, B::Multiply)},                    // ~P & D
    {0xFA, One(P, B::Lighten)},                      // P | D
    {0xAF, One(NP, B::Lighten)},                     // ~P | D
    {0x05, Two(P, B::Lighten, W, B::Xor)},           // ~(P | D)
    {0x5F, Two(P, B::Multiply, W, B::Xor)},          // ~(P & D)
    {0x50, Two(W, B::Xor, P, B::Multiply)},          // P & ~D
    {0xF5, Two(W, B::Xor, P, B::Lighten)},           // P | ~D
    {0xCC, One(S, B::Normal)},                       // S
    {0x33, One(NS, B::Normal)},                      // ~S
    {0x66, One(S, B::Xor)},                          // S ^ D
    {0x99, One(NS, B::Xor)},                         // ~(S ^ D)
    {0x88, One(S, B::Multiply)},                     // S & D
    {0x22, One(NS, B::Multiply)},                    // ~S & D
    {0xEE, One(S, B::Lighten)},                      // S | D
    {0xBB, One(NS, B::Lighten)},                     // ~S | D
    {0x11, Two(S, B::Lighten, W, B::Xor)},           // ~(S | D)
    {0x77, Two(S, B::Multiply, W, B::Xor)},          // ~(S & D)
    {0x44, Two(W, B::Xor, S, B::Multiply)},          // S & ~D
    {0xDD, Two(W, B::Xor, S, B::Lighten)},           // S | ~D
    {0xC0, Two(S, B::Normal, P, B::Multiply)},       // P & S
    {0x0C, Two(S, B::Normal, NP, B::Multiply)},      // ~P & S
    {0x30, Two(NS, B::Normal, P, B::Multiply)},      // P & ~S
    {0xFC, Two(S, B::Normal, P, B::Lighten)},        // P | S
    {0xCF, Two(S, B::Normal, NP, B::Lighten)},       // ~P | S
    {0xF3, Two(NS, B::Normal, P, B::Lighten)},       // P | ~S
    {0x3C, Two(S, B::Normal, P, B::Xor)},            // P ^ S
    {0xC3, Two(NS, B::Normal, P, B::Xor)},           // ~(P ^ S)
    {0x96, Two(S, B::Xor, P, B::Xor)},               // P ^ S ^ D
    {0xFB, Two(NS, B::Lighten, P, B::Lighten)},      // P | ~S | D
};

} // namespace

bool Program::UsesSource() const
{
    for (uint8_t i = 0; i < count; ++i)
        if (steps[i].ink == Ink::Source || steps[i].ink == Ink::NotSource)
            return true;
    return false;
}

Program ForIndex(uint8_t index)
{
    for (const Entry& e : kPrograms)
        if (e.index == index)
            return e.program;
    // The result changes with the source (or the pattern) when flipping it changes some bit.
    const bool source = ((index >> 2) & 0x33) != (index & 0x33);
    const bool pattern = ((index >> 4) & 0x0F) != (index & 0x0F);
    Program nearest = source ? One(S, B::Normal) : pattern ? One(P, B::Normal) : Program{{}, 0, true};
    nearest.exact = false;
    return nearest;
}

uint8_t IndexOfMix(int mode)
{
    if (mode < 1 || mode > 16)
        return 0xF0;
    // The mode less one is the 4-bit table of pattern (1100) and destination
    // (1010); spread onto the ternary bits it gives the same function.
    const unsigned table = unsigned(mode - 1);
    uint8_t index = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const unsigned p = (0xF0u >> bit) & 1, d = (0xAAu >> bit) & 1;
        if ((table >> (2 * p + d)) & 1)
            index |= uint8_t(1u << bit);
    }
    return index;
}

} // namespace OrvelGDI::MetafileRasterOps

#pragma once
// A colour and its replacement, held as item data by the colour-mapper list.

#include <memory>

namespace OrvelGDI {
class CColour;
}

class ColourPair {
public:
    // Stores clones; either colour may be absent. The caller keeps its arguments.
    ColourPair(const OrvelGDI::CColour* first, const OrvelGDI::CColour* second);
    ~ColourPair();
    ColourPair(const ColourPair&) = delete;
    ColourPair& operator=(const ColourPair&) = delete;

    // Deletes a pair given back by the list (null is allowed).
    static void Delete(ColourPair* pair) { delete pair; }

    const OrvelGDI::CColour* GetFirst() const { return m_first.get(); }
    const OrvelGDI::CColour* GetSecond() const { return m_second.get(); }
    // Replaces the second colour by a clone of `colour` and returns the clone.
    OrvelGDI::CColour* ReplaceSecond(const OrvelGDI::CColour& colour);

private:
    std::unique_ptr<OrvelGDI::CColour> m_first;
    std::unique_ptr<OrvelGDI::CColour> m_second;
};

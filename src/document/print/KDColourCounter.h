#pragma once
// The print dialog's colour census: renders every sheet of a paginator and
// lists the distinct colours the drawing paints with, in order of first use.
#include "platform/graphics/CColour.h"

#include <memory>
#include <vector>

class BasePaginate;

class KDColourCounter {
public:
    // Rebuilds the list. With findDarkest, a fill of several colours (a
    // gradient) adds only its darkest one. Returns the number listed.
    int Count(const BasePaginate& paginator, bool findDarkest);

    int GetColourCount() const { return static_cast<int>(m_colours.size()); }
    // Null outside the list.
    const OrvelGDI::CColour* GetColour(int index) const;

private:
    std::vector<std::unique_ptr<OrvelGDI::CColour>> m_colours;
};

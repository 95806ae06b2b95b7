#pragma once
// The fill swatch of a tool bar or studio tab as the selection's attributes
// see it: three fills to show and whether it may be used.
#include <memory>

namespace OrvelGDI {
class CFill;
}

class IFillSwatch {
public:
    virtual ~IFillSwatch() = default;
    // The objects' fill, the line's and the text's; null shows nothing for
    // that part.
    virtual void SetFills(std::unique_ptr<OrvelGDI::CFill> object, std::unique_ptr<OrvelGDI::CFill> line,
                          std::unique_ptr<OrvelGDI::CFill> text) = 0;
    virtual void Enable(bool on) = 0;
};

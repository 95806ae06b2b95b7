#pragma once
// What the Fill and Transparency dialogs edit: a kind (none, flat, or a
// linear, elliptical or conical blend from a start to an end colour) made
// from the selection's fill and made back into one. A transparency's
// colours are grey levels read as opacities. A fill the dialogs cannot
// edit (a picture) stays as it is unless another kind is chosen; a blend
// keeps its placement while it stays a blend of the same kind.
#include <cstdint>
#include <memory>

namespace OrvelGDI {
class CFill;
}

class FillChoice {
public:
    enum Kind { kNone, kFlat, kLinear, kElliptical, kConical, kPicture };

    // Colours keep red in their low byte; a grey level is the same in all three.
    static FillChoice Of(const OrvelGDI::CFill* fill, bool transparency);
    std::unique_ptr<OrvelGDI::CFill> CreateFill() const;

    bool IsTransparency() const { return m_transparency; }
    // kPicture only when the fill given was one.
    bool CanKeepPicture() const { return m_original && m_originalKind == kPicture; }

    Kind kind = kNone;
    uint32_t start = 0xFFFFFF;
    uint32_t end = 0;

    // A transparency's colours as the dialog shows them: percent clear
    // (0 opaque, 100 invisible).
    static int PercentOfColour(uint32_t grey);
    static uint32_t ColourOfPercent(int percent);

private:
    explicit FillChoice(bool transparency) : m_transparency(transparency) {}

    bool m_transparency = false;
    std::shared_ptr<const OrvelGDI::CFill> m_original;
    Kind m_originalKind = kNone;
};

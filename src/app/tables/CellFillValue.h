#pragma once
// What the Fill and Transparency pages of the cell properties edit: a type
// chosen from the selection's common value, and the value each type holds.
// Types: -1 mixed (no common value), 0 solid (flat), 1 gradient, 2 bitmap,
// and for a transparency 3 none.
#include <cstdint>
#include <memory>
#include <optional>

namespace OrvelGDI {
class CFill;
}

class CellFillValue {
public:
    static constexpr int kMixed = -1;
    static constexpr int kSolid = 0;
    static constexpr int kGradient = 1;
    static constexpr int kBitmap = 2;
    static constexpr int kNone = 3;

    explicit CellFillValue(bool transparency);
    ~CellFillValue();

    bool IsTransparency() const { return m_transparency; }
    // The type of a value as the page shows it.
    static int TypeOf(const OrvelGDI::CFill* value, bool transparency);
    // The selection's common value (ignored when absent): copied, its type
    // chosen.
    void SetValue(const OrvelGDI::CFill* value);
    int GetType() const { return m_type; }
    void SetType(int type);
    // The value of the current type's panel; null for none held.
    const OrvelGDI::CFill* GetPanelValue() const;
    // "Edit" is offered for solid and gradient values; a transparency's
    // only when it is not "none". (The flat level is set through the
    // editor too: the page has no inline level control.)
    bool CanEdit() const;
    // The colour picker's answer for a solid fill: no colour gives "none".
    void SetSolidColour(std::optional<uint32_t> rgb);
    // The edited gradient (or any value of the current type's kind).
    void SetPanelValue(const OrvelGDI::CFill& value);

    // After OK: a copy of the shown panel's value; a new "none" for the
    // transparency's none; nothing for mixed (the cells keep theirs) or for
    // a type whose panel holds nothing.
    std::unique_ptr<OrvelGDI::CFill> GetResult() const;

private:
    bool m_transparency;
    int m_type = kMixed;
    // Per type 0 to 2, the panel's value.
    std::unique_ptr<OrvelGDI::CFill> m_panels[3];
};

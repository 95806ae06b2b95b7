#pragma once
// Reads the fill, line and transparency that a selection shows as one: the
// first set value of the selected objects in order, groups answering for
// their members. A reading is null when there is nothing to report, the
// library's none value when everything found was none, and a value
// otherwise. Built on the stack around one request.
#include <cstdint>

class Selection;
namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI

class SelectionAttributes {
public:
    // A line as the selection shows it: set when both members are present
    // and neither is none.
    struct LinePair {
        const OrvelGDI::CLineStyle* style = nullptr;
        const OrvelGDI::CFill* fill = nullptr;
        bool IsSet() const;
        bool IsEmpty() const { return !style && !fill; }
    };

    SelectionAttributes(Selection* selection, bool forceMultiple = false)
        : m_selection(selection), m_forceMultiple(forceMultiple)
    {
    }
    virtual ~SelectionAttributes() = default;

    bool IsMultiple() const;
    // The objects' brush fill.
    const OrvelGDI::CFill* GetObjectsFill() const;
    // The objects' line; the none pair when every line found is none.
    LinePair GetObjectsLine() const;
    const OrvelGDI::CLineStyle* GetLineStyle() const;
    // Kind 0 the brush transparency, 2 the line transparency, of the first object.
    const OrvelGDI::CFill* GetTransparency(int kind) const;

    static LinePair NonePair();

private:
    Selection* m_selection;
    bool m_forceMultiple;
};

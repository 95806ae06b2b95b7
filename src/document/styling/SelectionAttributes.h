#pragma once
// Reads the fill, line and transparency that a selection shows as one: the
// first set value of the selected objects in order, groups answering for
// their members. A reading is null when there is nothing to report, the
// library's none value when everything found was none, and a value
// otherwise. Built on the stack around one request.
#include <cstdint>
#include <functional>
#include <string>

class DrawObject;

class ObStyle;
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

    // --- Applying: each change is one undoable step on the selection's
    // document (the text inside objects is not reached yet). ---
    // Kind 0 (and 4) the objects' fill, 2 their line's fill.
    bool ApplyFill(const OrvelGDI::CFill& fill, int kind);
    // Kind 0 the objects' transparency, 2 their line's.
    bool ApplyTransparency(const OrvelGDI::CFill& fill, int kind);
    // The parts of the line style the change flags name replace each
    // object's own ("Line Weight" for the width alone).
    bool ApplyLine(const OrvelGDI::CLineStyle& style, unsigned changeFlags);
    // The style's fills, transparencies and line on every selected object,
    // which then follows the style: one step, "Apply Object Style".
    bool ApplyAttributes(const ObStyle& style);

    void SetUseStack(bool on) { m_useStack = on; }

private:
    bool Run(const std::wstring& description, const std::function<void(DrawObject&)>& change);

    Selection* m_selection;
    bool m_forceMultiple;
    bool m_useStack = true;
};

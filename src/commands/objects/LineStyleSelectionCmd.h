#pragma once
// Chosen properties of the selected objects' line style (by the style's
// mask), and with them the line colour or only its shade. Groups pass the
// line to their members: the command works on the leaves. Successive
// width-only changes of one selection fold into one step.
#include "commands/SelectionCmd.h"
#include "commands/objects/ObjectStyleDetacher.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <vector>

namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI

class LineStyleSelectionCmd : public SelectionCmd {
public:
    // Bits beyond the line style's own: what the pen fill does.
    static constexpr unsigned kPenFill = 0x2000;  // the objects take the held pen fill
    static constexpr unsigned kPenShade = 0x4000; // shade handling of the pen fill

    LineStyleSelectionCmd(const OrvelGDI::CLineStyle& style, const OrvelGDI::CFill* penFill, unsigned mask,
                          const CRect* reference, bool applyToAll);
    ~LineStyleSelectionCmd() override;
    const char* GetRuntimeClassName() const { return "LineStyleSelectionCmd"; }
    std::wstring GetDescription(int) const override { return L"Set Line Style"; }
    bool CanMerge(const OCCmd* other) const override;
    void Merge(OCCmd* other) override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    // The style an object with style `current` (and `previous`, its last
    // visible one, or null) gets from `style` under `mask`.
    static std::unique_ptr<OrvelGDI::CLineStyle> MergeLineStyle(const OrvelGDI::CLineStyle& style, unsigned mask,
                                                                const OrvelGDI::CLineStyle& current,
                                                                const OrvelGDI::CLineStyle* previous);

private:
    std::vector<DrawObject*> Leaves() const;
    bool Takes(const DrawObject& leaf) const;
    void ApplyTo(DrawObject& leaf) const;
    bool ChangesWrap() const;

    unsigned m_mask;
    // One per leaf, null where the leaf had no record.
    std::vector<std::unique_ptr<OrvelGDI::CLineStyle>> m_savedLines;
    std::vector<std::unique_ptr<OrvelGDI::CFill>> m_savedFills;
    std::unique_ptr<OrvelGDI::CLineStyle> m_style;
    std::unique_ptr<OrvelGDI::CFill> m_penFill;
    CRect m_reference;
    bool m_applyToAll;
    ObjectStyleDetacher m_styles;
};

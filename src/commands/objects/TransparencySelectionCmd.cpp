#include "commands/objects/TransparencySelectionCmd.h"

#include "commands/CmdHints.h"
#include "commands/objects/FillRecords.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CFill.h"

using namespace fill_records;

TransparencySelectionCmd::TransparencySelectionCmd(const OrvelGDI::CFill& transparency, const CRect& reference,
                                                   int kind)
    : m_kind(kind), m_transparency(transparency.Clone()), m_reference(reference)
{
}

TransparencySelectionCmd::~TransparencySelectionCmd() = default;

void TransparencySelectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (DrawObject* o : SelectedObjects(selection))
        PostOrder(*o, [&](DrawObject& d) {
            m_saved.push_back(m_kind == kBrush  ? CopyOf(d.GetBrushTransparency())
                              : m_kind == kPen ? CopyOf(d.GetPenTransparency())
                                               : nullptr);
        });
    Redo();
}

void TransparencySelectionCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (DrawObject* o : SelectedObjects(*GetSelection())) {
        std::unique_ptr<OrvelGDI::CFill> copy = m_transparency->Clone();
        if (!m_reference.IsRectEmpty()) {
            O2DLtGeneral t;
            t.Set(o->GetBBox(), m_reference);
            copy->Transform(t);
        }
        if (m_kind == kBrush)
            o->SetBrushTransparency(*copy);
        else if (m_kind == kPen)
            o->SetPenTransparency(*copy);
    }
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(kFillChanged);
}

void TransparencySelectionCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    size_t index = 0;
    for (DrawObject* o : SelectedObjects(*GetSelection()))
        PostOrder(*o, [&](DrawObject& d) {
            if (index < m_saved.size() && (m_kind == kBrush || m_kind == kPen))
                PutBack(d, m_saved[index].get(),
                        m_kind == kBrush ? &DrawObject::SetBrushTransparency : &DrawObject::SetPenTransparency);
            ++index;
        });
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(kFillChanged);
}

#include "commands/objects/BorderCmd.h"

#include "attributes/Border.h"
#include "attributes/ObStyleAtt_Border.h"
#include "commands/CmdHints.h"
#include "commands/objects/FillRecords.h"
#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"

namespace {
const int kBorderAttribute = static_cast<int>(ObStyleAtt_Border::kId);

// The design and its picture, kept even when the design is not installed here.
void CopyCorner(Border& to, const Border& from)
{
    if (!to.SetCornerDesign(from.GetCornerName()))
        to.SetCornerPicture(from.GetCornerPicture());
}

void CopySide(Border& to, const Border& from)
{
    if (!to.SetSideDesign(from.GetSideName()))
        to.SetSidePicture(from.GetSidePicture());
}

// A container's own setter hands the border to what it holds, which keeps
// its own record here.
void PutBack(DrawObject& object, const Border* border)
{
    if (object.PassesAppearanceOn())
        object.DrawObject::SetBorder(border);
    else
        object.SetBorder(border);
}
} // namespace

BorderCmd::BorderCmd(std::unique_ptr<Border> border, int mask)
    : m_border(std::move(border)), m_mask(mask), m_styles(&kBorderAttribute)
{
}

BorderCmd::~BorderCmd() = default;

std::vector<DrawObject*> BorderCmd::Walk() const
{
    std::vector<DrawObject*> objects;
    if (GetSelection())
        for (DrawObject* o : SelectedObjects(*GetSelection()))
            fill_records::PostOrder(*o, [&](DrawObject& d) { objects.push_back(&d); });
    return objects;
}

void BorderCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_saved.clear();
    for (DrawObject* o : Walk())
        m_saved.push_back(o->GetBorder() ? o->GetBorder()->Clone() : nullptr);
    m_styles.Detach(*GetSelection(), true);
    Redo();
}

std::unique_ptr<Border> BorderCmd::NewBorderFor(const DrawObject& object) const
{
    if (m_mask == kWhole)
        return m_border ? m_border->Clone() : nullptr;
    // A width with no art at all means no border.
    if ((m_mask & kWidth) && (!m_border || (m_border->GetSideName().empty() && m_border->GetCornerName().empty())))
        return nullptr;
    std::unique_ptr<Border> result = object.GetBorder() ? object.GetBorder()->Clone() : std::make_unique<Border>();
    if (!m_border)
        return result;
    if (m_mask & kWidth)
        result->SetWidth(m_border->GetWidth());
    if (m_mask & kAlign)
        result->SetAlignment(m_border->GetAlignment());
    if (m_mask & kDrawnBeforeFill)
        result->SetDrawnBeforeFill(m_border->IsDrawnBeforeFill());
    if (m_mask & kScalable)
        result->SetScalable(m_border->IsScalable());
    if (m_mask & kCornerArt)
        CopyCorner(*result, *m_border);
    if (m_mask & kSideArt)
        CopySide(*result, *m_border);
    return result;
}

void BorderCmd::Redo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    if (m_mask != 0)
        for (DrawObject* o : SelectedObjects(*GetSelection()))
            if (o->AllowsBorderPage()) {
                const std::unique_ptr<Border> border = NewBorderFor(*o);
                o->SetBorder(border.get());
                o->InvalidateBounds();
            }
    m_styles.Detach(*GetSelection(), false);
    NotifyViews(CmdHint::kShowFeedback);
}

void BorderCmd::Undo()
{
    if (!GetSelection())
        return;
    NotifyViews(CmdHint::kHideFeedback);
    const std::vector<DrawObject*> objects = Walk();
    for (size_t i = 0; i < objects.size() && i < m_saved.size(); ++i) {
        PutBack(*objects[i], m_saved[i].get());
        objects[i]->InvalidateBounds();
    }
    m_styles.Restore(*GetSelection());
    NotifyViews(CmdHint::kShowFeedback);
}

// The fill-type and handle-fitting commands of the fill and transparency tools.
#include "document/Selection.h"
#include "document/styling/SelectionAttributes.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "tools/ContextBarCombo.h"
#include "tools/fill/BaseFillTransEditTool.h"
#include "tools/fill/FillEdit.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

namespace {

std::vector<O2DDblPoint> ControlsOf(const CFill& fill)
{
    std::vector<O2DDblPoint> points;
    if (const auto* g = dynamic_cast<const CFillGradient*>(&fill))
        for (size_t i = 0; i < g->GetControlCount(); ++i)
            points.push_back(g->GetControl(i));
    return points;
}

// Sets the control points of a gradient kind from a list of its own length.
void SetControlsOf(CFill& fill, const std::vector<O2DDblPoint>& p)
{
    if (auto* bitmap = dynamic_cast<CFillBitmap*>(&fill); bitmap && p.size() == 3)
        bitmap->SetControls(p[0], p[1], p[2]);
    else if (auto* ellipse = dynamic_cast<CFillEllipse*>(&fill); ellipse && p.size() == 3)
        ellipse->SetControls(p[0], p[1], p[2]);
    else if (auto* conical = dynamic_cast<CFillConical*>(&fill); conical && p.size() == 2)
        conical->SetControls(p[0], p[1]);
    else if (auto* linear = dynamic_cast<CFillLinear*>(&fill); linear && p.size() == 2)
        linear->SetControls(p[0], p[1]);
}

// What a fill of another kind can take over of the current one: its colours.
void CopyColours(const CFill& from, CFill& to)
{
    const auto* fromGradient = dynamic_cast<const CFillGradient*>(&from);
    const auto* fromSolid = from.IsNone() ? nullptr : dynamic_cast<const CFillSolid*>(&from);
    if (auto* gradient = dynamic_cast<CFillGradient*>(&to)) {
        if (fromGradient && fromGradient->GetCount() > 0 && !dynamic_cast<const CFillBitmap*>(&from)) {
            gradient->RemoveAll();
            for (size_t i = 0; i < fromGradient->GetCount(); ++i)
                gradient->Add(fromGradient->GetAt(i));
        } else if (fromSolid) {
            const bool white = (fromSolid->GetColour().GetRGB() & 0xFFFFFF) == 0xFFFFFF;
            gradient->RemoveAll();
            gradient->Add(CColourIntPair(fromSolid->GetColour(), 0));
            gradient->Add(CColourIntPair(CRGBColour(white ? 0x000000 : 0xFFFFFF), CColourIntPair::kEnd));
        }
    } else if (auto* solid = dynamic_cast<CFillSolid*>(&to)) {
        if (fromSolid)
            solid->SetColour(fromSolid->GetColour());
        else if (fromGradient && fromGradient->GetCount() > 0 && !dynamic_cast<const CFillBitmap*>(&from))
            solid->SetColour(fromGradient->GetAt(0).GetColour());
    }
}

// A gradient made without stops draws nothing: give it white to black.
void EnsureStops(CFill& fill)
{
    auto* gradient = dynamic_cast<CFillGradient*>(&fill);
    if (!gradient || dynamic_cast<CFillBitmap*>(&fill) || gradient->GetCount() > 0)
        return;
    gradient->Add(CColourIntPair(CRGBColour(0xFFFFFF), 0));
    gradient->Add(CColourIntPair(CRGBColour(0x000000), CColourIntPair::kEnd));
}

} // namespace

bool BaseFillTransEditTool::ApplyToSelection(const CFill& fill)
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return false;
    SelectionAttributes attributes(selection);
    return m_transparency ? attributes.ApplyTransparency(fill, m_colourTarget)
                          : attributes.ApplyFill(fill, m_colourTarget);
}

bool BaseFillTransEditTool::OnFillTypeChanged(const CRuntimeClass* cls)
{
    Selection* selection = GetSelection();
    if (!cls || !cls->IsDerivedFrom(CFill::GetThisClass()) || !selection || selection->IsEmpty())
        return false;
    const CFill* current = GetCurrentFill();
    if (current && current->GetRuntimeClass() == cls)
        return false;
    std::unique_ptr<CObject> made = cls->CreateObject();
    auto* created = dynamic_cast<CFill*>(made.get());
    if (!created)
        return false;
    std::unique_ptr<CFill> fill(static_cast<CFill*>(made.release()));
    if (fill->IsKindOf(CFillBitmap::GetThisClass())) {
        // A bitmap fill needs a picture: only the current bitmap fill gives one here.
        if (!IsBitmapFill(current))
            return false;
        fill = current->Clone();
    } else if (current) {
        CopyColours(*current, *fill);
    }
    EnsureStops(*fill);
    const CRect bounds = SelectionAttributes(selection).GetBounds();
    fill->Transform(O2DDblRect(CFill::GetDefaultControlRect()), O2DDblRect(bounds));
    if (current) {
        // The handles the two kinds share stay where they were: a linear
        // fill turned elliptical keeps its start and end as centre and first axis.
        const std::vector<O2DDblPoint> kept = ControlsOf(*current);
        std::vector<O2DDblPoint> now = ControlsOf(*fill);
        if (!kept.empty() && !now.empty()) {
            std::copy_n(kept.begin(), std::min(kept.size(), now.size()), now.begin());
            SetControlsOf(*fill, now);
        }
    }
    return ApplyToSelection(*fill);
}

CRect BaseFillTransEditTool::GrowToAspect(const CRect& rect, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || rect.Width() <= 0 || rect.Height() <= 0)
        return rect;
    const double bitmapAspect = double(width) / height;
    const double rectAspect = double(rect.Width()) / rect.Height();
    if (std::abs(bitmapAspect - rectAspect) < 1e-6)
        return rect;
    CRect grown = rect;
    if (bitmapAspect > rectAspect) {
        const auto half = int32_t(std::floor((double(rect.Height()) / height * width - rect.Width()) / 2 + 0.5));
        grown.left -= half;
        grown.right += half;
    } else {
        const auto half = int32_t(std::floor((double(rect.Width()) / width * height - rect.Height()) / 2 + 0.5));
        grown.top -= half;
        grown.bottom += half;
    }
    return grown;
}

bool BaseFillTransEditTool::FitFillToSelection(bool keepAspect)
{
    Selection* selection = GetSelection();
    const CFill* current = GetCurrentFill();
    if (!selection || selection->IsEmpty() || !current)
        return false;
    std::unique_ptr<CFill> fill = current->Clone();
    CRect rect = SelectionAttributes(selection).GetBounds();
    const auto* bitmap = dynamic_cast<const CFillBitmap*>(fill.get());
    if (keepAspect && bitmap && bitmap->GetBitmap())
        rect = GrowToAspect(rect, bitmap->GetBitmap()->GetWidth(), bitmap->GetBitmap()->GetHeight());
    // The kind's own default handles, placed on the rectangle.
    std::unique_ptr<CObject> fresh = fill->GetRuntimeClass()->CreateObject();
    if (auto* defaults = dynamic_cast<CFill*>(fresh.get())) {
        defaults->Transform(O2DDblRect(CFill::GetDefaultControlRect()), O2DDblRect(rect));
        SetControlsOf(*fill, ControlsOf(*defaults));
    }
    return ApplyToSelection(*fill);
}

int BaseFillTransEditTool::GetFillTypeIndex() const
{
    const CFill* fill = m_editor ? &m_editor->GetFill() : GetCurrentFill();
    if (!fill)
        return 0;
    const std::vector<FillTypeItem> items = GetFillTypeItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].cls == fill->GetRuntimeClass())
            return int(i);
    return 0;
}

bool BaseFillTransEditTool::OnFillTypeItem(int index)
{
    const std::vector<FillTypeItem> items = GetFillTypeItems();
    if (index < 0 || size_t(index) >= items.size())
        return false;
    return OnFillTypeChanged(items[size_t(index)].cls);
}

void BaseFillTransEditTool::MakeFillTypeCombo(ContextBarCreateRecord& record)
{
    std::vector<std::wstring> texts;
    for (const FillTypeItem& item : GetFillTypeItems())
        texts.emplace_back(item.text);
    record.type = ContextBarControl::kCombo;
    record.control = std::make_shared<ContextBarCombo>(
        std::move(texts), [this] { return GetFillTypeIndex(); }, [this](int index) { return OnFillTypeItem(index); });
}

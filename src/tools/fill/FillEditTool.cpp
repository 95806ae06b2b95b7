#include "tools/fill/FillEditTool.h"

#include "cmdtargets/ICommandPrompt.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "tools/ContextToolBar.h"
#include "tools/fill/FillEdit.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(FillEditTool, BaseFillTransEditTool)

VT_BEGIN_MESSAGE_MAP(FillEditTool, BaseFillTransEditTool)
    VT_ON_COMMAND(FillEditTool::kCmdEditFill, OnEditFill)
    VT_ON_COMMAND(FillEditTool::kCmdBitmapFill, OnBitmapFill)
    VT_ON_COMMAND_RANGE(FillEditTool::kCmdFitToShape, FillEditTool::kCmdResetHandles, OnFit)
    VT_ON_COMMAND_RANGE(FillEditTool::kCmdStartColour, FillEditTool::kCmdEndColour, OnHandleColour)
    VT_ON_UPDATE_COMMAND_UI_RANGE(FillEditTool::kCmdEditFill, FillEditTool::kCmdBitmapFill, OnUpdateEnabled)
    VT_ON_UPDATE_COMMAND_UI_RANGE(FillEditTool::kCmdStartColour, FillEditTool::kCmdEndColour, OnUpdateHandleColour)
    VT_ON_UPDATE_COMMAND_UI_RANGE(FillEditTool::kCmdFillType, FillEditTool::kCmdResetHandles, OnUpdateEnabled)
VT_END_MESSAGE_MAP()

using namespace OrvelGDI;

FillEditTool::FillEditTool() : BaseFillTransEditTool(false) {}

void FillEditTool::AddContextBarControls()
{
    std::vector<uint32_t> ids{kCmdEditFill, 0, kCmdFillType, 0};
    const FillEdit* editor = GetEditor();
    if (!editor)
        ids.push_back(kCmdFillColour);
    else if (editor->IsBitmapEditor())
        ids.insert(ids.end(), {kCmdFitToShape, kCmdMaxFitToShape});
    else if (IsTwoStopGradient())
        ids.insert(ids.end(), {kCmdStartColour, kCmdEndColour, 0, kCmdResetHandles});
    else
        ids.insert(ids.end(), {kCmdFillColour, 0, kCmdResetHandles});
    for (uint32_t id : ids)
        UpdateContextBarControl(id);
}

bool FillEditTool::CreateContextBarControl(ContextBarCreateRecord& record)
{
    if (record.id == kCmdFillType) {
        MakeFillTypeCombo(record);
        return true;
    }
    if (record.id < kCmdStartColour || record.id > kCmdEndColour)
        return BaseFillTransEditTool::CreateContextBarControl(record);
    MakeColourPopup(record, kCmdSchemeColour, kCmdPaletteColour, kCmdMoreColours);
    return true;
}

void FillEditTool::OnContextBarControlAdded(ContextBarCreateRecord& record)
{
    if (record.id >= kCmdStartColour && record.id <= kCmdEndColour && record.added)
        record.added->userFlags &= ~4u;
    else
        BaseFillTransEditTool::OnContextBarControlAdded(record);
}

std::vector<BaseFillTransEditTool::FillTypeItem> FillEditTool::GetFillTypeItems() const
{
    return {{3197, L"Solid", CFillSolid::GetThisClass()},
            {3196, L"Linear", CFillLinear::GetThisClass()},
            {3195, L"Ellipse", CFillEllipse::GetThisClass()},
            {3194, L"Conical", CFillConical::GetThisClass()},
            {3193, L"Bitmap", CFillBitmap::GetThisClass()}};
}

int FillEditTool::HandleStop(uint32_t id, int n) const
{
    int stop = 0;
    if (id == kCmdEndColour)
        stop = n - 1;
    else if (id == kCmdFillColour && GetEditor())
        stop = GetEditor()->GetSelectedStop();
    return std::clamp(stop, 0, std::max(0, n - 1));
}

std::unique_ptr<CColour> FillEditTool::GetHandleColour(uint32_t id) const
{
    const CFill* fill = GetCurrentFill();
    if (IsGradient(fill)) {
        const auto* gradient = static_cast<const CFillGradient*>(fill);
        const int n = int(gradient->GetCount());
        if (n == 0)
            return nullptr;
        return gradient->GetAt(size_t(HandleStop(id, n))).GetColour().Clone();
    }
    if (const auto* solid = dynamic_cast<const CFillSolid*>(fill); solid && !fill->IsNone())
        return solid->GetColour().Clone();
    return nullptr;
}

bool FillEditTool::IsHandleColourApplicable(uint32_t id) const
{
    if (id == kCmdFillColour)
        return true;
    return (id == kCmdStartColour || id == kCmdEndColour) && IsGradient();
}

bool FillEditTool::SetHandleColour(uint32_t id, const CColour& colour)
{
    const CFill* current = GetCurrentFill();
    if (!current)
        return false;
    std::unique_ptr<CFill> fill = current->Clone();
    if (IsGradient(fill.get())) {
        auto* gradient = static_cast<CFillGradient*>(fill.get());
        const int n = int(gradient->GetCount());
        if (n == 0)
            return false;
        CColourIntPair key = gradient->GetAt(size_t(HandleStop(id, n)));
        key.SetColour(colour);
        gradient->Set(size_t(HandleStop(id, n)), key);
    } else if (fill->IsNone()) {
        fill = std::make_unique<CFillSolid>(colour);
    } else if (auto* solid = dynamic_cast<CFillSolid*>(fill.get())) {
        solid->SetColour(colour);
    } else {
        return false;
    }
    const bool applied = ApplyToSelection(*fill);
    SyncEditor();
    return applied;
}

bool FillEditTool::PickHandleColour(uint32_t id)
{
    const std::unique_ptr<CColour> shown = GetHandleColour(id);
    uint32_t rgb = shown ? shown->GetRGB() & 0xFFFFFF : 0xFFFFFF;
    if (!CommandPrompt().ChooseColour(rgb))
        return false;
    return SetHandleColour(id, CRGBColour(rgb));
}

bool FillEditTool::OnPopupColour(uint32_t popupId, const CColour* colour)
{
    if (popupId < kCmdStartColour || popupId > kCmdEndColour)
        return false;
    if (!colour)
        return PickHandleColour(popupId);
    SetHandleColour(popupId, *colour);
    return true;
}

void FillEditTool::OnHandleColour(uint32_t id)
{
    PickHandleColour(id);
}

void FillEditTool::OnEditFill()
{
    SendCommand(kCmdFillDialog);
}

void FillEditTool::OnBitmapFill()
{
    if (IsBitmapFill())
        OnEditFill();
}

void FillEditTool::OnFit(uint32_t id)
{
    FitFillToSelection(id == kCmdMaxFitToShape);
}

void FillEditTool::OnUpdateEnabled(CCmdUI* ui)
{
    ui->Enable(CanEditCurrentSelection());
}

void FillEditTool::OnUpdateHandleColour(CCmdUI* ui)
{
    ui->Enable(CanEditCurrentSelection() && IsHandleColourApplicable(ui->m_nID));
}

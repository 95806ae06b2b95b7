#include "tools/fill/TransEditTool.h"

#include "platform/classlib/CCmdUI.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CTransparencyBitmap.h"
#include "platform/graphics/CTransparencyConical.h"
#include "platform/graphics/CTransparencyEllipse.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/graphics/CTransparencyNone.h"
#include "tools/ContextBarCombo.h"
#include "tools/ContextBarEdit.h"
#include "tools/fill/FillEdit.h"

#include <algorithm>
#include <cmath>

VT_IMPLEMENT_DYNCREATE(TransEditTool, BaseFillTransEditTool)

VT_BEGIN_MESSAGE_MAP(TransEditTool, BaseFillTransEditTool)
    VT_ON_COMMAND(TransEditTool::kCmdEditTransparency, OnEditTransparency)
    VT_ON_COMMAND_RANGE(TransEditTool::kCmdFitToShape, TransEditTool::kCmdResetHandles, OnFit)
    VT_ON_UPDATE_COMMAND_UI_RANGE(TransEditTool::kCmdEditTransparency, TransEditTool::kCmdStartOpacity,
                                  OnUpdateEnabled)
    VT_ON_UPDATE_COMMAND_UI(TransEditTool::kLabelStartOpacity, OnUpdateEnabled)
    VT_ON_UPDATE_COMMAND_UI_RANGE(TransEditTool::kCmdOpacity, TransEditTool::kLabelOpacity, OnUpdateOpacity)
    VT_ON_UPDATE_COMMAND_UI_RANGE(TransEditTool::kCmdEndOpacity, TransEditTool::kCmdTransparencyType,
                                  OnUpdateEnabled)
VT_END_MESSAGE_MAP()

using namespace OrvelGDI;

TransEditTool::TransEditTool() : BaseFillTransEditTool(true) {}

bool TransEditTool::CreateContextBarControl(ContextBarCreateRecord& record)
{
    switch (record.id) {
    case kCmdTransparencyType:
        MakeFillTypeCombo(record);
        return true;
    case kCmdStartOpacity:
    case kCmdOpacity:
    case kCmdEndOpacity: {
        const uint32_t id = record.id;
        record.type = ContextBarControl::kEdit;
        record.control = std::make_shared<ContextBarEdit>(
            0, 100, 0, L"%", [this, id] { return double(GetOpacityShown(id)); },
            [this, id](double percent) { SetOpacity(id, int(std::lround(percent))); });
        return true;
    }
    case kLabelStartOpacity:
    case kLabelOpacity:
    case kLabelEndOpacity:
        record.type = ContextBarControl::kLabel;
        record.control = std::make_shared<ContextBarLabel>(record.id == kLabelStartOpacity ? L"Opacity Start:"
                                                           : record.id == kLabelEndOpacity ? L"Opacity End:"
                                                                                           : L"Opacity:");
        return true;
    default:
        return BaseFillTransEditTool::CreateContextBarControl(record);
    }
}

void TransEditTool::AddContextBarControls()
{
    std::vector<uint32_t> ids{kCmdEditTransparency, 0, kCmdTransparencyType};
    const FillEdit* editor = GetEditor();
    if (!editor)
        ids.insert(ids.end(), {kLabelOpacity, kCmdOpacity});
    else if (editor->IsBitmapEditor())
        ids.insert(ids.end(), {0, kCmdFitToShape, kCmdMaxFitToShape});
    else if (IsTwoStopGradient())
        ids.insert(ids.end(),
                   {kLabelStartOpacity, kCmdStartOpacity, kLabelEndOpacity, kCmdEndOpacity, 0, kCmdResetHandles});
    else
        ids.insert(ids.end(), {kLabelOpacity, kCmdOpacity, 0, kCmdResetHandles});
    for (uint32_t id : ids)
        UpdateContextBarControl(id);
}

std::vector<BaseFillTransEditTool::FillTypeItem> TransEditTool::GetFillTypeItems() const
{
    return {{2735, L"None", CTransparencyNone::GetThisClass()},
            {3197, L"Solid", CTransparencyFlat::GetThisClass()},
            {3196, L"Linear", CTransparencyLinear::GetThisClass()},
            {3195, L"Ellipse", CTransparencyEllipse::GetThisClass()},
            {3194, L"Conical", CTransparencyConical::GetThisClass()},
            {3193, L"Bitmap", CTransparencyBitmap::GetThisClass()}};
}

std::unique_ptr<CColour> TransEditTool::OpacityColour(uint32_t id) const
{
    const FillEdit* editor = GetEditor();
    const CFill* fill = editor ? &editor->GetFill() : GetCurrentFill();
    if (!fill)
        return nullptr;
    if (const auto* flat = dynamic_cast<const CTransparencyFlat*>(fill))
        return flat->GetColour().Clone();
    const auto* gradient = dynamic_cast<const CFillGradient*>(fill);
    if (!gradient || gradient->GetCount() == 0 || IsBitmapFill(fill))
        return nullptr;
    const size_t n = gradient->GetCount();
    if (id == kCmdStartOpacity)
        return gradient->GetAt(0).GetColour().Clone();
    if (id == kCmdEndOpacity)
        return gradient->GetAt(n - 1).GetColour().Clone();
    if (!editor)
        return gradient->GetAt(n - 1).GetColour().Clone();
    if (n == 2)
        return nullptr;
    return editor->GetSelectedColour();
}

int TransEditTool::GetOpacityShown(uint32_t id) const
{
    const std::unique_ptr<CColour> colour = OpacityColour(id);
    return colour ? ByteToPercent(int(std::lround(colour->GetIntensity()))) : 0;
}

bool TransEditTool::SetOpacity(uint32_t id, int percent)
{
    const FillEdit* editor = GetEditor();
    const CFill* current = editor ? &editor->GetFill() : GetCurrentFill();
    if (!current)
        return false;
    const CMonoColour colour(uint8_t(std::clamp(PercentToByte(percent), 0, 255)));
    std::unique_ptr<CFill> fill = current->Clone();
    if (auto* flat = dynamic_cast<CTransparencyFlat*>(fill.get())) {
        flat->SetColour(colour);
    } else if (auto* gradient = dynamic_cast<CFillGradient*>(fill.get()); gradient && !IsBitmapFill(fill.get())) {
        const int stop = id == kCmdStartOpacity ? 0 : id == kCmdEndOpacity ? 1 : editor ? editor->GetSelectedStop() : 0;
        if (stop < 0 || size_t(stop) >= gradient->GetCount())
            return false;
        CColourIntPair key = gradient->GetAt(size_t(stop));
        key.SetColour(colour);
        gradient->Set(size_t(stop), key);
    } else {
        return false;
    }
    return ApplyToSelection(*fill);
}

void TransEditTool::OnEditTransparency()
{
    SendCommand(kCmdTransparencyDialog);
}

void TransEditTool::OnFit(uint32_t id)
{
    FitFillToSelection(id == kCmdMaxFitToShape);
}

void TransEditTool::OnUpdateEnabled(CCmdUI* ui)
{
    ui->Enable(CanEditCurrentSelection());
}

void TransEditTool::OnUpdateOpacity(CCmdUI* ui)
{
    const CFill* current = GetCurrentFill();
    ui->Enable(current && !current->IsNone() && CanEditCurrentSelection());
}

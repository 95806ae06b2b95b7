#include "cmdtargets/FillsCmdTarget.h"

#include "cmdtargets/ICommandPrompt.h"
#include "cmdtargets/TargetHelpers.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/FillModeSelectionCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/styling/SelectionAttributes.h"
#include "document/styling/SelectionText.h"
#include "objects/DrawObject.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "attributes/tables/AppFillTables.h"
#include "attributes/tables/DocFillTableSolid.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CSelection.h"
#include "ui/FillChoice.h"


using CmdTargets::HasObjects;
using CmdTargets::ObjectAtPaperPoint;

namespace {

const char* const kFillTool = "FillEditTool";
const char* const kTransparencyTool = "TransEditTool";
const wchar_t* const kDefaultBrush = L"DefaultBrushFill";
const wchar_t* const kDefaultPen = L"DefaultPenFill";

const OrvelGDI::CFill* SettingFill(const KendrelDoc* document, const wchar_t* key)
{
    const CObject* value = nullptr;
    if (!document || !document->GetDocSettings().GetConst(key, value))
        return nullptr;
    return dynamic_cast<const OrvelGDI::CFill*>(value);
}

// The gallery a gradient fill goes to; null for other fills.
FillTable* GradientGallery(const OrvelGDI::CFill& fill)
{
    if (dynamic_cast<const OrvelGDI::CFillEllipse*>(&fill))
        return &AppFillTableEllipse::GetInstance();
    if (dynamic_cast<const OrvelGDI::CFillConical*>(&fill))
        return &AppFillTableConical::GetInstance();
    if (dynamic_cast<const OrvelGDI::CFillLinear*>(&fill))
        return &AppFillTableLinear::GetInstance();
    return nullptr;
}

// The single object's fill when the studio can take it.
const OrvelGDI::CFill* StudioFill(const Selection* selection, const KendrelDoc* document)
{
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    const OrvelGDI::CFill* fill = object ? object->GetBrushFill() : nullptr;
    if (!fill || fill->IsNone() || fill->IsTransparency())
        return nullptr;
    if (fill->IsSolid()) {
        DocFillTableSolid* palette = document ? DocFillTableSolid::Of(*document) : nullptr;
        return palette && palette->Find(*fill) < 0 ? fill : nullptr;
    }
    return GradientGallery(*fill) ? fill : nullptr;
}

// The text a text colour goes to: what is selected in the text, else all
// the text of the selected objects.
SelectionText::Texts ColouredText(const SelectionAttributes& attributes)
{
    SelectionText::Texts texts = attributes.GetCurrentText();
    return texts.empty() ? attributes.GetAllText(DrawObject::kAllText) : texts;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(FillsCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(ID_FILL_FLYOUT, OnFillTool)
VT_ON_COMMAND(ID_FILL_TOOL, OnFillTool)
VT_ON_UPDATE_COMMAND_UI(ID_FILL_FLYOUT, OnUpdateFillTool)
VT_ON_UPDATE_COMMAND_UI(ID_FILL_TOOL, OnUpdateFillTool)
VT_ON_COMMAND_RANGE(ID_FILL_ALTERNATE, ID_FILL_WINDING, OnFillMode)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_FILL_ALTERNATE, ID_FILL_WINDING, OnUpdateFillMode)
VT_ON_COMMAND_RANGE(ID_COLOUR_FILL, ID_COLOUR_FILL, OnColour)
VT_ON_COMMAND_RANGE(ID_COLOUR_LINE, ID_COLOUR_TEXT, OnColour)
VT_ON_UPDATE_COMMAND_UI(ID_COLOUR_FILL, OnUpdateColour)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_COLOUR_LINE, ID_COLOUR_TEXT, OnUpdateColour)
VT_ON_COMMAND(ID_FILL_DIALOG, OnFillDialog)
VT_ON_UPDATE_COMMAND_UI(ID_FILL_DIALOG, OnUpdateFillDialog)
VT_ON_COMMAND(ID_ADD_FILL_TO_STUDIO, OnAddFillToStudio)
VT_ON_UPDATE_COMMAND_UI(ID_ADD_FILL_TO_STUDIO, OnUpdateAddFillToStudio)
VT_END_MESSAGE_MAP()

int FillsCmdTarget::KindOfButton(uint32_t id)
{
    switch (id) {
    case ID_COLOUR_LINE: return kKindLine;
    case ID_COLOUR_TEXT: return kKindText;
    default: return kKindFillButton;
    }
}

bool FillsCmdTarget::CanSetKind(int kind) const
{
    Selection* selection = GetSelection();
    if (!GetDocument() || !selection)
        return false;
    if (selection->IsEmpty())
        return kind != kKindText;
    if (kind == kKindText)
        return SelectionAttributes(selection).CanApply(kKindText);
    return kind == kKindLine ? selection->AnyCanTakeLine() : selection->AnyCanFill();
}

const OrvelGDI::CFill* FillsCmdTarget::GetCurrentFill(int kind) const
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty()) {
        if (kind == kKindFill || kind == kKindFillButton)
            return SettingFill(GetDocument(), kDefaultBrush);
        return kind == kKindLine ? SettingFill(GetDocument(), kDefaultPen) : nullptr;
    }
    SelectionAttributes attributes(selection);
    if (kind == kKindLine)
        return attributes.GetObjectsLine().fill;
    if (kind == kKindText)
        return SelectionText::GetFill(ColouredText(attributes), SelectionText::kTextFill);
    return attributes.GetObjectsFill();
}

bool FillsCmdTarget::ApplyFill(const OrvelGDI::CFill& fill, int kind)
{
    KendrelDoc* document = GetDocument();
    Selection* selection = GetSelection();
    if (!document || !selection)
        return false;
    if (selection->IsEmpty()) {
        if (kind != kKindLine && kind != kKindFillButton)
            return false;
        document->GetDocSettings().Set(kind == kKindLine ? kDefaultPen : kDefaultBrush, fill);
        document->OnHint(kHintDefaultsChanged, nullptr);
        return true;
    }
    SelectionAttributes attributes(selection);
    if (kind == kKindText)
        return SelectionText::ApplyFill(document, ColouredText(attributes), &fill, SelectionText::kTextFill, true);
    return attributes.ApplyFill(fill, kind == kKindFillButton ? kKindFill : kind);
}

bool FillsCmdTarget::DropFill(const OrvelGDI::CFill& fill, CPoint paper)
{
    DrawObject* hit = ObjectAtPaperPoint(*this, paper);
    if (!hit || !GetDocument())
        return false;
    Selection target(GetDocument());
    target.SelectObject(hit, true);
    target.SetMode(true);
    return SelectionAttributes(&target).ApplyFill(fill, kKindFill);
}

void FillsCmdTarget::OnFillTool()
{
    if (ICmdTargetView* view = GetViewHost())
        view->SetToolByClass(kFillTool);
}

void FillsCmdTarget::OnUpdateFillTool(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(selection && selection->GetCount() == 1 && selection->AnyCanFill());
    pCmdUI->SetCheck(IsCurrentToolOf(kFillTool) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void FillsCmdTarget::OnFillMode(uint32_t id)
{
    Selection* selection = GetSelection();
    if (!selection || !FillModeSelectionCmd::IsApplicable(*selection))
        return;
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new FillModeSelectionCmd(id == ID_FILL_ALTERNATE ? 1 : 2)),
                    *selection, true);
}

void FillsCmdTarget::OnUpdateFillMode(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    const bool applicable = selection && FillModeSelectionCmd::IsApplicable(*selection);
    pCmdUI->Enable(applicable);
    const int mode = pCmdUI->m_nID == ID_FILL_ALTERNATE ? 1 : 2;
    pCmdUI->SetCheck(applicable && FillModeSelectionCmd::IsMode(*selection, mode) ? CCmdUI::Checked
                                                                                   : CCmdUI::Unchecked);
}

void FillsCmdTarget::OnColour(uint32_t id)
{
    const int kind = KindOfButton(id);
    if (!CanSetKind(kind))
        return;
    const OrvelGDI::CFill* current = GetCurrentFill(kind);
    const auto* solid = current && current->IsSolid() ? dynamic_cast<const OrvelGDI::CFillSolid*>(current) : nullptr;
    uint32_t colour = solid ? solid->GetColour().GetRGB() : 0xFFFFFF;
    if (!CommandPrompt().ChooseColour(colour))
        return;
    ApplyFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(colour)), kind);
}

void FillsCmdTarget::OnUpdateColour(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanSetKind(KindOfButton(pCmdUI->m_nID)));
}

void FillsCmdTarget::OnFillDialog()
{
    Selection* selection = GetSelection();
    if (!HasObjects(selection) || !selection->AnyCanFill())
        return;
    FillChoice choice = FillChoice::Of(GetCurrentFill(kKindFill), false);
    if (!CommandPrompt().EditFill(choice))
        return;
    if (std::unique_ptr<OrvelGDI::CFill> fill = choice.CreateFill())
        ApplyFill(*fill, kKindFill);
}

void FillsCmdTarget::OnUpdateFillDialog(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(HasObjects(selection) && selection->AnyCanFill());
}

void FillsCmdTarget::OnAddFillToStudio()
{
    Selection* selection = GetSelection();
    const OrvelGDI::CFill* fill = StudioFill(selection, GetDocument());
    if (!fill)
        return;
    // Galleries keep fills in the standard frame, not on the object.
    std::unique_ptr<OrvelGDI::CFill> copy = fill->Clone();
    const CRect box = selection->GetSingleObject()->GetBBox(true);
    if (!box.IsRectEmpty())
        copy->Transform(O2DDblRect(box), O2DDblRect(OrvelGDI::CFill::GetDefaultControlRect()));
    if (copy->IsSolid())
        DocFillTableSolid::Of(*GetDocument())->AddFill(*copy, true);
    else
        GradientGallery(*copy)->AddUnique(*copy, true);
}

void FillsCmdTarget::OnUpdateAddFillToStudio(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(StudioFill(GetSelection(), GetDocument()) != nullptr);
}

VT_BEGIN_MESSAGE_MAP(TransCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(ID_TRANSPARENCY_FLYOUT, OnTool)
VT_ON_COMMAND(ID_TRANSPARENCY_TOOL, OnTool)
VT_ON_UPDATE_COMMAND_UI(ID_TRANSPARENCY_FLYOUT, OnUpdateTool)
VT_ON_UPDATE_COMMAND_UI(ID_TRANSPARENCY_TOOL, OnUpdateTool)
VT_ON_COMMAND(ID_TRANSPARENCY_DIALOG, OnTransparencyDialog)
VT_ON_UPDATE_COMMAND_UI(ID_TRANSPARENCY_DIALOG, OnUpdateTransparencyDialog)
VT_END_MESSAGE_MAP()

bool TransCmdTarget::ApplyTransparency(const OrvelGDI::CFill& transparency, int kind)
{
    Selection* selection = GetSelection();
    if (!GetDocument() || !HasObjects(selection))
        return false;
    return SelectionAttributes(selection).ApplyTransparency(transparency, kind);
}

bool TransCmdTarget::DropTransparency(const OrvelGDI::CFill& transparency, CPoint paper, int kind)
{
    DrawObject* hit = ObjectAtPaperPoint(*this, paper);
    if (!hit || !GetDocument())
        return false;
    Selection target(GetDocument());
    target.SelectObject(hit, true);
    return SelectionAttributes(&target).ApplyTransparency(transparency, kind);
}

void TransCmdTarget::OnTool()
{
    if (ICmdTargetView* view = GetViewHost())
        view->SetToolByClass(kTransparencyTool);
}

void TransCmdTarget::OnUpdateTool(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(selection && selection->GetCount() == 1 && selection->GetSingleObject()->CanHaveEffects());
    pCmdUI->SetCheck(IsCurrentToolOf(kTransparencyTool) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void TransCmdTarget::OnTransparencyDialog()
{
    Selection* selection = GetSelection();
    if (!HasObjects(selection) || !selection->AnyCanTakeTransparency())
        return;
    FillChoice choice = FillChoice::Of(SelectionAttributes(selection).GetTransparency(0), true);
    if (!CommandPrompt().EditFill(choice))
        return;
    if (std::unique_ptr<OrvelGDI::CFill> transparency = choice.CreateFill())
        ApplyTransparency(*transparency, 0);
}

void TransCmdTarget::OnUpdateTransparencyDialog(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(HasObjects(selection) && selection->AnyCanTakeTransparency());
}

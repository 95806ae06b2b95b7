#include "cmdtargets/ArrangeCmdTarget.h"

#include "cmdtargets/TargetHelpers.h"
#include "commands/CmdHints.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/objects/CombineCurvesCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/LockObjectsCmd.h"
#include "commands/objects/SizeItemsCmd.h"
#include "commands/objects/SplitCurvesCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/UngroupObjectsCmd.h"
#include "commands/objects/WrapSettingsCmd.h"
#include "commands/text/GlyphObjectCmd.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/shapes/LogoObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "text/GlyphObject.h"
#include "web/commands/AttachToBottomCmd.h"
#include "web/commands/AttachToRightCmd.h"
#include "view/KendrelView.h"

#include <algorithm>

using CmdTargets::HasObjects;
using CmdTargets::PassesArrangeRule;

namespace {

const char* const kIrregularWrapTool = "IrregularWrapTool";

bool AllFlippable(const Selection& selection)
{
    const auto& entries = selection.GetEntries();
    return std::all_of(entries.begin(), entries.end(), [](const Selection::Entry& e) { return e.object->CanFlip(); });
}

bool IsCurve(const DrawObject* object)
{
    return dynamic_cast<const PolyCurveObject*>(object) != nullptr;
}

// The first selected object that sits directly on a layer: the one whose
// attachment the attach commands show and toggle.
DrawObject* FirstOnLayer(const Selection* selection)
{
    if (!selection)
        return nullptr;
    for (const Selection::Entry& e : selection->GetEntries())
        if (dynamic_cast<Layer*>(e.object->GetParent()))
            return e.object;
    return nullptr;
}

// An anchored-object command's placement: inline with a vertical alignment,
// or (inline alignment kFloat) floating with a horizontal one.
struct AnchoredPlacement {
    int inlineAlign;
    AnchoredObjectSettings::Align floatAlign;
};
constexpr int kFloat = 4;

AnchoredPlacement PlacementOf(uint32_t id)
{
    switch (id) {
    case ArrangeCmdTarget::ID_ANCHORED_TOP: return {AnchoredObjectSettings::INLINE_TOP, AnchoredObjectSettings::INSIDE_CENTER};
    case ArrangeCmdTarget::ID_ANCHORED_MIDDLE: return {AnchoredObjectSettings::INLINE_MIDDLE, AnchoredObjectSettings::INSIDE_CENTER};
    case ArrangeCmdTarget::ID_ANCHORED_BOTTOM: return {AnchoredObjectSettings::INLINE_BOTTOM, AnchoredObjectSettings::INSIDE_CENTER};
    case ArrangeCmdTarget::ID_ANCHORED_LEFT: return {kFloat, AnchoredObjectSettings::INSIDE_LEFT};
    default: return {kFloat, AnchoredObjectSettings::INSIDE_RIGHT};
    }
}

// The glyph anchoring the single selected object in text; null when it is
// not anchored.
GlyphObject* AnchoredGlyph(DrawObject* object)
{
    return object ? dynamic_cast<GlyphObject*>(object->GetInlineHolder()) : nullptr;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(ArrangeCmdTarget, BaseCmdTarget)
VT_ON_COMMAND_RANGE(ID_SEND_TO_BACK, ID_SEND_TO_BACK, OnOrder)
VT_ON_COMMAND_RANGE(ID_BRING_TO_FRONT, ID_BRING_TO_FRONT, OnOrder)
VT_ON_COMMAND_RANGE(ID_BACK_ONE, ID_BACK_ONE, OnOrder)
VT_ON_COMMAND_RANGE(ID_FORWARD_ONE, ID_FORWARD_ONE, OnOrder)
VT_ON_UPDATE_COMMAND_UI(ID_SEND_TO_BACK, OnUpdateArrange)
VT_ON_UPDATE_COMMAND_UI(ID_BRING_TO_FRONT, OnUpdateArrange)
VT_ON_UPDATE_COMMAND_UI(ID_BACK_ONE, OnUpdateArrange)
VT_ON_UPDATE_COMMAND_UI(ID_FORWARD_ONE, OnUpdateArrange)
VT_ON_COMMAND_RANGE(ID_SEND_TO_LAYER_FIRST, ID_SEND_TO_LAYER_LAST, OnSendToLayer)
VT_ON_COMMAND(ID_SEND_TO_CHOSEN_LAYER, OnSendToChosenLayer)
VT_ON_COMMAND_RANGE(ID_ROTATE_LEFT, ID_ROTATE_RIGHT, OnTurn)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_ROTATE_LEFT, ID_ROTATE_RIGHT, OnUpdateTurn)
VT_ON_COMMAND_RANGE(ID_FLIP_HORIZONTAL, ID_FLIP_VERTICAL, OnFlip)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_FLIP_HORIZONTAL, ID_FLIP_VERTICAL, OnUpdateFlip)
VT_ON_UPDATE_COMMAND_UI(ID_WRAP_SETTINGS, OnUpdateNotEmpty)
VT_ON_COMMAND_RANGE(ID_WRAP_REMOVE, ID_WRAP_REMOVE, OnWrap)
VT_ON_COMMAND_RANGE(ID_WRAP_NONE, ID_WRAP_TIGHT, OnWrap)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_WRAP_NONE, ID_WRAP_TIGHT, OnUpdateNotEmpty)
VT_ON_COMMAND(ID_EDIT_WRAP, OnEditWrap)
VT_ON_UPDATE_COMMAND_UI(ID_EDIT_WRAP, OnUpdateEditWrap)
VT_ON_COMMAND(ID_LOCK, OnLock)
VT_ON_UPDATE_COMMAND_UI(ID_LOCK, OnUpdateLock)
VT_ON_COMMAND(ID_GROUP, OnGroup)
VT_ON_COMMAND(ID_ALIGN, OnAlign)
VT_ON_UPDATE_COMMAND_UI(ID_ALIGN, OnUpdateAlign)
VT_ON_COMMAND(ID_SIZE, OnSize)
VT_ON_UPDATE_COMMAND_UI(ID_SIZE, OnUpdateSize)
VT_ON_UPDATE_COMMAND_UI(ID_GROUP, OnUpdateGroup)
VT_ON_COMMAND_RANGE(ID_ANCHORED_BOTTOM, ID_ANCHORED_TOP, OnAnchoredAlign)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_ANCHORED_BOTTOM, ID_ANCHORED_TOP, OnUpdateAnchoredAlign)
VT_ON_COMMAND(ID_COMBINE_CURVES, OnCombineCurves)
VT_ON_UPDATE_COMMAND_UI(ID_COMBINE_CURVES, OnUpdateCombineCurves)
VT_ON_COMMAND_RANGE(ID_ATTACH_BOTTOM, ID_ATTACH_RIGHT, OnAttach)
VT_ON_UPDATE_COMMAND_UI_RANGE(ID_ATTACH_BOTTOM, ID_ATTACH_RIGHT, OnUpdateAttach)
VT_ON_COMMAND_RANGE(ID_TO_TYPED_SPREAD_1, ID_TO_TYPED_SPREAD_2, OnToTypedSpread)
VT_ON_COMMAND_RANGE(ID_FROM_TYPED_SPREAD_1, ID_FROM_TYPED_SPREAD_2, OnFromTypedSpread)
VT_END_MESSAGE_MAP()

void ArrangeCmdTarget::Run(Kernel::CPtr<SelectionCmd> command)
{
    if (Selection* selection = GetSelection(); selection && GetDocument())
        RunSelectionCmd(std::move(command), *selection, true);
}

void ArrangeCmdTarget::OnOrder(uint32_t id)
{
    if (!PassesArrangeRule(GetSelection()))
        return;
    SelectEnclosingThreeDObject();
    int kind = ArrangeSelectionCmd::kToBack;
    switch (id) {
    case ID_BRING_TO_FRONT: kind = ArrangeSelectionCmd::kToFront; break;
    case ID_BACK_ONE: kind = ArrangeSelectionCmd::kBackOne; break;
    case ID_FORWARD_ONE: kind = ArrangeSelectionCmd::kForwardOne; break;
    default: break;
    }
    Run(Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(kind)));
}

void ArrangeCmdTarget::OnSendToLayer(uint32_t id)
{
    Selection* selection = GetSelection();
    if (!HasObjects(selection))
        return;
    for (const Selection::Entry& e : selection->GetEntries())
        if (IsObjectOfClass(e.object->GetDrawParent(), "FormButtonObject")) {
            // Objects of a form button keep its layer.
            DocumentPrompt().ShowMessage(L"Can't send selected objects to layer.", IDocumentPrompt::Icon::Information);
            return;
        }
    Spread* spread = DynamicDowncast<Spread>(selection->GetObjectAt(0)->GetSpread());
    if (!spread && GetTileEngine())
        spread = GetTileEngine()->GetCurrentSpread();
    if (!spread)
        return;
    // The first id is the top layer, each following one a layer lower.
    const int index = spread->GetLayerCount() - static_cast<int>(id - (ID_SEND_TO_LAYER_FIRST - 1));
    Layer* layer = index >= 0 ? spread->GetLayer(index) : nullptr;
    if (!layer)
        return;
    Run(Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(layer->GetInfo())));
    // Further work goes on where the objects went, except on the pasteboard.
    if (ICmdTargetView* view = GetViewHost(); view && !IsObjectOfClass(spread, "PasteboardSpread"))
        view->SelectLayerOf(layer->GetInfo().get());
}

void ArrangeCmdTarget::OnSendToChosenLayer()
{
    Selection* selection = GetSelection();
    Spread* spread = GetTileEngine() ? GetTileEngine()->GetCurrentSpread() : nullptr;
    if (!HasObjects(selection) || !spread)
        return;
    KendrelView* view = GetView();
    const Layer* current = view ? view->GetCurrentLayer(spread) : spread->GetPrimaryLayer();
    // Hidden and locked layers take no objects.
    std::vector<Layer*> offered;
    ICommandPrompt::LayerChoice choice;
    for (Layer* layer = spread->GetTopLayer(); layer; layer = spread->GetPreviousLayer(layer)) {
        if (!layer->GetInfo() || !layer->IsEditable())
            continue;
        if (layer == current)
            choice.chosen = static_cast<int>(offered.size());
        offered.push_back(layer);
        choice.names.push_back(layer->GetInfo()->GetName());
    }
    if (offered.empty())
        return;
    if (choice.chosen < 0)
        choice.chosen = 0; // the topmost of those offered
    if (!CommandPrompt().ChooseLayer(choice) || choice.chosen < 0 || choice.chosen >= static_cast<int>(offered.size()))
        return;
    Run(Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(offered[static_cast<size_t>(choice.chosen)]->GetInfo())));
}

void ArrangeCmdTarget::OnTurn(uint32_t id)
{
    Selection* selection = GetSelection();
    if (!selection || selection->GetCount() != 1 || !selection->AllOnOneParent())
        return;
    const int kind = id == ID_ROTATE_LEFT ? TransformSelectionCmd::kTurnLeft : TransformSelectionCmd::kTurnRight;
    Run(TransformSelectionCmd::TransformSelectionCmdIdentity(kind, nullptr));
}

void ArrangeCmdTarget::OnFlip(uint32_t id)
{
    Selection* selection = GetSelection();
    if (!HasObjects(selection) || selection->AnyObjectLocked() || !AllFlippable(*selection))
        return;
    const int kind =
        id == ID_FLIP_HORIZONTAL ? TransformSelectionCmd::kFlipHorizontal : TransformSelectionCmd::kFlipVertical;
    Run(TransformSelectionCmd::TransformSelectionCmdIdentity(kind, nullptr));
}

void ArrangeCmdTarget::OnWrap(uint32_t id)
{
    if (!HasObjects(GetSelection()))
        return;
    int32_t mode = 0;
    if (id == ID_WRAP_SQUARE)
        mode = 2;
    else if (id == ID_WRAP_TIGHT)
        mode = 3;
    Run(Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(mode)));
}

void ArrangeCmdTarget::OnEditWrap()
{
    DrawObject* object = GetSingleSelectedObject();
    if (!object || object->IsGroup())
        return;
    if (object->GetWrapOutline().GetStyle() == 0)
        Run(Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(3)));
    if (ICmdTargetView* view = GetViewHost())
        view->SetToolByClass(kIrregularWrapTool);
}

void ArrangeCmdTarget::OnLock()
{
    Selection* selection = GetSelection();
    if (!PassesArrangeRule(selection))
        return;
    SelectEnclosingThreeDObject();
    Run(Kernel::CPtr<SelectionCmd>(new LockObjectsCmd(!selection->AnyObjectLocked())));
}

void ArrangeCmdTarget::OnGroup()
{
    Selection* selection = GetSelection();
    if (!HasObjects(selection))
        return;
    // The command works on a copy: grouping replaces the view's selection.
    Selection copy = *selection;
    if (copy.GetCount() == 1) {
        DrawObject* object = copy.GetSingleObject();
        if (!object->IsGroup())
            return;
        // Ungrouping a logo drops what only the logo studio knew.
        const auto* logo = dynamic_cast<const LogoObject*>(object);
        if (logo && logo->HasGuideData() &&
            !DocumentPrompt().AskYesNo(L"Guide data associated with this logo will be lost. Do you want to continue?"))
            return;
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd()), copy, true);
        return;
    }
    DeselectInnerSpreadChildren();
    copy = *selection;
    if (copy.CanGroup())
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd()), copy, true);
}

void ArrangeCmdTarget::OnToTypedSpread(uint32_t id)
{
    KendrelDoc* document = GetDocument();
    Selection* selection = GetSelection();
    if (!document || !HasObjects(selection))
        return;
    Spread* typed = document->GetTypedSpread(id == ID_TO_TYPED_SPREAD_1 ? 1 : 2, true);
    if (!typed)
        return;
    selection->Validate();
    const Selection moving = *selection;
    document->OnHint(CmdHint::kHideFeedback, selection);
    document->OnHint(CmdHint::kRemoving, selection);
    for (const Selection::Entry& e : moving.GetEntries()) {
        e.object->Unlink();
        typed->AppendChild(e.object);
    }
    document->OnHint(CmdHint::kShowFeedback, selection);
    document->OnHint(CmdHint::kAll, nullptr);
}

void ArrangeCmdTarget::OnFromTypedSpread(uint32_t id)
{
    KendrelDoc* document = GetDocument();
    TileEngine* engine = GetTileEngine();
    Spread* target = engine ? engine->GetCurrentSpread() : nullptr;
    Spread* typed = document ? document->GetTypedSpread(id == ID_FROM_TYPED_SPREAD_1 ? 1 : 2, true) : nullptr;
    Layer* layer = target ? target->GetPrimaryLayer() : nullptr;
    if (target && !layer)
        layer = target->GetTopLayer();
    if (!typed || !layer || typed == target)
        return;
    std::vector<DrawObject*> objects;
    for (Layer* l = typed->GetFirstLayer(); l; l = typed->GetNextLayer(l))
        for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling())
            if (DrawObject* object = DrawObject::AsDrawObject(t))
                objects.push_back(object);
    for (DrawObject* object : objects) {
        object->Unlink();
        layer->AppendChild(object);
    }
    document->OnHint(CmdHint::kAll, nullptr);
}

void ArrangeCmdTarget::OnUpdateArrange(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(PassesArrangeRule(GetSelection()));
}

void ArrangeCmdTarget::OnUpdateTurn(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(selection && selection->GetCount() == 1 && !selection->AnyObjectLocked() &&
                   selection->AllOnOneParent());
}

void ArrangeCmdTarget::OnUpdateFlip(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(HasObjects(selection) && !selection->AnyObjectLocked() && AllFlippable(*selection));
}

void ArrangeCmdTarget::OnUpdateNotEmpty(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasObjects(GetSelection()));
}

void ArrangeCmdTarget::OnUpdateEditWrap(CCmdUI* pCmdUI)
{
    DrawObject* object = GetSingleSelectedObject();
    if (!object || object->IsGroup()) {
        pCmdUI->Enable(false);
        pCmdUI->SetCheck(CCmdUI::Unchecked);
        return;
    }
    pCmdUI->Enable(true);
    pCmdUI->SetCheck(IsCurrentToolOf(kIrregularWrapTool) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ArrangeCmdTarget::OnUpdateLock(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(PassesArrangeRule(selection));
    const bool anyLocked = selection && selection->AnyObjectLocked();
    pCmdUI->SetCheck(anyLocked ? CCmdUI::Checked : CCmdUI::Unchecked);
    if (HasObjects(selection))
        pCmdUI->SetText(anyLocked ? L"Unloc&k Objects" : L"Loc&k Objects");
}

void ArrangeCmdTarget::OnUpdateGroup(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    const int count = selection ? selection->GetCount() : 0;
    if (count >= 2 && selection->CanBeGrouped()) {
        pCmdUI->Enable(true);
        pCmdUI->SetCheck(CCmdUI::Unchecked);
        pCmdUI->SetText(L"&Group Objects");
    } else if (count == 1 && selection->GetSingleObject()->IsGroup()) {
        pCmdUI->Enable(true);
        pCmdUI->SetCheck(CCmdUI::Checked);
        const bool logo = dynamic_cast<const LogoObject*>(selection->GetSingleObject()) != nullptr;
        pCmdUI->SetText(logo ? L"Ungroup Logo" : L"&Ungroup Objects");
    } else {
        pCmdUI->Enable(false);
        pCmdUI->SetCheck(CCmdUI::Unchecked);
    }
}

Kernel::CPtr<AlignItemsCmd> ArrangeCmdTarget::MakeAlignCommand(const ICommandPrompt::AlignChoice& choice)
{
    // The dialog's rows, top to bottom, as the command's codes.
    static constexpr int kVertical[] = {AlignItemsCmd::kNoneV,   AlignItemsCmd::kTops,         AlignItemsCmd::kCentresV,
                                        AlignItemsCmd::kBottoms, AlignItemsCmd::kDistributeV, AlignItemsCmd::kSpaceEvenlyV};
    static constexpr int kHorizontal[] = {AlignItemsCmd::kNoneH,  AlignItemsCmd::kLefts,        AlignItemsCmd::kCentresH,
                                          AlignItemsCmd::kRights, AlignItemsCmd::kDistributeH, AlignItemsCmd::kSpaceEvenlyH};
    auto code = [](const int (&codes)[6], int index) { return index >= 0 && index < 6 ? codes[index] : 0; };
    const int reference = choice.relativeTo >= 0 && choice.relativeTo <= 3 ? choice.relativeTo : 0;
    Kernel::CPtr<AlignItemsCmd> command(
        new AlignItemsCmd(code(kHorizontal, choice.horizontal), code(kVertical, choice.vertical), reference));
    command->SetSpacing(choice.spacingAcross, choice.spacingDown);
    return command;
}

int& ArrangeCmdTarget::RememberedRelativeTo()
{
    static int relativeTo = AlignItemsCmd::kPage;
    return relativeTo;
}

void ArrangeCmdTarget::OnAlign()
{
    Selection* selection = GetSelection();
    if (!HasObjects(selection) || selection->AnyObjectLocked())
        return;
    SelectEnclosingThreeDObject();
    const bool single = selection->GetCount() == 1;
    ICommandPrompt::AlignChoice choice;
    choice.relativeTo = single ? RememberedRelativeTo() : AlignItemsCmd::kSelectionBox;
    if (!CommandPrompt().ChooseAlignment(choice))
        return;
    if (single)
        RememberedRelativeTo() = choice.relativeTo;
    Run(MakeAlignCommand(choice));
}

void ArrangeCmdTarget::OnSize()
{
    Selection* selection = GetSelection();
    if (!selection || selection->GetCount() < 2 || selection->AnyObjectLocked())
        return;
    SelectEnclosingThreeDObject();
    ICommandPrompt::SizeChoice choice;
    if (!CommandPrompt().ChooseSameSize(choice) || (!choice.sameWidth && !choice.sameHeight))
        return;
    Run(Kernel::CPtr<SelectionCmd>(new SizeItemsCmd(choice.sameWidth, choice.sameHeight)));
}

void ArrangeCmdTarget::OnUpdateAlign(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(HasObjects(selection) && !selection->AnyObjectLocked());
}

void ArrangeCmdTarget::OnUpdateSize(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    pCmdUI->Enable(selection && selection->GetCount() >= 2 && !selection->AnyObjectLocked());
}

void ArrangeCmdTarget::OnCombineCurves()
{
    Selection* selection = GetSelection();
    if (!PassesArrangeRule(selection))
        return;
    if (selection->GetCount() == 1)
        Run(Kernel::CPtr<SelectionCmd>(new SplitCurvesCmd()));
    else
        Run(Kernel::CPtr<SelectionCmd>(new CombineCurvesCmd()));
}

void ArrangeCmdTarget::OnUpdateCombineCurves(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    if (!PassesArrangeRule(selection)) {
        pCmdUI->Enable(false);
        return;
    }
    if (selection->GetCount() == 1) {
        const auto* curve = dynamic_cast<const PolyCurveObject*>(selection->GetSingleObject());
        pCmdUI->Enable(curve && curve->GetSubCurveCount() >= 2);
        pCmdUI->SetText(L"S&plit Curves");
        return;
    }
    const auto& entries = selection->GetEntries();
    pCmdUI->Enable(std::all_of(entries.begin(), entries.end(), [](const Selection::Entry& e) { return IsCurve(e.object); }));
    pCmdUI->SetText(L"Co&mbine Curves");
}

void ArrangeCmdTarget::OnAttach(uint32_t id)
{
    Selection* selection = GetSelection();
    const DrawObject* first = FirstOnLayer(selection);
    if (!first || !GetDocument())
        return;
    const bool right = id == ID_ATTACH_RIGHT;
    const bool attach = !(right ? first->IsAttachedToRight() : first->IsAttachedToBottom());
    if (right)
        Run(Kernel::CPtr<SelectionCmd>(new AttachToRightCmd(attach)));
    else
        Run(Kernel::CPtr<SelectionCmd>(new AttachToBottomCmd(attach)));
}

void ArrangeCmdTarget::OnUpdateAttach(CCmdUI* pCmdUI)
{
    const DrawObject* first = FirstOnLayer(GetSelection());
    pCmdUI->Enable(first != nullptr);
    const bool on = first && (pCmdUI->m_nID == ID_ATTACH_RIGHT ? first->IsAttachedToRight() : first->IsAttachedToBottom());
    pCmdUI->SetCheck(on ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ArrangeCmdTarget::OnAnchoredAlign(uint32_t id)
{
    GlyphObject* glyph = AnchoredGlyph(GetSingleSelectedObject());
    if (!glyph || !GetDocument())
        return;
    const AnchoredPlacement placement = PlacementOf(id);
    AnchoredObjectSettings settings = glyph->GetSettings();
    if (placement.inlineAlign != kFloat) {
        settings.isFloating = false;
        settings.inlineAlign = static_cast<AnchoredObjectSettings::InlineAlign>(placement.inlineAlign);
    } else {
        // A new float starts from the standard float options.
        const AnchoredObjectSettings standard;
        settings.isFloating = true;
        settings.h = standard.h;
        settings.v = standard.v;
        settings.isMirror = standard.isMirror;
        settings.collision = standard.collision;
        settings.h.align = placement.floatAlign;
    }
    size_t position = 0;
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new GlyphObjectCmd(glyph, glyph->FindStory(position), settings)), *GetSelection());
    transaction.Close();
}

void ArrangeCmdTarget::OnUpdateAnchoredAlign(CCmdUI* pCmdUI)
{
    const GlyphObject* glyph = AnchoredGlyph(GetSingleSelectedObject());
    pCmdUI->Enable(glyph != nullptr);
    bool matches = false;
    if (glyph) {
        const AnchoredPlacement placement = PlacementOf(pCmdUI->m_nID);
        const AnchoredObjectSettings& settings = glyph->GetSettings();
        matches = settings.isFloating ? placement.inlineAlign == kFloat && settings.h.align == placement.floatAlign
                                      : settings.inlineAlign == placement.inlineAlign;
    }
    pCmdUI->SetCheck(matches ? CCmdUI::Checked : CCmdUI::Unchecked);
}

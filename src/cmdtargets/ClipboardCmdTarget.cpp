#include "cmdtargets/ClipboardCmdTarget.h"

#include "attributes/ObStyle.h"
#include "cmdtargets/ClipboardFormat.h"
#include "cmdtargets/IClipboard.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "document/styling/SelectionAttributes.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "visitors/ExportVisitor.h"

#include <algorithm>

namespace {

IClipboard* g_clipboard = nullptr;
const char* const kFormatPainter = "FormatPainterTool";

MemoryClipboard& ProcessClipboard()
{
    static MemoryClipboard clipboard;
    return clipboard;
}

// The objects a copy takes, in document order so that a paste stacks them
// as they were: an object inside a 3-D object brings the whole.
Selection CopySource(const Selection& selection)
{
    Selection picked(selection.GetDocument());
    for (const Selection::Entry& e : selection.GetEntries()) {
        DrawObject* parent = e.object->GetDrawParent();
        picked.Add(BaseCmdTarget::IsObjectOfClass(parent, "ThreeDObject") ? parent : e.object);
    }
    ExportVisitor gather(picked);
    gather.Collect();
    Selection source(selection.GetDocument());
    for (DrawObject* object : gather.GetObjects().objects)
        source.Add(object);
    // Objects no spread of the document holds keep their selection order.
    for (const Selection::Entry& e : picked.GetEntries())
        if (!source.Contains(e.object))
            source.Add(e.object);
    return source;
}

bool HoldsRepeatingArea(const DrawObject& object)
{
    if (BaseCmdTarget::IsObjectOfClass(&object, "MergeArea"))
        return true;
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (const DrawObject* child = DrawObject::AsDrawObject(c); child && HoldsRepeatingArea(*child))
            return true;
    return false;
}

bool Copyable(const Selection* selection)
{
    if (!selection || selection->IsEmpty())
        return false;
    for (const Selection::Entry& e : selection->GetEntries())
        if (e.object->IsSpreadOrLayer())
            return false;
    return true;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(ClipboardCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(ID_EDIT_COPY, OnCopy)
VT_ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateHasSelection)
VT_ON_COMMAND(ID_EDIT_CUT, OnCut)
VT_ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateHasSelection)
VT_ON_COMMAND(ID_EDIT_CLEAR, OnClear)
VT_ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateHasSelection)
VT_ON_COMMAND(ID_EDIT_PASTE, OnPaste)
VT_ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePaste)
VT_ON_COMMAND(ID_PASTE_IN_PLACE, OnPasteInPlace)
VT_ON_UPDATE_COMMAND_UI(ID_PASTE_IN_PLACE, OnUpdatePaste)
VT_ON_COMMAND(ID_FORMAT_PAINTER, OnFormatPainter)
VT_ON_UPDATE_COMMAND_UI(ID_FORMAT_PAINTER, OnUpdateFormatPainter)
VT_ON_COMMAND(ID_PASTE_FORMAT, OnPasteFormat)
VT_ON_UPDATE_COMMAND_UI(ID_PASTE_FORMAT, OnUpdatePasteFormat)
VT_END_MESSAGE_MAP()

void ClipboardCmdTarget::SetClipboard(IClipboard* clipboard)
{
    g_clipboard = clipboard;
}

IClipboard& ClipboardCmdTarget::GetClipboard()
{
    return g_clipboard ? *g_clipboard : ProcessClipboard();
}

bool ClipboardCmdTarget::Copy()
{
    Selection* selection = GetSelection();
    if (!Copyable(selection))
        return false;
    const Selection source = CopySource(*selection);
    ClipboardContent content;
    content.objects = ClipboardFormat::EncodeObjects(source);
    content.text = ClipboardFormat::PlainText(source);
    content.png = ClipboardFormat::Png(source);
    // The look of the selection goes along for Paste Format.
    if (Kernel::CPtr<ObStyle> style = SelectionAttributes(selection).MakeObjectStyle())
        content.style = ClipboardFormat::EncodeStyle(*style);
    return GetClipboard().Put(content);
}

void ClipboardCmdTarget::OnCopy()
{
    Copy();
}

void ClipboardCmdTarget::OnCut()
{
    // Objects that did not reach the clipboard are not deleted.
    if (Copy())
        OnClear();
}

void ClipboardCmdTarget::OnClear()
{
    Selection* selection = GetSelection();
    if (!Copyable(selection) || !GetDocument())
        return;
    // Objects that refuse deletion stay; the rest go in one step.
    Selection doomed(selection->GetDocument());
    for (const Selection::Entry& e : selection->GetEntries())
        if (e.object->CanDelete())
            doomed.Add(e.object);
    if (doomed.IsEmpty())
        return;
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), doomed, true);
    selection->Validate();
}

Layer* ClipboardCmdTarget::PasteLayer()
{
    TileEngine* engine = GetTileEngine();
    Spread* spread = engine ? engine->GetCurrentSpread() : nullptr;
    if (!spread && GetDocument())
        spread = GetDocument()->GetSpread(0);
    if (!spread)
        return nullptr;
    Layer* layer = spread->GetPrimaryLayer();
    if (!layer)
        layer = spread->GetTopLayer();
    if (!layer || !layer->IsEditable()) {
        std::wstring name = spread->GetSitePageName();
        if (name.empty())
            name = L"Page";
        DocumentPrompt().ShowMessage(L"The operation could not be performed.\n\"" + name + L"\" is not visible.",
                                     IDocumentPrompt::Icon::Warning);
        return nullptr;
    }
    return layer;
}

bool ClipboardCmdTarget::PasteFromClipboard(bool plain)
{
    KendrelDoc* document = GetDocument();
    std::optional<std::string> data = GetClipboard().GetObjects();
    if (!document || !data)
        return false;
    std::vector<std::unique_ptr<DrawObject>> objects = ClipboardFormat::DecodeObjects(*data);
    if (objects.empty())
        return false;
    Layer* layer = PasteLayer();
    if (!layer || !RepeatingAreaFits(objects, *layer))
        return false;
    Selection pasted(document);
    CmdTransaction transaction;
    transaction.Open(document, L"Paste");
    for (std::unique_ptr<DrawObject>& object : objects) {
        if (plain) // links move with it
            object->Transform(O2DLtTranslate(kPasteOffset, kPasteOffset), false);
        DrawObject* raw = object.release(); // the command owns it from here
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(raw, layer)));
        pasted.Add(raw);
    }
    transaction.Close();
    if (Selection* selection = GetSelection())
        *selection = pasted;
    return true;
}

bool ClipboardCmdTarget::RepeatingAreaFits(const std::vector<std::unique_ptr<DrawObject>>& objects, Layer& layer)
{
    const bool hasArea =
        std::any_of(objects.begin(), objects.end(), [](const auto& o) { return HoldsRepeatingArea(*o); });
    auto* spread = DynamicDowncast<Spread>(layer.GetSpread());
    if (!hasArea || !spread)
        return true;
    if (spread->FindMergeArea()) {
        DocumentPrompt().ShowMessage(L"Cannot paste clipboard contents. A page can only contain one Repeating Area.",
                                     IDocumentPrompt::Icon::Warning);
        return false;
    }
    if (spread->IsMasterSpread()) {
        DocumentPrompt().ShowMessage(L"Cannot paste clipboard contents. A master page cannot contain a Repeating Area.",
                                     IDocumentPrompt::Icon::Warning);
        return false;
    }
    return true;
}

void ClipboardCmdTarget::OnUpdateHasSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(Copyable(GetSelection()));
}

void ClipboardCmdTarget::OnUpdatePaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && GetClipboard().HasObjects());
}

void ClipboardCmdTarget::OnFormatPainter()
{
    ICmdTargetView* view = GetViewHost();
    if (!view)
        return;
    if (IsCurrentToolOf(kFormatPainter))
        view->SelectDefaultTool();
    else if (GetSingleSelectedObject())
        view->SetToolByClass(kFormatPainter);
}

void ClipboardCmdTarget::OnUpdateFormatPainter(CCmdUI* pCmdUI)
{
    const bool one = GetSingleSelectedObject() != nullptr;
    pCmdUI->Enable(one);
    pCmdUI->SetCheck(one && IsCurrentToolOf(kFormatPainter) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ClipboardCmdTarget::OnPasteFormat()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    std::optional<std::string> data = GetClipboard().GetStyle();
    Kernel::CPtr<ObStyle> style = data ? ClipboardFormat::DecodeStyle(*data) : nullptr;
    if (style)
        SelectionAttributes(selection).ApplyAttributes(*style);
}

void ClipboardCmdTarget::OnUpdatePasteFormat(CCmdUI* pCmdUI)
{
    Selection* selection = GetSelection();
    bool styleable = false;
    if (selection)
        for (const Selection::Entry& e : selection->GetEntries())
            styleable = styleable ||
                        !(IsObjectOfClass(e.object, "InnerSpread") || IsObjectOfClass(e.object, "WebFormBaseObject"));
    pCmdUI->Enable(styleable && GetClipboard().HasStyle());
}

#include "cmdtargets/ObStyleCmdTarget.h"

#include "cmdtargets/TargetHelpers.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleSheet.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ObjectStyleApplyCmd.h"
#include "commands/objects/ObjectStyleDetachCmd.h"
#include "commands/objects/ObjectStyleSheetCmd.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"


namespace {

// What a style command gives the keyboard path and the drop.
constexpr int kApplyByMenu = 0;
constexpr int kApplyByDrop = 1;

void RunApply(KendrelDoc* document, ObStyle* style, Selection& selection, int mode)
{
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(style, mode)), selection);
    transaction.Close();
}

} // namespace

VT_BEGIN_MESSAGE_MAP(ObStyleCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(ID_UNLINK_STYLE, OnUnlink)
VT_ON_UPDATE_COMMAND_UI(ID_UNLINK_STYLE, OnUpdateUnlink)
VT_END_MESSAGE_MAP()

void ObStyleCmdTarget::OnUnlink()
{
    DrawObject* object = GetSingleSelectedObject();
    if (!object || !object->GetObjectStyle())
        return;
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(true)),
                               *GetSelection());
    transaction.Close();
}

void ObStyleCmdTarget::OnUpdateUnlink(CCmdUI* pCmdUI)
{
    DrawObject* object = GetSingleSelectedObject();
    pCmdUI->Enable(object && object->GetObjectStyle());
}

bool ObStyleCmdTarget::ApplyStyle(ObStyle* style)
{
    DrawObject* object = GetSingleSelectedObject();
    if (!style || !object || object->IsGroup() || !GetDocument())
        return false;
    RunApply(GetDocument(), style, *GetSelection(), kApplyByMenu);
    return true;
}

bool ObStyleCmdTarget::DropStyle(ObStyle* style, CPoint paper, const std::vector<OCCryptoID>& categoryPath)
{
    DrawObject* hit = CmdTargets::ObjectAtPaperPoint(*this, paper);
    KendrelDoc* document = GetDocument();
    if (!style || !hit || !document)
        return false;
    Kernel::CPtr<ObStyle> applied(style);
    ObStyleSheet* sheet = ObjectStyleSheetCmd::DocumentSheet(document);
    if (sheet && !sheet->FindStyle(style->GetStyleItemId())) {
        const ObStyleSheet* library = ObjectStyleSheetCmd::LibrarySheet();
        std::vector<OCCryptoID> path = categoryPath;
        if (path.empty() && library)
            library->FindStylePath(style->GetStyleItemId(), path);
        if (Kernel::CPtr<ObStyle> own = sheet->EnsureStyle(*style, path, library))
            applied = own;
    }
    Selection target(document);
    target.SelectObject(hit, true);
    RunApply(document, applied.get(), target, kApplyByDrop);
    return true;
}

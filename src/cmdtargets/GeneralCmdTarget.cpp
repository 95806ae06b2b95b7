#include "cmdtargets/GeneralCmdTarget.h"

#include "cmdtargets/SitePageDeletion.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ObjectDefaultCmd.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "document/DocModel.h"
#include "document/Spread.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/pictures/BitmapObject.h"

namespace {

Spread* CurrentSpread(const BaseCmdTarget& target)
{
    TileEngine* engine = target.GetTileEngine();
    return engine ? engine->GetCurrentSpread() : nullptr;
}

} // namespace

VT_BEGIN_MESSAGE_MAP(GeneralCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(ID_DELETE_PAGE, OnDeletePage)
VT_ON_UPDATE_COMMAND_UI(ID_DELETE_PAGE, OnUpdateDeletePage)
VT_ON_COMMAND(ID_PHOTO_OPTIMIZER, OnPhotoOptimizer)
VT_ON_UPDATE_COMMAND_UI(ID_PHOTO_OPTIMIZER, OnUpdatePicture)
VT_ON_COMMAND(ID_UPDATE_OBJECT_DEFAULT, OnUpdateObjectDefault)
VT_ON_UPDATE_COMMAND_UI(ID_UPDATE_OBJECT_DEFAULT, OnUpdateUpdateObjectDefault)
VT_END_MESSAGE_MAP()

bool GeneralCmdTarget::DeleteCurrentPage()
{
    KendrelDoc* document = GetDocument();
    Spread* spread = CurrentSpread(*this);
    auto* model = document ? dynamic_cast<DocModel*>(document->GetDocModel()) : nullptr;
    if (!spread || !model)
        return false;
    Kernel::CPtr<DocumentCmd> command;
    if (spread->IsMasterSpread()) {
        const int index = document->IndexOfMasterSpread(spread);
        // A site keeps at least one master page.
        if (index < 0 || document->GetMasterSpreadCount() < 2 ||
            !DocumentPrompt().AskYesNo(L"Delete this master page?"))
            return false;
        command = new DeleteMasterPageCmd(document, index, 1);
    } else if (WebSiteDocPage* page = SitePageDeletion::PageOf(*document, *spread)) {
        command = SitePageDeletion::Ask(*document, *page, *spread);
        if (!command)
            return false;
    } else {
        const int first = model->GetFirstPageOfSpread(spread);
        const int count = model->GetLastPageOfSpread(spread) - first + 1;
        if (first < 0 || count <= 0 || !DocumentPrompt().AskYesNo(L"Delete this page?"))
            return false;
        command = new DeletePageCmd(document, first, count);
    }
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(command);
    transaction.Close();
    return true;
}

void GeneralCmdTarget::OnUpdateDeletePage(CCmdUI* pCmdUI)
{
    Spread* spread = CurrentSpread(*this);
    KendrelDoc* document = GetDocument();
    if (!spread || !document) {
        pCmdUI->Enable(false);
        return;
    }
    pCmdUI->Enable(spread->IsMasterSpread() ? document->GetMasterSpreadCount() > 1 : true);
}

void GeneralCmdTarget::OnUpdatePicture(CCmdUI* pCmdUI)
{
    auto* picture = dynamic_cast<BitmapObject*>(GetSingleSelectedObject());
    CSize pixels;
    pCmdUI->Enable(picture && picture->GetPixelSize(pixels));
}

void GeneralCmdTarget::OnUpdateObjectDefault()
{
    DrawObject* object = GetSingleSelectedObject();
    if (!object || !object->HasObjectDefaults() || !GetDocument())
        return;
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ObjectDefaultCmd(GetDocument(), object)));
    transaction.Close();
}

void GeneralCmdTarget::OnUpdateUpdateObjectDefault(CCmdUI* pCmdUI)
{
    DrawObject* object = GetSingleSelectedObject();
    pCmdUI->Enable(object && object->HasObjectDefaults());
}

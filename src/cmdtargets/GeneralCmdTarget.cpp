#include "cmdtargets/GeneralCmdTarget.h"

#include "cmdtargets/ICommandPrompt.h"
#include "cmdtargets/WebTreeWalk.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ObjectDefaultCmd.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/site/DeleteWebPageCmd.h"
#include "document/DocModel.h"
#include "document/Spread.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/tile/TileEngine.h"
#include "objects/pictures/BitmapObject.h"

#include <algorithm>
#include <cwctype>

namespace {

Spread* CurrentSpread(const BaseCmdTarget& target)
{
    TileEngine* engine = target.GetTileEngine();
    return engine ? engine->GetCurrentSpread() : nullptr;
}

WebSiteDocPage* SitePageOf(const KendrelDoc& document, const Spread& spread)
{
    WebSiteProperties* site = WebSiteProperties::Of(document);
    return site ? site->FindPage(&spread.GetWebPageProperties()) : nullptr;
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
    } else if (WebSiteDocPage* page = SitePageOf(*document, *spread)) {
        command = AskDeleteSitePage(*document, *page, *spread);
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

Kernel::CPtr<DocumentCmd> GeneralCmdTarget::AskDeleteSitePage(KendrelDoc& document, WebSiteDocPage& page,
                                                            const Spread& spread)
{
    ICommandPrompt::DeletePageChoice choice;
    choice.pageName = page.GetTitle();
    std::vector<WebTree*> targets;
    for (WebTree* node = GetNextWebTreeNode(&WebSiteProperties::Of(document)->GetRoot()); node;
         node = GetNextWebTreeNode(node))
        if (node != &page && dynamic_cast<WebSiteDocPage*>(node)) {
            targets.push_back(node);
            choice.targets.push_back(node->GetTitle());
        }
    choice.canRedirect = !targets.empty();
    const int index = document.IndexOfSpread(&spread, false);
    if (document.GetSpreadCount() > 1 && index >= 0) {
        const std::wstring file = document.GetPageFileName(index);
        std::wstring stem = document.GetPageFileTitle(index);
        std::transform(stem.begin(), stem.end(), stem.begin(),
                       [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
        if (stem == L"index")
            choice.indexFile = file;
    }
    if (!CommandPrompt().ConfirmDeletePage(choice))
        return nullptr;
    WebTree* redirect = choice.canRedirect && choice.redirect >= 0 && choice.redirect < static_cast<int>(targets.size())
                            ? targets[static_cast<size_t>(choice.redirect)]
                            : nullptr;
    return new DeleteWebPageCmd(&document, &page, redirect, choice.removeAnchorLinks);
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

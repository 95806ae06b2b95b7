#include "cmdtargets/SitePageDeletion.h"

#include "cmdtargets/ICommandPrompt.h"
#include "cmdtargets/WebTreeWalk.h"
#include "commands/site/DeleteWebPageCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"

#include <algorithm>
#include <cwctype>

WebSiteDocPage* SitePageDeletion::PageOf(const KendrelDoc& document, const Spread& spread)
{
    WebSiteProperties* site = WebSiteProperties::Of(document);
    return site ? site->FindPage(&spread.GetWebPageProperties()) : nullptr;
}

Kernel::CPtr<DocumentCmd> SitePageDeletion::Ask(KendrelDoc& document, WebSiteDocPage& page, const Spread& spread)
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

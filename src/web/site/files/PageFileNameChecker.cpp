#include "web/site/files/PageFileNameChecker.h"

#include "attributes/WebOutputFile.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "platform/common/OCStringConv.h"
#include "web/site/files/WebPaths.h"

namespace {

std::wstring FolderKey(std::wstring folder)
{
    folder = ToForwardSlashes(folder);
    EnsureTrailingSlash(folder);
    return folder;
}

} // namespace

bool PageFileNameChecker::IsSameFile(const std::wstring& folderA, const std::wstring& nameA,
                                     const std::wstring& folderB, const std::wstring& nameB)
{
    return OCAsciiEqualNoCase(FolderKey(folderA), FolderKey(folderB)) && OCAsciiEqualNoCase(nameA, nameB);
}

bool PageFileNameChecker::CheckUnique(int ignoredPage, const WebTreeHtmlPage* ignoredHtmlPage, const std::wstring& name,
                                      const std::wstring& folder, std::wstring* message) const
{
    bool clash = false;
    // Pages without a name of their own write their default one.
    for (int i = 0; i < m_document.GetSpreadCount() && !clash; ++i) {
        const Spread* spread = m_document.GetSpread(i);
        clash = i != ignoredPage && spread &&
                IsSameFile(folder, name, spread->GetWebPageProperties().GetWebSiteDirConn().GetSavedPath(),
                           m_document.GetPageFileName(i));
    }
    for (const WebTreeHtmlPage* page : SitePages::GetHtmlCodePages(m_document)) {
        if (clash)
            break;
        clash = page != ignoredHtmlPage &&
                IsSameFile(folder, name, page->GetOutputFile().GetSavedPath(), page->GetOutputFile().GetFileName());
    }
    if (clash && message)
        *message = L"There is already a page that creates the HTML file " + FolderKey(folder) + name;
    return !clash;
}

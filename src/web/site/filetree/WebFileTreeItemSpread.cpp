#include "web/site/filetree/WebFileTreeItemSpread.h"

#include "attributes/WebSiteDirectoryConnection.h"
#include "commands/site/WebPagePropertiesCmd.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/SitePages.h"
#include "platform/common/OCResString.h"
#include "platform/kernel/CRefCount.h"
#include "web/site/edit/EditWebDirectoryConnectionCmd.h"
#include "web/site/files/PageFileNameChecker.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/urls/WebUrls.h"

int WebFileTreeItemSpread::GetPageIndex() const
{
    KendrelDoc* document = GetDocument();
    for (int i = 0; document && i < document->GetSpreadCount(); ++i)
        if (document->GetSpread(i) == GetSpread())
            return i;
    return -1;
}

std::wstring WebFileTreeItemSpread::GetDisplayText() const
{
    const std::wstring& own = GetSpread() ? GetSpread()->GetWebPageProperties().GetFileName() : std::wstring();
    return own.empty() ? WebFileTreeItemOfKind::GetDisplayText() : own;
}

void WebFileTreeItemSpread::GetImages(int& image, int& selected) const
{
    const bool home = GetDocument() && GetPageIndex() == SitePages::GetHomePageSpreadIndex(*GetDocument());
    image = selected = home ? 4 : 3;
}

bool WebFileTreeItemSpread::MoveTo(WebSiteDirectory* folder, const Ui&)
{
    if (!CanMove())
        return false;
    return RunCommand(new EditWebDirectoryConnectionCmd(GetLocation(), WebSiteDirectory::GetUrlPath(folder)));
}

bool WebFileTreeItemSpread::Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>&,
                                   const Ui& ui)
{
    const int index = GetPageIndex();
    if (!CanRename() || index < 0)
        return false;
    std::wstring chosen = name;
    if (!ConfirmLowerCaseName(GetDocument()->GetSiteSettings().warnAboutUpperCaseFileNames, chosen, ui.askLowerCase))
        return false;
    std::wstring message;
    if (!PageFileNameChecker(*GetDocument()).CheckUnique(index, nullptr, chosen, GetLocation()->GetSavedPath(),
                                                        &message)) {
        if (ui.warn)
            ui.warn(message);
        return false;
    }
    Kernel::CPtr<WebPagePropertiesCmd> command(
        new WebPagePropertiesCmd(GetDocument(), index, OCResString::TextOr(1924, L"Set page file name")));
    command->SetFileName(chosen);
    return RunCommand(command.get());
}

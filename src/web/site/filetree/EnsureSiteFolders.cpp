#include "web/site/filetree/EnsureSiteFolders.h"

#include "commands/CmdTransaction.h"
#include "document/core/KendrelDoc.h"
#include "platform/kernel/CRefCount.h"
#include "web/commands/EditWebSiteDirectoryCmd.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/urls/WebUrls.h"

bool EnsureSiteFolders(KendrelDoc& document, const std::wstring& sitePath,
                       const std::function<int(const std::wstring&)>& askLowerCase)
{
    WebSiteDirectory* parent = GetSiteRootFolder(&document);
    if (!parent)
        return false;
    bool warn = document.GetSiteSettings().warnAboutUpperCaseFileNames;
    size_t start = 0;
    for (size_t slash = sitePath.find(L'/'); slash != std::wstring::npos; slash = sitePath.find(L'/', start)) {
        const std::wstring segment = sitePath.substr(start, slash - start);
        start = slash + 1;
        if (segment.empty())
            continue;
        if (WebSiteDirectory* found = parent->FindChild(segment)) {
            parent = found;
            continue;
        }
        std::wstring name = segment;
        if (warn && !ConfirmLowerCaseName(true, name, askLowerCase))
            warn = false;
        Kernel::CPtr<EditWebSiteDirectoryCmd> command(new EditWebSiteDirectoryCmd(&document));
        if (command->SetAddFolder(parent, name)) {
            CmdTransaction transaction;
            transaction.Open(&document);
            transaction.DoDocumentCmd(command);
            transaction.Close();
        }
        WebSiteDirectory* made = parent->FindChild(name);
        if (!made)
            return false;
        parent = made;
    }
    return true;
}

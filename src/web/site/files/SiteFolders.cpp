#include "web/site/files/SiteFolders.h"

#include "attributes/WebSiteDirectoryConnection.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/urls/WebUrls.h"

namespace {

WebSiteDirectory* ChosenFolder(const KendrelDoc* document, const wchar_t* key, int nameId, const wchar_t* name)
{
    WebSiteDirectory* root = GetSiteRootFolder(document);
    if (!root)
        return nullptr;
    if (const auto* chosen = dynamic_cast<const WebSiteDirectoryConnection*>(document->GetKeyedObject(key)))
        return root->FindByPath(chosen->GetSavedPath());
    return root->FindChild(OCResString::TextOr(nameId, name));
}

} // namespace

WebSiteDirectory* GetSiteRootFolder(const KendrelDoc* document)
{
    return document ? dynamic_cast<WebSiteDirectory*>(document->GetKeyedObject(L"WebRootDir")) : nullptr;
}

WebSiteDirectory* GetDirectory(const KendrelDoc* document, const WebSiteDirectoryConnection& connection)
{
    WebSiteDirectory* root = GetSiteRootFolder(document);
    return root ? root->FindByPath(connection.GetSavedPath()) : nullptr;
}

WebSiteDirectory* SplitSitePath(const KendrelDoc* document, const std::wstring& sitePath, std::wstring& folderText,
                                std::wstring& name)
{
    ::SplitSitePath(sitePath, folderText, name);
    WebSiteDirectoryConnection folder;
    folder.SetSavedPath(folderText);
    return GetDirectory(document, folder);
}

WebSiteDirectory* GetImagesFolder(const KendrelDoc* document)
{
    return ChosenFolder(document, L"WebGeneratedDir", 3148, L"vtimages");
}

WebSiteDirectory* GetScriptsFolder(const KendrelDoc* document)
{
    return ChosenFolder(document, L"WebScriptsDir", 25288, L"vtscripts");
}

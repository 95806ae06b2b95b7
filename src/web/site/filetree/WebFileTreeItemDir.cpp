#include "web/site/filetree/WebFileTreeItemDir.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/kernel/CRefCount.h"
#include "web/commands/EditWebSiteDirectoryCmd.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/urls/WebUrls.h"

WebFileTreeItemDir::WebFileTreeItemDir(KendrelDoc* document, WebSiteDirectory* folder)
    : WebFileTreeItemOfKind(Kind::kDir, document, folder ? folder->GetName() : std::wstring())
{
    SetFolder(folder);
}

std::wstring WebFileTreeItemDir::GetDisplayText() const
{
    return GetFolder() ? GetFolder()->GetName() : std::wstring();
}

bool WebFileTreeItemDir::IsRoot() const
{
    return !GetFolder() || GetFolder()->GetType() == WebSiteDirectory::kRoot;
}

bool WebFileTreeItemDir::IsImagesFolder() const
{
    return GetFolder() && GetFolder() == GetImagesFolder(GetDocument());
}

bool WebFileTreeItemDir::IsScriptsFolder() const
{
    return GetFolder() && GetFolder() == GetScriptsFolder(GetDocument());
}

std::wstring WebFileTreeItemDir::GetDescription() const
{
    if (IsRoot())
        return {};
    const bool images = IsImagesFolder();
    const bool scripts = IsScriptsFolder();
    if (images && scripts)
        return OCResString::TextOr(7546, L"Directory for images and script files");
    if (scripts)
        return OCResString::TextOr(7544, L"Directory for script files");
    if (images)
        return OCResString::TextOr(7545, L"Directory for images");
    return OCResString::TextOr(7543, L"Directory");
}

void WebFileTreeItemDir::GetImages(int& image, int& selected) const
{
    const bool images = IsImagesFolder();
    const bool scripts = IsScriptsFolder();
    image = images && scripts ? 9 : images ? 5 : scripts ? 6 : 1;
    selected = image;
}

bool WebFileTreeItemDir::CanDelete() const
{
    return !IsRoot() && !IsImagesFolder() && !IsScriptsFolder();
}

bool WebFileTreeItemDir::MoveTo(WebSiteDirectory* target, const Ui& ui)
{
    WebSiteDirectory* folder = GetFolder();
    if (!CanMove() || !target || target == folder || target == folder->GetParentDirectory())
        return false;
    for (const WebSiteDirectory* up = target; up; up = up->GetParentDirectory())
        if (up == folder) {
            if (ui.warn)
                ui.warn(OCResString::TextOr(6244, L"You cannot move a folder into one of its own children"));
            return false;
        }
    Kernel::CPtr<EditWebSiteDirectoryCmd> command(new EditWebSiteDirectoryCmd(GetDocument()));
    if (!command->SetMoveFolder(folder, target)) {
        // A sibling there has the name already.
        if (ui.warn)
            ui.warn(OCResString::TextOr(6414, L"An item with that name already exists"));
        return false;
    }
    return RunCommand(command.get());
}

bool WebFileTreeItemDir::Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>& siblingTaken,
                                const Ui& ui)
{
    WebSiteDirectory* folder = GetFolder();
    if (!CanRename())
        return false;
    std::wstring chosen = name;
    if (!ConfirmLowerCaseName(GetDocument() && GetDocument()->GetSiteSettings().warnAboutUpperCaseFileNames, chosen,
                              ui.askLowerCase))
        return false;
    const bool sameName = OCAsciiEqualNoCase(name, folder->GetName());
    if (!sameName && siblingTaken && siblingTaken(chosen)) {
        if (ui.warn)
            ui.warn(OCResString::TextOr(6414, L"An item with that name already exists"));
        return false;
    }
    Kernel::CPtr<EditWebSiteDirectoryCmd> command(new EditWebSiteDirectoryCmd(GetDocument()));
    if (!command->SetRenameFolder(folder, chosen)) {
        if (ui.warn)
            ui.warn(OCResString::TextOr(6413, L"This filename includes invalid characters"));
        return false;
    }
    return RunCommand(command.get());
}

#include "web/site/filetree/WebFileTreeItemNameAndDir.h"

#include "attributes/WebOutputFile.h"
#include "web/site/edit/EditWebDirectoryConnectionCmd.h"
#include "web/site/edit/EditWebOutputFileCmd.h"
#include "web/site/filetree/WebFileKindTraits.h"
#include "web/site/files/WebSiteDirectory.h"

std::wstring WebFileTreeItemNameAndDir::GetDisplayText() const
{
    const auto* file = dynamic_cast<const WebOutputFile*>(GetLocation());
    return file && !file->GetFileName().empty() ? file->GetFileName() : WebFileTreeItemOfKind::GetDisplayText();
}

bool WebFileTreeItemNameAndDir::CanMove() const
{
    return GetLocation() && GetWebFileKindTraits(GetKind()).canMove;
}

bool WebFileTreeItemNameAndDir::MoveTo(WebSiteDirectory* folder, const Ui&)
{
    if (!CanMove())
        return false;
    return RunCommand(new EditWebDirectoryConnectionCmd(GetLocation(), WebSiteDirectory::GetUrlPath(folder)));
}

bool WebFileTreeItemNameAndDir::CanRename() const
{
    return dynamic_cast<WebOutputFile*>(GetLocation()) && GetWebFileKindTraits(GetKind()).canRename;
}

bool WebFileTreeItemNameAndDir::Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>&,
                                       const Ui&)
{
    if (!CanRename())
        return false;
    return RunCommand(new EditWebOutputFileCmd(dynamic_cast<WebOutputFile*>(GetLocation()), name));
}

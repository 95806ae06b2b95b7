#include "web/site/filetree/WebFileTreeItemExportInfo.h"

#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "objects/DrawObject.h"
#include "web/site/edit/WebExportInfoDocCmd.h"
#include "web/site/filetree/WebFileKindTraits.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebSiteDirectory.h"

WebExportInfo* WebFileTreeItemExportInfo::Target() const
{
    if (WebExportInfo* settings = GetExportInfo())
        return settings;
    return GetObject() ? GetObject()->GetWebExportInfo(true) : nullptr;
}

std::wstring WebFileTreeItemExportInfo::GetDisplayText() const
{
    const WebExportInfo* settings = GetExportInfo();
    if (!settings && GetObject())
        settings = GetObject()->GetWebExportInfo(false);
    if (settings && settings->webPictureOption == WebExportInfo::kUserName &&
        !settings->GetOutputFile().GetFileName().empty())
        return settings->GetOutputFile().GetFileName();
    return WebFileTreeItemOfKind::GetDisplayText();
}

bool WebFileTreeItemExportInfo::CanMove() const
{
    return (GetExportInfo() || GetObject()) && GetWebFileKindTraits(GetKind()).canMove;
}

bool WebFileTreeItemExportInfo::Replace(const std::wstring* folderPath, const std::wstring* name)
{
    if (!CanMove())
        return false;
    WebExportInfo* target = Target();
    if (!target)
        return false;
    auto edited = std::make_unique<WebExportInfo>(*target);
    // Until now the export placed and named the file (the images folder,
    // the source's name): it keeps that place and name until told otherwise.
    if (edited->webPictureOption != WebExportInfo::kUserName) {
        edited->GetOutputFile().SetSavedPath(WebSiteDirectory::GetUrlPath(GetImagesFolder(GetDocument())));
        edited->GetOutputFile().SetFileName(GetDisplayText());
    }
    edited->webPictureOption = WebExportInfo::kUserName;
    if (folderPath)
        edited->GetOutputFile().SetSavedPath(*folderPath);
    if (name)
        edited->GetOutputFile().SetFileName(*name);
    return RunCommand(new WebExportInfoDocCmd(target, std::move(edited)));
}

bool WebFileTreeItemExportInfo::MoveTo(WebSiteDirectory* folder, const Ui&)
{
    const std::wstring path = WebSiteDirectory::GetUrlPath(folder);
    return Replace(&path, nullptr);
}

bool WebFileTreeItemExportInfo::Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>&,
                                       const Ui&)
{
    return Replace(nullptr, &name);
}

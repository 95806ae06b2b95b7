#include "web/site/walk/WebFileUpdateVisitor.h"

#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"

void WebFileUpdateVisitor::AddExportInfoFile(WebExportInfo* settings, std::unique_ptr<WebFileTreeItem> item)
{
    // Only a picture the user placed has a folder of its own.
    std::wstring folder;
    if (settings && settings->webPictureOption == WebExportInfo::kUserName)
        folder = settings->GetOutputFile().GetSavedPath();
    m_items.push_back({std::move(folder), std::move(item)});
}

void WebFileUpdateVisitor::AddFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem> item)
{
    m_items.push_back({file.GetSavedPath(), std::move(item)});
}

#include "web/site/walk/WebFileDirUpdateVisitor.h"

#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"

WebFileDirUpdateVisitor::WebFileDirUpdateVisitor(KendrelDoc* document, std::wstring oldPath, std::wstring newPath)
    : WebFileVisitor(document), m_oldPath(std::move(oldPath)), m_newPath(std::move(newPath))
{
}

void WebFileDirUpdateVisitor::Repath(WebSiteDirectoryConnection& file)
{
    // The comparison takes in the trailing '/': "img/" is not the start of "img2/".
    const std::wstring& saved = file.GetSavedPath();
    if (m_oldPath.empty() || saved.compare(0, m_oldPath.size(), m_oldPath) != 0)
        return;
    file.SetSavedPath(m_newPath + saved.substr(m_oldPath.size()));
    ++m_changed;
}

void WebFileDirUpdateVisitor::AddExportInfoFile(WebExportInfo* settings, std::unique_ptr<WebFileTreeItem>)
{
    if (settings && settings->webPictureOption == WebExportInfo::kUserName)
        Repath(settings->GetOutputFile());
}

void WebFileDirUpdateVisitor::AddFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem>)
{
    Repath(file);
}

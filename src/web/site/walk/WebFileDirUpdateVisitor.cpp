#include "web/site/walk/WebFileDirUpdateVisitor.h"

#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/HyperLinkAttProxy.h"
#include "web/export/resources/ResourceOutputPair.h"

WebFileDirUpdateVisitor::WebFileDirUpdateVisitor(KendrelDoc* document, std::wstring oldPath, std::wstring newPath)
    : WebFileVisitor(document), m_oldPath(std::move(oldPath)), m_newPath(std::move(newPath))
{
}

bool WebFileDirUpdateVisitor::StartsWithOldPath(const std::wstring& saved) const
{
    // The comparison takes in the trailing '/': "img/" is not the start of "img2/".
    return !m_oldPath.empty() && saved.compare(0, m_oldPath.size(), m_oldPath) == 0;
}

void WebFileDirUpdateVisitor::Repath(WebSiteDirectoryConnection& file)
{
    const std::wstring& saved = file.GetSavedPath();
    if (!StartsWithOldPath(saved))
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

void WebFileDirUpdateVisitor::VisitTextLink(Story::CStory& story, size_t from, size_t to, const HyperLinkAttProxy& link)
{
    const std::wstring& saved = link.GetFile().GetOutputFile().GetSavedPath();
    if (!link.GetFile().GetResource() || !StartsWithOldPath(saved))
        return;
    ResourceOutputPair file(link.GetFile());
    file.GetOutputFile().SetSavedPath(m_newPath + saved.substr(m_oldPath.size()));
    Kernel::CPtr<HyperLinkAttProxy> moved(new HyperLinkAttProxy(link));
    moved->SetFile(file);
    m_textLinks.push_back({&story, from, to, moved});
}

int WebFileDirUpdateVisitor::Run()
{
    m_textLinks.clear();
    const int result = WebFileVisitor::Run();
    // Set after the walk: changing the text under its own walk would move it.
    for (const TextLinkChange& change : m_textLinks) {
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, change.link.get());
        change.story->ApplyDelta(change.from, change.to, delta);
        ++m_changed;
    }
    m_textLinks.clear();
    return result;
}

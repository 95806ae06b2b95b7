#include "web/site/filetree/WebFileTreeItemTextLink.h"

#include "attributes/WebOutputFile.h"
#include "commands/CmdTransaction.h"
#include "objects/text/TextObject.h"
#include "platform/common/OCResString.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CLayout.h"
#include "text/HyperLinkAttProxy.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/site/edit/TextLinkStep.h"
#include "web/site/edit/WebEditCommandStoryHyperlink.h"
#include "web/site/files/WebSiteDirectory.h"

namespace {

const HyperLinkAttProxy* FileLinkAt(const Story::CStory& story, size_t at)
{
    const Kernel::CPtr<const Story::CGlyphAttsDelta> atts = story.GetGlyphAtts(at);
    const auto* link
        = atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink)) : nullptr;
    return link && link->GetType() == HyperLinkAttProxy::kLinkFile ? link : nullptr;
}

} // namespace

void WebFileTreeItemTextLink::SetTextRun(Story::CStory* story, size_t from, size_t to)
{
    m_story.reset(story);
    m_from = from;
    m_to = to;
}

std::wstring WebFileTreeItemTextLink::GetSourceName() const
{
    const Story::CLayout* layout = m_story ? m_story->GetFirstLayout() : nullptr;
    const Story::CColumn* column = layout ? layout->GetFirstColumn() : nullptr;
    const TextObject* shown = column ? TextObject::StoryGetFrameAt(column) : nullptr;
    if (!shown)
        return {};
    return shown->GetObjectName().empty() ? shown->GetNameBase() : shown->GetObjectName();
}

std::wstring WebFileTreeItemTextLink::GetDescription() const
{
    if (GetSourceName().empty())
        return OCResString::TextOr(6455, L"File linked from overflowed text");
    return WebFileTreeItemOfKind::GetDescription();
}

bool WebFileTreeItemTextLink::IsLive() const
{
    return m_story && m_story->GetRoot() && m_from < m_to && m_to <= m_story->GetLength() && GetDocument();
}

std::shared_ptr<WebEditCommand> WebFileTreeItemTextLink::MakeEditCommand() const
{
    return IsLive() ? std::make_shared<WebEditCommandStoryHyperlink>(m_story.get(), m_from, m_to) : nullptr;
}

bool WebFileTreeItemTextLink::ChangeFile(const std::function<void(WebOutputFile&)>& change)
{
    if (!IsLive())
        return false;
    const HyperLinkAttProxy* link = FileLinkAt(*m_story, m_from);
    if (!link)
        return false;
    // One link over the whole run, or the run is not this row's any more.
    for (size_t at = m_from + 1; at < m_to; ++at) {
        const HyperLinkAttProxy* other = FileLinkAt(*m_story, at);
        if (!other || !other->IsEqual(*link))
            return false;
    }
    Kernel::CPtr<HyperLinkAttProxy> changed(new HyperLinkAttProxy(*link));
    ResourceOutputPair file(changed->GetFile());
    change(file.GetOutputFile());
    changed->SetFile(file);
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    transaction.AddDo(TextLinkStep::Make(m_story.get(), m_from, m_to, changed.get()), nullptr);
    transaction.Close();
    return true;
}

bool WebFileTreeItemTextLink::Rename(
    const std::wstring& name, const std::function<bool(const std::wstring&)>&, const Ui&)
{
    return !name.empty() && ChangeFile([&](WebOutputFile& file) { file.SetFileName(name); });
}

bool WebFileTreeItemTextLink::MoveTo(WebSiteDirectory* folder, const Ui&)
{
    const std::wstring path = WebSiteDirectory::GetUrlPath(folder);
    return ChangeFile([&](WebOutputFile& file) { file.SetSavedPath(path); });
}

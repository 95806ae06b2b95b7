#include "web/site/edit/WebEditCommandStoryHyperlink.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/HyperLinkAttProxy.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/walk/WebFileVisitor.h"

WebEditCommandStoryHyperlink::WebEditCommandStoryHyperlink(Story::CStory* story, size_t from, size_t to)
    : m_story(story), m_from(from), m_to(to)
{
}

WebEditCommandStoryHyperlink::~WebEditCommandStoryHyperlink() = default;

WebEditCommandStoryHyperlink::WebEditCommandStoryHyperlink(const WebEditCommandStoryHyperlink& other)
    : WebEditCommand(other), m_story(other.m_story), m_from(other.m_from), m_to(other.m_to)
{
}

std::unique_ptr<WebEditCommand> WebEditCommandStoryHyperlink::Clone() const
{
    return std::make_unique<WebEditCommandStoryHyperlink>(*this);
}

bool WebEditCommandStoryHyperlink::IsLive() const
{
    return m_story && m_story->GetRoot() && m_from < m_to && m_to <= m_story->GetLength();
}

void WebEditCommandStoryHyperlink::Show(IWebEditHost& host)
{
    if (IsLive())
        host.ShowTextPosition(m_story.get(), m_from);
}

void WebEditCommandStoryHyperlink::Edit(IWebEditHost& host)
{
    if (!IsLive())
        return;
    Show(host);
    host.EditTextLink(m_story.get(), m_from, m_to);
}

void WebEditCommandStoryHyperlink::VisitFiles(WebFileVisitor& walk)
{
    if (!IsLive())
        return;
    const Kernel::CPtr<const Story::CGlyphAttsDelta> atts = m_story->GetGlyphAtts(m_from);
    const auto* link = atts ? dynamic_cast<const HyperLinkAttProxy*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink)) : nullptr;
    if (link && link->GetType() == HyperLinkAttProxy::kLinkFile)
        walk.VisitTextLink(*m_story, m_from, m_to, *link);
}

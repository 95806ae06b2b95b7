#include "web/site/edit/ModifyHtmlPageCmd.h"

#include "attributes/WebOutputFile.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebTreeHtmlPage.h"

#include <utility>

namespace {

// The site structure changed: page names and files in the views' lists.
constexpr int kSiteStructureChanged = 57;

} // namespace

ModifyHtmlPageCmd::ModifyHtmlPageCmd(KendrelDoc* document, WebTreeHtmlPage* page)
    : WebTreeCmd(document, page), m_page(page)
{
}

ModifyHtmlPageCmd::~ModifyHtmlPageCmd() = default;

void ModifyHtmlPageCmd::SetName(const std::wstring& name)
{
    m_groups |= kName;
    m_name = name;
}

void ModifyHtmlPageCmd::SetOutputFile(const WebOutputFile& file)
{
    m_groups |= kOutputFile;
    m_outputFile = std::make_unique<WebOutputFile>(file);
}

void ModifyHtmlPageCmd::SetSearchOptions(int32_t flags, int32_t frequency, int32_t priority)
{
    m_groups |= kSearchOptions;
    m_searchFlags = flags;
    m_frequency = frequency;
    m_priority = priority;
}

void ModifyHtmlPageCmd::SetTarget(const HyperlinkTarget& target)
{
    m_groups |= kTarget;
    m_target = target;
}

void ModifyHtmlPageCmd::Apply()
{
    WebTreeCmd::Apply();
    if (!m_page)
        return;
    if (m_groups & kName) {
        std::wstring was = m_page->GetTitle();
        m_page->SetTitle(m_name);
        m_name = std::move(was);
    }
    if ((m_groups & kOutputFile) && m_outputFile) {
        WebOutputFile was(m_page->GetOutputFile());
        m_page->GetOutputFile().Assign(*m_outputFile);
        m_outputFile->Assign(was);
    }
    if (m_groups & kSearchOptions) {
        const int32_t flags = m_page->GetSearchEngineFlags();
        const int32_t frequency = m_page->GetSitemapFrequency();
        const int32_t priority = m_page->GetSitemapPriority();
        m_page->SetSearchEngineFlags(m_searchFlags);
        m_page->SetSitemapFrequency(m_frequency);
        m_page->SetSitemapPriority(m_priority);
        m_searchFlags = flags;
        m_frequency = frequency;
        m_priority = priority;
    }
    if (m_groups & kTarget) {
        HyperlinkTarget was = m_page->GetTarget();
        m_page->GetTarget() = m_target;
        m_target = std::move(was);
    }
    if ((m_groups & (kName | kOutputFile | kSearchOptions)) && GetDocument())
        GetDocument()->OnHint(kSiteStructureChanged, GetDocument());
}

#include "commands/site/WebTreeCmd.h"

#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebTree.h"

#include <utility>

namespace {
constexpr int kTreeNavigationChanged = 57;
}

void WebTreeCmd::SetInNavigation(bool on)
{
    m_groups |= kInNavigation;
    m_inNavigation = on;
}

void WebTreeCmd::SetSeparators(bool before, bool after)
{
    m_groups |= kSeparators;
    m_separatorBefore = before;
    m_separatorAfter = after;
}

void WebTreeCmd::SetNavDescription(const std::wstring& text)
{
    m_groups |= kNavDescription;
    m_navDescription = text;
}

void WebTreeCmd::Hint() const
{
    if (m_document)
        m_document->OnHint(kTreeNavigationChanged, m_document);
}

void WebTreeCmd::Apply()
{
    if (!m_node)
        return;
    if (m_groups & kInNavigation) {
        const bool was = m_node->IsInNavigation();
        m_node->SetInNavigation(m_inNavigation);
        m_inNavigation = was;
    }
    if (m_groups & kSeparators) {
        const bool before = m_node->GetSeparatorBefore();
        const bool after = m_node->GetSeparatorAfter();
        m_node->SetSeparatorBefore(m_separatorBefore);
        m_node->SetSeparatorAfter(m_separatorAfter);
        m_separatorBefore = before;
        m_separatorAfter = after;
    }
    if (m_groups & kNavDescription) {
        std::wstring was = m_node->GetNavDescription();
        m_node->SetNavDescription(m_navDescription);
        m_navDescription = std::move(was);
    }
    if (m_groups & kInNavigation)
        Hint();
}

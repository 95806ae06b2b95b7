#include "commands/site/RSSItemCmd.h"

#include "document/rss/CRSSItem.h"

#include <utility>

RSSItemCmd::~RSSItemCmd() = default;

void RSSItemCmd::SetItemLink(std::unique_ptr<Hyperlink> link)
{
    m_kind = kItemLink;
    m_link = std::move(link);
}

void RSSItemCmd::SetEnclosure(std::unique_ptr<Hyperlink> link, int32_t fileSize, std::wstring mimeType)
{
    m_kind = kEnclosure;
    m_link = std::move(link);
    m_fileSize = fileSize;
    m_mimeType = std::move(mimeType);
}

void RSSItemCmd::Redo()
{
    if (!m_item)
        return;
    if (m_kind == kItemLink) {
        m_link = m_item->ExchangeItemLink(std::move(m_link));
    } else if (m_kind == kEnclosure) {
        m_link = m_item->ExchangeEnclosure(std::move(m_link));
        const int32_t size = m_item->GetEnclosureFileSize();
        m_item->SetEnclosureFileSize(std::exchange(m_fileSize, size));
        std::wstring type = m_item->GetEnclosureMimeType();
        m_item->SetEnclosureMimeType(std::exchange(m_mimeType, std::move(type)));
    }
}

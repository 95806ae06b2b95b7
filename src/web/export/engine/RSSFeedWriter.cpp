#include "web/export/engine/RSSFeedWriter.h"

#include "attributes/Hyperlink.h"
#include "document/core/KendrelDoc.h"
#include "document/rss/CRSSFeeds.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/DocResource.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/engine/HTMLExportTarget.h"
#include "web/site/files/WebPaths.h"
#include "web/site/text/HtmlText.h"
#include "web/site/text/WebNames.h"

namespace {

// A text element with its escaped text.
std::wstring RssElement(const wchar_t* name, const std::wstring& text)
{
    return L"<" + std::wstring(name) + L">" + EscapeXmlText(text) + L"</" + name + L">\r\n";
}

} // namespace

void RSSFeedWriter::WriteFeedFiles()
{
    KendrelDoc* document = m_export.GetDocument();
    const auto* feeds = document ? dynamic_cast<const CRSSFeeds*>(document->GetRSSFeeds()) : nullptr;
    for (int i = 0; feeds && i < feeds->GetFeedCount(); ++i)
        Write(*feeds->GetFeed(i));
}

void RSSFeedWriter::Write(const CRSSFeed& feed)
{
    m_feedPath = ToForwardSlashes(feed.GetOutputFile().GetStoredPath());
    m_feedName = feed.GetOutputFile().GetFileName();
    const CRSSChannel* channel = feed.GetChannel(0);
    if (m_feedPath.empty() || m_feedName.empty() || !channel)
        return;
    m_base = m_export.GetSettings().baseUrl;
    if (m_base.find(L"://") == std::wstring::npos || !IsSafeLinkUrl(m_base)) {
        m_base.clear();
        m_export.GetWarnings().AddWarning(1, L"The feed \"" + m_feedPath + L"\" needs the site's absolute address; "
                                             L"its links were written relative to the feed.");
    } else if (m_base.back() != L'/') {
        m_base += L'/';
    }
    HTMLExportStringTarget out;
    out.Write(L"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n");
    if (channel->GetType() == CRSSChannel::PodCast)
        out.Write(L"<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\">\r\n");
    else
        out.Write(L"<rss version=\"2.0\">\r\n");
    WriteChannel(out, *channel);
    out.Write(L"</rss>\r\n");
    // WriteSiteFile refuses a path outside the site with a warning.
    m_export.WriteSiteFile(m_feedPath, OCToUtf8(out.TakeText()));
}

std::wstring RSSFeedWriter::LinkUrl(const Hyperlink* link)
{
    if (!link || link->GetType() == Hyperlink::kNone)
        return {};
    std::wstring target;
    if (m_base.empty())
        return m_export.ResolveHyperlink(*link, m_feedPath, target);
    // Resolved as from a file in the site root, a site file's address is its
    // site path, which the site's address makes absolute.
    const std::wstring url = m_export.ResolveHyperlink(*link, m_feedName, target);
    if (url.empty() || url.find(L':') != std::wstring::npos || url.front() == L'#')
        return url;
    return EscapeXmlText(m_base) + url;
}

void RSSFeedWriter::WriteChannel(HTMLExportTarget& out, const CRSSChannel& channel)
{
    const bool podcast = channel.GetType() == CRSSChannel::PodCast;
    out.Write(L"<channel>\r\n");
    out.Write(RssElement(L"title", channel.GetTitle()));
    out.Write(RssElement(L"description", channel.GetDescription()));
    if (podcast)
        out.Write(RssElement(L"itunes:subtitle", channel.GetDescription()));
    if (const std::wstring link = LinkUrl(channel.GetSiteLink()); !link.empty())
        out.Write(L"<link>" + link + L"</link>\r\n");
    if (podcast)
        if (const std::wstring image = LinkUrl(channel.GetImageLink()); !image.empty())
            out.Write(L"<itunes:image href=\"" + image + L"\" />\r\n");
    if (!channel.GetLangCode().empty())
        out.Write(RssElement(L"language", channel.GetLangCode()));
    for (int i = 0; i < channel.GetItemCount(); ++i)
        WriteItem(out, *channel.GetItem(i), podcast);
    out.Write(L"</channel>\r\n");
}

void RSSFeedWriter::WriteItem(HTMLExportTarget& out, const CRSSItem& item, bool podcast)
{
    out.Write(L"<item>\r\n");
    ++out.nesting;
    out.Write(RssElement(L"title", item.GetTitle()));
    if (!item.GetDescription().empty()) {
        out.Write(RssElement(L"description", item.GetDescription()));
        if (podcast)
            out.Write(RssElement(L"itunes:subtitle", item.GetDescription()));
    }
    if (podcast) {
        // An episode's link is its media file.
        if (const std::wstring url = LinkUrl(item.GetEnclosure()); !url.empty()) {
            const OrvelGDI::DocResource* file =
                item.GetEnclosure()->GetType() == Hyperlink::kFile ? item.GetEnclosure()->GetFileResource() : nullptr;
            const unsigned long long length =
                file ? file->GetDataSize() : static_cast<uint32_t>(item.GetEnclosureFileSize());
            std::wstring enclosure = L"<enclosure url=\"" + url + L"\" length=\"" + std::to_wstring(length) + L"\" ";
            if (!item.GetEnclosureMimeType().empty())
                enclosure += L"type=\"" + EscapeXmlText(item.GetEnclosureMimeType()) + L"\" ";
            out.Write(enclosure + L"/>\r\n");
            out.Write(L"<link>" + url + L"</link>\r\n");
        }
    } else if (const std::wstring link = LinkUrl(item.GetItemLink()); !link.empty()) {
        out.Write(L"<link>" + link + L"</link>\r\n");
    }
    if (out.nesting > 0)
        --out.nesting;
    out.Write(L"</item>\r\n");
}

#include "web/site/edit/WebEditCommandRSS.h"

#include "attributes/Hyperlink.h"
#include "commands/CmdTransaction.h"
#include "commands/site/RSSChannelCmd.h"
#include "commands/site/RSSFeedsCmd.h"
#include "commands/site/RSSItemCmd.h"
#include "document/rss/CRSSChannel.h"
#include "document/rss/CRSSFeeds.h"
#include "document/rss/CRSSItem.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/edit/RepairFeedReferences.h"
#include "web/site/walk/WebFileVisitor.h"

namespace {

std::unique_ptr<Hyperlink> CopyOf(const Hyperlink* link)
{
    return link ? std::make_unique<Hyperlink>(*link) : nullptr;
}

} // namespace

void WebEditCommandRSSFeed::Edit(IWebEditHost& host)
{
    KendrelDoc* document = host.GetDocument();
    std::unique_ptr<CRSSFeeds> edited;
    if (!document || !host.EditFeeds(m_feedName, m_feed, edited) || !edited)
        return;
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new RSSFeedsCmd(document, std::move(edited))));
    RepairFeedReferences(*document, transaction);
    transaction.Close();
    // The feed held may be gone with the old set.
    m_feed = nullptr;
}

void WebEditCommandRSSFeed::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitFeeds();
}

void WebEditCommandRSSChannel::Edit(IWebEditHost& host)
{
    KendrelDoc* document = host.GetDocument();
    if (!document || !m_channel)
        return;
    // Opened first and closed empty on a cancel, so the two parts behave alike.
    CmdTransaction transaction;
    transaction.Open(document);
    Kernel::CPtr<RSSChannelCmd> command(new RSSChannelCmd(m_channel));
    if (m_part == 1) {
        std::unique_ptr<Hyperlink> link = CopyOf(m_channel->GetSiteLink());
        if (host.EditFeedLink(link)) {
            command->SetSiteLink(std::move(link));
            transaction.DoDocumentCmd(command);
        }
    } else if (m_part == 2) {
        std::unique_ptr<Hyperlink> image = CopyOf(m_channel->GetImageLink());
        if (host.EditFeedImage(m_channel, image)) {
            command->SetImageLink(std::move(image));
            transaction.DoDocumentCmd(command);
        }
    }
    transaction.Close();
}

void WebEditCommandRSSPart::VisitFiles(WebFileVisitor& walk)
{
    walk.VisitFeeds();
}

void WebEditCommandRSSItem::Edit(IWebEditHost& host)
{
    KendrelDoc* document = host.GetDocument();
    if (!document || !m_item)
        return;
    CmdTransaction transaction;
    transaction.Open(document);
    Kernel::CPtr<RSSItemCmd> command(new RSSItemCmd(m_item));
    if (m_part == 1) {
        std::unique_ptr<Hyperlink> link = CopyOf(m_item->GetItemLink());
        if (host.EditFeedLink(link)) {
            command->SetItemLink(std::move(link));
            transaction.DoDocumentCmd(command);
        }
    } else if (m_part == 2) {
        std::unique_ptr<Hyperlink> enclosure = CopyOf(m_item->GetEnclosure());
        int32_t size = m_item->GetEnclosureFileSize();
        std::wstring type = m_item->GetEnclosureMimeType();
        if (host.EditFeedEnclosure(m_item, enclosure, size, type)) {
            command->SetEnclosure(std::move(enclosure), size, std::move(type));
            transaction.DoDocumentCmd(command);
        }
    }
    transaction.Close();
}

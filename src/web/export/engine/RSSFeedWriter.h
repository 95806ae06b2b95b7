#pragma once
// Writes the site's feeds as RSS 2.0 files, UTF-8, each at its own output
// path inside the site; a podcast channel also carries the iTunes podcast
// elements. Every text is escaped for XML and every link resolved by the
// export, so a link file is published with the feed.
#include <string>

class CRSSChannel;
class CRSSFeed;
class CRSSItem;
class HTMLExport;
class HTMLExportTarget;

class RSSFeedWriter {
public:
    explicit RSSFeedWriter(HTMLExport& exporter) : m_export(exporter) {}

    // Every feed of the document, in list order.
    void WriteFeedFiles();
    // One feed's file; nothing when its output path is empty.
    void Write(const CRSSFeed& feed);

private:
    void WriteChannel(HTMLExportTarget& out, const CRSSChannel& channel);
    void WriteItem(HTMLExportTarget& out, const CRSSItem& item, bool podcast);
    // A link as an absolute address where the site's address is known;
    // escaped for XML; empty when it leads nowhere.
    std::wstring LinkUrl(const class Hyperlink* link);

    HTMLExport& m_export;
    std::wstring m_feedPath;
    std::wstring m_feedName;
    std::wstring m_base;  // the site's address ending in '/', empty when unknown
};

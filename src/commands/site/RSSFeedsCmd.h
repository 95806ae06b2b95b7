#pragma once
// Gives the document another set of RSS feeds; undo and redo swap them.
#include "commands/DocumentCmd.h"
#include "platform/classlib/CObject.h"

#include <memory>

class CRSSFeeds;
class KendrelDoc;

class RSSFeedsCmd : public DocumentCmd {
public:
    // The command takes the feeds over.
    RSSFeedsCmd(KendrelDoc* document, std::unique_ptr<CRSSFeeds> feeds);
    ~RSSFeedsCmd() override;
    std::wstring GetDescription(int) const override { return L"Edit RSS Feeds"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    KendrelDoc* m_document;
    std::unique_ptr<CObject> m_feeds; // the set that is not the document's
};

#pragma once
// Gives an RSS channel another site link (kind 1) or image link (kind 2);
// undo and redo swap the link objects. Without a setter run it does nothing.
#include "attributes/Hyperlink.h"
#include "commands/DocumentCmd.h"

#include <memory>

class CRSSChannel;

class RSSChannelCmd : public DocumentCmd {
public:
    enum Kind : int { kNone = 0, kSiteLink = 1, kImageLink = 2 };

    explicit RSSChannelCmd(CRSSChannel* channel) : m_channel(channel) {}
    ~RSSChannelCmd() override;
    // Each takes the link over (null clears it).
    void SetSiteLink(std::unique_ptr<Hyperlink> link);
    void SetImageLink(std::unique_ptr<Hyperlink> link);

    std::wstring GetDescription(int) const override { return L"Edit RSS Feeds"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    CRSSChannel* m_channel; // not owned
    int m_kind = kNone;
    std::unique_ptr<Hyperlink> m_link;
};

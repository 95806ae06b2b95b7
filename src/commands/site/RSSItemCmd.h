#pragma once
// Gives an RSS item another link (kind 1) or enclosure with its file size
// and MIME type (kind 2); undo and redo swap them. Without a setter run it
// does nothing.
#include "attributes/Hyperlink.h"
#include "commands/DocumentCmd.h"

#include <cstdint>
#include <memory>
#include <string>

class CRSSItem;

class RSSItemCmd : public DocumentCmd {
public:
    enum Kind : int { kNone = 0, kItemLink = 1, kEnclosure = 2 };

    explicit RSSItemCmd(CRSSItem* item) : m_item(item) {}
    ~RSSItemCmd() override;
    // Each takes the link over (null clears it).
    void SetItemLink(std::unique_ptr<Hyperlink> link);
    void SetEnclosure(std::unique_ptr<Hyperlink> link, int32_t fileSize, std::wstring mimeType);

    std::wstring GetDescription(int) const override { return L"Edit RSS Feeds"; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    CRSSItem* m_item; // not owned
    int m_kind = kNone;
    std::unique_ptr<Hyperlink> m_link;
    int32_t m_fileSize = 0;
    std::wstring m_mimeType;
};

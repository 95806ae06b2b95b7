#pragma once
// One item of an RSS channel: the page it links to and its enclosure (a
// file with its size and MIME type). Links are null when unset.
#include "attributes/Hyperlink.h"

#include <cstdint>
#include <memory>
#include <string>

class CRSSItem {
public:
    CRSSItem();
    ~CRSSItem();

    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title) { m_title = std::move(title); }
    const std::wstring& GetDescription() const { return m_description; }
    void SetDescription(std::wstring text) { m_description = std::move(text); }

    const Hyperlink* GetItemLink() const { return m_itemLink.get(); }
    // The item takes the link over and hands back the one it had.
    std::unique_ptr<Hyperlink> ExchangeItemLink(std::unique_ptr<Hyperlink> link);
    const Hyperlink* GetEnclosure() const { return m_enclosure.get(); }
    std::unique_ptr<Hyperlink> ExchangeEnclosure(std::unique_ptr<Hyperlink> link);

    int32_t GetEnclosureFileSize() const { return m_enclosureFileSize; }
    void SetEnclosureFileSize(int32_t size) { m_enclosureFileSize = size; }
    const std::wstring& GetEnclosureMimeType() const { return m_enclosureMimeType; }
    void SetEnclosureMimeType(std::wstring type) { m_enclosureMimeType = std::move(type); }

private:
    std::wstring m_title;
    std::wstring m_description;
    std::unique_ptr<Hyperlink> m_itemLink;
    std::unique_ptr<Hyperlink> m_enclosure;
    int32_t m_enclosureFileSize = 0;
    std::wstring m_enclosureMimeType;
};

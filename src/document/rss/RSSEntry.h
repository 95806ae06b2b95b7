#pragma once
// What a channel and an item of a feed both carry: their texts and the
// podcast directory's settings, written and read in one place.
#include <cstdint>
#include <string>
#include <utility>

class IClassProperty;

class RSSEntry {
public:
    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring text) { m_title = std::move(text); }
    const std::wstring& GetDescription() const { return m_description; }
    void SetDescription(std::wstring text) { m_description = std::move(text); }
    // -1 not given, 0 clean, 1 explicit.
    int32_t GetExplicit() const { return m_explicit; }
    void SetExplicit(int32_t value) { m_explicit = value; }
    const std::wstring& GetCategory() const { return m_category; }
    void SetCategory(std::wstring text) { m_category = std::move(text); }
    bool GetBlock() const { return m_block; }
    void SetBlock(bool on) { m_block = on; }
    const std::wstring& GetAuthorName() const { return m_authorName; }
    void SetAuthorName(std::wstring text) { m_authorName = std::move(text); }
    const std::wstring& GetKeywords() const { return m_keywords; }
    void SetKeywords(std::wstring text) { m_keywords = std::move(text); }
    const std::wstring& GetSummary() const { return m_summary; }
    void SetSummary(std::wstring text) { m_summary = std::move(text); }

protected:
    void WriteEntry(IClassProperty* bag) const;
    void ReadEntry(IClassProperty* bag);

private:
    struct TextField;
    static const TextField kTexts[];

    std::wstring m_title;
    std::wstring m_description;
    int32_t m_explicit = -1;
    std::wstring m_category;
    bool m_block = false;
    std::wstring m_authorName;
    std::wstring m_keywords;
    std::wstring m_summary;
};

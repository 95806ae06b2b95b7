#pragma once
// An index's definition: its title, whether letter headings separate the
// entries, and the language whose alphabetical order sorts them. Generate
// gathers the index marks (CGlyphIndex) of a root's stories into entries
// and sub-entries, each with the pages its marks stand on, sorted by their
// sort keys in the language's order (case and soft hyphens aside); marks of
// the same entry written with other case make one entry. Shared by
// reference count.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CTocAtts.h"

#include <string>

namespace Story {

class CIndexAtts : public Kernel::CRefCount {
public:
    static constexpr wchar_t kTitleStyle[] = L"Index Title";
    static constexpr wchar_t kHeadingStyle[] = L"Index Heading";
    static constexpr wchar_t kLevel1Style[] = L"Index Level 1";
    static constexpr wchar_t kLevel2Style[] = L"Index Level 2";

    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title) { m_title = std::move(title); }
    bool HasHeadings() const { return m_headings; }
    void SetHeadings(bool on) { m_headings = on; }
    const std::wstring& GetLanguage() const { return m_language; }
    void SetLanguage(std::wstring language) { m_language = std::move(language); }
    // Between an entry and its pages, and between pages.
    const std::wstring& GetSeparator() const { return m_separator; }
    void SetSeparator(std::wstring separator) { m_separator = std::move(separator); }

    // The index as a story of its own (in no root); its styles are made in
    // the root's style sheet when missing.
    Kernel::CPtr<CStory> Generate(CRoot& root, const CTocAtts::PageOf& pageOf = {}) const;

    // The order of two keys in the language: below 0, 0 or above 0. Case
    // and soft hyphens do not count.
    static int Compare(const std::wstring& a, const std::wstring& b, const std::wstring& language);

private:
    std::wstring m_title = L"Index";
    bool m_headings = true;
    std::wstring m_language = L"en-US";
    std::wstring m_separator = L", ";
};

} // namespace Story

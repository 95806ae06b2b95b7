#pragma once
// A table of contents' definition: its name (the mark its paragraphs
// carry), title, the prefix of its level styles, which source paragraph
// styles give entries of which level, and whether entries show their page
// numbers after a tab. Generate makes the contents' paragraphs from the
// stories of a root: the title (level 0) and one entry per paragraph of a
// mapped style, in story order, each marked with the contents' name and its
// source style and carrying its level style. Shared by reference count.

#include "platform/kernel/CRefCount.h"

#include <functional>
#include <map>
#include <string>

namespace Story {

class CRoot;
class CStory;

class CTocAtts : public Kernel::CRefCount {
public:
    static constexpr int kMaxLevel = 6;
    static const wchar_t kDefaultStylePrefix[];
    // The page a position of a story is shown on; 0 when not known.
    using PageOf = std::function<int(const CStory&, size_t)>;

    explicit CTocAtts(std::wstring name = {});
    Kernel::CPtr<CTocAtts> Clone() const;

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title) { m_title = std::move(title); }
    const std::wstring& GetStylePrefix() const { return m_prefix; }
    void SetStylePrefix(std::wstring prefix) { m_prefix = std::move(prefix); }
    bool IsDisplayPageNumbers() const { return m_pageNumbers; }
    void SetIsDisplayPageNumbers(bool on) { m_pageNumbers = on; }
    bool IsNoUpgrade() const { return m_noUpgrade; }
    void SetNoUpgrade(bool on) { m_noUpgrade = on; }

    // Source paragraph style to level (1 to kMaxLevel).
    void SetLevel(const std::wstring& sourceStyle, int level);
    const std::map<std::wstring, int>& GetStyleMap() const { return m_levels; }
    // The style of a level: the prefix and "Title" for 0, "Level n" after.
    std::wstring GenerateTocStyle(int level) const;
    // The source style whose entries take the level style; empty when none.
    std::wstring ReverseFind(const std::wstring& levelStyle) const;

    // The contents as a story of their own (in no root), the level styles
    // made in the root's style sheet when missing. Paragraphs already in a
    // table of contents give no entries.
    Kernel::CPtr<CStory> Generate(CRoot& root, const PageOf& pageOf = {}) const;

private:
    std::wstring m_name;
    std::wstring m_title = L"Contents";
    std::wstring m_prefix = kDefaultStylePrefix;
    std::map<std::wstring, int> m_levels;
    bool m_pageNumbers = true;
    bool m_noUpgrade = false;
};

} // namespace Story

#pragma once
// The text engine's named styles, as far as the settings ask of them: which
// names exist and whether each is a paragraph or a character style. Shared by
// reference count (a root and its stories hold one sheet).

#include "platform/kernel/CRefCount.h"

#include <map>
#include <string>
#include <string_view>

namespace Story {

class CStyleSheet : public Kernel::CRefCount {
public:
    enum class Kind { None, Paragraph, Character };

    // Adds or re-kinds a style.
    void AddStyle(std::wstring name, Kind kind);
    bool RemoveStyle(std::wstring_view name);
    // Kind::None when the sheet has no style of that name (names compare exactly).
    Kind GetKind(std::wstring_view name) const;
    bool IsParagraphStyle(std::wstring_view name) const { return GetKind(name) == Kind::Paragraph; }
    size_t GetCount() const { return m_styles.size(); }

private:
    std::map<std::wstring, Kind, std::less<>> m_styles;
};

} // namespace Story

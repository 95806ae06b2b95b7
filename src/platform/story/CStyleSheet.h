#pragma once
// The text engine's named styles, as far as the settings ask of them: which
// names exist and whether each is a paragraph or a character style. Shared by
// reference count (a root and its stories hold one sheet).

#include "platform/kernel/CRefCount.h"

class CArchive;
class IClassProperty;

#include <map>
#include <vector>
#include <string>
#include <string_view>

namespace Story {

class CStyleSheet : public Kernel::CRefCount {
public:
    static constexpr int kSchema = 1;
    enum class Kind { None, Paragraph, Character };

    // Adds or re-kinds a style.
    void AddStyle(std::wstring name, Kind kind);
    bool RemoveStyle(std::wstring_view name);
    // Kind::None when the sheet has no style of that name (names compare exactly).
    Kind GetKind(std::wstring_view name) const;
    bool IsParagraphStyle(std::wstring_view name) const { return GetKind(name) == Kind::Paragraph; }
    size_t GetCount() const { return m_styles.size(); }
    bool operator==(const CStyleSheet& other) const { return m_styles == other.m_styles; }

    // Own version, the count, then per style its name and a kind byte. An
    // unknown version, kind or an impossible count throws CArchiveException
    // and leaves the sheet.
    void Serialize(CArchive& ar);
    // One "Style" child per style with "Name" and "Kind" ("Paragraph" or
    // "Character"); items without a name or with an unknown kind are skipped.
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);

private:
    std::map<std::wstring, Kind, std::less<>> m_styles;
};

} // namespace Story

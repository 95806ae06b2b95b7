#pragma once
// The text engine's named styles: paragraph styles (paragraph attributes and
// the glyph attributes of their text) and character styles (glyph
// attributes), each possibly based on another, over the sheet's defaults.
// Flattening lays defaults, the style chain and a change over one another
// into resolved attributes. Shared by reference count (a root and its
// stories hold one sheet).

#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"

class CArchive;
class IClassProperty;

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Story {

class CStyleSheet : public Kernel::CRefCount {
public:
    static constexpr int kSchema = 3;
    enum class Kind { None, Paragraph, Character };

    CStyleSheet();

    // Adds or re-kinds a style (its attributes stay).
    void AddStyle(std::wstring name, Kind kind);
    bool RemoveStyle(std::wstring_view name);
    // Kind::None when the sheet has no style of that name (names compare exactly).
    Kind GetKind(std::wstring_view name) const;
    bool IsParagraphStyle(std::wstring_view name) const { return GetKind(name) == Kind::Paragraph; }
    size_t GetCount() const { return m_styles.size(); }
    // The names of the styles of a kind (any kind for None), in name order.
    std::vector<std::wstring> GetNames(Kind kind = Kind::None) const;
    bool operator==(const CStyleSheet& other) const;

    // The attributes a style sets; false for an unknown style. A paragraph
    // style's glyph change applies to the text of its paragraphs.
    bool SetStyleAtts(std::wstring_view name, const CGlyphAttsDelta& glyph, const CParaAttsDelta& para);
    // The style the named one is based on; a name that would make a loop is refused.
    bool SetBasedOn(std::wstring_view name, std::wstring basedOn);
    // Empty for a style based on none and for an unknown style.
    std::wstring GetBasedOn(std::wstring_view name) const;
    const CGlyphAttsDelta* GetGlyphAtts(std::wstring_view name) const;
    const CParaAttsDelta* GetParaAtts(std::wstring_view name) const;
    // What text and paragraphs carry when no style or change says otherwise.
    void SetDefaults(const CGlyphAttsDelta& glyph, const CParaAttsDelta& para);
    const CGlyphAttsDelta& GetDefaultGlyphAtts() const { return *m_defaultGlyph; }
    const CParaAttsDelta& GetDefaultParaAtts() const { return *m_defaultPara; }

    // Resolved attributes: defaults, then the paragraph style's chain, then
    // the change itself (for glyphs: the character style named by the run's
    // change and its chain, then the run's own values).
    Kernel::CPtr<const CGlyphAtts> Flatten(const CParaAttsDelta& para, const CGlyphAttsDelta& glyph) const;
    Kernel::CPtr<const CParaAtts> Flatten(const CParaAttsDelta& para) const;
    // The settings of a kind of note; null while the sheet has none of its
    // own (the factory's then hold). Setting null drops them.
    const CNoteAtts* GetNoteAtts(int noteType) const;
    void SetNoteAtts(int noteType, const CNoteAtts* atts);

    // Grows with every change, so resolved attributes can be cached against it.
    uint64_t GetVersion() const { return m_version; }

    // Own version, the defaults (glyph then paragraph change), the count,
    // then per style its base, glyph change, paragraph change, name and a
    // kind byte; then the count of note settings and each. Version 1 records
    // hold names and kinds only, version 2 no note settings. An unknown
    // version, kind or an impossible count throws CArchiveException and
    // leaves the sheet.
    void Serialize(CArchive& ar);
    // "Defaults" with "Glyph" and "Para" children, then one "Style" child
    // per style with "Name", "Kind" ("Paragraph" or "Character"), "BasedOn"
    // when set and "Glyph" and "Para" children; items without a name or with
    // an unknown kind are skipped. Then one "Note" child per note setting
    // (unreadable ones are skipped).
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);

private:
    struct Style {
        Kind kind = Kind::None;
        std::wstring basedOn;
        Kernel::CPtr<const CGlyphAttsDelta> glyph;
        Kernel::CPtr<const CParaAttsDelta> para;
    };
    // The chain from the root style to the named one (a loop stops it).
    std::vector<const Style*> Chain(std::wstring_view name) const;

    std::map<std::wstring, Style, std::less<>> m_styles;
    Kernel::CPtr<const CGlyphAttsDelta> m_defaultGlyph;
    Kernel::CPtr<const CParaAttsDelta> m_defaultPara;
    std::map<int, Kernel::CPtr<const CNoteAtts>> m_notes;
    uint64_t m_version = 0;
};

} // namespace Story

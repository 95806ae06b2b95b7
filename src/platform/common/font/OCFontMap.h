#pragma once
// A document's font substitutions and embedded fonts. For each font that the
// document uses but the system may lack (by full face name) an ordered list of
// fonts to use instead, the first present winning; and the fonts the document
// carries itself. Full face names compare ignoring case. Shared by reference
// count; Clone gives an independent copy.

#include "platform/classlib/CObject.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

#include <string>
#include <string_view>
#include <vector>

// One substitute font and its state (as the font-mapping dialog marks it).
struct OCMappedFont {
    std::wstring fullFace;
    int state = 0;
    bool operator==(const OCMappedFont&) const = default;
};

// The substitutes of one font.
struct OCMappedFonts {
    std::wstring fullFace;
    std::vector<OCMappedFont> substitutes;
    bool operator==(const OCMappedFonts&) const = default;
};

// A font file the document carries.
struct OCEmbeddedFont {
    std::wstring fullFace;
    std::string data;         // the font file's bytes
    bool restricted = false;  // its licence restricts embedding
    bool operator==(const OCEmbeddedFont&) const = default;
};

class OCFontMap : public CObject, public Kernel::CRefCount, public virtual IPropHandler {
    VT_DECLARE_SERIAL(OCFontMap)
public:
    // Version of the record this class writes.
    static constexpr int kSchema = 1;

    OCFontMap() = default;
    OCFontMap(const OCFontMap& other);
    OCFontMap& operator=(const OCFontMap& other);

    Kernel::CPtr<OCFontMap> Clone() const { return Kernel::CPtr<OCFontMap>(new OCFontMap(*this)); }

    // Substitutions.
    const OCMappedFonts* GetMapFullFace(std::wstring_view fullFace) const;
    // Replaces the entry of that face (or adds one); false for an empty face.
    bool SetMapping(OCMappedFonts mapping);
    bool RemoveMapping(std::wstring_view fullFace);
    const std::vector<OCMappedFonts>& GetMappings() const { return m_mappings; }

    // Embedded fonts. Embed replaces a font of the same face; false for an
    // empty face or no data.
    bool Embed(OCEmbeddedFont font);
    const OCEmbeddedFont* GetEmbeddedFont(std::wstring_view fullFace) const;
    bool IsEmbedded(std::wstring_view fullFace) const { return GetEmbeddedFont(fullFace) != nullptr; }
    bool HasEmbedded() const { return !m_embedded.empty(); }
    void RemoveEmbeddedFonts() { m_embedded.clear(); }
    std::vector<OCEmbeddedFont>::const_iterator embedded_begin() const { return m_embedded.begin(); }
    std::vector<OCEmbeddedFont>::const_iterator embedded_end() const { return m_embedded.end(); }

    bool IsEmpty() const { return m_mappings.empty() && m_embedded.empty(); }
    bool operator==(const OCFontMap& other) const;
    bool operator!=(const OCFontMap& other) const { return !(*this == other); }

    // Own version, the substitutions, then the embedded fonts. A damaged or
    // unknown record throws CArchiveException and leaves the map unchanged.
    void Serialize(CArchive& ar) override;
    // One "Map" child per font with its "Font" substitutes, one "Embedded"
    // child per embedded font (its bytes as a binary part when the session
    // has a marshall). Reading replaces the map; unusable entries are skipped.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "OCFontMap"; }

private:
    std::vector<OCMappedFonts> m_mappings;
    std::vector<OCEmbeddedFont> m_embedded;
};

// Registers the font library's serialisable classes (once, at start-up).
void RegisterFontClasses();

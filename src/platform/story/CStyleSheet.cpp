#include "platform/story/CStyleSheet.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

#include <algorithm>
#include <atomic>

namespace Story {

namespace {

const wchar_t kStyleKey[] = L"Style";
const wchar_t kNameKey[] = L"Name";
const wchar_t kKindKey[] = L"Kind";
const wchar_t kBasedOnKey[] = L"BasedOn";
const wchar_t kGlyphKey[] = L"Glyph";
const wchar_t kSheetParaKey[] = L"Para";
const wchar_t kDefaultsKey[] = L"Defaults";
const wchar_t kNoteKey[] = L"Note";
const wchar_t* const kKindNames[] = {L"", L"Paragraph", L"Character"};
constexpr int kNamesOnlySchema = 1;
constexpr int kNoNotesSchema = 2;

// Versions are unique across sheets, so a cache keyed by one never mistakes
// a new sheet for an old one.
uint64_t NextVersion()
{
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

bool IsStyleKind(unsigned kind)
{
    return kind == unsigned(CStyleSheet::Kind::Paragraph) || kind == unsigned(CStyleSheet::Kind::Character);
}

template <class T>
Kernel::CPtr<const T> ReadDelta(CArchive& ar)
{
    Kernel::CPtr<T> delta(new T);
    delta->Serialize(ar);
    return delta;
}

template <class T>
Kernel::CPtr<const T> DeltaFrom(IClassProperty* node, const wchar_t* key)
{
    Kernel::CPtr<T> delta(new T);
    if (IClassProperty* item = node->GetChild(key))
        delta->SetProperties(item);
    return delta;
}

} // namespace

CStyleSheet::CStyleSheet()
    : m_defaultGlyph(new CGlyphAttsDelta), m_defaultPara(new CParaAttsDelta), m_version(NextVersion())
{
}

void CStyleSheet::AddStyle(std::wstring name, Kind kind)
{
    Style& style = m_styles[std::move(name)];
    style.kind = kind;
    if (!style.glyph) {
        style.glyph.reset(new CGlyphAttsDelta);
        style.para.reset(new CParaAttsDelta);
    }
    m_version = NextVersion();
}

bool CStyleSheet::RemoveStyle(std::wstring_view name)
{
    auto it = m_styles.find(name);
    if (it == m_styles.end())
        return false;
    m_styles.erase(it);
    m_version = NextVersion();
    return true;
}

CStyleSheet::Kind CStyleSheet::GetKind(std::wstring_view name) const
{
    auto it = m_styles.find(name);
    return it == m_styles.end() ? Kind::None : it->second.kind;
}

std::vector<std::wstring> CStyleSheet::GetNames(Kind kind) const
{
    std::vector<std::wstring> names;
    for (const auto& [name, style] : m_styles)
        if (kind == Kind::None || style.kind == kind)
            names.push_back(name);
    return names;
}

bool CStyleSheet::operator==(const CStyleSheet& other) const
{
    if (m_styles.size() != other.m_styles.size() || *m_defaultGlyph != *other.m_defaultGlyph
        || *m_defaultPara != *other.m_defaultPara)
        return false;
    if (m_notes.size() != other.m_notes.size()
        || !std::equal(m_notes.begin(), m_notes.end(), other.m_notes.begin(),
                       [](const auto& a, const auto& b) { return a.first == b.first && a.second->IsEqual(*b.second); }))
        return false;
    return std::equal(m_styles.begin(), m_styles.end(), other.m_styles.begin(), [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.kind == b.second.kind && a.second.basedOn == b.second.basedOn
               && *a.second.glyph == *b.second.glyph && *a.second.para == *b.second.para;
    });
}

const CNoteAtts* CStyleSheet::GetNoteAtts(int noteType) const
{
    auto it = m_notes.find(noteType);
    return it == m_notes.end() ? nullptr : it->second.get();
}

void CStyleSheet::SetNoteAtts(int noteType, const CNoteAtts* atts)
{
    if (atts)
        m_notes[noteType].reset(atts);
    else
        m_notes.erase(noteType);
    m_version = NextVersion();
}

bool CStyleSheet::SetStyleAtts(std::wstring_view name, const CGlyphAttsDelta& glyph, const CParaAttsDelta& para)
{
    auto it = m_styles.find(name);
    if (it == m_styles.end())
        return false;
    it->second.glyph.reset(new CGlyphAttsDelta(glyph));
    it->second.para.reset(new CParaAttsDelta(para));
    m_version = NextVersion();
    return true;
}

bool CStyleSheet::SetBasedOn(std::wstring_view name, std::wstring basedOn)
{
    auto it = m_styles.find(name);
    if (it == m_styles.end())
        return false;
    // Walking up from the new base must not come back to this style.
    for (std::wstring at = basedOn; !at.empty();) {
        if (at == name)
            return false;
        auto up = m_styles.find(at);
        at = up == m_styles.end() ? std::wstring() : up->second.basedOn;
    }
    it->second.basedOn = std::move(basedOn);
    m_version = NextVersion();
    return true;
}

std::wstring CStyleSheet::GetBasedOn(std::wstring_view name) const
{
    auto it = m_styles.find(name);
    return it == m_styles.end() ? std::wstring() : it->second.basedOn;
}

const CGlyphAttsDelta* CStyleSheet::GetGlyphAtts(std::wstring_view name) const
{
    auto it = m_styles.find(name);
    return it == m_styles.end() ? nullptr : it->second.glyph.get();
}

const CParaAttsDelta* CStyleSheet::GetParaAtts(std::wstring_view name) const
{
    auto it = m_styles.find(name);
    return it == m_styles.end() ? nullptr : it->second.para.get();
}

void CStyleSheet::SetDefaults(const CGlyphAttsDelta& glyph, const CParaAttsDelta& para)
{
    m_defaultGlyph.reset(new CGlyphAttsDelta(glyph));
    m_defaultPara.reset(new CParaAttsDelta(para));
    m_version = NextVersion();
}

std::vector<const CStyleSheet::Style*> CStyleSheet::Chain(std::wstring_view name) const
{
    std::vector<const Style*> chain;
    for (std::wstring_view at = name; !at.empty() && chain.size() <= m_styles.size();) {
        auto it = m_styles.find(at);
        if (it == m_styles.end())
            break;
        chain.push_back(&it->second);
        at = it->second.basedOn;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

Kernel::CPtr<const CGlyphAtts> CStyleSheet::Flatten(const CParaAttsDelta& para, const CGlyphAttsDelta& glyph) const
{
    Kernel::CPtr<CGlyphAtts> atts(new CGlyphAtts);
    atts->Apply(*m_defaultGlyph);
    for (const Style* style : Chain(para.GetStyleName()))
        atts->Apply(*style->glyph);
    for (const Style* style : Chain(glyph.GetStyleName()))
        atts->Apply(*style->glyph);
    atts->Apply(glyph);
    return atts;
}

Kernel::CPtr<const CParaAtts> CStyleSheet::Flatten(const CParaAttsDelta& para) const
{
    Kernel::CPtr<CParaAtts> atts(new CParaAtts);
    atts->Apply(*m_defaultPara);
    for (const Style* style : Chain(para.GetStyleName()))
        atts->Apply(*style->para);
    atts->Apply(para);
    atts->styleName = para.GetStyleName();
    return atts;
}

void CStyleSheet::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        const_cast<CGlyphAttsDelta&>(*m_defaultGlyph).Serialize(ar);
        const_cast<CParaAttsDelta&>(*m_defaultPara).Serialize(ar);
        ar.WriteCount(m_styles.size());
        for (const auto& [name, style] : m_styles) {
            ar << style.basedOn;
            // Storing only reads the changes.
            const_cast<CGlyphAttsDelta&>(*style.glyph).Serialize(ar);
            const_cast<CParaAttsDelta&>(*style.para).Serialize(ar);
            ar << name << static_cast<uint8_t>(style.kind);
        }
        ar.WriteCount(m_notes.size());
        for (const auto& [type, atts] : m_notes)
            const_cast<CNoteAtts&>(*atts).Serialize(ar);
        return;
    }
    if (schema < kNamesOnlySchema || schema > kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    const bool full = schema >= 2;
    Kernel::CPtr<const CGlyphAttsDelta> defaultGlyph(new CGlyphAttsDelta);
    Kernel::CPtr<const CParaAttsDelta> defaultPara(new CParaAttsDelta);
    if (full) {
        defaultGlyph = ReadDelta<CGlyphAttsDelta>(ar);
        defaultPara = ReadDelta<CParaAttsDelta>(ar);
    }
    // A name takes at least its length, a kind one byte.
    const uint64_t count = ar.ReadCount(2);
    decltype(m_styles) styles;
    for (uint64_t i = 0; i < count; ++i) {
        Style style;
        style.glyph.reset(new CGlyphAttsDelta);
        style.para.reset(new CParaAttsDelta);
        if (full) {
            ar >> style.basedOn;
            style.glyph = ReadDelta<CGlyphAttsDelta>(ar);
            style.para = ReadDelta<CParaAttsDelta>(ar);
        }
        std::wstring name;
        uint8_t kind = 0;
        ar >> name >> kind;
        if (!IsStyleKind(kind))
            throw CArchiveException(CArchiveException::genericException);
        style.kind = static_cast<Kind>(kind);
        styles[std::move(name)] = std::move(style);
    }
    decltype(m_notes) notes;
    // A setting takes at least its type, style and separator byte.
    const uint64_t noteCount = schema > kNoNotesSchema ? ar.ReadCount(9) : 0;
    for (uint64_t i = 0; i < noteCount; ++i) {
        Kernel::CPtr<CNoteAtts> atts(new CNoteAtts(CNoteAtts::kFootnote));
        atts->Serialize(ar);
        notes[atts->GetNoteType()] = atts;
    }
    m_styles = std::move(styles);
    m_notes = std::move(notes);
    m_defaultGlyph = std::move(defaultGlyph);
    m_defaultPara = std::move(defaultPara);
    m_version = NextVersion();
}

bool CStyleSheet::GetProperties(IClassProperty* node) const
{
    IClassProperty* defaults = node->AddProperty(kDefaultsKey);
    m_defaultGlyph->GetProperties(defaults->AddProperty(kGlyphKey));
    m_defaultPara->GetProperties(defaults->AddProperty(kSheetParaKey));
    for (const auto& [name, style] : m_styles) {
        IClassProperty* item = node->AddProperty(kStyleKey);
        item->AddAttribute(kNameKey, CVariant(name));
        item->AddAttribute(kKindKey, CVariant(std::wstring(kKindNames[static_cast<int>(style.kind)])));
        if (!style.basedOn.empty())
            item->AddAttribute(kBasedOnKey, CVariant(style.basedOn));
        style.glyph->GetProperties(item->AddProperty(kGlyphKey));
        style.para->GetProperties(item->AddProperty(kSheetParaKey));
    }
    for (const auto& [type, atts] : m_notes)
        atts->GetProperties(node->AddProperty(kNoteKey));
    return true;
}

bool CStyleSheet::SetProperties(IClassProperty* node)
{
    m_styles.clear();
    m_defaultGlyph.reset(new CGlyphAttsDelta);
    m_defaultPara.reset(new CParaAttsDelta);
    if (IClassProperty* defaults = node->GetChild(kDefaultsKey)) {
        m_defaultGlyph = DeltaFrom<CGlyphAttsDelta>(defaults, kGlyphKey);
        m_defaultPara = DeltaFrom<CParaAttsDelta>(defaults, kSheetParaKey);
    }
    for (IClassProperty* item : node->GetChildren(kStyleKey)) {
        std::wstring name = item->GetAttributeStr(kNameKey);
        const std::wstring kind = item->GetAttributeStr(kKindKey);
        for (unsigned k = 1; k < std::size(kKindNames); ++k) {
            if (name.empty() || kind != kKindNames[k])
                continue;
            Style& style = m_styles[name];
            style.kind = static_cast<Kind>(k);
            style.basedOn = item->GetAttributeStr(kBasedOnKey);
            style.glyph = DeltaFrom<CGlyphAttsDelta>(item, kGlyphKey);
            style.para = DeltaFrom<CParaAttsDelta>(item, kSheetParaKey);
        }
    }
    m_notes.clear();
    for (IClassProperty* item : node->GetChildren(kNoteKey)) {
        Kernel::CPtr<CNoteAtts> atts(new CNoteAtts(CNoteAtts::kFootnote));
        if (atts->SetProperties(item))
            m_notes[atts->GetNoteType()] = atts;
    }
    m_version = NextVersion();
    return true;
}

} // namespace Story

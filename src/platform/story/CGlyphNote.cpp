#include "platform/story/CGlyphNote.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/story/CStory.h"

namespace Story {

CGlyphNote::CGlyphNote(int noteType, CStory* body) : m_noteType(noteType), m_body(body ? body : new CStory)
{
    m_body->SetNoteGlyph(this);
}

CGlyphNote::~CGlyphNote()
{
    if (m_body->GetNoteGlyph() == this)
        m_body->SetNoteGlyph(nullptr);
}

std::wstring CGlyphNote::GetExpandText() const
{
    if (!m_customMark.empty())
        return m_customMark;
    return CNumberFormatter::Get(m_numberStyle, m_number);
}

bool CGlyphNote::WriteProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Type", CVariant(int32_t(m_noteType)));
    if (!m_customMark.empty())
        node->AddAttribute(L"Mark", CVariant(m_customMark));
    node->AddAttribute(L"Number", CVariant(int32_t(m_number)));
    node->AddAttribute(L"Style", CVariant(int32_t(m_numberStyle)));
    return m_body->GetProperties(node->AddProperty(L"Body"));
}

bool CGlyphNote::ReadProperties(IClassProperty* node)
{
    m_noteType = int(node->GetAttributeInt(L"Type"));
    m_customMark = node->GetAttributeStr(L"Mark");
    m_number = node->HasAttribute(L"Number") ? int(node->GetAttributeInt(L"Number")) : 1;
    const long style = node->GetAttributeInt(L"Style");
    m_numberStyle = style >= 0 && style < NumberFormat::kTypeCount ? int(style) : NumberFormat::kArabic;
    IClassProperty* body = node->GetChild(L"Body");
    return !body || m_body->SetProperties(body);
}

} // namespace Story

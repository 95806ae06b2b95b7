#include "visitors/UsedStylesVisitor.h"

#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStyleSheet.h"

UsedStylesVisitor::UsedStylesVisitor(const Story::CStyleSheet* sheet, bool followBaseStyles, bool paragraphStyles,
                                     bool characterStyles)
    : m_sheet(sheet), m_followBase(followBaseStyles), m_paragraph(paragraphStyles), m_character(characterStyles)
{
}

void UsedStylesVisitor::AddStyle(const std::wstring& name)
{
    // A name met before ends the chain, so a loop of bases cannot run on.
    for (std::wstring at = name; !at.empty() && m_styles.insert(at).second;) {
        if (!m_followBase || !m_sheet || m_sheet->GetKind(at) == Story::CStyleSheet::Kind::None)
            break;
        at = m_sheet->GetBasedOn(at);
    }
}

void UsedStylesVisitor::AddDefaults(const Story::CGlyphAttsDelta* glyph, const Story::CParaAttsDelta* para)
{
    if (m_character && glyph)
        AddStyle(glyph->GetStyleName());
    if (m_paragraph && para)
        AddStyle(para->GetStyleName());
}

void UsedStylesVisitor::AddDefaultStyles(const std::vector<TextDefaults>& settings)
{
    if (m_sheet)
        AddDefaults(&m_sheet->GetDefaultGlyphAtts(), &m_sheet->GetDefaultParaAtts());
    for (const TextDefaults& d : settings)
        AddDefaults(d.glyph, d.para);
}

bool UsedStylesVisitor::VisitParagraph(Story::CStory&, size_t, size_t, size_t, const Story::CParaAttsDelta& atts)
{
    if (m_paragraph)
        AddStyle(atts.GetStyleName());
    return true;
}

bool UsedStylesVisitor::VisitRun(Story::CStory&, size_t, size_t, const Story::CGlyphAttsDelta& atts)
{
    // Neighbouring runs never carry equal attributes: each run is a change.
    if (m_character)
        AddStyle(atts.GetStyleName());
    return true;
}

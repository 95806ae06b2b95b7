#include "text/commands/UpdateStyleCmd.h"

#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

bool UpdateStyleCmd::Set(const Story::CGlyphAttsDelta& glyph, const Story::CParaAttsDelta& para)
{
    Story::CStyleSheet* sheet = GetStory()->GetStyleSheet();
    if (!sheet || !sheet->SetStyleAtts(m_name, glyph, para))
        return false;
    // Every layout of the story composes again with the changed style, and
    // so do the other stories of the sheet, which may use the style too.
    GetStory()->RestoreAttsState(GetStory()->GetAttsState());
    if (Story::CRoot* root = GetStory()->GetRoot())
        root->Uncompose();
    SetSelectionAfter(m_from, m_to);
    return true;
}

bool UpdateStyleCmd::Apply()
{
    Story::CStyleSheet* sheet = GetStory()->GetStyleSheet();
    if (!sheet || sheet->GetKind(m_name) == Story::CStyleSheet::Kind::None)
        return false;
    const Story::CGlyphAttsDelta* glyph = sheet->GetGlyphAtts(m_name);
    const Story::CParaAttsDelta* para = sheet->GetParaAtts(m_name);
    m_oldGlyph = glyph ? *glyph : Story::CGlyphAttsDelta();
    m_oldPara = para ? *para : Story::CParaAttsDelta();
    Story::CGlyphAttsDelta newGlyph = m_oldGlyph;
    newGlyph.Merge(m_glyph);
    Story::CParaAttsDelta newPara = m_oldPara;
    newPara.Merge(m_para);
    // The style's own name stays out of its attributes.
    newGlyph.SetStyleName(m_oldGlyph.GetStyleName());
    newPara.SetStyleName(m_oldPara.GetStyleName());
    return Set(newGlyph, newPara);
}

bool UpdateStyleCmd::Unapply()
{
    return Set(m_oldGlyph, m_oldPara);
}

#include "text/commands/TextDefaultCmd.h"

#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"

bool TextDefaultCmd::Set(const Story::CGlyphAttsDelta& glyph, const Story::CParaAttsDelta& para)
{
    Story::CStyleSheet* sheet = GetStory()->GetStyleSheet();
    if (!sheet)
        return false;
    sheet->SetDefaults(glyph, para);
    // Text in every story of the sheet may look different now.
    if (Story::CRoot* root = GetStory()->GetRoot())
        root->Uncompose();
    return true;
}

bool TextDefaultCmd::Apply()
{
    const Story::CStyleSheet* sheet = GetStory()->GetStyleSheet();
    if (!sheet)
        return false;
    m_oldGlyph = sheet->GetDefaultGlyphAtts();
    m_oldPara = sheet->GetDefaultParaAtts();
    return Set(m_newGlyph, m_newPara);
}

bool TextDefaultCmd::Unapply()
{
    return Set(m_oldGlyph, m_oldPara);
}

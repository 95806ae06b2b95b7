#include "text/commands/DefineStyleCmd.h"

#include "platform/story/CStory.h"

bool DefineStyleCmd::Apply()
{
    Story::CStyleSheet* sheet = GetStory()->GetStyleSheet();
    if (!sheet || m_name.empty() || m_kind == Story::CStyleSheet::Kind::None
        || sheet->GetKind(m_name) != Story::CStyleSheet::Kind::None)
        return false;
    sheet->AddStyle(m_name, m_kind);
    sheet->SetStyleAtts(m_name, m_glyph, m_para);
    return true;
}

bool DefineStyleCmd::Unapply()
{
    Story::CStyleSheet* sheet = GetStory()->GetStyleSheet();
    return sheet && sheet->RemoveStyle(m_name);
}

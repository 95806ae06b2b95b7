#include "platform/story/CCmdSetStyle.h"

namespace Story {

bool CCmdSetStyle::Change(CStory& story)
{
    const CStyleSheet* sheet = story.GetStyleSheet();
    if (!sheet)
        return false;
    switch (sheet->GetKind(m_styleName)) {
    case CStyleSheet::Kind::Paragraph:
        return story.ApplyDelta(GetFrom(), GetTo(), *CParaAttsDelta::ApplyStyle(m_styleName));
    case CStyleSheet::Kind::Character: {
        CGlyphAttsDelta change;
        change.SetStyleName(m_styleName);
        return story.ApplyDelta(GetFrom(), GetTo(), change);
    }
    case CStyleSheet::Kind::None:
        break;
    }
    return false;
}

} // namespace Story

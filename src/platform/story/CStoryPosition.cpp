#include "platform/story/CStoryPosition.h"

namespace Story {

bool CStoryPosition::HasPosition() const
{
    return m_story && m_offset <= m_story->GetLength();
}

Kernel::CPtr<CParaAttsDelta> CStoryPosition::GetParaAtts() const
{
    if (!HasPosition())
        return nullptr;
    return Kernel::CPtr<CParaAttsDelta>(new CParaAttsDelta(*m_story->GetParaAtts(m_offset)));
}

Kernel::CPtr<CGlyphAttsDelta> CStoryPosition::GetGlyphAtts() const
{
    if (!HasPosition())
        return nullptr;
    return Kernel::CPtr<CGlyphAttsDelta>(new CGlyphAttsDelta(*m_story->GetGlyphAtts(m_offset)));
}

} // namespace Story

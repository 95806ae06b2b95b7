#include "visitors/text/VeltoraBadGlyphLogicalVisitor.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"

bool VeltoraBadGlyphLogicalVisitor::VisitRun(Story::CStory& story, size_t from, size_t to,
                                             const Story::CGlyphAttsDelta& atts)
{
    (void)story, (void)from, (void)to;
    m_marked = IsMarked(atts);
    // The first marked run settles it.
    return !m_marked;
}

bool VeltoraBadGlyphLogicalVisitor::IsMarked(const Story::CGlyphAttsDelta& atts)
{
    const CVariant* mark = atts.Get(Story::GlyphAttNo::kBadGlyph);
    return mark && mark->IsInteger() && mark->ToInt64() != 0;
}

bool VeltoraBadGlyphLogicalVisitor::Clear(Story::CStory& story)
{
    // A walk visits no run of an empty story, whose run still gives new
    // text its attributes.
    m_marked = story.GetLength() == 0 && IsMarked(*story.GetGlyphAtts(0));
    if (!m_marked)
        Walk(story);
    if (!m_marked)
        return false;
    // Over the whole story at once, so that runs which differed only by the
    // mark join again.
    Story::CGlyphAttsDelta clear;
    clear.Add(Story::GlyphAttNo::kBadGlyph, CVariant(0));
    story.ApplyDelta(0, story.GetLength(), clear);
    return true;
}

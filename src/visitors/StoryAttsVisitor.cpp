#include "visitors/StoryAttsVisitor.h"

#include "platform/story/CLayout.h"

void StoryAttsVisitor::VisitColumns(Story::CLayout& layout)
{
    for (size_t i = 0; i < layout.GetColumnCount(); ++i)
        Walk(*layout.GetColumn(i));
}

bool StoryAttsVisitor::VisitRun(Story::CColumn&, const Story::CLine&, const Story::CLineRun& run)
{
    if (run.atts)
        OnRunAtts(*run.atts);
    if (run.object)
        OnRunItem(*run.object);
    return true;
}

void StoryAttsVisitor::OnRunAtts(const Story::CGlyphAtts& atts)
{
    OnGlyphAtts(atts);
    m_last = &atts;
}

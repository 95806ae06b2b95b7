#pragma once
// Hands the resolved glyph attributes of each composed run of text to a
// subclass, and the object of a run that stands in the text. What export
// and the font checks learn from laid-out text comes through here.
#include "platform/story/CVisitorLayout.h"

namespace Story {
class CGlyphAtts;
class CGlyphPlaceHolder;
} // namespace Story

class StoryAttsVisitor : public Story::CVisitorLayout {
public:
    // Each column of the layout, in order.
    void VisitColumns(Story::CLayout& layout);
    // The attributes reported last; null before the first run.
    const Story::CGlyphAtts* GetLastAtts() const { return m_last; }

    bool VisitRun(Story::CColumn& column, const Story::CLine& line, const Story::CLineRun& run) override;

protected:
    virtual void OnRunAtts(const Story::CGlyphAtts& atts);
    virtual void OnGlyphAtts(const Story::CGlyphAtts& atts) { (void)atts; }
    virtual void OnRunItem(Story::CGlyphPlaceHolder& item) { (void)item; }

private:
    const Story::CGlyphAtts* m_last = nullptr;
};

#pragma once
// Walks a story's runs for the bad-glyph mark and, when any run carries it,
// clears it from the whole story.
#include "platform/story/CVisitorLogical.h"

class VeltoraBadGlyphLogicalVisitor : public Story::CVisitorLogical {
public:
    bool VisitRun(Story::CStory& story, size_t from, size_t to, const Story::CGlyphAttsDelta& atts) override;

    // Walks the story and clears the mark; true when something was marked.
    bool Clear(Story::CStory& story);

private:
    static bool IsMarked(const Story::CGlyphAttsDelta& atts);
    bool m_marked = false;
};

#pragma once
// Walks a story and stops at its first variable field.

#include "platform/story/CVisitorLogical.h"

class GlyphFieldVariable;

class VisitorFindVariable : public Story::CVisitorLogical {
public:
    // The first variable field of the story; null when it has none.
    GlyphFieldVariable* Find(Story::CStory& story);

    bool VisitRun(Story::CStory& story, size_t from, size_t to, const Story::CGlyphAttsDelta& atts) override;

private:
    GlyphFieldVariable* m_found = nullptr;
};

#pragma once
// Clears the bad-glyph mark from the text of a document's stories. Pasting
// text runs it on the pasted story, so that text which came with the mark
// is not left marked in the design.
#include "visitors/StoryVisitor.h"

class VeltoraBadGlyphVisitor : public StoryVisitor {
public:
    VeltoraBadGlyphVisitor() : StoryVisitor(0, 0) {}

    int VisitFoundStory(IStory* story) override;
};

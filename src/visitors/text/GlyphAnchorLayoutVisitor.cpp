#include "visitors/text/GlyphAnchorLayoutVisitor.h"

#include "objects/text/TextObject.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CLine.h"
#include "platform/story/CStory.h"

#include <algorithm>

int GlyphAnchorLayoutVisitor::VisitTextObject(Visited<TextObject> text)
{
    text->ComposeText();
    m_object = text.Get();
    text->ForEachColumn([this](Story::CColumn& column, Story::CStory& story) {
        m_story = &story;
        Walk(column);
    });
    m_story = nullptr;
    m_object = nullptr;
    return Visitor::VisitTextObject(text);
}

bool GlyphAnchorLayoutVisitor::VisitLine(Story::CColumn& column, const Story::CLine& line, size_t index)
{
    // The line's own characters: a paragraph end it shows holds no anchor.
    const auto& objects = m_story->GetPlaceHolders();
    for (auto it = objects.lower_bound(line.start); it != objects.end() && it->first < line.end; ++it) {
        const size_t offset = it->first;
        auto* anchor = dynamic_cast<Story::CGlyphAnchor*>(it->second.get());
        const size_t at = offset - line.start;
        if (!anchor || at >= line.charLeft.size() || at >= line.charRight.size())
            continue;
        const double left = std::min(line.charLeft[at], line.charRight[at]);
        const double right = std::max(line.charLeft[at], line.charRight[at]);
        m_anchors.push_back({anchor, m_story, offset, m_object, &column, index,
                             O2DDblRect(left, line.top, right, line.bottom)});
    }
    return true;
}

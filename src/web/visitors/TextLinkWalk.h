#pragma once
// Meets every linked stretch of a story, in text order; the callback's
// non-zero answer ends the walk and is kept.
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CVisitorLogical.h"

#include <functional>
#include <utility>

class TextLinkWalk : public Story::CVisitorLogical {
public:
    using OnLink = std::function<int(Story::CStory&, size_t from, size_t to, const Story::CHyperLinkAtt&)>;

    explicit TextLinkWalk(OnLink onLink) : m_onLink(std::move(onLink)) {}

    // 0 when every stretch was met, else the answer that ended the walk.
    int Run(Story::CStory& story)
    {
        m_result = 0;
        Walk(story);
        return m_result;
    }

    bool VisitRun(Story::CStory& story, size_t from, size_t to, const Story::CGlyphAttsDelta& atts) override
    {
        const auto* att = dynamic_cast<const Story::CHyperLinkAtt*>(atts.GetAtt(Story::GlyphAttNo::kHyperlink));
        if (att && att->HasLink() && to > from)
            m_result = m_onLink(story, from, to, *att);
        return m_result == 0;
    }

private:
    OnLink m_onLink;
    int m_result = 0;
};

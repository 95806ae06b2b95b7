#pragma once
// Walks the links carried by the text of a story root: every run whose
// attributes hold a link (glyph attribute 0) that is not "no link".
// HyperlinkAttLegacyColourVisitor gives the links of documents written
// before link colours were stored their colours, once, while loading.

#include "platform/story/CHyperLinkAtt.h"

namespace Story {
class CGlyphAttsDelta;
class CRoot;
class CStory;
} // namespace Story
class ColourScheme;

class HyperlinkAttVisitor {
public:
    virtual ~HyperlinkAttVisitor() = default;

    // Every story of the root.
    void Run(const Story::CRoot& root);

protected:
    virtual void VisitHyperlinkRun(const Story::CStory& story, const Story::CGlyphAttsDelta& atts,
                                   const Story::CHyperLinkAtt& link);
    virtual void VisitHyperlinkAtt(const Story::CHyperLinkAtt& link, const Story::CGlyphAttsDelta& atts)
    {
        (void)link, (void)atts;
    }
};

class HyperlinkAttLegacyColourVisitor : public HyperlinkAttVisitor {
public:
    // Scheme slots the four colours of a link without its own take.
    static constexpr int kLinkSlot = 5;
    static constexpr int kFollowedSlot = 6;
    static constexpr int kActiveSlot = 8;
    static constexpr int kRolloverSlot = 9;

    // Converts the root's links at once; the scheme is the document's current one (may be null).
    HyperlinkAttLegacyColourVisitor(const Story::CRoot& root, ColourScheme* scheme);
    int GetConvertedCount() const { return m_converted; }

protected:
    void VisitHyperlinkAtt(const Story::CHyperLinkAtt& link, const Story::CGlyphAttsDelta& atts) override;

private:
    ColourScheme* m_scheme;
    int m_converted = 0;
};

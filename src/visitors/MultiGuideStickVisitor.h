#pragma once
// Re-sticks the top-level objects of a page after its guides were replaced:
// each object's sticky and aligned sides are rewritten from the guides it
// touches (both become 0 when it touches none).
#include "visitors/InfoVisitor.h"

#include <vector>

class MultiGuideStickVisitor : public InfoVisitor {
public:
    explicit MultiGuideStickVisitor(KendrelDoc* document) : InfoVisitor(document, true, false, 0) {}
    void AddGuide(bool vertical, int32_t position) { m_guides.push_back({vertical, position}); }
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    struct Guide {
        bool vertical;
        int32_t position;
    };
    std::vector<Guide> m_guides;
};

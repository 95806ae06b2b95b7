#pragma once
// Finds the header and footer frames of master spreads (frames labelled
// "Header" and "Footer", exactly) and, after the pages changed size, fits
// each into the band above or below its page's margins.
#include "visitors/StoryVisitor.h"

#include <vector>

class HeaderFooterVisitor : public StoryVisitor {
public:
    HeaderFooterVisitor() : StoryVisitor(0, 0) {}

    int VisitMasterSpread(Spread* master) override;
    int VisitFrame(Visited<Frame> frame) override;
    // The i-th header goes directly above the margins of page i of the
    // master walked, keeping its height; the i-th footer directly below.
    // Frames beyond the master's pages are left as they are.
    void FitToPages();

    const std::vector<DrawObject*>& GetHeaders() const { return m_headers; }
    const std::vector<DrawObject*>& GetFooters() const { return m_footers; }

private:
    Spread* m_master = nullptr;
    std::vector<DrawObject*> m_headers;
    std::vector<DrawObject*> m_footers;
};

#pragma once
// Lifts the page hints that lie on one page out of their spread's space when
// the page model rebuilds its pages: each hint on the page is made relative
// to the page's top-left corner and gathered for the caller to place again.
// The objects of the spread are not walked.
#include "visitors/Visitor.h"

#include <vector>

class CPageHint;

class PageHintVisitor : public Visitor {
public:
    explicit PageHintVisitor(const Page& page);

    int VisitPageContent(Spread* spread) override;

    int GetCount() const { return static_cast<int>(m_hints.size()); }
    // The spread still owns the hint.
    CPageHint* GetAt(int index) const { return m_hints.at(static_cast<size_t>(index)); }

private:
    const Page& m_page;
    std::vector<CPageHint*> m_hints;
};

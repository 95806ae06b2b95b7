#pragma once
// Walks like the colour replacement but changes nothing: it counts the
// scheme colours it meets, so that an asset can be marked as following the
// site's colour scheme.
#include "visitors/KDColourReplaceVisitor.h"

class KendrelDoc;

class KDColourFindVisitor : public KDColourReplaceVisitor {
public:
    explicit KDColourFindVisitor(KendrelDoc* document) : m_document(document) {}

    // Counts a scheme colour; replaces nothing.
    bool ReplaceColour(std::unique_ptr<OrvelGDI::CColour>& colour) override;

    int GetSchemeColourCount() const { return m_schemeColours; }
    KendrelDoc* GetDocument() const { return m_document; }

private:
    KendrelDoc* m_document; // not owned
    int m_schemeColours = 0;
};

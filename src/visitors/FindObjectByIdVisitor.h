#pragma once
// The first object with a given object id in a spread and the masters under
// its pages.
#include "visitors/Visitor.h"

#include <string>

class FindObjectByIdVisitor : public Visitor {
public:
    // The spread's index and page number serve the per-page hidden test; both
    // stay -1 for a master spread or without a spread.
    FindObjectByIdVisitor(const std::wstring& id, Spread* spread);
    int VisitDrawObject(Visited<DrawObject> object) override;
    DrawObject* GetResult() const { return m_result; }

private:
    const std::wstring& m_id;
    DrawObject* m_result = nullptr;
    int m_spreadIndex = -1;
    int m_pageNumber = -1;
};

DrawObject* FindObjectById(const std::wstring& id, Spread* spread);

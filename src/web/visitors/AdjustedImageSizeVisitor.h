#pragma once
// The bytes that adjusted bitmaps add to a document: the data size of each
// bitmap's adjusted copy, which the document stores beside the original.
#include "visitors/Visitor.h"

#include <cstdint>

class AdjustedImageSizeVisitor : public Visitor {
public:
    AdjustedImageSizeVisitor() : Visitor(0, true) {}
    int VisitDrawObject(Visited<DrawObject> object) override;
    int64_t GetTotal() const { return m_total; }

private:
    int64_t m_total = 0;
};

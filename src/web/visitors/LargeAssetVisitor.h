#pragma once
// Does a selection hold a resource too large to add as an asset without a
// warning? At the first one the user is asked whether to go on; the walk
// ends whatever the answer.
#include "visitors/Visitor.h"

#include <cstdint>

namespace OrvelGDI {
class DocResource;
}

class LargeAssetVisitor : public Visitor {
public:
    static constexpr int64_t kSizeLimit = 1920000;

    LargeAssetVisitor() : Visitor(0, true) {}
    int VisitDrawObject(Visited<DrawObject> object) override;
    bool IsDeclined() const { return m_declined; }
    bool WasAsked() const { return m_asked; }

    // A bitmap's memory (4 bytes a pixel, in 64 bits), else the data size.
    static int64_t MemorySize(OrvelGDI::DocResource& resource);

private:
    bool m_declined = false;
    bool m_asked = false;
};

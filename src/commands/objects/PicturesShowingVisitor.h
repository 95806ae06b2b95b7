#pragma once
// Collects the pictures of a document that show one resource.
#include "visitors/Visitor.h"

#include <vector>

namespace OrvelGDI {
class DocResource;
}

class PicturesShowingVisitor : public Visitor {
public:
    explicit PicturesShowingVisitor(const OrvelGDI::DocResource* resource) : Visitor(0, true), m_resource(resource) {}
    int VisitPictureObject(Visited<PictureObject> picture) override;
    const std::vector<PictureObject*>& GetPictures() const { return m_pictures; }

private:
    const OrvelGDI::DocResource* m_resource;
    std::vector<PictureObject*> m_pictures; // not owned
};

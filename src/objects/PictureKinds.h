#pragma once
// Which picture class shows which kind of document resource. Each picture
// class registers its rows once at start-up, in the order in which resources
// are matched; the draw objects consult the table to tell whether an object
// can show a resource and to make the picture that replaces an object for a
// new resource.
#include <functional>
#include <memory>
#include <vector>

class CRuntimeClass;
class DrawObject;
namespace OrvelGDI {
class DocResource;
}

struct PictureKind {
    const CRuntimeClass* resourceClass = nullptr; // matched by kind-of
    const CRuntimeClass* objectClass = nullptr;   // the picture class that shows it
    // A new picture of the class, without content yet.
    std::function<std::unique_ptr<DrawObject>()> create;
    // Gives the picture the resource (a picture class's resource setter; it
    // may prepare the resource first, as EPS previews are made).
    std::function<void(DrawObject&, OrvelGDI::DocResource&)> setResource;
    // Picture frames refuse some kinds (animated pictures).
    bool allowedInFrames = true;
};

class PictureKinds {
public:
    static void Register(PictureKind kind);
    // The empty picture frame that stands for no resource.
    static void RegisterEmptyPicture(std::function<std::unique_ptr<DrawObject>()> create);
    // The first row whose resource class the resource is of; null when none.
    static const PictureKind* Find(const OrvelGDI::DocResource& resource);
    static const std::vector<PictureKind>& GetAll();
    static std::unique_ptr<DrawObject> CreateEmptyPicture();
    // Forgets every row (tests).
    static void Reset();
};

// A new picture of the class that shows the resource, already holding it;
// null without a resource or for a kind that no picture class shows.
std::unique_ptr<DrawObject> CreatePictureObjectForResource(OrvelGDI::DocResource* resource);

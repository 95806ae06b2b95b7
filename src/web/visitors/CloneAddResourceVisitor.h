#pragma once
// Moves the resource references of copied objects into another document:
// every reference the resource walk finds is swapped in place for the target
// document's equivalent, which the target's resource table finds or makes.
// Run on one object at a time (its Accept), or over a spread's content.
#include "platform/common/OCGuid.h"
#include "platform/kernel/CRefCount.h"
#include "web/visitors/ResourceVisitor.h"

class ResourceManager;

class CloneAddResourceVisitor : public ResourceVisitor {
public:
    // A null format keeps each resource's own format.
    CloneAddResourceVisitor(ResourceManager* target, bool embed, const OCGuid& format);

    // A file link's file is swapped, and those of its nested links.
    int AddHyperlinkResources(DrawObject* object, Hyperlink* link) override;
    // The object's own resource, through its kind's setter.
    int AddResource(DrawObject* object, OrvelGDI::DocResource* resource) override;
    // A bitmap's adjusted copy is swapped too.
    int VisitBitmapObject(Visited<BitmapObject> object) override;
    // The applet's class file and each further file are swapped in place.
    int VisitJavaAppletObject(Visited<JavaAppletObject> applet) override;

    int GetSwappedCount() const { return m_swapped; }

private:
    // The target's equivalent; null when the reference can stay.
    Kernel::CPtr<OrvelGDI::DocResource> Equivalent(OrvelGDI::DocResource* resource);

    ResourceManager* m_target;
    bool m_embed;
    OCGuid m_format;
    int m_swapped = 0;
};

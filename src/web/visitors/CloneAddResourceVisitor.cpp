#include "web/visitors/CloneAddResourceVisitor.h"

#include "attributes/Hyperlink.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "objects/pictures/PdfObject.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/graphics/OMetaFileResource.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "web/export/resources/AnimatedGIFResource.h"
#include "web/export/resources/EPSResource.h"
#include "web/export/resources/FileResource.h"
#include "web/objects/java/JavaAppletObject.h"
#include "web/export/resources/PdfResource.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/export/resources/ResourceManager.h"

#include <vector>

using OrvelGDI::DocResource;

CloneAddResourceVisitor::CloneAddResourceVisitor(ResourceManager* target, bool embed, const OCGuid& format)
    : ResourceVisitor(false, false, VISIT_HIDDEN_PANELS | VISIT_NONPRINTING_LAYERS | VISIT_DESIGNS), m_target(target),
      m_embed(embed), m_format(format)
{
}

Kernel::CPtr<DocResource> CloneAddResourceVisitor::Equivalent(DocResource* resource)
{
    if (!resource || !m_target)
        return nullptr;
    Kernel::CPtr<DocResource> equivalent = m_target->AdoptResource(resource, m_embed, m_format);
    if (!equivalent || equivalent.get() == resource)
        return nullptr;
    ++m_swapped;
    return equivalent;
}

int CloneAddResourceVisitor::AddHyperlinkResources(DrawObject* object, Hyperlink* link)
{
    if (!link)
        return WALK_CONTINUE;
    if (link->GetType() == Hyperlink::kFile)
        if (const auto equivalent = Equivalent(link->GetFileResource()))
            link->SetFile(equivalent.get(), link->GetOutputFile().GetSavedPath());
    if (auto* tree = dynamic_cast<HyperlinkTree*>(link))
        for (HyperlinkTree* child = tree->GetFirstChild(); child; child = child->GetNextSibling())
            AddHyperlinkResources(object, child);
    return WALK_CONTINUE;
}

namespace {

// Each picture kind takes only its own kind of resource; the equivalent is a
// copy of the same class, so the casts hold.
template <class Object, class Resource, class Set>
bool SetAs(DrawObject* object, DocResource* resource, Set set)
{
    auto* o = DynamicDowncast<Object>(object);
    auto* r = DynamicDowncast<Resource>(resource);
    if (!o || !r)
        return false;
    (o->*set)(r);
    return true;
}

} // namespace

int CloneAddResourceVisitor::AddResource(DrawObject* object, DocResource* resource)
{
    if (!object || !resource)
        return WALK_CONTINUE;
    const auto equivalent = Equivalent(resource);
    if (!equivalent)
        return WALK_CONTINUE;
    DocResource* r = equivalent.get();
    SetAs<BitmapObject, OrvelGDI::BitmapResource>(object, r, &BitmapObject::SetResource) ||
        SetAs<AnimatedGIFObject, AnimatedGIFResource>(object, r, &AnimatedGIFObject::SetResource) ||
        SetAs<MetaFileObject, OrvelGDI::MetafileResource>(object, r, &MetaFileObject::SetMetafileResource) ||
        SetAs<OMetaFileObject, OrvelGDI::OMetaFileResource>(object, r, &OMetaFileObject::SetOMetaFileResource) ||
        SetAs<EPSObject, EPSResource>(object, r, &EPSObject::SetEPSResource) ||
        SetAs<PdfObject, PdfResource>(object, r, &PdfObject::SetPdfResource);
    return WALK_CONTINUE;
}

int CloneAddResourceVisitor::VisitJavaAppletObject(Visited<JavaAppletObject> applet)
{
    if (const int r = VisitDrawObject(applet.As<DrawObject>()); r != WALK_CONTINUE)
        return r;
    if (auto equivalent = Equivalent(applet->GetClassResource()))
        if (auto* file = DynamicDowncast<FileResource>(equivalent.get()))
            applet->SetClassResource(file);
    std::vector<Kernel::CPtr<FileResource>> files = applet->GetJavaResources();
    bool swapped = false;
    for (Kernel::CPtr<FileResource>& file : files)
        if (auto equivalent = Equivalent(file.get()))
            if (auto* copy = DynamicDowncast<FileResource>(equivalent.get())) {
                file = copy;
                swapped = true;
            }
    if (swapped) {
        applet->ClearResources();
        for (const Kernel::CPtr<FileResource>& file : files)
            applet->AddJavaResource(file.get());
    }
    return WALK_CONTINUE;
}

int CloneAddResourceVisitor::VisitBitmapObject(Visited<BitmapObject> object)
{
    if (auto equivalent = Equivalent(object->GetAdjustedResource()))
        object->SetAdjustedResource(DynamicDowncast<OrvelGDI::BitmapResource>(equivalent.get()));
    return ResourceVisitor::VisitBitmapObject(object);
}

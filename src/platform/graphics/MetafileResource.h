#pragma once
// A document resource holding a metafile picture (classic or enhanced),
// parsed on first use.

#include "platform/graphics/CMetafile.h"
#include "platform/graphics/ParsedResource.h"

namespace OrvelGDI {

class MetafileResource : public ParsedResource<CMetafile> {
    VT_DECLARE_SERIAL(MetafileResource)

public:
    MetafileResource() = default;
    explicit MetafileResource(CGDIResourceManager* manager) : ParsedResource(manager) {}
    MetafileResource(const MetafileResource& other) : IPropHandler(other), ParsedResource(other) {}

    int GetType() const override { return kTypeMetafile; }
    Kernel::CPtr<DocResource> Clone() const override { return Kernel::CPtr<DocResource>(new MetafileResource(*this)); }
    const CMetafile* GetMetafile() { return GetPicture(); }
    const char* GetRuntimeClassName() const override { return "MetafileResource"; }
};

} // namespace OrvelGDI

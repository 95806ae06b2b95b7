#pragma once
// The shared shape of the kinds of file resource that add nothing but their
// class (sounds, videos, applet classes): their own record version (1)
// before the file resource's record, a copy of their own class, and an
// assignment from their own kind.

#include "web/export/resources/FileResource.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"

template <class Kind>
class FileResourceKind : public FileResource {
public:
    static constexpr int kKindSchema = 1;

    FileResourceKind() = default;
    explicit FileResourceKind(OrvelGDI::CGDIResourceManager* manager) : FileResource(manager) {}
    explicit FileResourceKind(const OrvelGDI::DocResource& other) : IPropHandler(other), FileResource(other) {}
    FileResourceKind(const FileResourceKind& other) : IPropHandler(other), FileResource(other) {}

    Kernel::CPtr<OrvelGDI::DocResource> Clone() const override { return Kernel::CPtr<OrvelGDI::DocResource>(new Kind(static_cast<const Kind&>(*this))); }
    virtual void Assign(const Kind& other) { FileResource::Assign(other); }
    using FileResource::Assign;

    void Serialize(CArchive& ar) override
    {
        int schema = kKindSchema;
        OCFF::SerializeSchema(ar, schema);
        if (!ar.IsStoring() && schema != kKindSchema)
            throw CArchiveException(CArchiveException::badSchema);
        FileResource::Serialize(ar);
    }
};

#pragma once
// A document resource holding a picture in the program's own vector format
// (OMetaFile), parsed on first use.

#include "platform/graphics/OMetaFile.h"
#include "platform/graphics/ParsedResource.h"

namespace OrvelGDI {

class OMetaFileResource : public ParsedResource<OMetaFile> {
    VT_DECLARE_SERIAL(OMetaFileResource)

public:
    OMetaFileResource() = default;
    explicit OMetaFileResource(CGDIResourceManager* manager) : ParsedResource(manager) {}
    OMetaFileResource(const OMetaFileResource& other) : IPropHandler(other), ParsedResource(other) {}

    int GetType() const override { return kTypeOMetafile; }
    DocResource* Clone() const override { return new OMetaFileResource(*this); }
    // An embedded resource holding the picture; false for an empty one.
    bool CreateFromOMetaFile(const OMetaFile& picture);
    const OMetaFile* GetOMetaFile() { return GetPicture(); }
    // Playing is as fast as drawing the curves: no preview is needed.
    bool ShouldPreviewByDefault() const { return false; }
    const char* GetRuntimeClassName() const override { return "OMetaFileResource"; }
};

} // namespace OrvelGDI

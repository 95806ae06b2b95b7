#include "objects/pictures/RegisterPictureClasses.h"

#include "objects/PictureKinds.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "objects/pictures/PdfObject.h"
#include "objects/pictures/PictureFieldObject.h"
#include "objects/pictures/RemotePictureObject.h"

using namespace OrvelGDI;

namespace {

// A row: a new picture of class T takes the resource through its AcceptResource.
template <class T>
void AddKind(const CRuntimeClass* resourceClass, bool allowedInFrames = true)
{
    for (const PictureKind& kind : PictureKinds::GetAll())
        if (kind.resourceClass == resourceClass && kind.objectClass == T::GetThisClass())
            return;
    PictureKind kind;
    kind.resourceClass = resourceClass;
    kind.objectClass = T::GetThisClass();
    kind.create = []() -> std::unique_ptr<DrawObject> { return std::make_unique<T>(); };
    kind.setResource = [](DrawObject& picture, DocResource& resource) {
        static_cast<T&>(picture).AcceptResource(&resource);
    };
    kind.allowedInFrames = allowedInFrames;
    PictureKinds::Register(std::move(kind));
}

} // namespace

void RegisterPictureClasses()
{
    AfxClassInit(RUNTIME_CLASS(BitmapObject));
    AfxClassInit(RUNTIME_CLASS(MetaFileObject));
    AfxClassInit(RUNTIME_CLASS(OMetaFileObject));
    AfxClassInit(RUNTIME_CLASS(EPSObject));
    AfxClassInit(RUNTIME_CLASS(AnimatedGIFObject));
    AfxClassInit(RUNTIME_CLASS(EPSResource));
    AfxClassInit(RUNTIME_CLASS(AnimatedGIFResource));
    AfxClassInit(RUNTIME_CLASS(PdfObject));
    AfxClassInit(RUNTIME_CLASS(PictureFieldObject));
    AfxClassInit(RUNTIME_CLASS(RemotePictureObject));
    AfxClassInit(RUNTIME_CLASS(PdfResource));

    // In the order resources are matched. Metafile resources hold classic
    // and enhanced metafiles alike; EPS pictures make their preview as they
    // take the resource; picture frames do not take animated GIFs.
    AddKind<MetaFileObject>(RUNTIME_CLASS(MetafileResource));
    AddKind<BitmapObject>(RUNTIME_CLASS(BitmapResource));
    AddKind<EPSObject>(RUNTIME_CLASS(EPSResource));
    AddKind<AnimatedGIFObject>(RUNTIME_CLASS(AnimatedGIFResource), false);
    AddKind<OMetaFileObject>(RUNTIME_CLASS(OMetaFileResource));
    AddKind<PdfObject>(RUNTIME_CLASS(PdfResource));
}

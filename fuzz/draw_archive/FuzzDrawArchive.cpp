// Reads arbitrary bytes as an archived object tree of spreads and layers
// (draw-object records of any schema and of every picture and shape kind,
// fills, line styles, wrap outlines, hidden chains, and the text kinds with
// their stories, layouts and columns) and, when one reads, asks
// for its boxes and stores it again.

#include "FuzzSeeds.h"
#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "text/RegisterTextClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = (RegisterDocumentClasses(), RegisterPictureClasses(), RegisterShapeClasses(),
                                        RegisterTextClasses(), RegisterTextObjectClasses(), RegisterTableObjectClasses(), RegisterWebObjectClasses(), RegisterMergeClasses(),
                                    RegisterDecorationClasses(), true);
    (void)registered;
    std::unique_ptr<DrawObject> object;
    try {
        CMemFile file(std::string(reinterpret_cast<const char*>(data), size));
        CArchive ar(&file, CArchive::load);
        object.reset(static_cast<DrawObject*>(ar.ReadObject(RUNTIME_CLASS(DrawObject))));
    } catch (const CException&) {
        vt::fuzz::SeedRead(false);
        return 0;
    }
    vt::fuzz::SeedRead(object != nullptr);
    if (!object)
        return 0;
    object->GetVisibleBBox(true);
    CMemFile out;
    CArchive ar(&out, CArchive::store);
    ar.WriteObject(object.get());
    ar.Close();
    return 0;
}

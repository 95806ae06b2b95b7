#include "PictureTestSupport.h"

#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/geometry/O2DRegisterClasses.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CVectorRC.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/GifCodec.h"
#include "platform/raster/CFilterParams.h"
#include "support/TempDir.h"
#include "support/TestData.h"


#include <filesystem>

using namespace OrvelGDI;

namespace {

std::filesystem::path DataFile(const std::string& name)
{
    return vt::test::TestDataDir() / "pictures" / name;
}

// Embedded resources keep their bytes: the file may go once they are made.
template <class R>
Kernel::CPtr<R> EmbeddedFrom(const std::string& name, const std::string& bytes)
{
    vt::test::TempDir dir;
    const auto path = dir.Path() / name;
    vt::test::WriteFileBytes(path, bytes);
    Kernel::CPtr<R> resource(new R);
    EXPECT_TRUE(resource->Create(path, true)) << name;
    return resource;
}

} // namespace

void RegisterPictureTestClasses()
{
    static const bool done = [] {
        O2DRegisterClasses();
        RegisterGraphicsClasses();
        DocResource::RegisterClasses();
        CFilterParams::RegisterClasses();
        RegisterResourceClasses();
        RegisterObjectClasses();
        RegisterPictureClasses();
        return true;
    }();
    (void)done;
}

Kernel::CPtr<BitmapResource> QuadrantBitmap()
{
    CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(4, 4, 24, CLtBitmap::kOrderRGB));
    const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint8_t* c = colours[(y / 2) * 2 + x / 2];
            std::copy(c, c + 3, bitmap.GetRow(y) + 3 * x);
        }
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return resource;
}

Kernel::CPtr<MetafileResource> MetafileFrom(const char* fileName)
{
    Kernel::CPtr<MetafileResource> resource(new MetafileResource);
    EXPECT_TRUE(resource->Create(DataFile(fileName), true)) << fileName;
    return resource;
}

OMetaFile SmallPicture()
{
    CVectorRC rc;
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0x0000FF))));
    rc.Rectangle(0, 0, 1000, 1000);
    rc.PopBrush();
    rc.PushPen(CGDIPen(CRGBColour(0xFF0000), 100));
    const O2DDblPoint line[2] = {{0, 1500}, {2000, 1500}};
    const size_t count = 2;
    rc.PolyPolyline(line, &count, 1);
    rc.PopPen();
    OMetaFile picture;
    picture.SetFromRecording(rc);
    return picture;
}

Kernel::CPtr<OMetaFileResource> SmallOMetaFile()
{
    Kernel::CPtr<OMetaFileResource> resource(new OMetaFileResource);
    EXPECT_TRUE(resource->CreateFromOMetaFile(SmallPicture()));
    return resource;
}

Kernel::CPtr<EPSResource> SmallEPS()
{
    return EmbeddedFrom<EPSResource>("small.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 20\n"
                                                  "0 0 0 setrgbcolor 0 0 20 20 rectfill\n%%EOF\n");
}

Kernel::CPtr<AnimatedGIFResource> SmallGIF()
{
    CLtBitmap frame;
    EXPECT_TRUE(frame.Create(6, 4, 24));
    return EmbeddedFrom<AnimatedGIFResource>("small.gif", GifCodec::Write(frame));
}

std::unique_ptr<CObject> ArchiveRoundTrip(const CObject& object)
{
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
    }
    CMemFile loaded(stored.Detach());
    CArchive ar(&loaded, CArchive::load);
    return std::unique_ptr<CObject>(ar.ReadNewObject(object.GetRuntimeClass()));
}


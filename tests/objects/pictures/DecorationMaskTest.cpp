// A picture whose decoration is a mask: the border art cuts the picture away
// where it lies, and the rest of the picture is drawn as it is.
#include "PictureTestSupport.h"

#include "objects/decoration/DecorationObject.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/VADBitmapResource.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

CLtBitmap Filled(int w, int h, uint32_t colour)
{
    CLtBitmap b;
    EXPECT_TRUE(b.Create(w, h, 32));
    b.Clear(colour, 255);
    return b;
}

} // namespace

TEST(DecorationMask, APicturesMaskDecorationCutsItWhereTheArtLies)
{
    struct Case {
        const char* name;
        int flags; // -1: no decoration
        uint32_t edgeAlpha, middleAlpha;
    };
    const Case cases[] = {
        {"no decoration", -1, 255, 255},
        {"mask inside the box", 15 | 0x800 | 0x10000, 0, 255},
        {"mask outside the box", 15 | 0x10000, 255, 255},
        {"front art inside the box", 15 | 0x800, 255, 255},
    };
    RegisterPictureTestClasses();
    RegisterDecorationClasses();
    Kernel::CPtr<VADBitmapResource> art(new VADBitmapResource);
    ASSERT_TRUE(art->CreateFromBitmap(Filled(30, 30, 0x2020CC), 10, 10, 10, 10));
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    ASSERT_TRUE(resource->CreateFromBitmap(Filled(40, 40, 0x00CC00)));
    for (const Case& c : cases) {
        BitmapObject picture(resource.get());
        picture.SetSize(CSize(40000, 40000));
        if (c.flags >= 0) {
            DecorationObject decoration(art.get());
            decoration.SetBorderFlags(static_cast<uint32_t>(c.flags));
            decoration.SetWeight(8000);
            decoration.InitialiseInRect(CRect(0, 0, 40000, 40000));
            picture.SetDecoration(&decoration);
        }
        ASSERT_EQ(picture.HasMaskDecoration(), c.flags >= 0 && (c.flags & 0x10000)) << c.name;
        CAlphaBitmapRC rc(40, 40);
        rc.SetViewTransform(O2DLtScale(1.0 / 1000));
        picture.Render(rc);
        rc.Flush();
        EXPECT_EQ(rc.GetPixel(3, 20) >> 24, c.edgeAlpha) << c.name;
        EXPECT_EQ(rc.GetPixel(20, 20) >> 24, c.middleAlpha) << c.name;
        if (c.middleAlpha == 255) {
            EXPECT_EQ(rc.GetPixel(20, 20) & 0xFFFFFF, 0x00CC00u) << c.name << ": the picture itself";
        }
    }
}

// Red-eye areas on a synthetic face: two red pupils on a skin-coloured
// ground, a red mark beside them that must survive a click on a pupil.
#include <gtest/gtest.h>

#include <memory>

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/raster/CRedEyeParams.h"

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
constexpr Rgb kSkin{225, 170, 140}, kPupil{200, 30, 35}, kMark{210, 40, 40};

// 64 x 32: pupils as 5 x 5 squares around (16, 16) and (40, 16), the mark a
// square around (56, 16), one pixel of skin between pupil two and the mark.
OrvelGDI::CLtBitmap Face()
{
    OrvelGDI::CLtBitmap bmp;
    bmp.Create(64, 32, 32);
    bmp.SetPremultipliedFlag(false);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            Rgb c = kSkin;
            if (std::abs(y - 16) <= 2 && (std::abs(x - 16) <= 2 || std::abs(x - 40) <= 2))
                c = kPupil;
            if (std::abs(y - 16) <= 2 && x >= 44 && x <= 60)
                c = kMark;
            uint8_t* p = bmp.GetRow(y) + x * 4;
            p[0] = uint8_t(c.b), p[1] = uint8_t(c.g), p[2] = uint8_t(c.r), p[3] = 255;
        }
    bmp.Premultiply();
    return bmp;
}

Rgb At(const OrvelGDI::CLtBitmap& bmp, int x, int y)
{
    const uint8_t* p = bmp.GetRow(y) + x * 4;
    return {p[2], p[1], p[0]};
}

bool Fixed(const OrvelGDI::CLtBitmap& bmp, int x, int y, Rgb was)
{
    return At(bmp, x, y) == Rgb{CRedEyeParams::CorrectedRed(uint8_t(was.g), uint8_t(was.b)), was.g, was.b};
}

} // namespace

TEST(RedEyeParams, PointAndRectangleAreasCorrectOnlyRedEye)
{
    EXPECT_TRUE(CRedEyeParams::IsRedEye(200, 30, 35));
    EXPECT_FALSE(CRedEyeParams::IsRedEye(kSkin.r, kSkin.g, kSkin.b));
    EXPECT_FALSE(CRedEyeParams::IsRedEye(230, 140, 30)); // orange
    EXPECT_FALSE(CRedEyeParams::IsRedEye(40, 5, 5));     // too dark to tell

    // A click a pixel off the pupil's corner finds it and corrects all of
    // it, and nothing joined to it only through skin.
    CRedEyeParams click;
    EXPECT_TRUE(click.IsIdentity());
    click.AddPoint({13, 13});
    auto bmp = Face();
    ASSERT_TRUE(click.Apply(bmp));
    for (int y = 14; y <= 18; ++y)
        for (int x = 14; x <= 18; ++x)
            EXPECT_TRUE(Fixed(bmp, x, y, kPupil)) << x << "," << y;
    EXPECT_EQ(At(bmp, 40, 16), kPupil);
    EXPECT_EQ(At(bmp, 50, 16), kMark);
    EXPECT_EQ(At(bmp, 12, 16), kSkin);

    // A click on skin far from any red changes nothing.
    CRedEyeParams miss;
    miss.AddPoint({4, 4});
    auto untouched = Face();
    ASSERT_TRUE(miss.Apply(untouched));
    EXPECT_EQ(At(untouched, 16, 16), kPupil);

    // A rectangle dragged up and left is the same area; it corrects the red
    // inside only, cutting through the mark.
    CRedEyeParams drag;
    drag.AddRect(CRect(48, 20, 36, 12));
    EXPECT_EQ(drag.GetAreas()[0].rect, CRect(36, 12, 48, 20));
    auto dragged = Face();
    ASSERT_TRUE(drag.Apply(dragged));
    EXPECT_TRUE(Fixed(dragged, 40, 16, kPupil));
    EXPECT_TRUE(Fixed(dragged, 47, 16, kMark));
    EXPECT_EQ(At(dragged, 48, 16), kMark);
    EXPECT_EQ(At(dragged, 37, 13), kSkin);
    EXPECT_EQ(At(dragged, 16, 16), kPupil);

    // Areas partly or wholly outside the bitmap do no harm.
    CRedEyeParams outside;
    outside.AddRect(CRect(-10, -10, 5, 5));
    outside.AddRect(CRect(500, 500, 600, 600));
    outside.AddPoint({-100, 7});
    auto edge = Face();
    EXPECT_TRUE(outside.Apply(edge));
}

TEST(RedEyeParams, AreasSurviveTheArchiveAndDamageIsRefused)
{
    CFilterParams::RegisterClasses();
    CRedEyeParams areas;
    areas.AddPoint({3, 4});
    areas.AddRect(CRect(1, 2, 10, 20));
    std::unique_ptr<CFilterParams> clone = areas.Clone();
    EXPECT_EQ(static_cast<CRedEyeParams&>(*clone).GetAreas(), areas.GetAreas());

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<const CObject*>(&areas);
        ar.Close();
    }
    CMemFile in(file.GetData());
    CArchive ar(&in, CArchive::load);
    CRedEyeParams* read = nullptr;
    ar >> read;
    std::unique_ptr<CRedEyeParams> owned(read);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->GetType(), CFilterParams::kRedEye);
    EXPECT_EQ(owned->GetAreas(), areas.GetAreas());

    std::string bytes = file.GetData();
    const size_t at = bytes.find(char(2), bytes.find("CRedEyeParams"));
    ASSERT_NE(at, std::string::npos);
    bytes[at] = char(0xFE);
    CMemFile bad(bytes);
    CArchive badAr(&bad, CArchive::load);
    CRedEyeParams* none = nullptr;
    EXPECT_THROW(badAr >> none, CArchiveException);
}

#include "ArchiveRoundTrip.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/graphics/CColourAttributes.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(GdiObjects, SolidAndNullPensAndBrushes)
{
    EXPECT_TRUE(CGDIPen::GetNull().IsNone());
    const CGDIPen pen = CGDIPen::CreateSolidPen(CRGBColour(MakeRGB(1, 2, 3)), 250);
    EXPECT_FALSE(pen.IsNone());
    EXPECT_EQ(pen.GetLineStyle().GetWidth(), 250);
    const CGDIBrush brush = CGDIBrush::CreateSolidBrush(CRGBColour(MakeRGB(1, 2, 3)));
    EXPECT_TRUE(brush.GetFill().IsSolid());
    EXPECT_FALSE(brush.GetTransparency());
}

TEST(GdiObjects, LegacyColourAttributesClampAndTravelAsObjects)
{
    RegisterGraphicsClasses();
    EXPECT_EQ(CColourAttributes(300, -400), CColourAttributes(255, -255));
    CColourAttributes attributes(-20, 40);
    CColourAttributes back;
    vt::test::ArchiveRoundTrip(attributes, back);
    EXPECT_EQ(back, attributes);

    // As a class-tagged object, the way picture records hold it, and as a null.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<const CObject*>(&attributes) << static_cast<const CObject*>(nullptr);
        ar.Close();
    }
    CMemFile in(file.GetData());
    CArchive ar(&in, CArchive::load);
    CColourAttributes* read = nullptr;
    CColourAttributes* none = &back;
    ar >> read >> none;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, attributes);
    EXPECT_EQ(none, nullptr);
    delete read;
}

#include "PictureTestSupport.h"

#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/PictureFieldObject.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(PictureFieldObject, TheContentIsFittedByTheFrameOptions)
{
    RegisterPictureTestClasses();
    const CRect tall(0, 0, 10000, 40000);
    const CSize wide(20000, 10000);
    struct Case {
        const char* what;
        bool stretch, min, max;
        int32_t alignment;
        CRect expected;
    };
    const Case cases[] = {
        {"natural size at the top left", false, false, false, 0, {0, 0, 20000, 10000}},
        {"natural size at the bottom right", false, false, false, 8, {-10000, 30000, 10000, 40000}},
        {"stretched", true, false, false, 0, {0, 0, 10000, 40000}},
        {"fitted to the height, centred", false, false, true, 4, {-35000, 0, 45000, 40000}},
        {"fitted to the width, centred", false, true, false, 4, {0, 17500, 10000, 22500}},
        {"an alignment out of range stays at the origin", false, false, false, 12, {0, 0, 20000, 10000}},
    };
    for (const Case& c : cases) {
        PictureFieldObject field;
        field.SetStretchToFit(c.stretch);
        field.SetScaleToFitMin(c.min);
        field.SetScaleToFitMax(c.max);
        field.SetFrameAlignment(c.alignment);
        EXPECT_EQ(field.FitContent(tall, wide), c.expected) << c.what;
    }
}

TEST(PictureFieldObject, TheInnerPictureKeepsItsKindThroughRecordsAndCopies)
{
    RegisterPictureTestClasses();
    PictureFieldObject field;
    field.SetSize(CSize(40000, 30000));
    auto inner = std::make_unique<BitmapObject>(QuadrantBitmap().get());
    inner->SetSize(CSize(0, 0));
    field.SetInnerPicture(std::move(inner));
    EXPECT_EQ(field.GetInnerPicture()->GetObjectSize(), CSize(40000, 30000)) << "a sizeless picture takes the field's";

    const std::unique_ptr<CObject> archived = ArchiveRoundTrip(field);
    auto* read = dynamic_cast<PictureFieldObject*>(archived.get());
    ASSERT_NE(read, nullptr);
    EXPECT_NE(dynamic_cast<BitmapObject*>(read->GetInnerPicture()), nullptr);
    EXPECT_TRUE(read->IsSameAs(field, 0));

    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Object");
    field.GetProperties(bag);
    PictureFieldObject fromBag;
    fromBag.SetProperties(bag);
    EXPECT_TRUE(fromBag.IsSameAs(field, 0));

    const std::unique_ptr<DrawObject> copy(field.Duplicate());
    auto& copied = static_cast<PictureFieldObject&>(*copy);
    EXPECT_NE(copied.GetInnerPicture(), field.GetInnerPicture()) << "a deep copy";
    EXPECT_TRUE(copied.IsSameAs(field, 0));
}

#include "PictureTestSupport.h"

#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "platform/common/OCStringTable.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace OrvelGDI;

TEST(PictureNames, PicturesAreNamedByKindEmbeddingAndFileTitle)
{
    RegisterPictureTestClasses();
    OCStringTable::ReloadShared(vt::test::TestDataDir() / ".." / ".." / "data" / "strings");
    auto linkedBitmap = QuadrantBitmap();
    linkedBitmap->SetFileName("/photos/Harbour view.png");
    auto classic = MetafileFrom("rect.wmf");
    struct Case {
        std::unique_ptr<DrawObject> object;
        std::wstring typeName, kindName;
    };
    Case cases[] = {
        {std::make_unique<BitmapObject>(linkedBitmap.get()), L"Harbour view - Emb. Bitmap", L"Bitmap"},
        {std::make_unique<BitmapObject>(), L"Picture", L"Bitmap"},
        {std::make_unique<MetaFileObject>(classic.get()), L"rect - Emb. Metafile", L"Metafile"},
        {std::make_unique<EPSObject>(SmallEPS().get()), L"EPS Object", L"Encapsulated PostScript"},
        {std::make_unique<AnimatedGIFObject>(SmallGIF().get()), L"small - Animated GIF", L"Animated GIF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->GetKindDisplayName(), c.kindName);
        EXPECT_EQ(c.object->GetTypeName(), c.typeName);
    }
}

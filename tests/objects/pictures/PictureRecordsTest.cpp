#include "PictureTestSupport.h"

#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CColourAttributes.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "support/ScopedAppSettings.h"

#include <gtest/gtest.h>

#include <functional>

using namespace OrvelGDI;

namespace {

struct Made {
    const char* what;
    std::function<std::unique_ptr<DrawObject>()> make;
};

const Made kEveryKind[] = {
    {"bitmap",
     [] {
         auto p = std::make_unique<BitmapObject>(QuadrantBitmap().get());
         CBrightnessContrastParams levels(20, -10);
         p->SetAdjustments(&levels);
         p->SetImageIndex(0);
         p->EnsureExportCacheData();
         return p;
     }},
    {"metafile", [] { return std::make_unique<MetaFileObject>(MetafileFrom("shapes.emf").get()); }},
    {"own metafile", [] { return std::make_unique<OMetaFileObject>(SmallOMetaFile().get()); }},
    {"EPS", [] { return std::make_unique<EPSObject>(SmallEPS().get()); }},
    {"animated GIF",
     [] {
         auto p = std::make_unique<AnimatedGIFObject>(SmallGIF().get());
         p->GetOutputFile().SetFileName(L"spinner.gif");
         return p;
     }},
};

std::unique_ptr<DrawObject> PropertyRoundTrip(const DrawObject& source)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    source.GetProperties(node);
    std::unique_ptr<DrawObject> read(static_cast<DrawObject*>(source.GetRuntimeClass()->CreateObject().release()));
    read->SetProperties(node);
    return read;
}

// A record as an older version wrote it: the own schema, the base record,
// then what the writer gave.
template <class T>
std::string OldRecord(int schema, T& source, const std::function<void(CArchive&)>& fields)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int stored = schema;
        OCFF::SerializeSchema(ar, stored);
        source.T::Base::Serialize(ar);
        fields(ar);
        ar.Close();
    }
    return file.Detach();
}

template <class T>
void ReadRecord(T& object, const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

// Access to the base record of each kind for OldRecord.
struct OldBitmap : BitmapObject {
    using Base = PictureObject;
    using BitmapObject::BitmapObject;
};
struct OldMetafile : MetaFileObject {
    using Base = PictureObject;
    using MetaFileObject::MetaFileObject;
};
struct OldGIF : AnimatedGIFObject {
    using Base = DrawObject;
    using AnimatedGIFObject::AnimatedGIFObject;
};

} // namespace

TEST(PictureRecords, EveryKindSurvivesTheArchiveAndTheNamedProperties)
{
    RegisterPictureTestClasses();
    for (const Made& kind : kEveryKind) {
        const auto source = kind.make();
        std::unique_ptr<CObject> archived = ArchiveRoundTrip(*source);
        ASSERT_NE(archived, nullptr) << kind.what;
        EXPECT_TRUE(static_cast<DrawObject&>(*archived).IsSameAs(*source, 0)) << kind.what;
        EXPECT_TRUE(PropertyRoundTrip(*source)->IsSameAs(*source, 0)) << kind.what;
        const std::unique_ptr<DrawObject> copy(source->Duplicate());
        EXPECT_TRUE(copy->IsSameAs(*source, 0)) << kind.what;
    }
}

TEST(PictureRecords, APictureWithoutItsResourceDiffersAndAResourceSharedInOneArchiveStaysShared)
{
    RegisterPictureTestClasses();
    const auto shared = QuadrantBitmap();
    BitmapObject first(shared.get()), second(shared.get()), empty;
    EXPECT_FALSE(empty.IsSameAs(first, 0));

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&first);
        ar.WriteObject(&second);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<CObject> a(ar.ReadNewObject(RUNTIME_CLASS(BitmapObject)));
    std::unique_ptr<CObject> b(ar.ReadNewObject(RUNTIME_CLASS(BitmapObject)));
    ASSERT_NE(static_cast<BitmapObject&>(*a).GetResource(), nullptr);
    EXPECT_EQ(static_cast<BitmapObject&>(*a).GetResource(), static_cast<BitmapObject&>(*b).GetResource());
}

TEST(PictureRecords, OldBitmapRecordsTurnLevelsIntoAdjustmentsAndLoseTheirWhiteBackground)
{
    RegisterPictureTestClasses();
    struct Case {
        int schema;
        int brightness, contrast;
        bool adjusted;
        int wantBrightness, wantContrast;
        bool keepsWhite;
    };
    const Case cases[] = {
        {2, 128, -128, true, 50, -50, true},
        {2, 0, 0, false, 0, 0, true},
        {0, 255, 0, true, 100, 0, false},
        {3, 128, 128, false, 0, 0, true}, // levels of a current record are ignored
    };
    for (const Case& c : cases) {
        OldBitmap source(QuadrantBitmap().get());
        source.SetBrushFill(CFillSolid(CRGBColour(0xFFFFFF)));
        const CColourAttributes levels(c.brightness, c.contrast);
        const std::string bytes = OldRecord(c.schema, source, [&](CArchive& ar) {
            ar.WriteObject(source.GetBitmapResource());
            ar.WriteObject(&levels);
            if (c.schema >= 3)
                ar.WriteObject(nullptr);
        });
        BitmapObject read;
        ReadRecord(read, bytes);
        EXPECT_NE(read.GetBitmapResource(), nullptr) << c.schema;
        const auto* adjustments = dynamic_cast<const CBrightnessContrastParams*>(read.GetAdjustments());
        ASSERT_EQ(adjustments != nullptr, c.adjusted) << c.schema;
        if (adjustments) {
            EXPECT_EQ(adjustments->GetBrightness(), c.wantBrightness);
            EXPECT_EQ(adjustments->GetContrast(), c.wantContrast);
        }
        EXPECT_EQ(!read.GetBrushFill()->IsNone(), c.keepsWhite) << c.schema;
    }
}

TEST(PictureRecords, OldMetafileRecordsLoseTheirWhiteBackground)
{
    RegisterPictureTestClasses();
    for (int schema : {2, 3}) {
        OldMetafile source(MetafileFrom("rect.wmf").get());
        source.SetBrushFill(CFillSolid(CRGBColour(0xFFFFFF)));
        const std::string bytes = OldRecord(schema, source, [&](CArchive& ar) {
            if (schema < 2)
                ar.WriteObject(nullptr);
            ar.WriteObject(source.GetResource());
        });
        MetaFileObject read;
        ReadRecord(read, bytes);
        EXPECT_NE(read.GetMetafile(), nullptr) << schema;
        EXPECT_EQ(read.GetBrushFill()->IsNone(), schema < 3) << schema;
    }
}

TEST(PictureRecords, OldAnimatedGIFRecordsHoldTheResourceInlineAndPublishUnderItsOwnName)
{
    RegisterPictureTestClasses();
    OldGIF source(SmallGIF().get());
    source.GetOutputFile().SetFileName(L"renamed.gif");

    const std::string legacy = OldRecord(2, source, [&](CArchive& ar) { source.GetResource()->Serialize(ar); });
    AnimatedGIFObject fromLegacy;
    ReadRecord(fromLegacy, legacy);
    ASSERT_NE(fromLegacy.GetResource(), nullptr);
    EXPECT_TRUE(*fromLegacy.GetResource() == *source.GetResource());
    EXPECT_TRUE(fromLegacy.GetOutputFile().GetFileName().empty());

    std::unique_ptr<CObject> current = ArchiveRoundTrip(source);
    EXPECT_EQ(static_cast<AnimatedGIFObject&>(*current).GetOutputFile().GetFileName(), L"renamed.gif");
}

TEST(PictureRecords, TheAdjustedImageIsKeptInTheFileOnlyWhileTheSettingAsks)
{
    RegisterPictureTestClasses();
    BitmapObject picture(QuadrantBitmap().get());
    const auto adjusted = QuadrantBitmap();
    picture.SetAdjustedResource(adjusted.get());
    const auto written = [&picture] {
        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->CreateProperty(L"Picture");
        picture.GetProperties(node);
        return node->GetChild(L"AdjustedResource") != nullptr;
    };
    EXPECT_TRUE(written()) << "on by default";
    ScopedAppSettings app;
    app.settings.Set(L"Adjustment Persistence", false);
    EXPECT_FALSE(written());
    app.settings.Set(L"Adjustment Persistence", true);
    EXPECT_TRUE(written());
}

TEST(PictureRecords, AnOldAnimatedGIFBecomesAPictureOfItsFirstFrameInItsPlace)
{
    RegisterPictureTestClasses();
    AnimatedGIFObject gif(SmallGIF().get());
    gif.InitialiseInRect(CRect(1000, 2000, 61000, 42000));
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    gif.GetProperties(node);

    BitmapObject picture;
    ASSERT_TRUE(picture.SetPropertiesFromAnimatedGIF(node));
    CSize pixels;
    ASSERT_TRUE(picture.GetPixelSize(pixels));
    EXPECT_EQ(pixels, CSize(6, 4));
    EXPECT_EQ(picture.GetBBox(), gif.GetBBox());
    EXPECT_EQ(picture.GetTotalTransform().Applied(picture.GetBBox()), gif.GetTotalTransform().Applied(gif.GetBBox()));

    // Nothing to show: the caller falls back to a placeholder.
    BitmapObject noGIF;
    EXPECT_FALSE(noGIF.SetPropertiesFromAnimatedGIF(session->CreateProperty(L"Empty")));
    Kernel::CPtr<AnimatedGIFResource> broken(new AnimatedGIFResource);
    broken->SetResourceData("GIF89a but no picture");
    AnimatedGIFObject brokenGIF(broken.get());
    IClassProperty* brokenNode = session->CreateProperty(L"Broken");
    brokenGIF.GetProperties(brokenNode);
    BitmapObject fromBroken;
    EXPECT_FALSE(fromBroken.SetPropertiesFromAnimatedGIF(brokenNode));
    EXPECT_EQ(fromBroken.GetBitmapResource(), nullptr);
}

TEST(PictureRecords, OnlyADocumentsOwnSaveKeepsTheExportCachesCopy)
{
    RegisterPictureTestClasses();
    const auto persisted = [](const long* autoSave) {
        BitmapObject picture(QuadrantBitmap().get());
        picture.EnsureExportCacheData();
        auto session = OCClassPropertySession::Create();
        if (autoSave)
            session->SetEnum(L"AutoSaveStatus", *autoSave);
        picture.GetProperties(session->CreateProperty(L"Picture"));
        return picture.GetExportCacheData()->IsPersistedImage();
    };
    const long ordinary = 0, automatic = 1;
    EXPECT_TRUE(persisted(&ordinary));
    EXPECT_FALSE(persisted(&automatic));
    EXPECT_FALSE(persisted(nullptr)) << "a copy to the clipboard is no save";
}

// The own-format picture's preview, its PostScript, and PostScript passed
// straight through to the contexts that take it.

#include "platform/common/props/OCClassProperty.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CMetaDirectOutput.h"
#include "platform/graphics/CMetaRecordRC.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/OMetaFile.h"
#include "platform/graphics/OMetaFileResource.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

#include <memory>

using namespace OrvelGDI;

namespace {

const std::string kPostScript = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 72 36\nnewpath 0 0 moveto\n";

// A red rectangle one inch wide and half an inch high, recorded; with PostScript when asked.
OMetaFile Picture(bool withPostScript)
{
    CMetaRecordRC rc;
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(255, 0, 0)))));
    rc.Rectangle(0, 0, 72000, 36000);
    rc.PopBrush();
    if (withPostScript) {
        EXPECT_TRUE(CMetaDirectOutput::SendData(rc, kPostScript, {0, 0, 72000, 36000}, {0, 0, 72, 36}));
    }
    OMetaFile picture;
    picture.SetFromRecording(rc);
    return picture;
}

} // namespace

class OMetaFilePreviewTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGraphicsClasses(); }
};

TEST_F(OMetaFilePreviewTest, PostScriptTravelsAtTheEndOfTheFile)
{
    const OMetaFile picture = Picture(true);
    ASSERT_TRUE(picture.HasPostScript());
    const std::string bytes = picture.Save();
    OMetaFile back;
    ASSERT_TRUE(back.Load(bytes));
    EXPECT_EQ(back.GetPostScript(), kPostScript);
    EXPECT_EQ(back.GetPostScriptBBox(), O2DDblRect(0, 0, 72, 36));
    EXPECT_EQ(bytes.substr(back.GetPostScriptOffset(), kPostScript.size()), kPostScript);
    EXPECT_EQ(back.GetItems().size(), 1u);

    EXPECT_FALSE(Picture(false).HasPostScript());
    // A file cut short cannot hand out PostScript it does not hold.
    for (size_t keep : {bytes.size() - 1, bytes.size() - kPostScript.size(), size_t(12)}) {
        OMetaFile cut;
        EXPECT_FALSE(cut.Load(std::string_view(bytes).substr(0, keep))) << keep;
        EXPECT_FALSE(cut.HasPostScript());
    }
}

TEST_F(OMetaFilePreviewTest, ResourcesKeepTheirPreviewAndMakeItAgainWhenMissing)
{
    OMetaFileResource resource;
    ASSERT_TRUE(resource.CreateFromOMetaFile(Picture(true)));
    EXPECT_TRUE(resource.ShouldPreviewByDefault());
    EXPECT_EQ(resource.GetPreviewDPI(), 0);

    const Kernel::CPtr<CLtBitmap> preview = resource.GetPreviewImage(96);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetWidth(), 96);
    EXPECT_EQ(preview->GetHeight(), 48);
    EXPECT_EQ(preview->GetAlphaAtPixel(48, 24), 255);
    EXPECT_EQ(resource.GetPreviewImage(96), preview) << "kept, not made again";
    EXPECT_EQ(resource.GetPreviewImage(48)->GetWidth(), 48) << "another resolution is made anew";
    for (int dpi : {0, -5, 1000000})
        EXPECT_FALSE(resource.GetPreviewImage(dpi)) << dpi;
    EXPECT_EQ(resource.GetPreviewDPI(), 48);

    // Stored with the resource's properties, and read back without drawing again.
    OCClassProperty node(L"resource");
    ASSERT_TRUE(resource.GetProperties(&node));
    OMetaFileResource read;
    ASSERT_TRUE(read.SetProperties(&node));
    EXPECT_EQ(read.GetPreviewDPI(), 48);
    EXPECT_EQ(read.GetPreviewImage(48)->GetHeight(), 24);
    // A damaged stored preview is dropped and made again when asked for.
    node.GetChild(L"Preview")->AddAttribute(L"Width", CVariant(int32_t(-3)));
    ASSERT_TRUE(read.SetProperties(&node));
    EXPECT_EQ(read.GetPreviewDPI(), 0);
    EXPECT_TRUE(read.GetPreviewImage(48));

    // New data drops the preview.
    resource.SetResourceData(Picture(false).Save());
    EXPECT_EQ(resource.GetPreviewDPI(), 0);
    EXPECT_FALSE(resource.ShouldPreviewByDefault());
}

TEST_F(OMetaFilePreviewTest, RemappedColoursAreStoredAndRedrawn)
{
    OMetaFileResource resource;
    ASSERT_TRUE(resource.CreateFromOMetaFile(Picture(true)));
    ASSERT_TRUE(resource.GetPreviewImage(24));
    // Red becomes green; other colours stay.
    const auto redToGreen = [](std::unique_ptr<CColour>& colour, void* context) {
        if (colour->GetRGB() != MakeRGB(255, 0, 0))
            return false;
        colour = std::make_unique<CRGBColour>(MakeRGB(0, 255, 0));
        ++*static_cast<int*>(context);
        return true;
    };
    int changed = 0;
    ASSERT_TRUE(resource.RemapColours(redToGreen, &changed));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(resource.GetPreviewDPI(), 0) << "the old preview shows the old colours";
    CColourMapper colours;
    resource.GetOMetaFile()->FillMap(colours);
    ASSERT_EQ(colours.GetCount(), 1u);
    EXPECT_EQ(colours.GetFrom(0).GetRGB(), MakeRGB(0, 255, 0));
    EXPECT_EQ(resource.GetPostScript(), kPostScript) << "the PostScript is kept";

    OMetaFileResource empty;
    EXPECT_FALSE(empty.RemapColours(redToGreen, &changed));
}

TEST_F(OMetaFilePreviewTest, PostScriptRangeOfTheResource)
{
    OMetaFileResource resource;
    ASSERT_TRUE(resource.CreateFromOMetaFile(Picture(true)));
    uint64_t offset = 0, length = 0;
    O2DDblRect box;
    ASSERT_TRUE(resource.GetPostScriptRange(offset, length, box));
    EXPECT_EQ(resource.GetResourceData().substr(offset, length), kPostScript);
    EXPECT_EQ(resource.GetPostScript(), kPostScript);
    EXPECT_EQ(box, O2DDblRect(0, 0, 72, 36));

    OMetaFileResource plain;
    ASSERT_TRUE(plain.CreateFromOMetaFile(Picture(false)));
    EXPECT_FALSE(plain.GetPostScriptRange(offset, length, box));
    EXPECT_TRUE(plain.GetPostScript().empty());
}

TEST_F(OMetaFilePreviewTest, OnlyContextsThatTakePostScriptAcceptIt)
{
    CAlphaBitmapRC bitmap(10, 10);
    CVectorRC vector;
    CMetaRecordRC recorder, closed;
    closed.SetRCFlag(kRCDirectOutput, false);
    bitmap.SetRCFlag(kRCDirectOutput); // a flag alone does not make a device take PostScript
    struct Case {
        const char* what;
        CRenderContext& rc;
        bool takes;
    };
    const Case cases[] = {{"bitmap", bitmap, false}, {"plain recording", vector, false},
                          {"recording with direct output", recorder, true}, {"direct output turned off", closed, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CMetaDirectOutput::SendData(c.rc, kPostScript, {0, 0, 100, 100}, {0, 0, 72, 72}), c.takes) << c.what;
        EXPECT_EQ(CMetaDirectOutput::SendFile(c.rc, "picture.ovm", 10, 20, {0, 0, 100, 100}, {0, 0, 72, 72}), c.takes)
            << c.what;
    }
    EXPECT_FALSE(CMetaDirectOutput::SendData(recorder, "", {0, 0, 1, 1}, {})) << "nothing to pass";

    // The recorder keeps both pieces, placed in its units (here under a doubling transform).
    recorder.PushWorldTransform(O2DLtBase(2, 0, 0, 0, 2, 0));
    ASSERT_TRUE(CMetaDirectOutput::SendData(recorder, kPostScript, {0, 0, 100, 50}, {0, 0, 72, 36}));
    recorder.PopWorldTransform();
    const auto& pieces = recorder.GetPostScript();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].data, kPostScript);
    EXPECT_EQ(pieces[1].file, std::filesystem::path("picture.ovm"));
    EXPECT_EQ(pieces[1].offset, 10u);
    EXPECT_EQ(pieces[1].length, 20u);
    EXPECT_EQ(pieces[2].rect, O2DDblRect(0, 0, 200, 100));
    EXPECT_EQ(recorder.GetRecords().size(), 0u) << "passing PostScript draws nothing";
}

#include "DrawTestObjects.h"

#include "objects/PictureObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyAttributes.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

std::unique_ptr<PictureObject> Decorated()
{
    auto p = std::make_unique<PictureObject>();
    p->SetSize(CSize(40000, 30000));
    CTransparencyAttributes transparency;
    transparency.SetTransparencyColour(0x00FF00);
    p->SetTransparencyAttributes(&transparency);
    CColourMapper mapper;
    mapper.Add(CRGBColour(0xFF0000), CRGBColour(0x0000FF));
    p->SetColourMapper(&mapper);
    return p;
}

} // namespace

TEST(PictureObject, PictureStateSurvivesBothRecordFormsAndCopies)
{
    RegisterDrawTestClasses();
    auto source = Decorated();

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(source.get());
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(PictureObject)));
    auto* fromArchive = static_cast<PictureObject*>(read.get());
    ASSERT_NE(fromArchive->GetTransparencyAttributes(), nullptr);
    ASSERT_NE(fromArchive->GetColourMapper(), nullptr);
    EXPECT_TRUE(fromArchive->IsSameAs(*source, 0));
    EXPECT_FALSE(fromArchive->HasLegacyFit());

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    source->GetProperties(node);
    PictureObject fromBag;
    fromBag.SetProperties(node);
    EXPECT_TRUE(fromBag.IsSameAs(*source, 0));

    PictureObject copy(*source);
    EXPECT_TRUE(copy.IsSameAs(*source, 0));
    copy.SetColourMapper(nullptr);
    EXPECT_FALSE(copy.IsSameAs(*source, 0));
    PictureObject plain;
    plain.CopyFrom(*source);
    EXPECT_NE(plain.GetTransparencyAttributes(), nullptr) << "a picture source gives its picture state";
}

TEST(PictureObject, AnEmptyFrameDrawsItsPlaceholderExceptInModesThatSkipContent)
{
    PictureObject frame;
    frame.SetSize(CSize(40000, 40000));
    frame.SetLineStyle(CLineStyleNone());
    struct Case {
        int mode;
        bool drawn;
    };
    for (Case c : {Case{0, true}, Case{2, true}, Case{1, false}, Case{4, false}, Case{6, false}}) {
        CAlphaBitmapRC rc(40, 40);
        rc.SetViewTransform(O2DLtScale(1.0 / 1000));
        rc.SetDrawMode(c.mode);
        frame.DrawShape(rc);
        // The diagonals cross in the middle; the box is white inside.
        const uint32_t centre = rc.GetPixel(20, 20);
        const uint32_t inside = rc.GetPixel(20, 4);
        if (!c.drawn) {
            EXPECT_EQ(centre >> 24, 0u) << "mode " << c.mode;
            continue;
        }
        // The grey line, antialiased over the white box.
        const uint32_t red = (centre >> 16) & 0xFF, green = (centre >> 8) & 0xFF, blue = centre & 0xFF;
        EXPECT_TRUE(red == green && green == blue && red >= 0x6D && red < 0x90) << std::hex << centre;
        EXPECT_EQ(inside, 0xFFFFFFFFu) << "mode " << c.mode;
        EXPECT_EQ(rc.GetPixel(0, 20) >> 24, 0u) << "inset from the frame's edge";
    }
}

#include "support/ScopedAppSettings.h"

#include "objects/IMergeFieldSource.h"
#include "objects/PictureObject.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/DocResource.h"
#include "support/TempDir.h"
#include "visitors/VisitorObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct KindRecorder : VisitorObject {
    KindRecorder() : VisitorObject(0, true) {}
    std::vector<std::string> seen;
    int VisitPictureObject(Visited<PictureObject> o) override
    {
        seen.push_back("picture");
        return VisitorObject::VisitPictureObject(o);
    }
    int VisitDrawObject(Visited<DrawObject> o) override
    {
        seen.push_back("draw");
        return VisitorObject::VisitDrawObject(o);
    }
};

// One record whose fields all hold the same text; remembers the fields asked for.
struct NamedFileSource : IMergeFieldSource {
    std::wstring text;
    fs::path path;
    mutable std::vector<std::wstring> asked;
    bool HasCurrentRecord() const override { return true; }
    bool GetFieldData(const std::wstring& field, std::string&, unsigned&) const override
    {
        asked.push_back(field);
        return false;
    }
    std::wstring GetFieldText(const std::wstring& field) const override
    {
        asked.push_back(field);
        return text;
    }
    fs::path GetSourcePath() const override { return path; }
};

} // namespace

TEST(PictureObjectFrame, EmptyFrameReachesThePictureVisit)
{
    PictureObject frame;
    KindRecorder visitor;
    frame.Accept(&visitor);
    EXPECT_EQ(visitor.seen, (std::vector<std::string>{"picture", "draw"}));
    EXPECT_EQ(frame.Accept(nullptr), WALK_STOP);
}

TEST(PictureObjectFrame, ScaleOfATransformGoesIntoThePictureScaleOnce)
{
    PictureObject frame;
    frame.SetSize(CSize(40000, 30000));
    frame.SetClipFeather(1000);
    frame.Transform(O2DLtScale(2, 0.5));
    frame.Transform(O2DLtScale(1.5, 1));
    EXPECT_DOUBLE_EQ(frame.GetScale().GetScaleX(), 3.0);
    EXPECT_DOUBLE_EQ(frame.GetScale().GetScaleY(), 0.5);
    EXPECT_TRUE(frame.GetTransform().IsIdentity()) << "nothing left over for the transform";
    EXPECT_EQ(frame.GetClipFeather(), 3000) << "the draw-object geometry is scaled as well";
    frame.RecalcBounds();
    EXPECT_EQ(frame.GetPathBBox(true), CRect(0, 0, 120000, 15000));
}

TEST(PictureObjectFrame, CroppedOrLabelledPicturesAreFrames)
{
    O2DPolyCurve crop;
    crop.AddRect(CRect(0, 0, 1000, 1000));
    O2DPolyCurve emptyCurve;
    emptyCurve.AddNew();
    struct Case {
        bool flag;
        std::wstring label;
        const O2DPolyCurve* clip;
        bool frame;
    } cases[] = {
        {false, L"", nullptr, false},
        {true, L"", nullptr, true},
        {false, L"photo", nullptr, true},
        {false, L"image", nullptr, true},
        {false, L"Photo", nullptr, false},
        {false, L"", &crop, true},
        {false, L"", &emptyCurve, false}, // a sub-curve without points crops nothing
    };
    for (const Case& c : cases) {
        PictureObject picture;
        picture.SetIsFrameObject(c.flag);
        picture.SetLabel(c.label);
        if (c.clip)
            picture.SetClipArea(*c.clip, false);
        const DrawObject& asDrawObject = picture;
        EXPECT_EQ(asDrawObject.IsFrameObject(), c.frame) << c.flag << ' ' << std::string(c.label.begin(), c.label.end());
    }
}

TEST(PictureObjectFrame, MergeResourceComesFromTheFramesOwnField)
{
    vt::test::TempDir dir;
    OrvelGDI::CAlphaBitmapRC rc(4, 4);
    rc.Clear(0xFF0000FF);
    ASSERT_TRUE(rc.WritePNG(dir.Path() / "face.png"));

    PictureObject frame;
    frame.SetMergeField(L"Portrait");
    NamedFileSource source;
    source.text = L"face.png";
    source.path = dir.Path() / "people.csv";

    // The file is linked unless the user's "Picture Import Embed" says to embed it.
    auto resource = frame.GetMergeResource(&source);
    ASSERT_TRUE(resource);
    EXPECT_FALSE(resource->IsEmbedded()) << "no settings registered: the default";
    ASSERT_FALSE(source.asked.empty());
    for (const std::wstring& field : source.asked)
        EXPECT_EQ(field, L"Portrait");
    {
        ScopedAppSettings app;
        for (bool embed : {true, false}) {
            app.settings.Set(L"Picture Import Embed", embed);
            auto chosen = frame.GetMergeResource(&source);
            ASSERT_TRUE(chosen);
            EXPECT_EQ(chosen->IsEmbedded(), embed);
        }
    }

    source.text = L"missing.png";
    EXPECT_FALSE(frame.GetMergeResource(&source));
    EXPECT_FALSE(frame.GetMergeResource(nullptr));
}

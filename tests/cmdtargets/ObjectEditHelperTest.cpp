#include "TargetTestSupport.h"
#include "../document/DocumentTestObjects.h"

#include "cmdtargets/ClipboardFormat.h"
#include "cmdtargets/ICommandPrompt.h"
#include "cmdtargets/InsertCmdTarget.h"
#include "cmdtargets/ObjectEditHelper.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/PictureFieldObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/GroupObject.h"
#include "platform/graphics/pictures/DocResource.h"
#include "support/TempDir.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

namespace {

struct OnePicture : ICommandPrompt {
    bool ChoosePictures(bool several, PictureChoice& choice) override
    {
        askedForSeveral = several;
        choice.files = {file};
        return true;
    }
    bool ChooseTextFile(std::filesystem::path&) override { return false; }
    bool ChooseColour(uint32_t&) override { return false; }
    std::filesystem::path file = vt::test::TestDataDir() / "pictures" / "bitmap_object.png";
    bool askedForSeveral = true;
};

void RegisterPictures()
{
    static const bool registered = [] {
        OrvelGDI::DocResource::RegisterClasses();
        RegisterPictureClasses();
        return true;
    }();
    (void)registered;
}

} // namespace

TEST(ObjectEditHelper, EditCommandOfEachKind)
{
    RegisterPictures();
    BitmapObject picture;
    PictureFieldObject mergePicture;
    GroupObject group;
    QuickShape shape;
    const std::pair<const DrawObject*, uint32_t> cases[] = {
        {&picture, 41149}, {&mergePicture, 41149}, {&group, 0}, {&shape, 0}, {nullptr, 0},
    };
    for (const auto& [object, id] : cases)
        EXPECT_EQ(ObjectEditHelper::GetEditCommandId(object), id)
            << (object ? object->GetRuntimeClass()->m_lpszClassName : "null");
    ObjectEditHelper helper(nullptr);
    EXPECT_FALSE(helper.EditObject(nullptr, &mergePicture)) << "a merge picture is not replaced";
    EXPECT_FALSE(helper.EditObject(nullptr, &shape));
}

TEST(ObjectEditHelper, FitSizeKeepsProportions)
{
    vt::test::PlacedObject box(CRect(0, 0, 150, 200));
    struct Case {
        CSize in;
        CSize out;
    };
    const Case cases[] = {
        {{300, 100}, {150, 50}},
        {{100, 400}, {50, 200}},
        {{100, 100}, {100, 100}},
        {{301, 100}, {150, 50}},
    };
    for (const Case& c : cases) {
        CSize size = c.in;
        ObjectEditHelper::FitSizeInObject(&box, size);
        EXPECT_EQ(size, c.out) << c.in.cx << "x" << c.in.cy;
    }
}

TEST(ObjectEditHelper, ReplacePictureIsOneUndoStepAndSelectsTheNewPicture)
{
    RegisterPictures();
    BoundTarget<InsertCmdTarget> f;
    OnePicture prompt;
    SetCommandPrompt(&prompt);
    f.view.engine.SetCurrentPage(0);
    std::vector<DrawObject*> inserted = f.target.InsertPictures({prompt.file}, true);
    ASSERT_EQ(inserted.size(), 1u);
    DrawObject* old = inserted[0];
    const CRect oldBox = old->GetSpreadBounds();
    f.Select({old});
    EXPECT_TRUE(f.Update(InsertCmdTarget::ID_REPLACE_PICTURE).enabled);
    f.Run(InsertCmdTarget::ID_REPLACE_PICTURE);
    EXPECT_FALSE(prompt.askedForSeveral);
    DrawObject* now = f.view.selection.GetSingleObject();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old);
    EXPECT_EQ(now->GetSpreadBounds(), oldBox) << "the new picture takes the old one's place";
    EXPECT_EQ(now->GetDrawParent(), f.doc.PageSpread(0)->GetPrimaryLayer());
    EXPECT_EQ(old->GetDrawParent(), nullptr);
    f.doc.Stack().Undo();
    EXPECT_EQ(old->GetDrawParent(), f.doc.PageSpread(0)->GetPrimaryLayer());

    f.Select({old, now});
    EXPECT_FALSE(f.Update(InsertCmdTarget::ID_REPLACE_PICTURE).enabled) << "two objects";
    SetCommandPrompt(nullptr);
}

TEST(ClipboardRoundTrip, APastedPictureStillShowsItsImage)
{
    RegisterPictures();
    BoundTarget<InsertCmdTarget> f;
    f.view.engine.SetCurrentPage(0);
    std::vector<DrawObject*> inserted =
        f.target.InsertPictures({vt::test::TestDataDir() / "pictures" / "bitmap_object.png"}, true);
    ASSERT_EQ(inserted.size(), 1u);
    f.Select({inserted[0]});
    const std::string bytes = ClipboardFormat::EncodeObjects(f.view.selection);
    auto pasted = ClipboardFormat::DecodeObjects(bytes);
    ASSERT_EQ(pasted.size(), 1u);
    auto* copy = DynamicDowncast<BitmapObject>(pasted[0].get());
    ASSERT_NE(copy, nullptr);
    CSize original, copied;
    ASSERT_TRUE(static_cast<BitmapObject*>(inserted[0])->GetPixelSize(original));
    ASSERT_TRUE(copy->GetPixelSize(copied));
    EXPECT_EQ(copied, original);
}

TEST(InsertPicture, AFileThatIsNoPictureIsToldOnceAndTheOthersComeIn)
{
    RegisterPictures();
    vt::test::RecordingPrompt prompt;
    SetDocumentPrompt(&prompt);
    BoundTarget<InsertCmdTarget> f;
    f.view.engine.SetCurrentPage(0);
    vt::test::TempDir dir;
    const std::filesystem::path notAPicture = dir / "notes.png";
    vt::test::WriteFileBytes(notAPicture, "not a picture at all");
    std::vector<DrawObject*> inserted =
        f.target.InsertPictures({notAPicture, vt::test::TestDataDir() / "pictures" / "bitmap_object.png"}, true);
    EXPECT_EQ(inserted.size(), 1u);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0], L"Failed to load file " + notAPicture.wstring());
    SetDocumentPrompt(nullptr);
}

// Image adjustments of bitmaps and the preview switch of metafile pictures
// as commands, compared whole before, after the first run, after undo and
// after redo.
#include "../SameSaved.h"
#include "TestBitmap.h"

#include "commands/objects/AdjustImageCmd.h"
#include "commands/objects/ImagePreviewCommand.h"
#include "commands/objects/ReplaceImageFilterCmd.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "document/core/AdjustImageThreadManager.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::Bitmap;
using vt::test::CmdDoc;

namespace {

struct ImageScene {
    ImageScene()
    {
        RegisterPictureClasses();
        p = Place(new BitmapObject(resource.get()), 0);
        q = Place(new BitmapObject(resource.get()), 60000);
        shape = d.AddShape(0, CRect(120000, 0, 150000, 30000));
    }
    BitmapObject* Place(BitmapObject* bitmap, int x)
    {
        d.PageSpread(0)->GetTopLayer()->AppendChild(bitmap);
        bitmap->RecalcBounds();
        bitmap->Transform(O2DLtTranslate(x, 0));
        return bitmap;
    }
    CmdDoc d{1};
    Kernel::CPtr<OrvelGDI::BitmapResource> resource = Bitmap(16, 16);
    BitmapObject* p = nullptr;
    BitmapObject* q = nullptr;
    QuickShape* shape = nullptr;
};

void RunWhole(ImageScene& s, Kernel::CPtr<SelectionCmd> command, Selection selection, const std::function<void()>& checkDone)
{
    const std::string before = s.d.Saved();
    s.d.Run(command, selection);
    const std::string after = s.d.Saved();
    EXPECT_NE(after, before) << "the command changed nothing";
    checkDone();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before)) << "undo, round " << round;
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after)) << "redo, round " << round;
        checkDone();
    }
}

// The filter types of the adjustments in order; a composite lists its members.
std::vector<int> Types(const CFilterParams* params)
{
    if (!params)
        return {};
    if (auto* chain = dynamic_cast<const CCompositeFilterParams*>(params)) {
        std::vector<int> types;
        for (int i = 0; i < chain->GetCount(); ++i)
            types.push_back(chain->GetAt(i)->GetType());
        return types;
    }
    return {params->GetType()};
}

} // namespace

TEST(ImageAdjustCommands, EachBitmapGetsItsOwnAdjustmentsBack)
{
    ImageScene s;
    s.p->SetAdjustments(std::make_unique<CBrightnessContrastParams>(20, 10).get());
    // q has none; the shape between them is skipped.
    const CLevelsParams levels;
    RunWhole(s, Kernel::CPtr<SelectionCmd>(new AdjustImageCmd(&levels, nullptr)), s.d.Select({s.p, s.shape, s.q}),
             [&] {
                 EXPECT_EQ(Types(s.p->GetAdjustments()), std::vector<int>{CFilterParams::kLevels});
                 EXPECT_EQ(Types(s.q->GetAdjustments()), std::vector<int>{CFilterParams::kLevels});
             });
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(Types(s.p->GetAdjustments()), std::vector<int>{CFilterParams::kBrightnessContrast});
    EXPECT_EQ(s.q->GetAdjustments(), nullptr);

    // Null parameters take the adjustments away.
    ImageScene t;
    t.p->SetAdjustments(&levels);
    RunWhole(t, Kernel::CPtr<SelectionCmd>(new AdjustImageCmd(nullptr, nullptr)), t.d.Select({t.p}),
             [&] { EXPECT_EQ(t.p->GetAdjustments(), nullptr); });
}

// Adjustments that need an adjusted image: undo hands back the image the
// picture had, redo the command's own, and neither waits for the thread.
TEST(ImageAdjustCommands, UndoHandsBackThePreviousAdjustedImage)
{
    ImageScene s;
    CRedEyeParams had;
    had.AddPoint(CPoint(2, 2));
    CRedEyeParams next;
    next.AddRect(CRect(0, 0, 8, 8));
    const Kernel::CPtr<OrvelGDI::BitmapResource> oldImage = Bitmap(16, 16);
    const Kernel::CPtr<OrvelGDI::BitmapResource> newImage = Bitmap(16, 16);
    s.p->SetAdjustments(&had, oldImage.get());
    auto expectImage = [&](OrvelGDI::BitmapResource* image) {
        EXPECT_EQ(s.p->GetAdjustedResource(), image);
        EXPECT_FALSE(s.p->IsAdjustmentPending());
    };
    Selection selection = s.d.Select({s.p});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new AdjustImageCmd(&next, newImage.get())), selection);
    expectImage(newImage.get());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        expectImage(oldImage.get());
        ASSERT_TRUE(s.d.Stack().Redo());
        expectImage(newImage.get());
    }
}

TEST(ImageAdjustCommands, AFilterReplacesItsTypeOrJoinsTheChain)
{
    const CBrightnessContrastParams bright(30, 5);
    CCompositeFilterParams levelsAndBright;
    levelsAndBright.AddParams(CLevelsParams());
    levelsAndBright.AddParams(CBrightnessContrastParams(1, 1));
    CCompositeFilterParams levelsAndHue;
    levelsAndHue.AddParams(CLevelsParams());
    const struct {
        const char* name;
        const CFilterParams* had;
        std::vector<int> types;
    } rows[] = {
        {"none", nullptr, {CFilterParams::kBrightnessContrast}},
        {"the same type alone", &bright, {CFilterParams::kBrightnessContrast}},
        {"levels alone", levelsAndHue.GetAt(0), {CFilterParams::kLevels, CFilterParams::kBrightnessContrast}},
        {"a chain holding the type keeps its order", &levelsAndBright,
         {CFilterParams::kLevels, CFilterParams::kBrightnessContrast}},
        {"a chain without the type", &levelsAndHue, {CFilterParams::kLevels, CFilterParams::kBrightnessContrast}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImageScene s;
        s.p->SetAdjustments(row.had);
        const std::vector<int> had = Types(row.had);
        RunWhole(s, Kernel::CPtr<SelectionCmd>(new ReplaceImageFilterCmd(std::make_unique<CBrightnessContrastParams>(77, 3))),
                 s.d.Select({s.p}), [&] {
                     EXPECT_EQ(Types(s.p->GetAdjustments()), row.types);
                     auto* put = dynamic_cast<const CBrightnessContrastParams*>(
                         FindFilterParams(s.p->GetAdjustments(), CFilterParams::kBrightnessContrast));
                     ASSERT_NE(put, nullptr);
                     EXPECT_EQ(put->GetBrightness(), 77);
                 });
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(Types(s.p->GetAdjustments()), had);
    }
}

TEST(ImageAdjustCommands, NothingWithoutOneSelectedBitmap)
{
    ImageScene s;
    const std::string before = s.d.Saved();
    for (Selection selection : {s.d.Select({s.p, s.q}), s.d.Select({s.shape})}) {
        s.d.log.Take();
        s.d.Run(Kernel::CPtr<SelectionCmd>(new ReplaceImageFilterCmd(std::make_unique<CLevelsParams>())), selection);
        const std::vector<int> hints = s.d.log.Take();
        EXPECT_EQ(std::count(hints.begin(), hints.end(), 6), 0);
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    }
}

TEST(ImageAdjustCommands, PreviewSwitchOfAMetafilePicture)
{
    ImageScene s;
    auto* metafile = new OMetaFileObject();
    s.d.PageSpread(0)->GetTopLayer()->AppendChild(metafile);
    const bool was = metafile->GetPreviewMode();
    Selection selection = s.d.Select({metafile});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new ImagePreviewCommand(selection, !was)), selection);
    EXPECT_EQ(metafile->GetPreviewMode(), !was);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(metafile->GetPreviewMode(), was);
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(metafile->GetPreviewMode(), !was);

    // Another first object: nothing changes, the views are told all the same.
    Selection other = s.d.Select({s.p, metafile});
    s.d.log.Take();
    s.d.Run(Kernel::CPtr<SelectionCmd>(new ImagePreviewCommand(other, was)), other);
    EXPECT_EQ(metafile->GetPreviewMode(), !was);
    const std::vector<int> hints = s.d.log.Take();
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 7), 1);
}

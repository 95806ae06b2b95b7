// How an image sits in its picture frame: fit modes, zoom, pan, quarter
// turns and alignment, each with the frame fixed on the page, undone and
// redone exactly.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"
#include "BoxNear.h"
#include "TestBitmap.h"

#include "commands/objects/ConvertSelectionCmd.h"
#include "commands/objects/ConvertToDecorationCmd.h"
#include "commands/objects/ConvertToPictureFrameCmd.h"
#include "objects/PictureObject.h"
#include "objects/decoration/DecorationObject.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/VADBitmapResource.h"
#include "commands/objects/PictureFrameCmd.h"
#include "commands/objects/PictureFrameLayout.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;
using vt::test::ExpectNear;

namespace {

// A 200 x 100 pixel picture at 100 units a pixel, cropped to a square frame
// over its left part.
struct FrameScene {
    CmdDoc d{1};
    Kernel::CPtr<OrvelGDI::BitmapResource> bitmap = vt::test::Bitmap(200, 100);
    BitmapObject* picture = nullptr;
    FrameScene()
    {
        RegisterPictureClasses();
        picture = new BitmapObject(bitmap.get());
        picture->SetScale(O2DLtScale(100, 100));
        picture->SetTransform(O2DLtGeneral(O2DLtTranslate(50000, 40000)));
        O2DPolyCurve frame;
        frame.AddRect(CRect(0, 0, 10000, 10000));
        picture->SetClipArea(frame, true);
        d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
        picture->InvalidateBounds();
    }
    CRect OnPage(const CRect& r) const { return picture->GetTotalTransform().Applied(r).Normalized(); }
    CRect FrameOnPage() const { return OnPage(PictureFrameLayout::FrameBox(*picture)); }
    CRect ImageOnPage() const { return OnPage(PictureFrameLayout::ImageBox(*picture)); }
    void Run(PictureFrameCmd* command)
    {
        Selection one = d.Select({picture});
        d.Run(Kernel::CPtr<SelectionCmd>(command), one);
    }
};

} // namespace

TEST(PictureFrameCommands, FitModesSizeTheImageInAFrameThatStaysOnThePage)
{
    // Frame 10000 x 10000 at (50000, 40000); image 20000 x 10000; centred.
    const struct {
        int kind;
        CRect image; // on the page
        int flag;    // 1 no scale, 2 stretch, 3 minimum, 4 maximum
    } rows[] = {
        {PictureFrameCmd::kMinimumFit, CRect(50000, 42500, 60000, 47500), 3},
        {PictureFrameCmd::kMaximumFit, CRect(45000, 40000, 65000, 50000), 4},
        {PictureFrameCmd::kStretch, CRect(50000, 40000, 60000, 50000), 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        FrameScene s;
        const CRect frame = s.FrameOnPage();
        const CRect image = s.ImageOnPage();
        const int32_t alignment = s.picture->GetFrameAlignment();
        const std::string before = s.d.Saved();
        s.Run(new PictureFrameCmd(row.kind, 34));
        auto done = [&] {
            ExpectNear(s.FrameOnPage(), frame, 0);
            ExpectNear(s.ImageOnPage(), row.image, 2);
            EXPECT_EQ(s.picture->GetFrameAlignment(), 4);
            const bool flags[4] = {s.picture->GetNoScale(), s.picture->GetStretchToFit(),
                                   s.picture->GetScaleToFitMin(), s.picture->GetScaleToFitMax()};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(flags[i], i + 1 == row.flag) << "flag " << i + 1;
            const CRect own = PictureFrameLayout::FrameBox(*s.picture);
            EXPECT_EQ(PictureFrameLayout::IsStretched(*s.picture, own), row.flag == 2);
            EXPECT_EQ(PictureFrameLayout::IsFitted(*s.picture, own, false), row.flag == 3);
            EXPECT_EQ(PictureFrameLayout::IsFitted(*s.picture, own, true), row.flag == 4);
            EXPECT_EQ(PictureFrameLayout::MeasureAlignment(*s.picture, own), 34);
        };
        done();
        vt::test::UndoRedoTwice(s.d, before, s.d.Saved(), done, [&] {
            ExpectNear(s.ImageOnPage(), image, 0);
            EXPECT_EQ(s.picture->GetFrameAlignment(), alignment);
            EXPECT_FALSE(s.picture->GetStretchToFit());
        });
    }
}

TEST(PictureFrameCommands, QuarterTurnsZoomAndPanMoveTheImageOnly)
{
    FrameScene s;
    const CRect frame = s.FrameOnPage();
    const CRect image = s.ImageOnPage();
    const std::string start = s.d.Saved();

    // A quarter turn about the frame's centre stands the image up across
    // the frame's width.
    s.Run(new PictureFrameCmd(PictureFrameCmd::kRotateLeft));
    ExpectNear(s.FrameOnPage(), frame, 0);
    const CRect up = s.ImageOnPage();
    EXPECT_NEAR(up.left, 50000, 2);
    EXPECT_NEAR(up.right, 60000, 2);
    EXPECT_NEAR(up.Height(), 20000, 2);
    EXPECT_TRUE(std::abs(up.top - 30000) <= 2 || std::abs(up.top - 40000) <= 2) << up.top;
    // Three more come back to the start.
    for (int i = 0; i < 3; ++i)
        s.Run(new PictureFrameCmd(PictureFrameCmd::kRotateLeft));
    ExpectNear(s.ImageOnPage(), image, 2);
    ExpectNear(s.FrameOnPage(), frame, 2);
    // Rotate Right is three quarter turns.
    const std::string turned = s.d.Saved();
    s.Run(new PictureFrameCmd(PictureFrameCmd::kRotateRight));
    const CRect right = s.ImageOnPage();
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), turned));
    for (int i = 0; i < 3; ++i)
        s.Run(new PictureFrameCmd(PictureFrameCmd::kRotateLeft));
    ExpectNear(s.ImageOnPage(), right, 2);
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), start));

    // Zoom in, then out: near the start but not exactly (1.05 x 0.95).
    s.Run(new PictureFrameCmd(PictureFrameCmd::kZoom, 1.05));
    EXPECT_EQ(s.ImageOnPage().Width(), 21000);
    s.Run(new PictureFrameCmd(PictureFrameCmd::kZoom, 0.95));
    EXPECT_EQ(s.ImageOnPage().Width(), 19950);
    EXPECT_EQ(s.picture->GetFrameAlignment(), -1);
    ExpectNear(s.FrameOnPage(), frame, 0);

    // A pan moves the image by the page offset under the fixed frame.
    const CRect zoomed = s.ImageOnPage();
    const std::string beforePan = s.d.Saved();
    s.Run(new PictureFrameCmd(PictureFrameCmd::kPan, CSize(-3000, 1500)));
    auto panned = [&] {
        ExpectNear(s.ImageOnPage(), CRect(zoomed.left - 3000, zoomed.top + 1500, zoomed.right - 3000,
                                          zoomed.bottom + 1500), 0);
        ExpectNear(s.FrameOnPage(), frame, 0);
    };
    panned();
    vt::test::UndoRedoTwice(s.d, beforePan, s.d.Saved(), panned, [&] { ExpectNear(s.ImageOnPage(), zoomed, 0); });
}

TEST(PictureFrameCommands, APictureWithoutAnImageTakesOnlyTheFlagAndOtherObjectsAreSkipped)
{
    RegisterPictureClasses();
    CmdDoc d(1);
    auto* empty = new PictureObject();
    empty->SetSize(CSize(100, 100));
    d.PageSpread(0)->GetTopLayer()->AppendChild(empty);
    QuickShape* shape = d.AddShape(0, CRect(0, 0, 5000, 5000));
    const std::string before = d.Saved();
    Selection both = d.Select({empty, shape});
    d.Run(Kernel::CPtr<SelectionCmd>(new PictureFrameCmd(PictureFrameCmd::kStretch, 17)), both);
    auto done = [&] {
        EXPECT_TRUE(empty->GetStretchToFit());
        EXPECT_EQ(empty->GetScale().GetScaleX(), 1.0);
        EXPECT_FALSE(empty->GetClipArea().HasPoints());
        EXPECT_EQ(empty->GetFrameAlignment(), 0);
    };
    done();
    vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] { EXPECT_FALSE(empty->GetStretchToFit()); });
}

TEST(PictureFrameCommands, AlignmentFlagsAndMeasuresKeepTheirTolerances)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(PictureFrameLayout::IndexFromFlags(PictureFrameLayout::FlagsFromIndex(i)), i);
    EXPECT_EQ(PictureFrameLayout::IndexFromFlags(3), -1);
    EXPECT_EQ(PictureFrameLayout::FlagsFromIndex(9), 0);
    EXPECT_EQ(PictureFrameLayout::FlagsFromIndex(-1), 0);

    // The image box is (0, 0, 20000, 10000) in the picture's own space.
    FrameScene s;
    const struct {
        CRect frame;
        int flags;
    } rows[] = {
        {CRect(-1, 1, 20001, 9999), 34},     // centred within 2
        {CRect(1, -1, 30000, 20000), 17},    // 1 from the left and top edges
        {CRect(-9999, -9999, 20001, 10001), 68},
        {CRect(-5000, -5000, 22000, 12000), 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PictureFrameLayout::MeasureAlignment(*s.picture, row.frame), row.flags) << row.flags;
}

TEST(PictureFrameCommands, ShapesConvertToEmptyPictureFramesInTheirPlace)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(1000, 2000, 21000, 12000));
    QuickShape* b = d.AddShape(0, CRect(30000, 0, 40000, 10000));
    Layer* layer = d.PageSpread(0)->GetTopLayer();
    const std::string before = d.Saved();
    Kernel::CPtr<ConvertToPictureFrameCmd> command(new ConvertToPictureFrameCmd());
    EXPECT_EQ(command->GetDescription(0), L"Convert to Picture Frame");
    Selection selection = d.Select({a, b});
    d.Run(command, selection);
    ASSERT_EQ(command->GetNewObjects().size(), 2u);
    auto children = [&] {
        std::vector<DrawObject*> all;
        for (Tree* t = layer->GetFirstChild(); t; t = t->GetNextSibling())
            all.push_back(DrawObject::AsDrawObject(t));
        return all;
    };
    auto done = [&] {
        EXPECT_EQ(children(), command->GetNewObjects());
        const CRect boxes[2] = {CRect(1000, 2000, 21000, 12000), CRect(30000, 0, 40000, 10000)};
        for (size_t i = 0; i < 2; ++i) {
            auto* frame = dynamic_cast<PictureObject*>(command->GetNewObjects()[i]);
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(frame->IsFrameObject());
            ExpectNear(frame->GetTotalTransform().Applied(frame->GetClipArea().GetBBox()).Normalized(), boxes[i], 2);
        }
        EXPECT_EQ(a->GetParent(), nullptr);
    };
    done();
    vt::test::UndoRedoTwice(d, before, d.Saved(), done,
                            [&] { EXPECT_EQ(children(), (std::vector<DrawObject*>{a, b})); });
}

TEST(PictureFrameCommands, ObjectsBecomePhotoFramesByWhatTheyAre)
{
    RegisterDecorationClasses();
    CmdDoc d(1);
    // A filled rectangle: no hole, so an empty frame of its outline.
    QuickShape* solid = d.AddShape(0, CRect(0, 0, 20000, 10000));
    solid->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x336699)));
    // A ring: its hole becomes the frame, its drawing the border art.
    O2DPolyCurve ring;
    ring.AddRect(CRect(30000, 0, 54000, 24000));
    ring.AddRect(CRect(36000, 6000, 48000, 18000));
    auto* curve = new PolyCurveObject();
    curve->SetCurve(ring);
    curve->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x993366)));
    curve->SetPolyFillMode(O2DGeometry::kAlternate);
    d.PageSpread(0)->GetTopLayer()->AppendChild(curve);
    // An object with border art keeps that art.
    QuickShape* dressed = d.AddShape(0, CRect(60000, 0, 80000, 10000));
    DecorationObject art;
    art.SetBorderFlags(15);
    art.SetWeight(4000);
    art.InitialiseInRect(CRect(0, 0, 20000, 10000));
    dressed->SetDecoration(&art);
    // A frame is copied.
    QuickShape* frame = d.AddShape(0, CRect(0, 30000, 10000, 40000));
    frame->SetIsFrameObject(true);

    const std::string before = d.Saved();
    Kernel::CPtr<ConvertToDecorationCmd> command(new ConvertToDecorationCmd());
    EXPECT_EQ(command->GetDescription(0), L"Convert to Photo Frame");
    Selection selection = d.Select({solid, curve, dressed, frame});
    d.Run(command, selection);
    ASSERT_EQ(command->GetNewObjects().size(), 4u);
    auto check = [&] {
        const auto& made = command->GetNewObjects();
        auto* empty = dynamic_cast<PictureObject*>(made[0]);
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->IsFrameObject());
        EXPECT_EQ(empty->GetDecoration(), nullptr);
        ExpectNear(empty->GetTotalTransform().Applied(empty->GetClipArea().GetBBox()).Normalized(),
                   CRect(0, 0, 20000, 10000), 2);

        auto* bordered = dynamic_cast<PictureObject*>(made[1]);
        ASSERT_NE(bordered, nullptr);
        auto* border = dynamic_cast<DecorationObject*>(bordered->GetDecoration());
        ASSERT_NE(border, nullptr) << "the ring's drawing is the border art";
        EXPECT_EQ(border->GetBorderFlags(), ConvertToDecorationCmd::kBorderFlags);
        ASSERT_NE(border->GetResource(), nullptr);
        int left = 0, right = 0, top = 0, bottom = 0;
        border->GetResource()->GetEdgeWidths(left, right, top, bottom);
        // 6000 units of ring at 300 dots an inch: 25 pixels each side.
        for (int edge : {left, right, top, bottom})
            EXPECT_NEAR(edge, 25, 2);
        ExpectNear(bordered->GetTotalTransform().Applied(bordered->GetClipArea().GetBBox()).Normalized(),
                   CRect(36000, 6000, 48000, 18000), 300);

        auto* kept = dynamic_cast<PictureObject*>(made[2]);
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(dynamic_cast<DecorationObject*>(kept->GetDecoration()), nullptr);
        EXPECT_EQ(static_cast<DecorationObject*>(kept->GetDecoration())->GetBorderFlags(), 15u);

        EXPECT_NE(dynamic_cast<QuickShape*>(made[3]), nullptr) << "a frame is copied as it is";
        EXPECT_NE(made[3], frame);
    };
    check();
    vt::test::UndoRedoTwice(d, before, d.Saved(), check, [&] {
        EXPECT_EQ(solid->GetParent(), d.PageSpread(0)->GetTopLayer());
        EXPECT_EQ(frame->GetParent(), d.PageSpread(0)->GetTopLayer());
    });
}

TEST(PictureFrameCommands, TheSelectionOfEachSpreadBecomesOnePicture)
{
    RegisterPictureClasses();
    CmdDoc d(2);
    QuickShape* a = d.AddShape(0, CRect(0, 0, 14400, 7200));
    QuickShape* b = d.AddShape(0, CRect(28800, 7200, 43200, 14400));
    QuickShape* c = d.AddShape(1, CRect(7200, 7200, 21600, 21600));
    QuickShape* left = d.AddShape(0, CRect(50000, 0, 60000, 10000));
    for (QuickShape* shape : {a, b, c})
        shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x224466)));
    const std::string before = d.Saved();
    Kernel::CPtr<ConvertSelectionCmd> command(new ConvertSelectionCmd());
    EXPECT_EQ(command->GetDescription(0), L"Convert to Picture");
    Selection selection = d.Select({a, b, c});
    d.Run(command, selection);
    ASSERT_EQ(command->GetNewObjects().size(), 2u) << "one picture per spread";
    // What the shapes drew, their lines (375 each side) included, at 150
    // pixels an inch, whole pixels rounded up.
    const struct {
        CRect covered;
        int width, height;
    } expected[] = {{CRect(-375, -375, 43575, 14775), 92, 32}, {CRect(6825, 6825, 21975, 21975), 32, 32}};
    auto check = [&] {
        for (size_t i = 0; i < 2; ++i) {
            auto* picture = dynamic_cast<BitmapObject*>(command->GetNewObjects()[i]);
            ASSERT_NE(picture, nullptr);
            ExpectNear(picture->GetSpreadBounds().Normalized(), expected[i].covered, 2);
            auto* resource = dynamic_cast<OrvelGDI::BitmapResource*>(picture->GetResource());
            ASSERT_NE(resource, nullptr);
            Kernel::CPtr<OrvelGDI::CLtBitmap> pixels = resource->GetBitmap(true);
            ASSERT_NE(pixels, nullptr);
            EXPECT_EQ(pixels->GetWidth(), expected[i].width);
            EXPECT_EQ(pixels->GetHeight(), expected[i].height);
            ASSERT_EQ(pixels->GetBitsPerPixel(), 32) << "the picture keeps its transparency";
            if (i == 0) {
                // Drawn where a shape is, clear in the gap between the two.
                auto pixel = [&](int x, int y) {
                    const uint8_t* p = pixels->GetRow(y) + 4 * x;
                    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
                };
                EXPECT_NE(pixel(10, 10), 0u);
                EXPECT_EQ(pixel(45, 5), 0u);
            }
        }
        EXPECT_EQ(a->GetParent(), nullptr);
        EXPECT_EQ(left->GetParent(), d.PageSpread(0)->GetTopLayer()) << "an unselected object stays";
    };
    check();
    vt::test::UndoRedoTwice(d, before, d.Saved(), check, [&] {
        for (QuickShape* shape : {a, b, c})
            EXPECT_NE(shape->GetParent(), nullptr);
    });
}

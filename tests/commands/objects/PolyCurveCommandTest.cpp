// Outline edits of a curve object: each run exchanges the held outline with
// the object's, so undo and redo alternate exactly.
#include "../SameSaved.h"

#include "commands/objects/CurveFrameCmd.h"
#include "commands/objects/HotSpotToShapeCmd.h"
#include "objects/shapes/HotSpot.h"
#include "commands/objects/PolyCurveCmd.h"
#include "objects/text/CurveFrame.h"
#include "objects/shapes/PolyCurveObject.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

TEST(PolyCurveCommand, AnEditedOutlineSwapsWithTheObjectsOwn)
{
    CmdDoc d(1);
    O2DPolyCurve square, moved;
    square.AddRect(CRect(0, 0, 10000, 10000));
    moved.AddRect(CRect(0, 0, 15000, 8000));
    auto* curve = new PolyCurveObject();
    curve->SetCurve(square);
    d.PageSpread(0)->GetTopLayer()->AppendChild(curve);
    const std::string before = d.Saved();
    Selection selection = d.Select({curve});
    d.Run(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(PolyCurveCmd::kMoveNodes, moved)), selection);
    const std::string after = d.Saved();
    EXPECT_NE(after, before);
    EXPECT_EQ(curve->GetCurve().GetBBox(), moved.GetBBox());
    vt::test::UndoRedoTwice(d, before, after, [&] { EXPECT_EQ(curve->GetCurve().GetBBox(), moved.GetBBox()); },
                            [&] { EXPECT_EQ(curve->GetCurve().GetBBox(), square.GetBBox()); });
}

TEST(PolyCurveCommand, AnObjectWithoutOutlineIsLeftAloneWithoutHints)
{
    CmdDoc d(1);
    QuickShape* shape = d.AddShape(0, CRect(0, 0, 1000, 1000));
    O2DPolyCurve outline;
    outline.AddRect(CRect(0, 0, 10, 10));
    const std::string before = d.Saved();
    Selection selection = d.Select({shape});
    d.log.Take();
    d.Run(Kernel::CPtr<SelectionCmd>(new PolyCurveCmd(PolyCurveCmd::kClose, outline)), selection);
    EXPECT_EQ(d.log.Count(6), 0);
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
}

TEST(PolyCurveCommand, Descriptions)
{
    const struct {
        int kind;
        const wchar_t* text;
    } rows[] = {{0, L"Move Curve Nodes"}, {5, L"Break Curve"}, {6, L"Break Curve"}, {8, L"Reverse Curves"},
                {9, L""}, {-1, L""}};
    for (const auto& row : rows)
        EXPECT_EQ(PolyCurveCmd(row.kind).GetDescription(0), row.text) << row.kind;
}

TEST(PolyCurveCommand, ACurvedFrameTakesItsPlaceBackWithItsOutline)
{
    CmdDoc d(1);
    auto* frame = new CurveFrame();
    frame->InitialiseInRect(CRect(0, 0, 10000, 10000));
    O2DPolyCurve first, second;
    first.AddEllipse(CRect(0, 0, 20000, 10000));
    second.AddEllipse(CRect(3000, 4000, 13000, 34000));
    frame->SetCurve(&first, false);
    d.PageSpread(0)->GetTopLayer()->AppendChild(frame);
    const CRect placed = frame->GetSpreadBounds();
    const std::string before = d.Saved();
    Selection selection = d.Select({frame});
    d.Run(Kernel::CPtr<SelectionCmd>(new CurveFrameCmd(PolyCurveCmd::kMoveNodes, second)), selection);
    const CRect moved = frame->GetSpreadBounds();
    EXPECT_NE(moved, placed);
    const std::string after = d.Saved();
    vt::test::UndoRedoTwice(
        d, before, after,
        [&] {
            EXPECT_EQ(frame->GetSpreadBounds(), moved);
            EXPECT_EQ(frame->GetCurve().GetBBox().Size(), CSize(10000, 30000));
        },
        [&] {
            EXPECT_EQ(frame->GetSpreadBounds(), placed);
            EXPECT_EQ(frame->GetCurve().GetBBox().Size(), CSize(20000, 10000));
        });
}

TEST(PolyCurveCommand, AHotspotTakesAShapesOutlineAndGoesOnTop)
{
    CmdDoc d(1);
    auto* spot = new HotSpot();
    O2DArrayPoint triangle;
    for (CPoint p : {CPoint(0, 0), CPoint(1000, 0), CPoint(0, 1000)})
        triangle.Add(p);
    spot->SetPoints(triangle);
    Layer* layer = d.PageSpread(0)->GetTopLayer();
    layer->AppendChild(spot);
    QuickShape* shape = d.AddShape(0, CRect(5000, 6000, 25000, 16000));
    QuickShape* above = d.AddShape(0, CRect(0, 0, 1000, 1000));
    const std::string before = d.Saved();
    Selection selection = d.Select({shape, spot});
    d.Run(Kernel::CPtr<SelectionCmd>(new HotSpotToShapeCmd()), selection);
    const std::string after = d.Saved();
    auto done = [&] {
        EXPECT_EQ(layer->GetLastChild(), spot);
        const CRect box = spot->GetLocalTransform().Applied(spot->GetPointsCopy().GetBBox()).Normalized();
        EXPECT_NEAR(box.left, 5000, 300);
        EXPECT_NEAR(box.bottom, 16000, 300);
        EXPECT_EQ(spot->GetPointsCopy().GetSize(), 4u) << "a rectangle's corners, the first not repeated";
    };
    done();
    vt::test::UndoRedoTwice(d, before, after, done, [&] {
        EXPECT_EQ(layer->GetFirstChild(), spot);
        EXPECT_EQ(spot->GetPointsCopy().GetSize(), 3u);
        EXPECT_EQ(layer->GetLastChild(), above);
    });
}

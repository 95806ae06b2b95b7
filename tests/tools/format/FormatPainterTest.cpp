// Painting one object's format onto others, within a document and into
// another, once or repeatedly, as undoable steps.
#include "../../commands/SameSaved.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "tools/format/FormatPainting.h"
#include "tools/format/FormatSource.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

const OrvelGDI::CFillSolid kRed(OrvelGDI::CRGBColour(0x0000FF));

bool IsRed(const DrawObject* o) { return o->GetBrushFill() && *o->GetBrushFill() == kRed; }

struct PainterScene {
    PainterScene()
    {
        FormatSource::Instance().Clear();
        source = d.AddShape(0, CRect(0, 0, 10000, 10000));
        source->SetBrushFill(kRed);
        target = d.AddShape(0, CRect(20000, 0, 30000, 10000));
        other = d.AddShape(0, CRect(40000, 0, 50000, 10000));
    }
    ~PainterScene() { FormatSource::Instance().Clear(); }
    CmdDoc d{1};
    QuickShape* source = nullptr;
    QuickShape* target = nullptr;
    QuickShape* other = nullptr;
};

} // namespace

TEST(FormatPainter, OnePaintUsesTheFormatUpAndUndoes)
{
    PainterScene s;
    ASSERT_FALSE(IsRed(s.target));
    const std::string before = s.d.Saved();
    FormatSource::Instance().Take(s.d.Select({s.source}));
    ASSERT_TRUE(FormatSource::Instance().IsPending());

    // The source itself is never painted, and the format stays pending.
    Selection self = s.d.Select({s.source});
    EXPECT_FALSE(FormatPainting::ApplyFormat(self, true));
    EXPECT_TRUE(FormatSource::Instance().IsPending());

    Selection target = s.d.Select({s.target});
    ASSERT_TRUE(FormatPainting::ApplyFormat(target, false));
    EXPECT_TRUE(IsRed(s.target));
    EXPECT_FALSE(FormatSource::Instance().IsPending()) << "a plain click paints once";
    Selection next = s.d.Select({s.other});
    EXPECT_FALSE(FormatPainting::ApplyFormat(next, false));
    EXPECT_FALSE(IsRed(s.other));

    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_TRUE(IsRed(s.target));
}

TEST(FormatPainter, RepeatedPaintingReachesAMarqueeAndAnotherDocument)
{
    PainterScene s;
    FormatSource::Instance().Take(s.d.Select({s.source}));
    Selection marquee = s.d.Select({s.target, s.other});
    ASSERT_TRUE(FormatPainting::ApplyFormat(marquee, true));
    EXPECT_TRUE(IsRed(s.target));
    EXPECT_TRUE(IsRed(s.other));
    EXPECT_TRUE(FormatSource::Instance().IsPending());

    // The format outlives its source's document.
    auto far = std::make_unique<CmdDoc>(1);
    QuickShape* there = far->AddShape(0, CRect(0, 0, 5000, 5000));
    auto closing = std::make_unique<CmdDoc>(1);
    QuickShape* red = closing->AddShape(0, CRect(0, 0, 5000, 5000));
    red->SetBrushFill(kRed);
    FormatSource::Instance().Take(closing->Select({red}));
    closing.reset();
    Selection into = far->Select({there});
    ASSERT_TRUE(FormatPainting::ApplyFormat(into, false));
    EXPECT_TRUE(IsRed(there));
    ASSERT_TRUE(far->Stack().Undo());
    EXPECT_FALSE(IsRed(there));
}

#include "ModelSite.h"
#include "document/Selection.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "visitors/KDColourReplaceVisitor.h"

#include <gtest/gtest.h>

using namespace vt::test;
using OrvelGDI::CFillSolid;
using OrvelGDI::CRGBColour;

namespace {

const CRGBColour kRed(0x0000FF);
const CRGBColour kBlue(0xFF0000);
const CRGBColour kGreen(0x00FF00);

OrvelGDI::COLORREF BrushOf(const DrawObject& o)
{
    const auto* solid = dynamic_cast<const CFillSolid*>(o.GetBrushFill());
    return solid ? solid->GetColour().GetUntintedRGB() : 0xFFFFFFFF;
}

} // namespace

TEST(KDColourReplaceVisitor, ReplacesFillsOfTheSelectionKeepingTints)
{
    ModelSite site;
    DrawObject* left = DrawObject::AsDrawObject(site.group->GetNextSibling());
    DrawObject* member = DrawObject::AsDrawObject(site.group->GetFirstChild());
    DrawObject* other = DrawObject::AsDrawObject(site.p1->GetTopLayer()->GetFirstChild());
    left->SetBrushFill(CFillSolid(CRGBColour(0x0000FF, {}, 40)));
    // A group's fill goes to its members as well.
    site.group->SetBrushFill(CFillSolid(kRed));
    DrawObject* second = DrawObject::AsDrawObject(site.group->GetLastChild());
    ASSERT_EQ(BrushOf(*second), 0x0000FFu);
    other->SetBrushFill(CFillSolid(kRed));

    KDColourReplaceVisitor replace;
    // A tinted colour is its own colour; its replacement takes the tint.
    const CRGBColour tintedRed(0x0000FF, {}, 40);
    replace.AddMapping(&tintedRed, &kBlue);
    replace.AddMapping(&kRed, &kBlue);
    replace.AddMapping(&kRed, &kGreen); // a later mapping of the same source never applies
    replace.AddMapping(nullptr, &kGreen);
    Selection selection(&site.doc);
    selection.Add(left);
    selection.Add(site.group);
    EXPECT_EQ(replace.VisitSelection(&selection), WALK_CONTINUE);

    EXPECT_EQ(BrushOf(*left), 0xFF0000u);
    EXPECT_EQ(dynamic_cast<const CFillSolid*>(left->GetBrushFill())->GetColour().GetTint(), 40);
    EXPECT_EQ(BrushOf(*member), 0xFF0000u); // walked inside the group
    EXPECT_EQ(BrushOf(*second), 0xFF0000u);
    EXPECT_EQ(BrushOf(*site.group), 0x0000FFu); // the group's own fill is left
    EXPECT_EQ(BrushOf(*other), 0x0000FFu);      // not selected
    EXPECT_EQ(replace.GetReplacementCount(), 3);
}

#include "ModelSite.h"
#include "document/Selection.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/Frame.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/StoryRootScope.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/LineAtt.h"
#include "text/TextStoryFactory.h"
#include "attributes/ColourScheme.h"
#include "attributes/SchemeColour.h"
#include "visitors/KDColourFindVisitor.h"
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

namespace {

constexpr int kRuleAtt = 40; // a paragraph rule, as an object attribute of the paragraph

OrvelGDI::COLORREF RgbOf(const Story::CAtt* att)
{
    if (const auto* colour = dynamic_cast<const ColourAtt*>(att))
        return colour->GetRGB();
    if (const auto* rule = dynamic_cast<const LineAtt*>(att))
        if (const auto* solid = dynamic_cast<const CFillSolid*>(rule->GetFill()))
            return solid->GetColour().GetUntintedRGB();
    return 0xFFFFFFFF;
}

void SetColour(Story::CStory& story, size_t from, size_t to, const CRGBColour& colour)
{
    Story::CGlyphAttsDelta change;
    change.AddAtt(Story::GlyphAttNo::kColour, new ColourAtt(CFillSolid(colour)));
    story.ApplyDelta(from, to, change);
}

} // namespace

TEST(KDColourReplaceVisitor, RecoloursTheTextOfFramesOncePerStory)
{
    // The root outlives the document, whose frames hold its stories.
    Story::CRoot root(GetTextStoryFactory(), 72000);
    StoryRootScope scope(&root);
    ModelSite site;
    auto* first = new Frame;
    first->InitialiseInRect(CRect(0, 0, 5000, 3000));
    first->GetOrCreateLayout();
    auto* linked = new Frame;
    linked->InitialiseInRect(CRect(0, 4000, 5000, 8000));
    ASSERT_TRUE(first->LinkTo(linked));
    auto* unselected = new Frame;
    unselected->InitialiseInRect(CRect(6000, 0, 9000, 3000));
    unselected->GetOrCreateLayout();
    for (Frame* f : {first, linked, unselected})
        site.p0->GetTopLayer()->AppendChild(f);
    first->SetText(L"red words\nruled paragraph\ngreen");
    unselected->SetText(L"red too");

    Story::CStory& story = *first->GetStory(0);
    SetColour(story, 0, 9, kRed);
    SetColour(story, 26, 31, kGreen);
    Story::CParaAttsDelta rule;
    const CFillSolid redFill(kRed);
    rule.AddAtt(kRuleAtt, new LineAtt(OrvelGDI::CLineStyleSolid(100), &redFill, 0, 0, LineAtt::Column, 0, 0));
    story.ApplyDelta(10, 10, rule);
    Story::CStyleSheet& sheet = *story.GetStyleSheet();
    sheet.AddStyle(L"Heading", Story::CStyleSheet::Kind::Paragraph);
    Story::CGlyphAttsDelta headingGlyph;
    headingGlyph.AddAtt(Story::GlyphAttNo::kColour, new ColourAtt(CFillSolid(kRed)));
    ASSERT_TRUE(sheet.SetStyleAtts(L"Heading", headingGlyph, Story::CParaAttsDelta()));
    Story::CParaAttsDelta heading;
    heading.SetStyleName(L"Heading");
    story.ApplyDelta(26, 26, heading);
    SetColour(*unselected->GetStory(0), 0, 7, kRed);

    // Red becomes green and green blue: text met twice would end blue.
    KDColourReplaceVisitor replace;
    replace.AddMapping(&kRed, &kGreen);
    replace.AddMapping(&kGreen, &kBlue);
    Selection selection(&site.doc);
    selection.Add(first);
    selection.Add(linked);
    EXPECT_EQ(replace.VisitSelection(&selection), WALK_CONTINUE);

    EXPECT_EQ(RgbOf(story.GetGlyphAtts(0)->GetAtt(Story::GlyphAttNo::kColour)), 0x00FF00u);
    EXPECT_EQ(RgbOf(story.GetGlyphAtts(8)->GetAtt(Story::GlyphAttNo::kColour)), 0x00FF00u);
    EXPECT_EQ(RgbOf(story.GetGlyphAtts(27)->GetAtt(Story::GlyphAttNo::kColour)), 0xFF0000u);
    EXPECT_EQ(RgbOf(story.GetParaAtts(12)->GetAtt(kRuleAtt)), 0x00FF00u);
    EXPECT_EQ(RgbOf(sheet.GetGlyphAtts(L"Heading")->GetAtt(Story::GlyphAttNo::kColour)), 0x00FF00u);
    EXPECT_EQ(story.GetText(), L"red words\nruled paragraph\ngreen");
    EXPECT_EQ(RgbOf(unselected->GetStory(0)->GetGlyphAtts(0)->GetAtt(Story::GlyphAttNo::kColour)), 0x0000FFu);
    // Two runs, the rule and the style; the frames' own fills are unset.
    EXPECT_EQ(replace.GetReplacementCount(), 4);
}

// A recoloured fill leaves an open curve's fill hidden or shown as it was:
// setting a fill alone would show it.
TEST(KDColourReplaceVisitor, AnOpenCurveKeepsItsFillHiddenOrShown)
{
    ModelSite site;
    for (const bool shown : {false, true}) {
        auto* curve = new PolyCurveObject;
        site.p1->GetTopLayer()->AppendChild(curve);
        curve->SetBrushFill(CFillSolid(kRed));
        curve->SetFillOpenCurve(shown);
        KDColourReplaceVisitor replace;
        replace.AddMapping(&kRed, &kGreen);
        curve->Accept(&replace);
        EXPECT_EQ(BrushOf(*curve), 0x00FF00u) << shown;
        EXPECT_EQ(curve->GetFillOpenCurve(), shown);
    }
}

// Artistic text and text on a path keep their colours in their stories.
TEST(KDColourReplaceVisitor, RecoloursArtisticTextAndTextOnAPath)
{
    Story::CRoot root(GetTextStoryFactory(), 72000);
    StoryRootScope scope(&root);
    ModelSite site;
    auto* art = new ArtTextObject;
    site.p0->GetTopLayer()->AppendChild(art);
    art->InitialiseInRect(CRect(0, 0, 0, 0));
    art->CreateStory(&root);
    art->SetText(L"red");
    SetColour(*art->GetStory(0), 0, 3, kRed);
    O2DPolyCurve line;
    O2DCurve& stroke = line.AddNew();
    stroke.StartCurve(CPoint(0, 0));
    stroke.AddLine(CPoint(40000, 0));
    auto* path = new PathTextObject(line);
    site.p1->GetTopLayer()->AppendChild(path);
    ASSERT_NE(path->GetOrCreateCurve(0), nullptr);
    Story::CStory& along = *path->GetStory(0);
    along.SetText(L"along");
    SetColour(along, 0, 5, kRed);

    KDColourReplaceVisitor replace;
    replace.AddMapping(&kRed, &kGreen);
    replace.VisitDocument(&site.doc);
    EXPECT_EQ(RgbOf(art->GetStory(0)->GetGlyphAtts(1)->GetAtt(Story::GlyphAttNo::kColour)), 0x00FF00u);
    EXPECT_EQ(RgbOf(along.GetGlyphAtts(1)->GetAtt(Story::GlyphAttNo::kColour)), 0x00FF00u);
    EXPECT_EQ(replace.GetReplacementCount(), 2);
}

TEST(KDColourFindVisitor, CountsSchemeColoursAndChangesNothing)
{
    ModelSite site;
    DrawObject* left = DrawObject::AsDrawObject(site.group->GetNextSibling());
    DrawObject* member = DrawObject::AsDrawObject(site.group->GetFirstChild());
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    left->SetBrushFill(CFillSolid(SchemeColour(2, scheme.get())));
    member->SetBrushFill(CFillSolid(SchemeColour(5, scheme.get())));
    DrawObject* second = DrawObject::AsDrawObject(site.group->GetLastChild());
    second->SetBrushFill(CFillSolid(kRed));
    Selection selection(&site.doc);
    selection.Add(left);
    selection.Add(site.group);

    KDColourFindVisitor find(&site.doc);
    find.AddMapping(&kRed, &kBlue); // a mapping is never applied
    EXPECT_EQ(find.VisitSelection(&selection), WALK_CONTINUE);
    EXPECT_EQ(find.GetSchemeColourCount(), 2);
    EXPECT_EQ(find.GetReplacementCount(), 0);
    EXPECT_EQ(BrushOf(*second), 0x0000FFu) << "red stays red";
    EXPECT_NE(dynamic_cast<const SchemeColour*>(&static_cast<const CFillSolid*>(left->GetBrushFill())->GetColour()),
              nullptr)
        << "the scheme colour stays";
}

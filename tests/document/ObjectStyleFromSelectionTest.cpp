#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "attributes/ObStyleAtt_Text_GlyphAtts.h"
#include "commands/KendrelCmdStack.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/styling/SelectionAttributes.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"

#include "DocumentTestObjects.h"

#include <gtest/gtest.h>

namespace {

// A placed object that may hold one story of a text kind (0: none).
class StyledBox : public vt::test::PlacedObject {
public:
    StyledBox(const CRect& r, int textKind, const wchar_t* text = L"") : PlacedObject(r), m_kind(textKind)
    {
        m_story->SetText(text);
    }
    void AddTextToSelection(std::vector<Story::CStory*>& stories, int kinds) override
    {
        if (kinds & m_kind)
            stories.push_back(m_story.get());
    }
    Story::CStory& Text() { return *m_story; }

private:
    int m_kind;
    Kernel::CPtr<Story::CStory> m_story{new Story::CStory};
};

OrvelGDI::COLORREF ColourOf(const OrvelGDI::CFill* fill)
{
    const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(fill);
    return solid ? solid->GetColour().GetUntintedRGB() : 0xFFFFFFFFu;
}

const OrvelGDI::CFill* StyleFill(const ObStyle& style, uint32_t id)
{
    const auto* att = dynamic_cast<const ObStyleAtt_Fill*>(style.GetAtt(id));
    return att ? att->GetFill() : nullptr;
}

struct StylePage {
    KendrelDoc doc;
    Spread* spread = new Spread;
    // A rectangle twice as wide as high, and a frame and an art text.
    StyledBox* shape = new StyledBox(CRect(0, 0, 2000, 1000), 0);
    StyledBox* frame = new StyledBox(CRect(0, 0, 4000, 4000), DrawObject::kFrameText, L"Hello world");
    StyledBox* art = new StyledBox(CRect(0, 0, 500, 500), DrawObject::kArtText, L"Title");
    StyledBox* square = new StyledBox(CRect(0, 0, 4000, 4000), 0);
    StylePage()
    {
        RegisterDocumentClasses();
        doc.InsertSpread(spread);
        for (StyledBox* b : {shape, frame, art, square})
            spread->AppendChild(b);
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, 99));
        OrvelGDI::CFillLinear gradient;
        gradient.SetControls({0, 500}, {2000, 500}); // across the rectangle's box
        shape->SetBrushFill(gradient);
        shape->SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0xFF0000)));
        shape->SetLineStyle(OrvelGDI::CLineStyleSolid(3000));
        frame->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00)));
    }
};

void ColourText(Story::CStory& story, size_t from, size_t to, OrvelGDI::COLORREF rgb)
{
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(SelectionText::kTextFill,
                 Kernel::CPtr<const Story::CAtt>(new ColourAtt(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(rgb)))).get());
    story.ApplyDelta(from, to, delta);
}

} // namespace

TEST(MakeObjectStyle, AShapeGivesItsLookWithFillsOnTheControlRectangle)
{
    StylePage p;
    Selection none(&p.doc);
    EXPECT_FALSE(SelectionAttributes(&none).MakeObjectStyle());

    Selection sel(&p.doc, p.shape);
    Kernel::CPtr<ObStyle> style = SelectionAttributes(&sel).MakeObjectStyle();
    ASSERT_TRUE(style);
    std::vector<uint32_t> ids;
    for (const auto& att : style->GetAtts())
        ids.push_back(att->GetId());
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, 4, 50, 7, 101, 200, 6, 900, 400}));
    // The gradient across the 2000-wide box runs across the 1000-wide control rectangle.
    const auto* gradient = dynamic_cast<const OrvelGDI::CFillLinear*>(StyleFill(*style, ObStyle::kObjectFill));
    ASSERT_NE(gradient, nullptr);
    EXPECT_DOUBLE_EQ(gradient->GetControl(0).x, 0);
    EXPECT_DOUBLE_EQ(gradient->GetControl(1).x, 1000);
    EXPECT_DOUBLE_EQ(gradient->GetControl(1).y, 500);
    EXPECT_EQ(ColourOf(StyleFill(*style, ObStyle::kLineFill)), 0xFF0000u);
    EXPECT_TRUE(StyleFill(*style, ObStyle::kObjectTransparency)->IsNone());
    const auto* line = dynamic_cast<const ObStyleAtt_LineStyle*>(style->GetAtt(ObStyle::kLineStyle));
    ASSERT_TRUE(line && line->GetLineStyle());
    EXPECT_DOUBLE_EQ(line->GetLineStyle()->GetWidth(), 3000);
    EXPECT_EQ(line->GetScalableSource(), CRect(0, 0, 2000, 1000));
    // The object's own look is switched on, the text's not (but 102).
    const ObStyleAttBools& flags = style->GetAttBools();
    for (uint32_t id : {1u, 2u, 3u, 4u, 52u, 57u, 63u, 102u})
        EXPECT_TRUE(flags.Contains(id)) << id;
    for (uint32_t id : {6u, 7u, 8u, 101u, 200u})
        EXPECT_FALSE(flags.Contains(id)) << id;
}

TEST(MakeObjectStyle, TheStyleLaysItsGradientOverEachObjectItIsAppliedTo)
{
    StylePage p;
    Selection from(&p.doc, p.shape);
    Kernel::CPtr<ObStyle> style = SelectionAttributes(&from).MakeObjectStyle();
    ASSERT_TRUE(style);
    Selection to(&p.doc, p.square);
    ASSERT_TRUE(SelectionAttributes(&to).ApplyAttributes(*style));
    const auto* gradient = dynamic_cast<const OrvelGDI::CFillLinear*>(p.square->GetBrushFill());
    ASSERT_NE(gradient, nullptr);
    // Across the 4000-unit square, at half its height.
    EXPECT_DOUBLE_EQ(gradient->GetControl(0).x, 0);
    EXPECT_DOUBLE_EQ(gradient->GetControl(1).x, 4000);
    EXPECT_DOUBLE_EQ(gradient->GetControl(1).y, 2000);
    EXPECT_EQ(ColourOf(p.square->GetPenFill()), 0xFF0000u);
    EXPECT_EQ(p.square->GetObjectStyle()->GetStyleItemId(), style->GetStyleItemId()) << "it follows the style";
}

TEST(MakeObjectStyle, SelectedTextGivesTheTextsFormattingAndLeavesTheObjectsLookOff)
{
    StylePage p;
    ColourText(p.frame->Text(), 0, 5, 0x0000FF);
    Selection sel(&p.doc, p.frame);
    sel.EnsureTextSelection(&p.frame->Text())->SetRange(0, 5);
    Kernel::CPtr<ObStyle> style = SelectionAttributes(&sel).MakeObjectStyle();
    ASSERT_TRUE(style);
    EXPECT_TRUE(StyleFill(*style, ObStyle::kObjectFill)->IsNone()) << "the frame's own green is not the text's";
    const auto* text = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(style->GetAtt(ObStyle::kTextCharacters));
    ASSERT_TRUE(text && text->GetStoredValues());
    const auto* colour = dynamic_cast<const ColourAtt*>(text->GetStoredValues()->GetAtt(SelectionText::kTextFill));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(ColourOf(colour->GetFill()), 0x0000FFu);
    const ObStyleAttBools& flags = style->GetAttBools();
    for (uint32_t id : {101u, 200u, 304u, 2u, 3u, 4u, 51u})
        EXPECT_TRUE(flags.Contains(id)) << id;
    EXPECT_FALSE(flags.Contains(1));

    // In multiple mode the object's own look comes too.
    Kernel::CPtr<ObStyle> whole = SelectionAttributes(&sel, true).MakeObjectStyle();
    ASSERT_TRUE(whole);
    EXPECT_EQ(ColourOf(StyleFill(*whole, ObStyle::kObjectFill)), 0x00FF00u);
    EXPECT_TRUE(whole->GetAttBools().Contains(1));
    EXPECT_TRUE(whole->GetAttBools().Contains(101));
}

TEST(MakeObjectStyle, ArtTextGivesItsTextColourAsTheFillAndNoObjectFlags)
{
    StylePage p;
    ColourText(p.art->Text(), 0, 5, 0xFF00FF);
    Selection sel(&p.doc, p.art);
    Kernel::CPtr<ObStyle> style = SelectionAttributes(&sel).MakeObjectStyle();
    ASSERT_TRUE(style);
    EXPECT_EQ(ColourOf(StyleFill(*style, ObStyle::kObjectFill)), 0xFF00FFu);
    EXPECT_FALSE(style->GetAttBools().Contains(1));
    EXPECT_TRUE(style->GetAttBools().Contains(102));
}

TEST(MakeObjectStyle, TheTextsFormattingCarriesOverToOtherText)
{
    StylePage p;
    ColourText(p.frame->Text(), 0, 5, 0x0000FF);
    Selection from(&p.doc, p.frame);
    from.EnsureTextSelection(&p.frame->Text())->SetRange(0, 5);
    Kernel::CPtr<ObStyle> style = SelectionAttributes(&from).MakeObjectStyle();
    ASSERT_TRUE(style);
    Selection to(&p.doc, p.art);
    ASSERT_TRUE(SelectionAttributes(&to).ApplyAttributes(*style));
    const auto* colour = dynamic_cast<const ColourAtt*>(p.art->Text().GetGlyphAtts(3)->GetAtt(SelectionText::kTextFill));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(ColourOf(colour->GetFill()), 0x0000FFu);
    EXPECT_EQ(p.art->GetObjectStyle(), nullptr) << "a single object holding text follows no style";
}

#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "attributes/ObStyleAtt_Text_GlyphAtts.h"
#include "attributes/ObStyleAtt_Warp.h"
#include "commands/KendrelCmdStack.h"
#include "commands/objects/WarpApplyCmd.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/styling/SelectionAttributes.h"
#include "objects/shapes/WarpObject.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CWarpMesh.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/LineStyleAtt.h"
#include "text/TransparencyAtt.h"

#include "DocumentTestObjects.h"
#include "../platform/story/ComposeSupport.h"

#include <gtest/gtest.h>

namespace {

// An object with one story of its own, of a given text kind; as a group it
// holds others.
class StoryBox : public vt::test::PlacedObject {
public:
    explicit StoryBox(int kind, const wchar_t* text = L"") : PlacedObject(CRect(0, 0, 100, 100)), m_kind(kind)
    {
        m_story->SetText(text);
    }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<StoryBox>(m_kind); }
    bool IsGroup() const override { return m_kind == 0; }
    void AddTextToSelection(std::vector<Story::CStory*>& stories, int kinds) override
    {
        if (IsGroup())
            DrawObject::AddTextToSelection(stories, kinds);
        else if (kinds & m_kind)
            stories.push_back(m_story.get());
    }
    Story::CStory& Text() { return *m_story; }

private:
    int m_kind;
    Kernel::CPtr<Story::CStory> m_story{new Story::CStory};
};

OrvelGDI::COLORREF SolidColourOf(const OrvelGDI::CFill* fill)
{
    const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(fill);
    return solid ? solid->GetColour().GetUntintedRGB() : 0xFFFFFFFFu;
}

OrvelGDI::CFillSolid SolidFill(OrvelGDI::COLORREF rgb)
{
    return OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(rgb));
}

void ColourText(Story::CStory& story, size_t from, size_t to, int key, OrvelGDI::COLORREF rgb)
{
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(key, Kernel::CPtr<const Story::CAtt>(new ColourAtt(SolidFill(rgb))).get());
    story.ApplyDelta(from, to, delta);
}

const Story::CAtt* GlyphAttAt(Story::CStory& story, size_t at, int key)
{
    return story.GetGlyphAtts(at)->GetAtt(key);
}

struct TextPage {
    KendrelDoc doc;
    Spread* spread = new Spread;
    StoryBox* frame = new StoryBox(DrawObject::kFrameText, L"Hello world");
    StoryBox* art = new StoryBox(DrawObject::kArtText, L"Title");
    OCCmdStack* stack = nullptr;
    TextPage()
    {
        RegisterDocumentClasses();
        doc.InsertSpread(spread);
        spread->AppendChild(frame);
        spread->AppendChild(art);
        art->SetBrushFill(OrvelGDI::CFillNone()); // art text shows no fill of its own
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, 99));
        stack = doc.GetUndoStack();
    }
};

} // namespace

TEST(SelectionText, TheSelectionCollectsTheTextOfTheKindsAskedAndOwnsItsTextSelection)
{
    TextPage p;
    auto* group = new StoryBox(0);
    auto* inner = new StoryBox(DrawObject::kArtText, L"inner");
    group->AppendChild(inner);
    p.spread->AppendChild(group);
    Selection sel(&p.doc);
    for (DrawObject* o : std::initializer_list<DrawObject*>{p.frame, p.art, group})
        sel.Add(o);
    const std::vector<std::tuple<int, std::vector<Story::CStory*>>> cases{
        {DrawObject::kArtText, {&p.art->Text(), &inner->Text()}},
        {DrawObject::kFrameText, {&p.frame->Text()}},
        {DrawObject::kAllText, {&p.frame->Text(), &p.art->Text(), &inner->Text()}},
    };
    for (const auto& [kinds, expected] : cases) {
        std::vector<Story::CStory*> stories;
        sel.ApplyTextSelection(stories, kinds);
        EXPECT_EQ(stories, expected) << "kinds " << kinds;
    }

    // A copy has a text selection of its own, equal until one changes.
    EXPECT_EQ(sel.PeekTextSelection(), nullptr);
    Story::CSelection* text = sel.EnsureTextSelection(&p.frame->Text());
    ASSERT_NE(text, nullptr);
    text->SetRange(0, 5);
    Selection copy(sel);
    ASSERT_NE(copy.PeekTextSelection(), nullptr);
    EXPECT_NE(copy.PeekTextSelection(), text);
    EXPECT_TRUE(copy == sel);
    copy.PeekTextSelection()->SetRange(6, 11);
    EXPECT_EQ(text->GetRanges().front().to, 5u) << "the original is not moved";
    EXPECT_FALSE(copy == sel) << "another text range";
    EXPECT_EQ(sel.EnsureTextSelection(&p.frame->Text()), text) << "same story: kept";
    copy.SetMode(true);
    copy.PeekTextSelection()->SetRange(0, 5);
    EXPECT_FALSE(copy == sel) << "grouped mode differs";
}

TEST(SelectionText, TextColourHighlightAndOutlineAreReadFromTheSelectedText)
{
    TextPage p;
    Selection sel(&p.doc, p.frame);
    EXPECT_EQ(SelectionAttributes(&sel).GetTextFill(), nullptr) << "no text selection";
    // "Hello" has no colour of its own; "world" is red.
    ColourText(p.frame->Text(), 6, 11, SelectionText::kTextFill, 0x0000FF);
    sel.EnsureTextSelection(&p.frame->Text())->SetRange(0, 11);
    SelectionAttributes attributes(&sel);
    EXPECT_TRUE(attributes.IsTextMode());
    EXPECT_EQ(SolidColourOf(attributes.GetTextFill()), 0x0000FFu) << "the first colour that is not none";
    EXPECT_EQ(SolidColourOf(attributes.GetFill(0)), 0x0000FFu) << "in text mode the object fill is the text's";
    sel.PeekTextSelection()->SetRange(0, 5);
    EXPECT_EQ(attributes.GetTextFill(), &OrvelGDI::CFill::GetNull()) << "nothing set";
    sel.PeekTextSelection()->SetCaret(8);
    EXPECT_FALSE(attributes.IsTextMode()) << "a caret selects no text";
    EXPECT_EQ(SolidColourOf(attributes.GetTextFill()), 0x0000FFu) << "the caret's glyph answers";

    // The outline: style and colour of the first run that has a style.
    Story::CGlyphAttsDelta outline;
    outline.AddAtt(SelectionText::kOutlineStyle, new LineStyleAtt(OrvelGDI::CLineStyleSolid(2000)));
    outline.AddAtt(SelectionText::kOutlineFill, new ColourAtt(SolidFill(0x00FF00)));
    p.frame->Text().ApplyDelta(2, 4, outline);
    sel.PeekTextSelection()->SetRange(0, 11);
    const SelectionAttributes::LinePair line = attributes.GetLine();
    ASSERT_TRUE(line.IsSet());
    EXPECT_DOUBLE_EQ(line.style->GetWidth(), 2000);
    EXPECT_EQ(SolidColourOf(line.fill), 0x00FF00u);

    // A single art text, or art text among several objects, answers for
    // the object fill with its highlight.
    ColourText(p.art->Text(), 0, 5, SelectionText::kHighlight, 0xFF0000);
    Selection art(&p.doc, p.art);
    bool fromText = false;
    EXPECT_EQ(SolidColourOf(SelectionAttributes(&art).GetObjectsFill(&fromText)), 0xFF0000u);
    EXPECT_TRUE(fromText);
    p.frame->SetBrushFill(OrvelGDI::CFillNone());
    art.Add(p.frame);
    EXPECT_EQ(SolidColourOf(SelectionAttributes(&art).GetObjectsFill()), 0xFF0000u) << "multiple: all art text";
}

TEST(SelectionText, TextChangesAreOneUndoableStepNamedByWhatChanges)
{
    TextPage p;
    Selection sel(&p.doc, p.frame);
    sel.EnsureTextSelection(&p.frame->Text())->SetRange(0, 5);
    SelectionAttributes attributes(&sel);

    ASSERT_TRUE(attributes.ApplyFill(SolidFill(0x0000FF), 1));
    EXPECT_EQ(p.stack->GetUndo(0), L"Text Fill");
    EXPECT_EQ(SolidColourOf(static_cast<const ColourAtt*>(GlyphAttAt(p.frame->Text(), 0, SelectionText::kTextFill))->GetFill()),
              0x0000FFu);
    EXPECT_EQ(GlyphAttAt(p.frame->Text(), 7, SelectionText::kTextFill), nullptr) << "outside the range";
    ASSERT_TRUE(p.stack->Undo());
    EXPECT_EQ(GlyphAttAt(p.frame->Text(), 0, SelectionText::kTextFill), nullptr);
    ASSERT_TRUE(p.stack->Redo());
    EXPECT_NE(GlyphAttAt(p.frame->Text(), 0, SelectionText::kTextFill), nullptr);

    // An outline colour on text without an outline brings a solid one of 750.
    ASSERT_TRUE(attributes.ApplyFill(SolidFill(0x00FF00), 2));
    EXPECT_EQ(p.stack->GetUndo(0), L"Line Colour");
    const auto* style = dynamic_cast<const LineStyleAtt*>(GlyphAttAt(p.frame->Text(), 1, SelectionText::kOutlineStyle));
    ASSERT_NE(style, nullptr);
    EXPECT_DOUBLE_EQ(style->GetLineStyle().GetWidth(), 750);

    // The width alone: "Line Weight", the colour stays.
    ASSERT_TRUE(attributes.ApplyLine(OrvelGDI::CLineStyleSolid(4000), OrvelGDI::kLineWeight));
    EXPECT_EQ(p.stack->GetUndo(0), L"Line Weight");
    EXPECT_DOUBLE_EQ(attributes.GetLine().style->GetWidth(), 4000);
    EXPECT_EQ(SolidColourOf(attributes.GetLine().fill), 0x00FF00u);

    // Transparency of the text, and a highlight taken away by a none fill.
    ASSERT_TRUE(attributes.ApplyTransparency(SolidFill(0x808080), 1));
    EXPECT_EQ(p.stack->GetUndo(0), L"Text Transparency");
    EXPECT_NE(dynamic_cast<const TransparencyAtt*>(GlyphAttAt(p.frame->Text(), 0, SelectionText::kTextTransparency)),
              nullptr);
    ASSERT_TRUE(attributes.ApplyFill(SolidFill(0xFFFF00), 4));
    EXPECT_EQ(p.stack->GetUndo(0), L"Text Highlight");
    EXPECT_EQ(SolidColourOf(SelectionText::GetFill(attributes.GetCurrentText(), SelectionText::kHighlight)), 0xFFFF00u);
    ASSERT_TRUE(attributes.ApplyFill(OrvelGDI::CFillNone(), 4));
    EXPECT_EQ(SelectionText::GetFill(attributes.GetCurrentText(), SelectionText::kHighlight),
              &OrvelGDI::CFill::GetNull());

    // Without text there is nothing to change.
    Selection plain(&p.doc, p.frame);
    EXPECT_FALSE(SelectionAttributes(&plain).ApplyFill(SolidFill(0x0000FF), 1));
}

TEST(SelectionText, AnObjectStyleReachesTheTextAsOneStep)
{
    TextPage p;
    Selection sel(&p.doc, p.frame);
    sel.EnsureTextSelection(&p.frame->Text())->SetRange(0, 5);
    ObStyle style;
    auto line = std::make_unique<ObStyleAtt_LineFill>();
    line->SetFill(std::make_unique<OrvelGDI::CFillSolid>(SolidFill(0x00FF00)));
    style.AddAtt(std::move(line));
    auto fill = std::make_unique<ObStyleAtt_BrushFill>();
    fill->SetFill(std::make_unique<OrvelGDI::CFillSolid>(SolidFill(0x0000FF)));
    style.AddAtt(std::move(fill));

    const OrvelGDI::COLORREF frameFill = SolidColourOf(p.frame->GetBrushFill());
    ASSERT_TRUE(SelectionAttributes(&sel).ApplyAttributes(style));
    EXPECT_EQ(p.stack->GetUndo(0), L"Apply Object Style");
    // A single object holding text takes the style in its text.
    EXPECT_EQ(SolidColourOf(p.frame->GetBrushFill()), frameFill) << "the frame's own fill stays";
    EXPECT_EQ(p.frame->GetObjectStyle(), nullptr) << "and it follows no style";
    const auto* outline = dynamic_cast<const ColourAtt*>(GlyphAttAt(p.frame->Text(), 0, SelectionText::kOutlineFill));
    ASSERT_NE(outline, nullptr) << "the line colour on the selected text";
    EXPECT_EQ(SolidColourOf(outline->GetFill()), 0x00FF00u);
    EXPECT_EQ(GlyphAttAt(p.frame->Text(), 7, SelectionText::kOutlineFill), nullptr) << "outside the selected text";
    EXPECT_EQ(GlyphAttAt(p.art->Text(), 0, SelectionText::kOutlineFill), nullptr) << "not selected";

    ASSERT_TRUE(p.stack->Undo());
    EXPECT_EQ(GlyphAttAt(p.frame->Text(), 0, SelectionText::kOutlineFill), nullptr);

    // Several objects: all their text takes it.
    Selection both(&p.doc, p.frame);
    both.Add(p.art);
    ASSERT_TRUE(SelectionAttributes(&both).ApplyAttributes(style));
    EXPECT_NE(GlyphAttAt(p.art->Text(), 2, SelectionText::kOutlineFill), nullptr);
    EXPECT_NE(GlyphAttAt(p.frame->Text(), 8, SelectionText::kOutlineFill), nullptr);
    // Several objects take the style's own look and follow it, but artistic
    // text shows its fill through its text, never as an object fill.
    EXPECT_EQ(SolidColourOf(p.frame->GetBrushFill()), 0x0000FFu);
    EXPECT_NE(p.frame->GetObjectStyle(), nullptr);
    EXPECT_TRUE(p.art->GetBrushFill()->IsNone());
    EXPECT_NE(p.art->GetObjectStyle(), nullptr);
    ASSERT_TRUE(p.stack->Undo());
    EXPECT_NE(SolidColourOf(p.frame->GetBrushFill()), 0x0000FFu) << "one step took it all back";
    EXPECT_EQ(p.frame->GetObjectStyle(), nullptr);
}

TEST(SelectionText, AStyleGivesTextItsCharacterValuesAndScalesAGrowingOutlineToTheTextSize)
{
    TextPage p;
    // The text is 40 points.
    Story::CGlyphAttsDelta size;
    size.Add(Story::GlyphAttNo::kSize, CVariant(int64_t(4000)));
    p.frame->Text().ApplyDelta(0, 11, size);

    ObStyle style;
    Story::CGlyphAttsDelta values;
    values.Add(Story::GlyphAttNo::kBold, CVariant(int64_t(1)));
    values.Add(Story::GlyphAttNo::kSize, CVariant(int64_t(1000)));
    auto glyphs = std::make_unique<ObStyleAtt_Text_GlyphAtts>(&values);
    glyphs->BuildComponents();
    style.AddAtt(std::move(glyphs));
    OrvelGDI::CLineStyleSolid growing(100);
    growing.SetScaleWithObject(true);
    auto line = std::make_unique<ObStyleAtt_LineStyle>(&growing);
    line->SetScalableSource(CRect(0, 0, 5000, 20000)); // taken from an object 20 points tall
    style.AddAtt(std::move(line));
    style.GetAttBools().Add(109); // bold
    style.GetAttBools().Add(50);
    style.GetAttBools().Add(57); // the outline grows with its object

    Kernel::CPtr<Story::CSelection> text(new Story::CSelection(&p.frame->Text()));
    text->SetRange(0, 5);
    const auto widthFor = [](const Story::CGlyphAttsDelta& delta) {
        const auto* outline = dynamic_cast<const LineStyleAtt*>(delta.GetAtt(SelectionText::kOutlineStyle));
        return outline ? outline->GetLineStyle().GetWidth() : -1.0;
    };
    const Story::CGlyphAttsDelta atText = SelectionAttributes::StyleToGlyphDelta(style, text.get());
    ASSERT_NE(atText.Get(Story::GlyphAttNo::kBold), nullptr) << "plain values come over, not only object attributes";
    EXPECT_EQ(atText.Get(Story::GlyphAttNo::kBold)->ToInt64(), 1);
    EXPECT_EQ(atText.Get(Story::GlyphAttNo::kSize), nullptr) << "the size component is off";
    EXPECT_DOUBLE_EQ(widthFor(atText), 200) << "40 points on a 20-point source: twice as wide";

    // The style's own size wins when it sets one.
    style.GetAttBools().Add(108);
    const Story::CGlyphAttsDelta atStyleSize = SelectionAttributes::StyleToGlyphDelta(style, text.get());
    ASSERT_NE(atStyleSize.Get(Story::GlyphAttNo::kSize), nullptr);
    EXPECT_DOUBLE_EQ(widthFor(atStyleSize), 50);
    // No text, an outline that keeps its width, or one not switched to grow: as stored.
    EXPECT_DOUBLE_EQ(widthFor(SelectionAttributes::StyleToGlyphDelta(style)), 50) << "the style's size alone";
    style.GetAttBools().Remove(108);
    EXPECT_DOUBLE_EQ(widthFor(SelectionAttributes::StyleToGlyphDelta(style)), 100);
    style.GetAttBools().Remove(57);
    EXPECT_DOUBLE_EQ(widthFor(SelectionAttributes::StyleToGlyphDelta(style, text.get())), 100);

    // Applied, the selected text takes bold.
    Selection sel(&p.doc, p.frame);
    sel.EnsureTextSelection(&p.frame->Text())->SetRange(0, 5);
    ASSERT_TRUE(SelectionAttributes(&sel).ApplyAttributes(style));
    const auto boldAt = [&p](size_t at) {
        const CVariant* bold = p.frame->Text().GetGlyphAtts(at)->Get(Story::GlyphAttNo::kBold);
        return bold && bold->ToInt64() != 0;
    };
    EXPECT_TRUE(boldAt(1));
    EXPECT_FALSE(boldAt(8));
}

TEST(SelectionText, AStylesWarpWrapsTheObjectInTheSameStep)
{
    TextPage p;
    SelectionAttributes::SetWarpCommand(
        [](const OrvelGDI::CWarpMesh& mesh) { return Kernel::CPtr<SelectionCmd>(new WarpApplyCmd(&mesh)); });
    auto* box = new vt::test::PlacedObject(CRect(0, 0, 1000, 1000));
    p.spread->AppendChild(box);
    Tree* const home = box->GetParent();
    ObStyle style;
    OrvelGDI::CWarpMesh mesh;
    ASSERT_TRUE(mesh.Create(1, 1, CRect(0, 0, 1000, 1000)));
    style.AddAtt(std::make_unique<ObStyleAtt_Warp>(&mesh));
    auto fill = std::make_unique<ObStyleAtt_BrushFill>();
    fill->SetFill(std::make_unique<OrvelGDI::CFillSolid>(SolidFill(0x0000FF)));
    style.AddAtt(std::move(fill));

    Selection sel(&p.doc, box);
    ASSERT_TRUE(SelectionAttributes(&sel).ApplyAttributes(style));
    EXPECT_EQ(box->GetParent(), home) << "not carried: the style does not switch its warp on";

    style.GetAttBools().Add(ObStyle::kWarp);
    ASSERT_TRUE(SelectionAttributes(&sel).ApplyAttributes(style));
    SelectionAttributes::SetWarpCommand(nullptr);
    auto* warp = dynamic_cast<WarpObject*>(box->GetParent());
    ASSERT_NE(warp, nullptr);
    ASSERT_NE(warp->GetMesh(), nullptr);
    EXPECT_EQ(*warp->GetMesh(), mesh);
    EXPECT_NE(warp->GetObjectStyle(), nullptr) << "the warp that now stands for the object follows the style";
    EXPECT_EQ(p.stack->GetUndo(0), L"Apply Object Style");
    ASSERT_TRUE(p.stack->Undo());
    EXPECT_EQ(box->GetParent(), home) << "one step unwraps it";
}

TEST(SelectionText, AStylesGradientOnTextIsLaidOverTheSelectedTextAsComposed)
{
    story_test::Flow flow(L"Gradients run across the words they colour.", {CRect(40, 20, 400, 400)});
    flow.Compose();
    Kernel::CPtr<Story::CSelection> text(new Story::CSelection(flow.story.get()));
    text->SetRange(0, 9); // "Gradients"
    O2DDblRect laid;
    ASSERT_TRUE(text->GetLayoutBounds(laid));

    ObStyle style;
    const OrvelGDI::CFillLinear gradient; // across the style's frame, 0 to 1000
    style.AddAtt(std::make_unique<ObStyleAtt_LineFill>(&gradient));
    style.AddAtt(std::make_unique<ObStyleAtt_BrushTransparency>(&gradient));
    style.GetAttBools().Add(3);
    style.GetAttBools().Add(2);
    const auto controlsOf = [](const OrvelGDI::CFill* fill) {
        const auto* g = dynamic_cast<const OrvelGDI::CFillGradient*>(fill);
        return g ? std::make_pair(g->GetControl(0), g->GetControl(1)) : std::make_pair(O2DDblPoint(), O2DDblPoint());
    };
    const Story::CGlyphAttsDelta atText = SelectionAttributes::StyleToGlyphDelta(style, text.get());
    const auto* outline = dynamic_cast<const ColourAtt*>(atText.GetAtt(SelectionText::kOutlineFill));
    const auto* see = dynamic_cast<const TransparencyAtt*>(atText.GetAtt(SelectionText::kTextTransparency));
    ASSERT_TRUE(outline && see);
    for (const OrvelGDI::CFill* fill : {outline->GetFill(), see->GetTransparency()}) {
        const auto [from, to] = controlsOf(fill);
        EXPECT_NEAR(from.x, std::floor(laid.left), 1.0) << "the gradient starts where the word does";
        EXPECT_NEAR(to.x, std::ceil(laid.right), 1.0) << "and ends where it ends";
        EXPECT_NEAR(from.y, (std::floor(laid.top) + std::ceil(laid.bottom)) / 2, 1.0);
    }
    // Without composed text the style's own frame stays.
    const Story::CGlyphAttsDelta alone = SelectionAttributes::StyleToGlyphDelta(style);
    const auto* plain = dynamic_cast<const ColourAtt*>(alone.GetAtt(SelectionText::kOutlineFill));
    ASSERT_TRUE(plain);
    EXPECT_DOUBLE_EQ(controlsOf(plain->GetFill()).second.x, 1000);
}

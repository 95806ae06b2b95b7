// Artistic text's layout, its outline questions and bounds, its removal and
// return with its story, and the note layout's forwarding.
#include "TextObjectTestSupport.h"

#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "objects/WrapStyles.h"
#include "objects/text/ArtTextConnection.h"
#include "objects/text/ArtTextLayout.h"
#include "objects/text/ArtTextObject.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CColourIntPair.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/ColourAtt.h"
#include "text/LineStyleAtt.h"
#include "text/NoteLayout.h"
#include "text/TransparencyAtt.h"
#include "text/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace OrvelGDI;

namespace {

std::unique_ptr<ArtTextObject> MakeArtText(const std::wstring& text)
{
    auto art = std::make_unique<ArtTextObject>();
    art->InitialiseInRect(CRect(0, 0, 0, 0));
    art->CreateStory(nullptr);
    art->SetText(text);
    return art;
}

void SetAtt(ArtTextObject& art, int number, const Story::CAtt* att)
{
    Story::CGlyphAttsDelta change;
    change.AddAtt(number, att);
    art.ApplyGlyphDelta(change);
}

void Outline(ArtTextObject& art, double width)
{
    Kernel::CPtr<LineStyleAtt> style(new LineStyleAtt(CLineStyleSolid(width)));
    Kernel::CPtr<ColourAtt> colour(new ColourAtt(COLORREF(0x0000FF)));
    SetAtt(art, TextRenderer::kOutlineStyleAtt, style.get());
    SetAtt(art, TextRenderer::kOutlineColourAtt, colour.get());
}

struct HintLog : IHintHandler {
    void OnUpdateHint(int hint, CObject*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

} // namespace

TEST(ArtTextLayout, OutlinesAreNeededForStretchedOutlinedOrNonSolidTextAndTransparencyIsReported)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    struct Case {
        const char* what;
        std::function<void(ArtTextObject&)> change;
        bool outlines, transparent;
    };
    const Case cases[] = {
        {"plain", [](ArtTextObject&) {}, false, false},
        {"stretched", [](ArtTextObject& a) { a.ApplyScale(O2DLtScale(2, 1)); }, true, false},
        {"scaled evenly", [](ArtTextObject& a) { a.ApplyScale(O2DLtScale(2, 2)); }, false, false},
        {"outlined", [](ArtTextObject& a) { Outline(a, 400); }, true, false},
        {"an outline style without a colour (new text's default)",
         [](ArtTextObject& a) {
             Kernel::CPtr<LineStyleAtt> style(new LineStyleAtt(CLineStyleSolid(400)));
             SetAtt(a, TextRenderer::kOutlineStyleAtt, style.get());
         },
         false, false},
        {"a gradient fill",
         [](ArtTextObject& a) {
             CFillLinear gradient;
             gradient.Add(CColourIntPair(CRGBColour(0x0000FF), 0));
             gradient.Add(CColourIntPair(CRGBColour(0xFF0000), CColourIntPair::kEnd));
             Kernel::CPtr<ColourAtt> colour(new ColourAtt(gradient));
             SetAtt(a, Story::GlyphAttNo::kColour, colour.get());
         },
         true, false},
        {"transparent",
         [](ArtTextObject& a) {
             Kernel::CPtr<TransparencyAtt> t(new TransparencyAtt(CTransparencyFlat(128)));
             SetAtt(a, TextRenderer::kTextTransparencyAtt, t.get());
         },
         false, true},
    };
    for (const Case& c : cases) {
        auto art = MakeArtText(L"Headline");
        c.change(*art);
        EXPECT_EQ(art->NeedsOutlines(), c.outlines) << c.what;
        EXPECT_EQ(art->HasTransparentText(), c.transparent) << c.what;
    }
}

TEST(ArtTextLayout, AnOutlinedTextsBoundsReachAsFarAsHalfItsOutline)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto plain = MakeArtText(L"Wide");
    plain->RecalcBounds();
    auto outlined = MakeArtText(L"Wide");
    Outline(*outlined, 4000);
    outlined->RecalcBounds();
    const CRect a = plain->GetBaseBBox(true), b = outlined->GetBaseBBox(true);
    EXPECT_LE(b.left, a.left - 2000 + 1);
    EXPECT_LE(b.top, a.top - 2000 + 1);
    EXPECT_GE(b.right, a.right + 2000 - 3) << "the column runs two units past the ink";
    EXPECT_GE(b.bottom, a.bottom + 2000 - 1);
}

TEST(ArtTextLayout, DeletingAndUndoingBringsTheStoryBackAtTheHeadOfTheRoot)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto other = MakeArtText(L"First");
    auto art = MakeArtText(L"Second");
    Story::CStory* story = art->GetStory(0);
    const Story::CColumn* column = art->GetColumn(0);
    ASSERT_EQ(root.root->IndexOf(story), 1);

    ArtTextConnection connection(art.get());
    EXPECT_EQ(connection.GetStoryIndex(), 1);
    ASSERT_TRUE(connection.IsUnchanged());
    connection.Capture();
    EXPECT_EQ(root.root->IndexOf(story), -1);
    EXPECT_EQ(root.root->GetStoryCount(), 1u);
    EXPECT_EQ(art->GetStory(0), nullptr);
    EXPECT_EQ(TextObject::StoryGetFrameAt(column), nullptr) << "the column is no longer the object's";

    connection.Restore();
    EXPECT_EQ(root.root->IndexOf(story), 0) << "at the head, not at its old index";
    ASSERT_EQ(art->GetStory(0), story);
    EXPECT_EQ(art->GetText(), L"Second");
    EXPECT_EQ(TextObject::StoryGetFrameAt(art->GetColumn(0)), art.get());
    EXPECT_EQ(dynamic_cast<ArtTextLayout*>(art->GetTextLayout(0))->GetObject(), art.get());
}

TEST(ArtTextLayout, TheFirstCompositionAfterTheExtentChangedSendsTheSizeHintAndRebuildsTheWrapOutline)
{
    RegisterDocumentClasses();
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    KendrelDoc doc;
    doc.SetQuiet(true);
    doc.OnNewDocument();
    Layer* layer = doc.GetSpread(0)->GetTopLayer();
    ASSERT_NE(layer, nullptr);
    auto* art = MakeArtText(L"Grow").release();
    art->SetWrapSettings(CRect(0, 0, 0, 0), Story::WRAP_SQUARE, Story::WRAP_SIDE_ALL);
    layer->AppendChild(art);
    HintLog log;
    doc.AddHintHandler(&log);

    art->GetWrapOutline();
    const CRect before = art->GetWrapOutline().GetOutline().IsEmpty() ? CRect() : art->GetWrapOutline().GetOutline().GetBBox();
    art->SetText(L"Grown longer");
    art->ComposeText();
    EXPECT_EQ(std::count(log.hints.begin(), log.hints.end(), ArtTextLayout::kSelectionChangedHint), 1);
    ASSERT_FALSE(art->GetWrapOutline().GetOutline().IsEmpty());
    EXPECT_GT(art->GetWrapOutline().GetOutline().GetBBox().Width(), before.Width()) << "the wrap outline was rebuilt";

    // Composing again without a change of extent sends nothing.
    log.hints.clear();
    art->GetTextLayout(0)->Invalidate();
    art->ComposeText();
    EXPECT_EQ(std::count(log.hints.begin(), log.hints.end(), ArtTextLayout::kSelectionChangedHint), 0);
    doc.RemoveHintHandler(&log);
}

TEST(NoteLayout, PassesEventsToAProgramOwnerOnly)
{
    struct Owner : BaseLayout {
        void OnComposed(const std::vector<Story::CColumn*>&) override { ++composed; }
        void OnUncompose(const std::vector<Story::CColumn*>&) override { ++uncomposed; }
        int composed = 0, uncomposed = 0;
    };
    Kernel::CPtr<Owner> owner(new Owner);
    Kernel::CPtr<NoteLayout> notes(new NoteLayout);
    notes->SetOwningLayout(owner.get());
    notes->OnComposed({});
    notes->Uncompose();
    EXPECT_EQ(owner->composed, 1);
    EXPECT_EQ(owner->uncomposed, 1);

    Kernel::CPtr<Story::CLayout> engine(new Story::CLayout);
    notes->SetOwningLayout(engine.get());
    notes->OnComposed({});
    EXPECT_EQ(owner->composed, 1) << "an engine layout as owner: only the engine's defaults";
}

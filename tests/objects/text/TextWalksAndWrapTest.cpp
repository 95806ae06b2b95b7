// Text objects seen by the object walks (their stories, notes and objects
// anchored in their text) and by a spread's text-wrap update.
#include "TextObjectTestSupport.h"

#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/IInlineHolder.h"
#include "objects/shapes/QuickShape.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/Frame.h"
#include "objects/text/TextStoryView.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CStory.h"
#include "visitors/StoryFinder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The text engine's glyph for an object shown inline, as far as a walk
// needs it (the product's glyph belongs to the text engine).
class ObjectGlyph : public Story::CGlyphPlaceHolder, public IInlineHolder {
public:
    double GetWidth() const override { return 100; }
    double GetAscent() const override { return 100; }
    KendrelDoc* GetTextDocument() override { return nullptr; }
    void SetObject(DrawObject* object) override { m_object = object; }
    DrawObject* GetObject() const override { return m_object; }
    void RemoveFromStory() override {}
    void AddRef() override { Story::CGlyphPlaceHolder::AddRef(); }
    void Release() override { Story::CGlyphPlaceHolder::Release(); }

private:
    DrawObject* m_object = nullptr;
};

// Before the document: it makes its page model from the registered classes.
struct Registered {
    Registered()
    {
        RegisterDocumentClasses();
        RegisterTextObjectTestClasses();
    }
};

struct Page : Registered {
    Page()
    {
        doc.SetQuiet(true);
        doc.OnNewDocument();
        spread = doc.GetSpread(0);
        layer = spread ? spread->GetTopLayer() : nullptr;
        EXPECT_NE(layer, nullptr);
    }
    KendrelDoc doc;
    Spread* spread = nullptr;
    Layer* layer = nullptr;
};

struct Collect : IAnchoredObjectSink {
    bool OnAnchoredObject(Tree* object) override
    {
        seen.push_back(object);
        return true;
    }
    std::vector<Tree*> seen;
};

TEST(TextWalks, FramesAndArtTextHandTheirStoriesNotesAndAnchoredObjectsToTheWalks)
{
    TestStoryRoot root;
    Page page;
    auto* first = MakeFrame(CRect(0, 0, 40000, 20000), Filler(300)).release();
    auto* second = MakeFrame(CRect(0, 30000, 40000, 50000), L"").release();
    page.layer->AppendChild(first);
    page.layer->AppendChild(second);
    ASSERT_TRUE(first->LinkTo(second));
    auto* art = new ArtTextObject;
    art->InitialiseInRect(CRect(0, 60000, 0, 60000));
    art->CreateStory(nullptr);
    art->SetText(L"Headline");
    page.layer->AppendChild(art);

    Story::CStory* body = first->GetStory(0);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(second->GetStory(0), body) << "a chain shares one story";
    // A footnote and an object anchored in the body.
    Kernel::CPtr<Story::CStory> noteBody(new Story::CStory);
    ASSERT_TRUE(body->InsertPlaceHolder(3, new Story::CGlyphNote(0, noteBody.get())));
    QuickShape anchored;
    auto* glyph = new ObjectGlyph;
    glyph->SetObject(&anchored);
    ASSERT_TRUE(body->InsertPlaceHolder(10, glyph));

    StoryFinder finder(StoryVisitor::MAIN_STORIES_ONLY, 0);
    finder.VisitDocument(&page.doc);
    const std::vector<IStory*> expected{TextStoryView::Of(body), TextStoryView::Of(art->GetStory(0))};
    EXPECT_EQ(finder.GetStories(), expected) << "the chain's story once, then the art text's";

    IStory* view = static_cast<IStoryOwner*>(first)->GetStoryView(0);
    ASSERT_EQ(view, TextStoryView::Of(body));
    ASSERT_EQ(view->GetNoteCount(), 1);
    EXPECT_EQ(view->GetNote(0), TextStoryView::Of(noteBody.get()));
    EXPECT_EQ(view->GetNote(1), nullptr);
    Collect objects;
    EXPECT_TRUE(view->ForEachAnchoredObject(objects));
    EXPECT_EQ(objects.seen, std::vector<Tree*>{&anchored});
    // Past the last column there is no story.
    EXPECT_EQ(static_cast<IStoryOwner*>(first)->GetStoryView(first->GetColumnCount()), nullptr);
    // An object without a story offers none.
    ArtTextObject empty;
    EXPECT_EQ(static_cast<IStoryOwner*>(&empty)->GetStoryView(0), nullptr);
}

TEST(TextWrap, ASpreadsUpdateReachesItsFramesAndTheirSwitch)
{
    TestStoryRoot root;
    Page page;
    auto* frame = MakeFrame(CRect(0, 0, 100000, 100000), Filler(400)).release();
    page.layer->AppendChild(frame);
    auto* block = new QuickShape;
    block->InitialiseInRect(CRect(30000, 30000, 70000, 60000));
    block->SetWrapSettings(CRect(0, 0, 0, 0), Story::WRAP_TIGHT, Story::WRAP_SIDE_ALL);
    block->UpdateWrapOutline();
    page.layer->AppendChild(block);

    page.spread->UpdateTextWrap(true, nullptr);
    ASSERT_EQ(frame->GetWrapShapes().size(), 1u);
    frame->ComposeText();
    int crossing = 0;
    for (const Story::CLine& line : frame->GetColumn(0)->GetLines()) {
        if (line.bottom <= 30000 || line.top >= 60000)
            continue;
        for (const Story::CLineRun& run : line.runs)
            crossing += run.left + run.width > 30000 + 1 && run.left < 70000 - 1;
    }
    EXPECT_EQ(crossing, 0) << "no text over the shape";

    // Switched off, the frame keeps none.
    frame->SetTextWrap(false);
    page.spread->UpdateTextWrap(true, nullptr);
    EXPECT_TRUE(frame->GetWrapShapes().empty());
}

} // namespace

#include "ModelSite.h"
#include "objects/IStory.h"
#include "objects/shapes/HotSpot.h"
#include "visitors/HeaderFooterVisitor.h"
#include "visitors/StoryFinder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vt::test;

namespace {

// Stories and text objects of a test: the text frames of the text library
// offer their stories the same way.
class TestStory : public IStory {
public:
    bool ForEachAnchoredObject(IAnchoredObjectSink& sink) override
    {
        for (Tree* o : anchored)
            if (!sink.OnAnchoredObject(o))
                return false;
        return true;
    }
    int GetNoteCount() const override { return static_cast<int>(notes.size()); }
    IStory* GetNote(int index) override { return notes[index]; }
    std::vector<Tree*> anchored;
    std::vector<IStory*> notes;
};

class TextFrame : public DrawObject, public IStoryOwner {
public:
    explicit TextFrame(std::vector<IStory*> stories) : m_stories(std::move(stories)) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<TextFrame>(m_stories); }
    int Accept(VisitorObject* v) override { return v->VisitFrame(Visited<Frame>::FromNode(this)); }
    IStory* GetStoryView(int i) override { return i < static_cast<int>(m_stories.size()) ? m_stories[i] : nullptr; }

private:
    std::vector<IStory*> m_stories;
};

class ArtText : public DrawObject, public IStoryOwner {
public:
    explicit ArtText(IStory* story) : m_story(story) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ArtText>(m_story); }
    int Accept(VisitorObject* v) override { return v->VisitArtTextObject(Visited<ArtTextObject>::FromNode(this)); }
    IStory* GetStoryView(int i) override { return i == 0 ? m_story : nullptr; }

private:
    IStory* m_story;
};

template <class T>
T* Add(Tree* parent, T* object, const wchar_t* label)
{
    object->SetLabel(label);
    parent->AppendChild(object);
    return object;
}

} // namespace

TEST(StoryFinder, LinkedFramesHandOnTheirStoryOnce)
{
    ModelSite site;
    TestStory shared, second, title, header;
    Add(site.p0->GetTopLayer(), new TextFrame({&shared, &second}), L"first");
    Add(site.p0->GetTopLayer(), new TextFrame({&shared}), L"linked");
    Add(site.p1->GetTopLayer(), new TextFrame({&header}), L"Header");
    Add(site.p1->GetTopLayer(), new ArtText(&title), L"title");
    Add(site.p1->GetTopLayer(), new ArtText(nullptr), L"empty art text");

    struct Case {
        uint32_t flags;
        std::vector<IStory*> expected;
    } const cases[] = {
        {0, {&shared, &second, &header, &title}},
        {StoryVisitor::MAIN_STORIES_ONLY, {&shared, &header, &title}},
        {StoryVisitor::SKIP_HEADERS | StoryVisitor::SKIP_ART_TEXT, {&shared, &second}},
    };
    for (const Case& c : cases) {
        StoryFinder finder(c.flags, 0);
        EXPECT_EQ(finder.VisitDocument(&site.doc), WALK_CONTINUE);
        EXPECT_EQ(finder.GetStories(), c.expected) << c.flags;
    }
}

TEST(StoryFinder, NonPrintingLayersAndAnchoredObjects)
{
    ModelSite site;
    TestStory onDraft, withObjects, note;
    Layer* body = site.p1->GetTopLayer();
    auto* draft = new Layer;
    draft->GetInfo()->SetPrintable(false);
    site.p1->AppendChild(draft);
    Add(draft, new TextFrame({&onDraft}), L"draft");
    Add(body, new TextFrame({&withObjects}), L"body");
    QuickShape anchored, inNote;
    withObjects.anchored = {&anchored};
    withObjects.notes = {&note};
    note.anchored = {&inNote};

    StoryFinder printing(StoryVisitor::SKIP_NONPRINTING, 0);
    printing.VisitPageContent(site.p1);
    EXPECT_EQ(printing.GetStories(), std::vector<IStory*>{&withObjects});
    EXPECT_FALSE(printing.AddStory(&onDraft)); // met, though not handed on

    // Objects anchored in a story and in its notes are visited too.
    struct Seen : StoryFinder {
        using StoryFinder::StoryFinder;
        // Only objects that lie in no tree are met through the stories.
        int VisitQuickShape(Visited<QuickShape> shape) override
        {
            if (!shape->GetParent())
                seen.push_back(shape.Get());
            return WALK_CONTINUE;
        }
        std::vector<QuickShape*> seen;
    };
    Seen all(StoryVisitor::ANCHORED_OBJECTS, 0);
    all.VisitPageContent(site.p1);
    EXPECT_EQ(all.seen, (std::vector<QuickShape*>{&anchored, &inNote}));
    Seen main(StoryVisitor::ANCHORED_OBJECTS | StoryVisitor::MAIN_STORIES_ONLY, 0);
    main.VisitPageContent(site.p1);
    EXPECT_EQ(main.seen, std::vector<QuickShape*>{&anchored});
}

namespace {

// A text frame with a shape: a hotspot's box, which draws no line.
class BoxFrame : public HotSpot, public IStoryOwner {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<BoxFrame>(); }
    int Accept(VisitorObject* v) override { return v->VisitFrame(Visited<Frame>::FromNode(this)); }
    IStory* GetStoryView(int i) override { return i == 0 ? &story : nullptr; }
    TestStory story;
};

} // namespace

TEST(HeaderFooterVisitor, FitsHeadersAndFootersToThePageMargins)
{
    ModelSite site;
    auto add = [&](const wchar_t* label, CRect box) {
        auto* frame = Add(site.master->GetTopLayer(), new BoxFrame, label);
        frame->InitialiseInRect(box);
        return frame;
    };
    BoxFrame* header = add(L"Header", CRect(100, 100, 900, 600));
    BoxFrame* footer = add(L"Footer", CRect(100, 9000, 900, 9300));
    BoxFrame* lower = add(L"header", CRect(100, 100, 900, 600));
    BoxFrame* second = add(L"Header", CRect(100, 100, 900, 600)); // the master has one page

    HeaderFooterVisitor v;
    v.VisitDocument(&site.doc);
    EXPECT_EQ(v.GetHeaders(), (std::vector<DrawObject*>{header, second}));
    EXPECT_EQ(v.GetFooters(), std::vector<DrawObject*>{footer});
    v.FitToPages();
    const CRect m = site.master->GetPage(0)->GetMarginRect();
    EXPECT_EQ(header->GetSpreadBounds(), CRect(m.left, m.top - 500, m.right, m.top));
    EXPECT_EQ(footer->GetSpreadBounds(), CRect(m.left, m.bottom, m.right, m.bottom + 300));
    EXPECT_EQ(lower->GetSpreadBounds(), CRect(100, 100, 900, 600));
    EXPECT_EQ(second->GetSpreadBounds(), CRect(100, 100, 900, 600));
}

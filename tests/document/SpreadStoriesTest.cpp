#include "DocumentTestObjects.h"
#include "PagedDocument.h"

#include "document/ISpreadStoryFrame.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using vt::test::PlacedObject;

namespace {

struct StoryLog {
    std::vector<std::string> events;
};

// One story shown by any number of frames; what happens to it is logged.
struct TestStory {
    std::string name;
    bool fields = false;
    StoryLog* log = nullptr;
};

class StoryFrame : public PlacedObject, public ISpreadStoryFrame {
public:
    StoryFrame(const CRect& r, TestStory* story) : PlacedObject(r), m_story(story) {}
    const void* GetStoryKey() const override { return m_story; }
    bool HasStoryFields() const override { return m_story && m_story->fields; }
    void UncomposeStory() override { m_story->log->events.push_back("uncompose " + m_story->name); }
    void ComposeStory() override { m_story->log->events.push_back("compose " + m_story->name); }

private:
    TestStory* m_story;
};

struct StoryDoc {
    StoryDoc()
    {
        vt::test::MakePagedDocument(doc);
        doc.SetPendingMoveFlush([this] { log.events.push_back("flush"); });
    }
    KendrelDoc doc;
    StoryLog log;
};

TEST(SpreadStories, EachStoryIsComposedOnceAndFieldsFirstThrownAway)
{
    StoryDoc d;
    TestStory body{"body", false, &d.log}, numbers{"numbers", true, &d.log}, elsewhere{"elsewhere", false, &d.log};
    Spread* spread = d.doc.GetSpread(1);
    Layer* layer = spread->GetTopLayer();
    // Two frames of one chain, a frame inside another object, an object
    // that shows no story, and a frame on another spread.
    layer->AppendChild(new StoryFrame(CRect(0, 0, 1000, 1000), &body));
    auto* holder = new PlacedObject(CRect(0, 0, 5000, 5000));
    holder->AppendChild(new StoryFrame(CRect(0, 0, 1000, 1000), &numbers));
    layer->AppendChild(holder);
    layer->AppendChild(new StoryFrame(CRect(2000, 0, 3000, 1000), &body));
    layer->AppendChild(new StoryFrame(CRect(2000, 0, 3000, 1000), nullptr));
    d.doc.GetSpread(0)->GetTopLayer()->AppendChild(new StoryFrame(CRect(0, 0, 1000, 1000), &elsewhere));

    spread->UpdateStories();
    EXPECT_EQ(d.log.events,
              (std::vector<std::string>{"compose body", "flush", "uncompose numbers", "compose numbers", "flush"}));

    // A spread without stories (the master) moves nothing.
    d.log.events.clear();
    d.doc.GetMasterSpread(0)->UpdateStories();
    EXPECT_TRUE(d.log.events.empty());
}

} // namespace

namespace {

// Stand-ins registered under the merge objects' class names.
class MergeArea : public PlacedObject {
    VT_DECLARE_DYNAMIC(MergeArea)
public:
    using PlacedObject::PlacedObject;
};
VT_IMPLEMENT_DYNAMIC(MergeArea, DrawObject)

class MergeHTMLFragment : public PlacedObject {
    VT_DECLARE_DYNAMIC(MergeHTMLFragment)
public:
    using PlacedObject::PlacedObject;
};
VT_IMPLEMENT_DYNAMIC(MergeHTMLFragment, DrawObject)

TEST(SpreadMerge, MergeObjectsAreFoundInDrawingOrderAtAnyDepth)
{
    StoryDoc d;
    Spread* spread = d.doc.GetSpread(1);
    EXPECT_EQ(spread->FindMergeArea(), nullptr) << "before the classes are known";
    AfxClassInit(RUNTIME_CLASS(MergeArea));
    AfxClassInit(RUNTIME_CLASS(MergeHTMLFragment));
    EXPECT_EQ(spread->FindMergeArea(), nullptr);

    Layer* layer = spread->GetTopLayer();
    auto* fragment = new MergeHTMLFragment(CRect(0, 0, 10, 10));
    layer->AppendChild(fragment);
    auto* holder = new PlacedObject(CRect(0, 0, 100, 100));
    auto* nested = new MergeArea(CRect(0, 0, 10, 10));
    holder->AppendChild(nested);
    layer->AppendChild(holder);
    auto* later = new MergeArea(CRect(20, 20, 30, 30));
    layer->AppendChild(later);
    layer->AppendChild(new PlacedObject(CRect(0, 0, 5, 5)));

    EXPECT_EQ(spread->FindMergeArea(), nested);
    std::vector<DrawObject*> objects;
    spread->CollectMergeObjects(objects);
    EXPECT_EQ(objects, (std::vector<DrawObject*>{fragment, nested, later}));
    EXPECT_EQ(d.doc.GetSpread(0)->FindMergeArea(), nullptr) << "another spread's content";
}

} // namespace

// The pages of another site inserted before, onto or after a page: pages
// added, objects copied (layer by layer or grouped), and one undo step
// giving the site back whole.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/pages/InsertDocumentCmd.h"
#include "document/LayerInfo.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/GroupObject.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "web/export/resources/DocResources.h"
#include "web/export/resources/ResourceManager.h"
#include "web/visitors/SelectionVisitors.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

// What lies on each page's spread, layer by layer: "name:count".
std::wstring Pages(CmdDoc& d)
{
    std::wstring text;
    for (int p = 0; p < d.doc.GetPageCount(); ++p) {
        text += p ? L" | " : L"";
        const Spread* spread = d.PageSpread(p);
        for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l)) {
            int count = 0;
            bool group = false;
            for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling()) {
                ++count;
                group = group || dynamic_cast<GroupObject*>(t);
            }
            if (count)
                text += (l->GetInfo() ? l->GetInfo()->GetName() : L"?") + L":" + std::to_wstring(count) +
                        (group ? L"g " : L" ");
        }
    }
    return text;
}

std::shared_ptr<KendrelDoc> Source(std::unique_ptr<CmdDoc>& holder)
{
    holder = std::make_unique<CmdDoc>(2);
    holder->AddShape(0, CRect(1000, 1000, 5000, 5000));
    holder->AddShape(1, CRect(2000, 2000, 6000, 6000));
    Spread* second = holder->PageSpread(1);
    auto upper = std::make_unique<Layer>(std::make_shared<LayerInfo>(L"Upper"), second->GetPageCount());
    auto* shape = new QuickShape();
    shape->InitialiseInRect(CRect(7000, 1000, 9000, 3000));
    upper->AppendChild(shape);
    second->AppendChild(upper.release());
    // Not owned: the holder keeps the document alive.
    return std::shared_ptr<KendrelDoc>(&holder->doc, [](KendrelDoc*) {});
}

} // namespace

TEST(InsertDocumentCommand, PagesComeBeforeOntoOrAfterAPageAndOneUndoTakesThemBack)
{
    struct Case {
        const char* name;
        int page;
        int position;
        bool group;
        int inserted;
    } const cases[] = {
        {"before page 1", 1, InsertDocumentCmd::kBefore, false, 2},
        {"onto page 0", 0, InsertDocumentCmd::kOnto, false, 1},
        {"after the last page, grouped", 1, InsertDocumentCmd::kAfter, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CmdDoc> holder;
        CmdDoc d(2);
        d.AddShape(0, CRect(0, 0, 3000, 3000));
        const std::wstring start = Pages(d);
        const std::string before = d.Saved();
        auto* command = new InsertDocumentCmd(&d.doc, c.page, c.position, c.group, false, Source(holder));
        d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(command->GetPagesInserted(), c.inserted);
        EXPECT_EQ(d.Stack().GetSize(), 1);
        EXPECT_EQ(d.doc.GetPageCount(), 2 + c.inserted);
        const std::wstring done = Pages(d);
        EXPECT_NE(done, start);
        vt::test::UndoRedoTwice(
            d, before, d.Saved(), [&] { EXPECT_EQ(Pages(d), done); },
            [&] {
                EXPECT_EQ(Pages(d), start);
                EXPECT_EQ(d.doc.GetPageCount(), 2);
            });
    }
}

TEST(InsertDocumentCommand, AChainOfFramesAcrossPagesRunsThroughTheCopiesAsOneStory)
{
    RegisterTextClasses();
    RegisterTextObjectClasses();
    auto sourceRoot = std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000);
    auto targetRoot = std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000);
    CmdDoc source(3);
    source.doc.SetStoryRoot(sourceRoot.get());
    Frame* frames[3];
    {
        StoryRootScope scope(sourceRoot.get());
        // The chain runs from page 2 back to page 0, then to page 1: the
        // copies are made in page order, not in the chain's.
        frames[0] = source.AddFrame(2, CRect(0, 0, 20000, 8000), L"one story through three frames on three pages");
        frames[1] = source.AddFrame(0, CRect(0, 0, 20000, 8000), L"");
        frames[2] = source.AddFrame(1, CRect(0, 0, 20000, 8000), L"");
        frames[0]->LinkTo(frames[1]);
        frames[1]->LinkTo(frames[2]);
    }
    const size_t sourceStories = sourceRoot->GetStoryCount();
    CmdDoc d(1);
    d.doc.SetStoryRoot(targetRoot.get());
    StoryRootScope scope(targetRoot.get());
    const size_t targetStories = targetRoot->GetStoryCount();
    const std::string before = d.Saved();
    d.Run(Kernel::CPtr<DocumentCmd>(new InsertDocumentCmd(
        &d.doc, 0, InsertDocumentCmd::kAfter, false, false,
        std::shared_ptr<KendrelDoc>(&source.doc, [](KendrelDoc*) {}))));
    ASSERT_EQ(d.doc.GetPageCount(), 4);
    auto copyOn = [&](int page) { return dynamic_cast<Frame*>(d.PageSpread(page)->GetTopLayer()->GetFirstChild()); };
    Frame* first = copyOn(3);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetChainLength(), 3);
    EXPECT_EQ(first->GetNextFrame(), copyOn(1));
    EXPECT_EQ(copyOn(1)->GetNextFrame(), copyOn(2));
    EXPECT_EQ(first->GetStory(0)->GetText(), L"one story through three frames on three pages");
    EXPECT_EQ(first->GetStory(0)->GetRoot(), targetRoot.get()) << "the copy's story is the site's";
    EXPECT_EQ(targetRoot->GetStoryCount(), targetStories + 1) << "one story, not one per copied frame";
    EXPECT_EQ(sourceRoot->GetStoryCount(), sourceStories);
    EXPECT_EQ(frames[0]->GetChainLength(), 3) << "the source's chain is left as it was";
    const std::string after = d.Saved();
    vt::test::UndoRedoTwice(
        d, before, after, [&] { EXPECT_EQ(copyOn(3)->GetChainLength(), 3); },
        [&] { EXPECT_EQ(d.doc.GetPageCount(), 1); });
}

TEST(InsertDocumentCommand, CopiedPicturesUseTheSitesOwnResources)
{
    RegisterPictureClasses();
    OrvelGDI::CLtBitmap bitmap;
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    ASSERT_TRUE(bitmap.Create(40, 20, 24, OrvelGDI::CLtBitmap::kOrderRGB) && resource->CreateFromBitmap(bitmap));
    // Documents made while the tables are installed carry their own.
    struct Tables {
        Tables() { InstallDocumentResourceTables(); }
        ~Tables() { KendrelDoc::SetResourceTableFactory({}); }
    } tables;
    CmdDoc source(1);
    auto* picture = new BitmapObject(resource.get());
    source.PageSpread(0)->GetTopLayer()->AppendChild(picture);
    CmdDoc d(1);
    SelectionVisitors::Install();
    d.Run(Kernel::CPtr<DocumentCmd>(new InsertDocumentCmd(
        &d.doc, 0, InsertDocumentCmd::kAfter, false, false,
        std::shared_ptr<KendrelDoc>(&source.doc, [](KendrelDoc*) {}))));
    Selection::SetVisitors(nullptr);
    auto* copy = dynamic_cast<BitmapObject*>(d.PageSpread(1)->GetTopLayer()->GetFirstChild());
    ASSERT_NE(copy, nullptr);
    ResourceManager* resources = GetDocumentResources(&d.doc);
    ASSERT_NE(resources, nullptr);
    EXPECT_TRUE(resources->IsRegistered(copy->GetResource())) << "registered with the site";
    EXPECT_FALSE(GetDocumentResources(&source.doc)->IsRegistered(copy->GetResource()));
}

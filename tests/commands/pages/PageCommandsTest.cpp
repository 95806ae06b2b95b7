// Page, layer and guide commands: the document saved before, after the
// first run, after undo and after redo, and the identity of what moved.
#include "../SameSaved.h"

#include "commands/objects/TransformSelectionCmd.h"
#include "commands/pages/ChangeAllPageSizesCmd.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/pages/ChangePagePropsCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/GuideCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/LayerMergeCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/LayerCmd.h"
#include "commands/pages/MovePageCmd.h"
#include "commands/pages/OrientPageCmd.h"
#include "commands/pages/PageNumberCmd.h"
#include "commands/pages/ReplacePageGuidesCmd.h"
#include "attributes/Hyperlink.h"
#include "attributes/PageNumberFormat.h"
#include "attributes/WebPageProperties.h"
#include "document/records/WebBackgroundInfo.h"
#include "document/Page.h"
#include "document/LayerInfo.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

Kernel::CPtr<DocumentCmd> Make(DocumentCmd* command)
{
    return Kernel::CPtr<DocumentCmd>(command);
}

// The marker object of each page, in page order.
std::vector<DrawObject*> Marks(CmdDoc& d)
{
    std::vector<DrawObject*> marks;
    for (int p = 0; p < d.model->GetPageCount(); ++p) {
        Spread* spread = d.PageSpread(p);
        DrawObject* mark = nullptr;
        for (Layer* l = spread->GetFirstLayer(); l && !mark; l = spread->GetNextLayer(l))
            mark = DrawObject::AsDrawObject(l->GetFirstChild());
        marks.push_back(mark);
    }
    return marks;
}

struct Site {
    explicit Site(int pages) : d(pages)
    {
        for (int p = 0; p < pages; ++p)
            made.push_back(d.AddShape(p, CRect(1000 * (p + 1), 1000, 1000 * (p + 1) + 5000, 9000)));
    }
    CmdDoc d;
    std::vector<DrawObject*> made;
};

struct Case {
    const char* name;
    int pages;
    std::function<Kernel::CPtr<DocumentCmd>(Site&)> make;
    std::function<void(Site&)> checkDone;
};

void RunCase(const Case& row)
{
    SCOPED_TRACE(row.name);
    Site s(row.pages);
    // Built first: a row may prepare the document as it builds its command.
    Kernel::CPtr<DocumentCmd> command = row.make(s);
    const std::string before = s.d.Saved();
    s.d.Run(command);
    const std::string after = s.d.Saved();
    EXPECT_NE(after, before);
    row.checkDone(s);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before)) << "undo, round " << round;
        EXPECT_EQ(Marks(s.d), s.made) << "every page shows its own objects again";
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after)) << "redo, round " << round;
        row.checkDone(s);
    }
}

} // namespace

TEST(PageCommands, EveryCommandUndoesAndRedoesToTheSameDocument)
{
    const std::vector<Case> cases = {
        {"insert two pages in the middle", 4,
         [](Site& s) { return Make(new InsertPageCmd(&s.d.doc, s.d.doc.GetMasterSpread(0), 1, 2)); },
         [](Site& s) {
             EXPECT_EQ(s.d.model->GetPageCount(), 6);
             EXPECT_EQ(Marks(s.d)[3], s.made[1]) << "the content after the insertion moved on";
             EXPECT_EQ(Marks(s.d)[1], nullptr);
         }},
        {"delete pages 1 and 2", 4,
         [](Site& s) { return Make(new DeletePageCmd(&s.d.doc, 1, 2)); },
         [](Site& s) {
             EXPECT_EQ(s.d.model->GetPageCount(), 2);
             EXPECT_EQ(Marks(s.d), (std::vector<DrawObject*>{s.made[0], s.made[3]}));
         }},
        {"delete every page leaves one blank page", 3,
         [](Site& s) { return Make(new DeletePageCmd(&s.d.doc, 0, 3)); },
         [](Site& s) {
             EXPECT_EQ(s.d.model->GetPageCount(), 1);
             EXPECT_EQ(Marks(s.d)[0], nullptr);
         }},
        {"move page 3 to 1", 5,
         [](Site& s) { return Make(new MovePageCmd(&s.d.doc, 3, 1)); },
         [](Site& s) {
             EXPECT_EQ(Marks(s.d),
                       (std::vector<DrawObject*>{s.made[0], s.made[3], s.made[1], s.made[2], s.made[4]}));
         }},
        {"move page 0 to the end", 3,
         [](Site& s) { return Make(new MovePageCmd(&s.d.doc, 0, 2)); },
         [](Site& s) { EXPECT_EQ(Marks(s.d), (std::vector<DrawObject*>{s.made[1], s.made[2], s.made[0]})); }},
        {"add a layer", 2,
         [](Site& s) {
             LayerInfo info(L"Above");
             info.SetPrimary(false);
             return Make(new LayerCmd(s.d.PageSpread(0), LayerCmd::kAdd, 0, &info));
         },
         [](Site& s) {
             EXPECT_EQ(s.d.PageSpread(0)->GetLayerCount(), 3) << "the master layer, the page's layer and the new one";
             EXPECT_EQ(s.d.PageSpread(0)->GetLayer(1)->GetInfo()->GetName(), L"Above");
         }},
        {"edit a layer's settings", 2,
         [](Site& s) {
             LayerInfo info(L"Renamed");
             info.SetLocked(true);
             return Make(new LayerCmd(s.d.PageSpread(0), s.d.PageSpread(0)->GetTopLayer()->GetInfo(), info));
         },
         [](Site& s) {
             EXPECT_EQ(s.d.PageSpread(0)->GetTopLayer()->GetInfo()->GetName(), L"Renamed");
             EXPECT_TRUE(s.d.PageSpread(0)->GetTopLayer()->IsLocked());
         }},
        {"page size of one page", 2,
         [](Site& s) { return Make(new ChangePageSizeCmd(&s.d.doc, s.d.PageSpread(1), 300000, 200000)); },
         [](Site& s) {
             EXPECT_EQ(s.d.PageSpread(1)->GetPageRect(0).Size(), CSize(300000, 200000));
             EXPECT_NE(s.d.PageSpread(0)->GetPageRect(0).Size(), CSize(300000, 200000));
         }},
        {"master page size and name", 2,
         [](Site& s) {
             s.d.doc.GetMasterSpread(0)->SetMasterSpreadName(L"Master A");
             return Make(new ChangePagePropsCmd(&s.d.doc, s.d.doc.GetMasterSpread(0), 250000, 150000, L"Wide"));
         },
         [](Site& s) {
             EXPECT_EQ(s.d.doc.GetMasterSpread(0)->GetPageRect(0).Size(), CSize(250000, 150000));
             EXPECT_EQ(s.d.doc.GetMasterSpread(0)->GetMasterSpreadName(), L"Wide");
         }},
        {"reorder layers", 1,
         [](Site& s) {
             Spread* spread = s.d.PageSpread(0);
             spread->AppendChild(new Layer(std::make_shared<LayerInfo>(L"Second"), spread->GetPageCount()));
             std::vector<std::shared_ptr<LayerInfo>> order;
             for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
                 order.insert(order.begin(), l->GetInfo());
             return Make(new LayerReorderCmd(spread, order));
         },
         [](Site& s) { EXPECT_EQ(s.d.PageSpread(0)->GetFirstLayer()->GetInfo()->GetName(), L"Second"); }},
        {"replace a layer's guides", 1,
         [](Site& s) {
             Guides horizontal, vertical;
             horizontal.AddGuide(1000);
             vertical.AddGuide(2000);
             vertical.AddGuide(3000);
             return Make(new ReplacePageGuidesCmd(&s.d.doc, s.d.PageSpread(0)->GetTopLayer(), horizontal, vertical));
         },
         [](Site& s) {
             EXPECT_EQ(s.d.PageSpread(0)->GetTopLayer()->GetGuideCount(false), 1);
             EXPECT_EQ(s.d.PageSpread(0)->GetTopLayer()->GetGuideCount(true), 2);
         }},
        {"number format of a page", 3,
         [](Site& s) {
             const PageNumberFormat roman(2, 5, false, false, 0);
             return Make(new PageNumberCmd(&s.d.doc, 1, &roman));
         },
         [](Site& s) {
             const Page* page = s.d.model->GetPage(1, false);
             ASSERT_NE(page->GetNumbering(), nullptr);
         }},
        {"insert two master pages", 2,
         [](Site& s) { return Make(new InsertMasterPageCmd(&s.d.doc, L"Extra", false, 1, 2)); },
         [](Site& s) {
             EXPECT_EQ(s.d.doc.GetMasterSpreadCount(), 3);
             EXPECT_EQ(s.d.doc.GetMasterSpread(1)->GetMasterSpreadName(), L"Extra");
         }},
        {"copy a master with its objects, guides and background", 2,
         [](Site& s) {
             Spread* master = s.d.doc.GetMasterSpread(0);
             auto* shape = new QuickShape();
             shape->InitialiseInRect(CRect(2000, 2000, 6000, 6000));
             master->GetTopLayer()->AppendChild(shape);
             master->GetTopLayer()->AddGuide(false, 7777);
             auto background = std::make_unique<WebBackgroundInfo>();
             background->SetBackgroundType(WebBackgroundInfo::kOwn);
             master->GetWebPageProperties().SetBackground(std::move(background));
             return Make(new InsertMasterPageCmd(&s.d.doc, L"", false, 1, 0, true, 1, true));
         },
         [](Site& s) {
             ASSERT_EQ(s.d.doc.GetMasterSpreadCount(), 2);
             Spread* source = s.d.doc.GetMasterSpread(0);
             Spread* copy = s.d.doc.GetMasterSpread(1);
             EXPECT_EQ(copy->GetLayerCount(), source->GetLayerCount());
             ASSERT_NE(copy->GetTopLayer()->GetFirstChild(), nullptr);
             EXPECT_NE(copy->GetTopLayer()->GetFirstChild(), source->GetTopLayer()->GetFirstChild());
             int index = 0;
             EXPECT_TRUE(copy->GetTopLayer()->FindGuide(false, 7777, index));
             ASSERT_NE(copy->GetWebPageProperties().GetBackground(), nullptr);
             EXPECT_NE(copy->GetWebPageProperties().GetBackground(), source->GetWebPageProperties().GetBackground());
             EXPECT_EQ(copy->GetPageRect(0).Size(), source->GetPageRect(0).Size());
         }},
        {"copy a master without its objects", 2,
         [](Site& s) {
             Spread* master = s.d.doc.GetMasterSpread(0);
             auto* shape = new QuickShape();
             shape->InitialiseInRect(CRect(2000, 2000, 6000, 6000));
             master->GetTopLayer()->AppendChild(shape);
             master->GetTopLayer()->AddGuide(false, 7777);
             return Make(new InsertMasterPageCmd(&s.d.doc, L"", false, 1, 0, false, 1, true));
         },
         [](Site& s) {
             ASSERT_EQ(s.d.doc.GetMasterSpreadCount(), 2);
             Spread* copy = s.d.doc.GetMasterSpread(1);
             EXPECT_EQ(copy->GetLayerCount(), s.d.doc.GetMasterSpread(0)->GetLayerCount());
             EXPECT_EQ(copy->GetTopLayer()->GetFirstChild(), nullptr);
             EXPECT_EQ(copy->GetTopLayer()->GetGuideCount(false), 0);
         }},
        {"delete a master and the links to its anchors", 2,
         [](Site& s) {
             auto* target = new QuickShape();
             target->InitialiseInRect(CRect(2000, 2000, 6000, 6000));
             target->SetAnchorName(L"top");
             s.d.doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(target);
             Hyperlink link;
             link.SetAnchorOnPage(1, L"top"); // through page 2, which shows the master
             s.made[0]->SetHyperlink(&link);
             EXPECT_NE(s.made[0]->GetHyperlink(), nullptr);
             return Make(new DeleteMasterPageCmd(&s.d.doc, 0, 1, true));
         },
         [](Site& s) {
             EXPECT_EQ(s.d.doc.GetMasterSpreadCount(), 0);
             EXPECT_EQ(s.made[0]->GetHyperlink(), nullptr) << "the link to the master's anchor went with it";
         }},
        {"a page's master taken off", 2,
         [](Site& s) {
             Spread* spread = s.d.PageSpread(1);
             return Make(new ChangeMasterPageCmd(&s.d.doc, spread->GetFirstLayer(), 0, nullptr));
         },
         [](Site& s) { EXPECT_EQ(s.d.PageSpread(1)->GetFirstLayer()->GetPageItem(0), nullptr); }},
        {"delete the master every page shows", 2,
         [](Site& s) { return Make(new DeleteMasterPageCmd(&s.d.doc, 0, 1)); },
         [](Site& s) {
             EXPECT_EQ(s.d.doc.GetMasterSpreadCount(), 0);
             for (int p = 0; p < 2; ++p)
                 for (Layer* l = s.d.PageSpread(p)->GetFirstLayer(); l; l = s.d.PageSpread(p)->GetNextLayer(l))
                     EXPECT_EQ(l->GetPageItem(0), nullptr) << "no page points at a master out of the document";
         }},
        {"turn a page landscape", 2,
         [](Site& s) { return Make(new OrientPageCmd(&s.d.doc, s.d.PageSpread(1), true)); },
         [](Site& s) {
             const Page* page = s.d.PageSpread(1)->GetPage(0);
             EXPECT_TRUE(page->IsLandscape());
             EXPECT_GT(page->GetRect().Width(), page->GetRect().Height());
         }},
        {"merge a layer above into the page's layer", 1,
         [](Site& s) {
             Spread* spread = s.d.PageSpread(0);
             Layer* own = spread->GetTopLayer();
             auto* top = new Layer(std::make_shared<LayerInfo>(L"Top"), spread->GetPageCount());
             spread->AppendChild(top);
             auto* shape = new QuickShape();
             shape->InitialiseInRect(CRect(0, 0, 3000, 3000));
             top->AppendChild(shape);
             top->AddGuide(true, 4321);
             return Make(new LayerMergeCmd(spread, {top->GetInfo()}, own->GetInfo()));
         },
         [](Site& s) {
             Spread* spread = s.d.PageSpread(0);
             EXPECT_EQ(spread->FindLayerByName(L"Top"), nullptr);
             Layer* own = spread->GetTopLayer();
             EXPECT_EQ(own->GetFirstChild(), s.made[0]) << "the merged objects go above the layer's own";
             ASSERT_NE(own->GetLastChild(), s.made[0]);
             int index = 0;
             EXPECT_TRUE(own->FindGuide(true, 4321, index));
         }},
        {"page size of the whole site", 2,
         [](Site& s) {
             // The model makes the pasteboard the first time it resizes the
             // spreads; it is there already in a document in use.
             s.d.doc.GetTypedSpread(KendrelDoc::TYPED_PASTEBOARD, true);
             return Make(new ChangeAllPageSizesCmd(&s.d.doc, PageSize(L"Custom", 500000, 700000), true));
         },
         [](Site& s) {
             for (int p = 0; p < 2; ++p)
                 EXPECT_EQ(s.d.PageSpread(p)->GetPageRect(0).Size(), CSize(500000, 700000));
             EXPECT_EQ(s.d.doc.GetMasterSpread(0)->GetPageRect(0).Size(), CSize(500000, 700000));
         }},
        {"add a vertical guide", 2,
         [](Site& s) { return Make(new GuideCmd(GuideCmd::kAdd, 0, 12345, 0, true, s.d.PageSpread(0)->GetTopLayer())); },
         [](Site& s) {
             int index = 0;
             EXPECT_TRUE(s.d.PageSpread(0)->GetTopLayer()->FindGuide(true, 12345, index));
         }},
    };
    for (const Case& row : cases)
        RunCase(row);
}

TEST(PageCommands, AMovedPageKeepsItsSpreadForCommandsOlderThanTheMove)
{
    // A command on the stack before the move points at the moved page's
    // spread and objects; they must stay alive and in place through any
    // number of undos and redos of the move.
    Site s(4);
    Spread* moved = s.d.PageSpread(2);
    Selection selection = s.d.Select({s.made[2]});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::kMove, O2DLtTranslate(700, 0), nullptr, false)),
            selection);
    s.d.Run(Make(new MovePageCmd(&s.d.doc, 2, 0)));
    EXPECT_EQ(s.d.PageSpread(0), moved);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.d.PageSpread(2), moved);
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.made[2]->GetParent(), moved->GetTopLayer());
        ASSERT_TRUE(s.d.Stack().Redo());
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(s.d.PageSpread(0), moved);
    }
}

TEST(PageCommands, UndoingAGuideAddedWhereOneWasLeavesTheOldGuide)
{
    Site s(1);
    Layer* layer = s.d.PageSpread(0)->GetTopLayer();
    layer->AddGuide(false, 5000);
    s.d.Run(Make(new GuideCmd(GuideCmd::kAdd, 0, 5000, 0, false, layer)));
    EXPECT_EQ(layer->GetGuideCount(false), 1);
    ASSERT_TRUE(s.d.Stack().Undo());
    int index = 0;
    EXPECT_TRUE(layer->FindGuide(false, 5000, index)) << "the guide that was there before stays";
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(layer->GetGuideCount(false), 1);
}

TEST(PageCommands, DeletedLayersAndUndoneInsertionsAreFreedWithTheirCommands)
{
    // Run under the sanitizer build: the held layer and pages go with the
    // commands that hold them, and nothing else does.
    Site s(3);
    LayerInfo info(L"Extra");
    s.d.Run(Make(new LayerCmd(s.d.PageSpread(0), LayerCmd::kAdd, 0, &info)));
    s.d.Run(Make(new LayerCmd(s.d.PageSpread(1), LayerCmd::kDelete, 0, nullptr)));
    s.d.Run(Make(new InsertPageCmd(&s.d.doc, nullptr, 3, 2)));
    ASSERT_TRUE(s.d.Stack().Undo());
    ASSERT_TRUE(s.d.Stack().Undo());
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.d.model->GetPageCount(), 3);
    s.d.Stack().Clear();
    EXPECT_EQ(Marks(s.d), s.made);
}

TEST(PageCommands, APageCountBelowOneChangesNothingAndSendsNothing)
{
    Site s(2);
    const std::string before = s.d.Saved();
    s.d.log.Take();
    s.d.Run(Make(new InsertPageCmd(&s.d.doc, nullptr, 0, 0)));
    s.d.Run(Make(new DeletePageCmd(&s.d.doc, 0, 0)));
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    for (int hint : s.d.log.Take())
        EXPECT_TRUE(hint == KendrelDoc::HINT_COMMANDS_BEGIN || hint == KendrelDoc::HINT_COMMANDS_END) << hint;
}

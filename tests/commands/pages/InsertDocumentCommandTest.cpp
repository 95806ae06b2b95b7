// The pages of another site inserted before, onto or after a page: pages
// added, objects copied (layer by layer or grouped), and one undo step
// giving the site back whole.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/pages/InsertDocumentCmd.h"
#include "document/LayerInfo.h"
#include "objects/shapes/GroupObject.h"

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

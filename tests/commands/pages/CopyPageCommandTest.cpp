// A page of one site copied onto a page of another: layers, guides, masters,
// the page layout and the objects come over, and one undo step gives the
// destination page back whole, the layers it lost with their objects too.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/pages/CopyPageCmd.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Page.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

std::vector<std::wstring> LayerNames(const Spread& spread)
{
    std::vector<std::wstring> names;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        names.push_back(l->GetInfo() ? l->GetInfo()->GetName() : L"?");
    return names;
}

std::vector<CRect> ObjectBoxes(const Spread& spread)
{
    std::vector<CRect> boxes;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling())
            boxes.push_back(DrawObject::AsDrawObject(t)->GetSpreadBounds());
    return boxes;
}

} // namespace

TEST(CopyPageCommand, ThePageComesOverAndOneUndoGivesTheDestinationBackWhole)
{
    CmdDoc source(2);
    Spread* from = source.PageSpread(1);
    QuickShape* bottom = source.AddShape(1, CRect(1000, 2000, 5000, 6000));
    Layer* base = from->GetTopLayer();
    auto upper = std::make_unique<Layer>(std::make_shared<LayerInfo>(L"Upper"), from->GetPageCount());
    upper->AddGuide(true, from->GetPageRect(0).left + 700);
    upper->AddGuide(false, from->GetPageRect(0).top + 900);
    upper->AddGuide(true, from->GetPageRect(0).right + 50); // off the page: stays behind
    Layer* upperLayer = upper.get();
    from->AppendChild(upper.release());
    auto* top = new QuickShape();
    top->InitialiseInRect(CRect(7000, 1000, 9000, 3000));
    upperLayer->AppendChild(top);
    Layout layout(from->GetPage(0)->GetLayout());
    layout.SetColumns(3);
    from->GetPage(0)->ForwardToLayout(layout);

    CmdDoc d(3);
    Spread* target = d.PageSpread(2);
    QuickShape* old = d.AddShape(2, CRect(0, 0, 3000, 3000));
    const std::vector<std::wstring> namesBefore = LayerNames(*target);
    const int32_t columnsBefore = target->GetPage(0)->GetLayout().GetColumns();
    ASSERT_NE(columnsBefore, 3);
    const std::string before = d.Saved();

    d.Run(Kernel::CPtr<DocumentCmd>(new CopyPageCmd(&source.doc, 1, &d.doc, 2)));
    EXPECT_EQ(d.Stack().GetSize(), 1);
    auto done = [&] {
        EXPECT_EQ(old->GetSpread(), nullptr) << "a first page starts from no layers";
        EXPECT_EQ(LayerNames(*target), LayerNames(*from));
        EXPECT_EQ(ObjectBoxes(*target), ObjectBoxes(*from)) << "each copy on its layer, at its place";
        Layer* copied = target->FindLayerByName(L"Upper");
        ASSERT_NE(copied, nullptr);
        EXPECT_NE(copied->GetInfo(), upperLayer->GetInfo()) << "the settings are the destination's own";
        int32_t at = 0;
        ASSERT_EQ(copied->GetGuideCount(true), 1);
        EXPECT_TRUE(copied->GetGuide(true, 0, at));
        EXPECT_EQ(at, target->GetPageRect(0).left + 700);
        ASSERT_EQ(copied->GetGuideCount(false), 1);
        EXPECT_TRUE(copied->GetGuide(false, 0, at));
        EXPECT_EQ(at, target->GetPageRect(0).top + 900);
        EXPECT_EQ(target->GetPage(0)->GetLayout().GetColumns(), 3);
    };
    done();
    EXPECT_EQ(upperLayer->GetLastChild(), top) << "the source keeps its objects";
    EXPECT_EQ(bottom->GetParent(), base);
    vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] {
        EXPECT_EQ(old->GetParent(), target->GetTopLayer());
        EXPECT_EQ(LayerNames(*target), namesBefore);
        EXPECT_EQ(target->GetPage(0)->GetLayout().GetColumns(), columnsBefore);
    });
}

TEST(CopyPageCommand, MissingPagesCopyNothing)
{
    CmdDoc source(1);
    source.AddShape(0, CRect(1000, 1000, 2000, 2000));
    CmdDoc d(1);
    const std::string before = d.Saved();
    struct Case {
        int sourcePage;
        int destinationPage;
    } const cases[] = {{5, 0}, {0, 5}, {-1, 0}};
    for (const Case& c : cases) {
        d.Run(Kernel::CPtr<DocumentCmd>(new CopyPageCmd(&source.doc, c.sourcePage, &d.doc, c.destinationPage)));
        EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before)) << c.sourcePage << " to " << c.destinationPage;
    }
}

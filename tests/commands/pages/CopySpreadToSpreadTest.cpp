// A page layout from outside the document put onto a page: the page's old
// objects go, missing layers come, copies land on the matching layers, and
// one undo step gives the page back as it was.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/pages/CopySpreadToSpreadCmd.h"
#include "document/LayerInfo.h"
#include "document/records/WebBackgroundInfo.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

// A layout spread with a shape on each of two layers and a background of
// its own, as the assets bring it: a copy of another site's page,
// belonging to no document.
Spread* AssetLayout(CmdDoc& assets, QuickShape** bottom, QuickShape** top)
{
    Spread* page = assets.PageSpread(0);
    *bottom = assets.AddShape(0, CRect(1000, 2000, 5000, 6000));
    auto second = std::make_unique<Layer>();
    second->SetInfo(std::make_shared<LayerInfo>(L"Upper"));
    page->AppendChild(second.release());
    *top = new QuickShape();
    (*top)->InitialiseInRect(CRect(7000, 1000, 9000, 3000));
    page->GetTopLayer()->AppendChild(*top);
    auto background = std::make_unique<WebBackgroundInfo>();
    const OrvelGDI::CRGBColour green(0x00FF00);
    background->SetBackgroundType(WebBackgroundInfo::kOwn);
    background->SetBackgroundColour(&green);
    page->GetWebPageProperties().SetBackground(std::move(background));
    return static_cast<Spread*>(page->Clone(false).release());
}

int OrdinaryLayerCount(Spread* spread)
{
    int n = 0;
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
        n += l->HasPageItems() ? 0 : 1;
    return n;
}

} // namespace

TEST(CopySpreadToSpread, TheLayoutReplacesThePageInOneUndoStep)
{
    CmdDoc assets(1);
    QuickShape* bottom = nullptr;
    QuickShape* top = nullptr;
    Spread* layout = AssetLayout(assets, &bottom, &top);
    CmdDoc d(2);
    Spread* target = d.PageSpread(1);
    QuickShape* old = d.AddShape(1, CRect(0, 0, 3000, 3000));
    const int layers = OrdinaryLayerCount(target);
    const std::string before = d.Saved();
    d.Run(Kernel::CPtr<DocumentCmd>(new CopySpreadToSpreadCmd(layout, target, 0, &d.doc, false)));
    EXPECT_EQ(d.Stack().GetSize(), 1);
    auto done = [&] {
        EXPECT_EQ(old->GetParent(), nullptr) << "the page's own objects went";
        EXPECT_EQ(OrdinaryLayerCount(target), std::max(layers, 2));
        std::vector<CRect> placed;
        for (Layer* l = target->GetFirstLayer(); l; l = target->GetNextLayer(l))
            for (Tree* t = l->GetFirstChild(); t; t = t->GetNextSibling())
                placed.push_back(DrawObject::AsDrawObject(t)->GetSpreadBounds());
        EXPECT_EQ(placed, (std::vector<CRect>{bottom->GetSpreadBounds(), top->GetSpreadBounds()}))
            << "each copy on its own layer, in layer order, at the same place on the page";
        const auto* background =
            dynamic_cast<const WebBackgroundInfo*>(target->GetWebPageProperties().GetBackground());
        ASSERT_NE(background, nullptr) << "the layout's background comes too";
        ASSERT_NE(background->GetBackgroundColour(), nullptr);
        EXPECT_EQ(background->GetBackgroundColour()->GetUntintedRGB(), 0x00FF00u);
    };
    done();
    vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] {
        EXPECT_EQ(old->GetParent(), target->GetTopLayer());
        EXPECT_EQ(OrdinaryLayerCount(target), layers);
        EXPECT_EQ(target->GetWebPageProperties().GetBackground(), nullptr);
    });
}

TEST(CopySpreadToSpread, TooFewTargetPagesCopyNothing)
{
    CmdDoc assets(1);
    QuickShape* bottom = nullptr;
    QuickShape* top = nullptr;
    Spread* layout = AssetLayout(assets, &bottom, &top);
    CmdDoc d(1);
    const std::string before = d.Saved();
    // The layout's one page onto page 1 of a one-page spread.
    d.Run(Kernel::CPtr<DocumentCmd>(new CopySpreadToSpreadCmd(layout, d.PageSpread(0), 1, &d.doc, false)));
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
}

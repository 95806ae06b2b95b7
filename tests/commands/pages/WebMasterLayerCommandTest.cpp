// The master layers of a page rebuilt from a list, front to back around
// the page's own layers; undo and redo rebuild the earlier and later lists.
#include "../SameSaved.h"

#include "commands/pages/WebMasterLayerCmd.h"
#include "document/LayerInfo.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

// The page's layers from the back: a master layer as "m<index>" (with "-"
// when hidden), the page's own as "own".
std::string Layers(const CmdDoc& d, const Spread& spread)
{
    std::string text;
    for (Layer* layer = spread.GetFirstLayer(); layer; layer = spread.GetNextLayer(layer)) {
        if (!text.empty())
            text += " ";
        if (!layer->HasPageItems()) {
            text += "own";
            continue;
        }
        text += "m" + std::to_string(d.doc.IndexOfMasterSpread(layer->GetPageItem(0)));
        if (!layer->GetInfo()->IsVisible())
            text += "-";
    }
    return text;
}

} // namespace

TEST(WebMasterLayerCommand, MastersGoBehindAndInFrontOfThePagesOwnLayers)
{
    constexpr int32_t own = WebMasterLayerCmd::kOwnLayers;
    const struct {
        std::vector<int32_t> masters;
        const char* layers;
    } rows[] = {
        {{1, own, 2, 0}, "m0- m2 own m1"}, // the hidden master's new layer stays hidden
        {{own, 2}, "m2 own"},
        {{own, 7, 1}, "m1 own"}, // no master 7: skipped
        {{2, 1, own}, "own m1 m2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.layers);
        CmdDoc d(1);
        for (int i = 0; i < 2; ++i)
            d.doc.InsertMasterSpread(static_cast<Spread*>(d.doc.GetMasterSpread(0)->Clone(false).release()), -1);
        Spread* page = d.PageSpread(0);
        for (Layer* layer = page->GetFirstLayer(); layer; layer = page->GetNextLayer(layer))
            if (layer->HasPageItems())
                layer->GetInfo()->SetVisible(false);
        const std::string start = Layers(d, *page);
        ASSERT_EQ(start, "m0- own");
        const std::string before = d.Saved();
        d.log.Take();
        d.Run(Kernel::CPtr<DocumentCmd>(new WebMasterLayerCmd(page, {own, 0}, row.masters)));
        EXPECT_EQ(Layers(d, *page), row.layers);
        EXPECT_EQ(d.log.Count(107), 1);
        const std::string after = d.Saved();
        vt::test::UndoRedoTwice(
            d, before, after, [&] { EXPECT_EQ(Layers(d, *page), row.layers); },
            [&] { EXPECT_EQ(Layers(d, *page), start); });
    }
}

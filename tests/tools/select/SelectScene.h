#pragma once
// A site of two pages with shapes on the first, its tile engine over a
// fixed window, and helpers to put points of a spread on the pasteboard.
#include "commands/CommandTestDoc.h"
#include "document/PasteboardSpread.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileTestSupport.h"

namespace vt::test {

struct SelectScene {
    CmdDoc d{2};
    FixedView view;
    TileEngine engine{&d.doc, &view};
    QuickShape* a = nullptr;
    QuickShape* b = nullptr;

    SelectScene()
    {
        AfxClassInit(RUNTIME_CLASS(PasteboardSpread));
        engine.Init();
        a = d.AddShape(0, CRect(100000, 100000, 200000, 160000));
        b = d.AddShape(0, CRect(300000, 100000, 360000, 200000));
    }
    Spread* Page(int i) const { return d.PageSpread(i); }
    // A point of a page's spread on the pasteboard.
    CPoint On(int page, CPoint p) const { return engine.GetSpreadToViewTransform(Page(page)).Applied(p); }
};

} // namespace vt::test

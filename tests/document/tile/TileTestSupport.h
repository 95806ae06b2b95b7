#pragma once
// A document of multiple pages with a tile engine over a window of a fixed
// client area, shared by the tile tests.
#include "document/DocModelMultiple.h"
#include "document/PagePosition.h"
#include "document/PasteboardSpread.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/ITileView.h"
#include "document/tile/TileEngine.h"

#include <memory>
#include <vector>

namespace vt::test {

// A window of a fixed client area that records how it was asked to move.
struct FixedView : ITileView {
    void InvalidateArea(const CRect& area) override { invalidated.push_back(area); }
    uint32_t GetWorkspaceColour() const override { return workspace; }
    void RefreshView() override { ++refreshes; }
    CRect GetViewRect() const override { return view; }
    void ScrollBy(int32_t dx, int32_t dy) override { view.OffsetRect(dx, dy); }
    CRect GetClientRectUnzoomed() const override { return client; }
    bool RunPageManager(bool masters) override
    {
        managerOpened = true;
        managerForMasters = masters;
        return false;
    }
    CRect client{0, 0, 2000000, 800000};
    CRect view{0, 0, 1000000, 800000};
    int refreshes = 0;
    bool managerOpened = false;
    bool managerForMasters = false;
    std::vector<CRect> invalidated;
    uint32_t workspace = 0xABABAB;
};

struct TiledDoc {
    explicit TiledDoc(int pages, bool facing = false)
    {
        RegisterDocumentClasses();
        AfxClassInit(RUNTIME_CLASS(PasteboardSpread));
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->SetFacing(facing);
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, doc.GetMasterSpread(0));
        engine.Init();
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
    FixedView view;
    TileEngine engine{&doc, &view};
};


} // namespace vt::test

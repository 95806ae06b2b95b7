#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PagePosition.h"
#include "document/PageSize.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CVectorRC.h"
#include "render/CExportRenderer.h"
#include "render/CPrintRenderer.h"
#include "render/IPrintMergeRecords.h"
#include "platform/raster/effects/CLayerEffects.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OrvelGDI;

namespace {

constexpr int32_t kPageW = 200000;
constexpr int32_t kPageH = 300000;

// A 10000-unit square in one colour, drawn in its own coordinates; where it
// lands shows which transform the renderer pushed.
class Square : public DrawObject {
public:
    explicit Square(COLORREF colour, int32_t x, int32_t y) : m_colour(colour)
    {
        SetSize(CSize(10000, 10000));
        SetTransform(O2DLtTranslate(x, y));
    }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Square>(*this); }
    void RecalcBounds() override
    {
        const CRect r(0, 0, 10000, 10000);
        SetBoxes(r, r, r);
    }
    using DrawObject::Render;
    int Render(CRenderContext& rc) override
    {
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(m_colour))));
        rc.Rectangle(0, 0, 10000, 10000);
        rc.PopBrush();
        ++renders;
        return 0;
    }
    COLORREF m_colour;
    int renders = 0;
};

struct Doc {
    explicit Doc(int pages)
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->AssignPageSize(PageSize(L"Test", kPageW, kPageH));
        model->SetFacing(false);
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, nullptr);
    }
    Square* Add(int spread, COLORREF colour, int32_t x, int32_t y)
    {
        auto* s = new Square(colour, x, y);
        doc.GetSpread(spread)->GetTopLayer()->AppendChild(s);
        return s;
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
};

// The boxes of the recorded shapes painted in that colour, in drawing order.
std::vector<CRect> Painted(const CVectorRC& rc, COLORREF colour)
{
    std::vector<CRect> boxes;
    for (const auto& r : rc.GetRecords())
        if (r.brush) {
            const auto* solid = dynamic_cast<const CFillSolid*>(&r.brush->GetFill());
            if (solid && solid->GetColour().GetRGB() == colour)
                boxes.push_back(r.curve.GetBBox());
        }
    return boxes;
}

class MergeLog : public IPrintMergeRecords {
public:
    bool IsOpen() const override { return open; }
    bool Open() override
    {
        log.push_back(-100);
        open = canOpen;
        return open;
    }
    void Close() override
    {
        log.push_back(-200);
        open = false;
    }
    int GetRecord() const override { return record; }
    void SetRecord(int r) override
    {
        log.push_back(r);
        record = r;
    }
    bool open = false;
    bool canOpen = true;
    int record = 0;
    std::vector<int> log;
};

} // namespace

TEST(CExportRenderer, DrawsAnObjectAloneTheSelectionOfOneSpreadOrAWholeSpread)
{
    Doc d(2);
    Square* a = d.Add(0, 0x0000FF, 1000, 2000);
    Square* b = d.Add(1, 0x00FF00, 3000, 4000);
    Square* c = d.Add(0, 0xFF0000, 5000, 6000);

    {   // One object: in its own coordinates, no transform pushed.
        CVectorRC rc;
        CExportRenderer(a).Render(&rc);
        EXPECT_EQ(Painted(rc, 0x0000FF), std::vector<CRect>{CRect(0, 0, 10000, 10000)});
    }
    {   // The selection's first spread only, each object where it stands
        // (back to front, as the checked selection lists them), although
        // another spread's object comes between them in the selection.
        Selection selection(&d.doc);
        selection.Add(c);
        selection.Add(b);
        selection.Add(a);
        CVectorRC rc;
        CExportRenderer(&selection, &d.doc, nullptr).Render(&rc);
        ASSERT_EQ(rc.GetRecords().size(), 2u);
        EXPECT_EQ(rc.GetRecords()[0].curve.GetBBox(), CRect(1000, 2000, 11000, 12000));
        EXPECT_EQ(rc.GetRecords()[1].curve.GetBBox(), CRect(5000, 6000, 15000, 16000));
        EXPECT_EQ(b->renders, 0);
    }
    {   // A deleted object is left out.
        Selection selection(&d.doc);
        selection.Add(a);
        selection.Add(c);
        c->Unlink();
        delete c;
        CVectorRC rc;
        CExportRenderer(&selection, &d.doc, d.doc.GetSpread(0)).Render(&rc);
        EXPECT_EQ(Painted(rc, 0x0000FF).size(), 1u);
        EXPECT_TRUE(Painted(rc, 0xFF0000).empty());
    }
    {   // No selection: the whole spread.
        CVectorRC rc;
        CExportRenderer(nullptr, &d.doc, d.doc.GetSpread(1)).Render(&rc);
        EXPECT_EQ(Painted(rc, 0x00FF00), std::vector<CRect>{CRect(3000, 4000, 13000, 14000)});
        EXPECT_TRUE(Painted(rc, 0x0000FF).empty());
    }
}

TEST(CPrintRenderer, EachPlacementIsPaperThenItsSpreadUnderItsTransform)
{
    Doc d(2);
    d.Add(0, 0x0000FF, 1000, 2000);
    Square* selected = d.Add(1, 0x00FF00, 3000, 4000);
    d.Add(1, 0xFF0000, 5000, 6000);
    const CRect page(0, 0, kPageW, kPageH);
    std::vector<Placement> sheet{Placement(d.doc.GetSpread(0), O2DLtTranslate(0, 0), page, 3),
                                 Placement(d.doc.GetSpread(1), O2DLtTranslate(kPageW, 0), page, 5)};

    CVectorRC all;
    CPrintRenderer(sheet, &d.doc, nullptr).Render(&all);
    EXPECT_EQ(Painted(all, 0xFFFFFF), (std::vector<CRect>{page, CRect(kPageW, 0, 2 * kPageW, kPageH)}));
    EXPECT_EQ(Painted(all, 0x0000FF), std::vector<CRect>{CRect(1000, 2000, 11000, 12000)});
    EXPECT_EQ(Painted(all, 0x00FF00), std::vector<CRect>{CRect(kPageW + 3000, 4000, kPageW + 13000, 14000)});

    // Printing the selection: only the selected object, over the paper.
    Selection selection(&d.doc);
    selection.Add(selected);
    CVectorRC some;
    CPrintRenderer(sheet, &d.doc, &selection).Render(&some);
    EXPECT_EQ(Painted(some, 0xFFFFFF).size(), 2u);
    EXPECT_EQ(Painted(some, 0x00FF00), std::vector<CRect>{CRect(kPageW + 3000, 4000, kPageW + 13000, 14000)});
    EXPECT_TRUE(Painted(some, 0x0000FF).empty());
    EXPECT_TRUE(Painted(some, 0xFF0000).empty());
}

TEST(CPrintRenderer, EachPlacementShowsItsMergeRecordAndTheOldOneComesBack)
{
    Doc d(2);
    const CRect page(0, 0, kPageW, kPageH);
    std::vector<Placement> sheet{Placement(d.doc.GetSpread(0), O2DLtTranslate(0, 0), page, 3),
                                 Placement(d.doc.GetSpread(1), O2DLtTranslate(kPageW, 0), page, 5)};
    {   // Open already: the record shown before comes back.
        MergeLog merge;
        merge.open = true;
        merge.record = 7;
        CVectorRC rc;
        CPrintRenderer(sheet, &d.doc, nullptr, &merge).Render(&rc);
        EXPECT_EQ(merge.log, (std::vector<int>{3, 5, 7}));
        EXPECT_EQ(merge.record, 7);
    }
    {   // Opened for the sheet: closed again after it.
        MergeLog merge;
        CVectorRC rc;
        CPrintRenderer(sheet, &d.doc, nullptr, &merge).Render(&rc);
        EXPECT_EQ(merge.log, (std::vector<int>{-100, 3, 5, -200}));
        EXPECT_FALSE(merge.open);
    }
    {   // A sheet without placements still opens and closes.
        MergeLog merge;
        CVectorRC rc;
        CPrintRenderer({}, &d.doc, nullptr, &merge).Render(&rc);
        EXPECT_EQ(merge.log, (std::vector<int>{-100, -200}));
        EXPECT_TRUE(rc.GetRecords().empty());
    }
}

TEST(CExportRenderer, EffectsOfWhatIsExportedTakeTheExportResolution)
{
    Doc d(2);
    Square* shadowed = d.Add(0, 0x0000FF, 1000, 2000);
    Square* plain = d.Add(0, 0x00FF00, 3000, 4000);
    Square* elsewhere = d.Add(1, 0xFF0000, 5000, 6000);
    for (Square* s : {shadowed, elsewhere})
        s->EditLayerEffects(true)->EditEffect(LayerEffect::kDropShadow)->SetEnabled(true);
    const int screen = shadowed->GetDpi();

    Selection selection(&d.doc);
    selection.Add(shadowed);
    selection.Add(plain);
    CExportRenderer(&selection, &d.doc, nullptr).SetEffectResolution(300);
    EXPECT_EQ(shadowed->GetDpi(), 300);
    EXPECT_EQ(plain->GetDpi(), screen) << "no effects: untouched";
    EXPECT_EQ(elsewhere->GetDpi(), screen) << "not exported";

    CExportRenderer(nullptr, &d.doc, d.doc.GetSpread(1)).SetEffectResolution(200);
    EXPECT_EQ(elsewhere->GetDpi(), 200);
    CExportRenderer(&selection, &d.doc, nullptr).SetEffectResolution(screen);
    EXPECT_EQ(shadowed->GetDpi(), screen) << "back to the screen after the export";
}

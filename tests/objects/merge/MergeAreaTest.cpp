#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PagePosition.h"
#include "document/PageSize.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/merge/MergeArea.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

namespace {

// A small object of known size inside the area.
class Chip : public DrawObject {
public:
    Chip() { SetSize(CSize(10000, 10000)); }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Chip>(*this); }
    void RecalcBounds() override
    {
        const CRect r(0, 0, 10000, 10000);
        SetBoxes(r, r, r);
    }
};

struct PageDoc {
    PageDoc()
    {
        RegisterDocumentClasses();
        RegisterObjectClasses();
        RegisterMergeClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        DocModelMultiple* model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->AssignPageSize(PageSize(L"Test", 600000, 800000));
        model->CreateDefaultPages();
    }
    MergeArea* AddArea(const CRect& rect)
    {
        auto* area = new MergeArea;
        doc.GetSpread(0)->GetTopLayer()->AppendChild(area);
        area->InitialiseInRect(rect);
        return area;
    }
    KendrelDoc doc;
};

} // namespace

TEST(MergeArea, TilesFitThePageFromTheAreaCornerWithTheGap)
{
    PageDoc d;
    MergeArea* area = d.AddArea(CRect(36000, 36000, 186000, 136000));
    EXPECT_EQ(area->GetLayoutManager().GetAreaBox(), CRect(36000, 36000, 186000, 136000));
    EXPECT_EQ(area->GetLayoutManager().GetPages().size(), 1u);
    EXPECT_EQ(area->GetLayoutManager().GetTileLayout(), CSize(3, 7));
    area->GetLayoutManager().SetGapX(18000);
    area->GetLayoutManager().SetGapY(18000);
    area->UpdateLayout();
    EXPECT_EQ(area->GetLayoutManager().GetTileLayout(), CSize(3, 6));
}

TEST(MergeArea, MirrorsAndTurnsAreRefusedAndAResizeKeepsTheContents)
{
    PageDoc d;
    MergeArea* area = d.AddArea(CRect(0, 0, 100000, 50000));
    auto* chip = new Chip;
    area->GetTopLayer()->AppendChild(chip);
    const O2DLtGeneral before = area->GetLocalTransform();
    area->Transform(O2DLtScale(-1, 1));
    area->Transform(O2DLtGeneral(-1, 0, 0, 0, -1, 0));
    EXPECT_EQ(area->GetLocalTransform().GetM13(), before.GetM13());
    EXPECT_EQ(area->GetBBox(true), CRect(0, 0, 100000, 50000));

    area->Transform(O2DLtScale(2, 2));
    EXPECT_EQ(area->GetBBox(true).Width(), 200000);
    EXPECT_EQ(chip->GetBBox(true), CRect(0, 0, 10000, 10000)) << "the contents keep their size";

    // The chip reports the page's spread, its area and the document.
    EXPECT_EQ(chip->GetSpread(), d.doc.GetSpread(0));
    EXPECT_EQ(chip->GetMergeArea(), area);
    EXPECT_EQ(chip->GetParentInnerSpread(), area);
    EXPECT_EQ(chip->GetDocument(), &d.doc);
    EXPECT_EQ(area->GetSpread(), d.doc.GetSpread(0));
}

TEST(MergeArea, WithoutASpreadTheLayoutStaysAsItWas)
{
    RegisterMergeClasses();
    MergeArea loose;
    loose.InitialiseInRect(CRect(0, 0, 10000, 10000));
    EXPECT_TRUE(loose.GetLayoutManager().GetPages().empty());
    EXPECT_EQ(loose.GetLayoutManager().GetTileLayout(), CSize(1, 1));
    EXPECT_EQ(loose.GetSpread(), nullptr);
}

#include "DocumentTestObjects.h"

#include "document/DocModelFolding.h"
#include "document/DocModelMultiple.h"
#include "document/DocModelSingle.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/PageSize.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"

#include <gtest/gtest.h>

#include <vector>

using vt::test::PlacedObject;

namespace {

struct HintLog : IHintHandler {
    void OnUpdateHint(int hint, CObject*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

// A multiple-page document with one object on each page, placed 1000 units
// further right on each page.
struct ChangingDoc {
    explicit ChangingDoc(int pages)
    {
        RegisterDocumentClasses();
        doc.ChangeDocModel(2, -1, nullptr, true, true);
        auto* model = dynamic_cast<DocModel*>(doc.GetDocModel());
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, doc.GetMasterSpread(0));
        for (int i = 0; i < pages; ++i) {
            int position = 0;
            Spread* spread = model->GetSpreadOfPage(i, &position);
            const CPoint corner = spread->GetPageRect(position).TopLeft();
            auto* object = new PlacedObject(CRect(corner.x + 1000 * (i + 1), corner.y + 2000,
                                                  corner.x + 1000 * (i + 1) + 500, corner.y + 2500));
            spread->GetTopLayer()->AppendChild(object);
            objects.push_back(object);
        }
        doc.AddHintHandler(&log);
    }
    ~ChangingDoc() { doc.RemoveHintHandler(&log); }
    DocModel* Model() const { return dynamic_cast<DocModel*>(doc.GetDocModel()); }
    // The object's offset from the corner of the page it lies on.
    CPoint OffsetOnItsPage(DrawObject* object, int& page) const
    {
        page = Model()->GetPageOfObject(object);
        int position = 0;
        Spread* spread = Model()->GetSpreadOfPage(page, &position);
        const CRect bounds = object->GetSpreadBounds();
        const CPoint corner = spread->GetPageRect(position).TopLeft();
        return CPoint(bounds.left - corner.x, bounds.top - corner.y);
    }

    KendrelDoc doc;
    HintLog log;
    std::vector<DrawObject*> objects;
};

} // namespace

TEST(ChangeDocModel, PagesKeepTheirContentPageRelativeInTheNewModel)
{
    ChangingDoc d(5);
    d.doc.ChangeDocModel(3, DocModelFolding::kSideFold, nullptr, true, false);
    auto* folding = dynamic_cast<DocModelFolding*>(d.doc.GetDocModel());
    ASSERT_NE(folding, nullptr);
    EXPECT_EQ(d.doc.GetModelType(), 3);
    EXPECT_EQ(d.doc.GetModelSubType(), DocModelFolding::kSideFold);
    EXPECT_TRUE(folding->IsDoubleSided()) << "a new folding model is double-sided";
    EXPECT_GE(folding->GetPageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        int page = -1;
        const CPoint offset = d.OffsetOnItsPage(d.objects[i], page);
        EXPECT_EQ(page, i);
        EXPECT_EQ(offset, CPoint(1000 * (i + 1), 2000)) << "page " << i;
    }
    // The views let go of the selection, hear of the size change, then refresh.
    ASSERT_GE(d.log.hints.size(), 3u);
    EXPECT_EQ(d.log.hints[0], 5);
    EXPECT_EQ(d.log.hints[1], 34);
    EXPECT_EQ(d.log.hints.back(), 1);
    EXPECT_NE(d.doc.GetSpread(0)->GetPage(0)->GetNumbering(), nullptr) << "page 0 starts the numbering";
}

TEST(ChangeDocModel, SameKindDoesNothingUnlessForcedAndNewSizesApply)
{
    ChangingDoc d(2);
    IDocModel* before = d.doc.GetDocModel();
    d.doc.ChangePageSize(2, -1);
    EXPECT_EQ(d.doc.GetDocModel(), before);
    EXPECT_TRUE(d.log.hints.empty());

    const PageSize size(L"Square", 300000, 300000);
    d.doc.ChangeDocModel(2, -1, &size, false, true);
    ASSERT_NE(d.doc.GetDocModel(), before);
    EXPECT_TRUE(d.Model()->IsLandscape());
    EXPECT_EQ(d.doc.GetSpread(0)->GetPageRect(0).Width(), 300000);
    for (int i = 0; i < 2; ++i) {
        int page = -1;
        EXPECT_EQ(d.OffsetOnItsPage(d.objects[i], page), CPoint(1000 * (i + 1), 2000));
        EXPECT_EQ(page, i);
    }
    // An unknown kind keeps the document as it is.
    IDocModel* current = d.doc.GetDocModel();
    d.doc.ChangeDocModel(9, -1, nullptr, true, true);
    EXPECT_EQ(d.doc.GetDocModel(), current);
    EXPECT_EQ(d.doc.GetModelType(), 2);
}

#include "document/DocModelFolding.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int32_t kSheetWidth = 400000;
constexpr int32_t kSheetHeight = 300000;

struct FoldDoc {
    FoldDoc(int foldType, int pages, bool doubleSided = true)
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelFolding>(foldType);
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        doc.SetPublicationType(0);
        model->AssignPageSize(PageSize(L"Sheet", kSheetWidth, kSheetHeight));
        if (!doubleSided)
            model->SetFoldFlag(false);
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, nullptr);
    }
    std::vector<int> Shape() const
    {
        std::vector<int> shape;
        for (int i = 0; i < doc.GetSpreadCount(); ++i)
            shape.push_back(doc.GetSpread(i)->GetPageCount());
        return shape;
    }
    // The pages printed on one side, in placement order.
    std::vector<int> Side(int side) const
    {
        std::vector<Placement> placements;
        model->GetPagePlacements(placements, side, false);
        std::vector<int> pages;
        for (const Placement& p : placements) {
            Spread* spread = p.GetSpread()->GetSpreadObject();
            for (int i = 0; i < spread->GetPageCount(); ++i)
                if (spread->GetPageRect(i) == p.GetRect())
                    pages.push_back(model->GetFirstPageOfSpread(spread) + i);
        }
        return pages;
    }
    KendrelDoc doc;
    DocModelFolding* model = nullptr;
};

} // namespace

TEST(DocModelFolding, PanelsAreHalfTheSheetAcrossTheFold)
{
    struct Case {
        int type;
        bool portrait;
        CSize panel;
    };
    const Case cases[] = {
        {DocModelFolding::kSideFold, true, {kSheetWidth / 2, kSheetHeight}},
        {DocModelFolding::kTopFold, true, {kSheetWidth, kSheetHeight / 2}},
        {DocModelFolding::kSideFold, false, {kSheetWidth, kSheetHeight / 2}},
        {DocModelFolding::kTopFold, false, {kSheetWidth / 2, kSheetHeight}},
        {DocModelFolding::kSideFoldCard, true, {kSheetWidth / 2, kSheetHeight}},
        {DocModelFolding::kTopFoldBooklet, true, {kSheetWidth, kSheetHeight / 2}},
    };
    for (const Case& c : cases) {
        DocModelFolding model(c.type);
        model.AssignPageSize(PageSize(L"Sheet", kSheetWidth, kSheetHeight));
        model.SetOrientation(c.portrait, false);
        EXPECT_EQ(model.GetPanelSize(), c.panel) << "type " << c.type << " portrait " << c.portrait;
    }
    DocModelFolding side(DocModelFolding::kSideFold);
    side.AssignPageSize(PageSize(L"Sheet", kSheetWidth, kSheetHeight));
    EXPECT_EQ(side.GetPageRect(true), CRect(kSheetWidth / 2, 0, kSheetWidth, kSheetHeight));
    EXPECT_EQ(side.GetPageRect(false), CRect(0, 0, kSheetWidth / 2, kSheetHeight));
}

TEST(DocModelFolding, DoubleSidedCardFacesAndSheetOrder)
{
    FoldDoc d(DocModelFolding::kSideFoldCard, 4);
    EXPECT_EQ(d.Shape(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(d.model->GetPageLabel(0, false, false), L"Front");
    EXPECT_EQ(d.model->GetPageLabel(1, false, false), L"Inside");
    EXPECT_EQ(d.model->GetPageLabel(2, false, false), L"Back");
    EXPECT_EQ(d.model->GetDisplayPageCount(), 2);
    EXPECT_EQ(d.Side(0), (std::vector<int>{3, 0}));
    EXPECT_EQ(d.Side(1), (std::vector<int>{1, 2}));
    EXPECT_FALSE(d.model->CanAddPages());

    // The back prints beside the front on the same side: on the second panel.
    std::vector<Placement> side0;
    d.model->GetPagePlacements(side0, 0, false);
    EXPECT_EQ(side0[1].GetPlacedRect().left, kSheetWidth / 2);
    EXPECT_EQ(side0[0].GetPlacedRect().left, 0);
}

TEST(DocModelFolding, BookletSidesPairOuterAndInnerPages)
{
    FoldDoc d(DocModelFolding::kSideFoldBooklet, 8);
    ASSERT_EQ(d.model->GetDisplayPageCount(), 4);
    EXPECT_EQ(d.Side(0), (std::vector<int>{7, 0}));
    EXPECT_EQ(d.Side(1), (std::vector<int>{1, 6}));
    EXPECT_EQ(d.Side(2), (std::vector<int>{5, 2}));
    EXPECT_EQ(d.Side(3), (std::vector<int>{3, 4}));
    for (int page = 0; page < 8; ++page) {
        const int side = d.model->GetDisplayPagePosition(page);
        const std::vector<int> pages = d.Side(side);
        EXPECT_NE(std::find(pages.begin(), pages.end(), page), pages.end()) << "page " << page << " side " << side;
    }
}

TEST(DocModelFolding, TopFoldTurnsTheInsideSideUpsideDown)
{
    FoldDoc d(DocModelFolding::kTopFold, 4);
    std::vector<Placement> outside, inside;
    d.model->GetPagePlacements(outside, 0, false);
    d.model->GetPagePlacements(inside, 1, false);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_GT(outside[0].GetTransform().GetM11(), 0);
    EXPECT_LT(inside[0].GetTransform().GetM11(), 0);
    EXPECT_EQ(inside[0].GetPlacedRect(), CRect(0, kSheetHeight / 2, kSheetWidth, kSheetHeight))
        << "turned about the sheet, the first page lands on the lower panel";
}

TEST(DocModelFolding, SingleSidedFoldsAndTheDoubleSidedSwitch)
{
    FoldDoc single(DocModelFolding::kSideFold, 3, false);
    EXPECT_EQ(single.model->GetDisplayPageCount(), 1);
    EXPECT_EQ(single.model->GetDisplayPagePosition(2), 1) << "outside the side count";

    FoldDoc card(DocModelFolding::kTopFoldCard, 4);
    Page* front = card.model->GetPage(0, false);
    card.model->SetFoldFlag(false);
    EXPECT_EQ(card.model->GetPageCount(), 2);
    EXPECT_EQ(card.model->GetPage(0, false), front);
    EXPECT_EQ(card.model->GetPageLabel(1, false, false), L"Back");
    card.model->SetFoldFlag(true);
    EXPECT_EQ(card.model->GetPageCount(), 4);
    EXPECT_EQ(card.model->GetPage(0, false), front);

    card.model->SetVertical(false);
    EXPECT_TRUE(card.model->IsVertical()) << "a top fold stays vertical";
}

TEST(DocModelFolding, RecordsKeepFoldTypeAndSidesAndOlderRecordsAreDoubleSided)
{
    RegisterDocumentClasses();
    DocModelFolding source(DocModelFolding::kTopFoldBooklet);
    source.SetFoldFlag(false); // no document: stored only
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Model");
    source.GetProperties(node);
    EXPECT_EQ(node->GetAttributeStr(L"FoldType"), L"TopFoldBooklet");
    DocModelFolding bagged;
    bagged.SetProperties(node);
    EXPECT_EQ(bagged.GetFoldType(), DocModelFolding::kTopFoldBooklet);
    EXPECT_FALSE(bagged.IsDoubleSided());

    for (int schema : {0, 1}) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            if (schema == 1) {
                source.Serialize(ar);
            } else {
                int s = 0;
                OCFF::SerializeSchema(ar, s);
                static_cast<DocModelMultiple&>(source).DocModelMultiple::Serialize(ar);
                ar << uint32_t(DocModelFolding::kSideFoldCard);
            }
            ar.Close();
        }
        CMemFile in(file.Detach());
        CArchive ar(&in, CArchive::load);
        DocModelFolding read;
        read.SetFoldFlag(false);
        read.Serialize(ar);
        EXPECT_EQ(ar.GetRemaining(), 0u);
        EXPECT_EQ(read.IsDoubleSided(), schema == 0) << "schema " << schema;
        EXPECT_EQ(read.GetFoldType(), schema == 0 ? DocModelFolding::kSideFoldCard : DocModelFolding::kTopFoldBooklet);
    }
}

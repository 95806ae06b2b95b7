#include "DocumentTestObjects.h"

#include "document/DocModelSpecialFolding.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using vt::test::PlacedObject;

namespace {

constexpr int32_t kFoldSheetWidth = 600000;
constexpr int32_t kFoldSheetHeight = 480000;

struct SpecialDoc {
    explicit SpecialDoc(int type)
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelSpecialFolding>(type);
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        doc.SetPublicationType(0);
        model->AssignPageSize(PageSize(L"Sheet", kFoldSheetWidth, kFoldSheetHeight));
        model->CreateDefaultPages();
    }
    std::vector<int> Shape() const
    {
        std::vector<int> shape;
        for (int i = 0; i < doc.GetSpreadCount(); ++i)
            shape.push_back(doc.GetSpread(i)->GetPageCount());
        return shape;
    }
    // The pages of a printed side along the sheet, with whether each is turned.
    std::vector<std::pair<int, bool>> Side(int side) const
    {
        std::vector<Placement> placements;
        model->GetPagePlacements(placements, side, false);
        std::vector<std::pair<int, bool>> pages;
        for (const Placement& p : placements) {
            Spread* spread = p.GetSpread()->GetSpreadObject();
            for (int i = 0; i < spread->GetPageCount(); ++i)
                if (spread->GetPageRect(i) == p.GetRect())
                    pages.emplace_back(model->GetFirstPageOfSpread(spread) + i, p.GetTransform().GetM11() < 0);
        }
        return pages;
    }
    KendrelDoc doc;
    DocModelSpecialFolding* model = nullptr;
};

} // namespace

TEST(DocModelSpecialFolding, FacesPanelsAndSidesOfEachFold)
{
    struct Case {
        int type;
        std::vector<int> shape;
        CSize panel;
        int sides;
    };
    const Case cases[] = {
        {DocModelSpecialFolding::kSideZFold, {1, 2, 1, 2}, {kFoldSheetWidth / 3, kFoldSheetHeight}, 2},
        {DocModelSpecialFolding::kSideTriFold, {1, 1, 3, 1}, {kFoldSheetWidth / 3, kFoldSheetHeight}, 2},
        {DocModelSpecialFolding::kTopTriFold, {1, 1, 3, 1}, {kFoldSheetWidth, kFoldSheetHeight / 3}, 2},
        {DocModelSpecialFolding::kSideQuarterFold, {1, 2, 1}, {kFoldSheetWidth / 2, kFoldSheetHeight / 2}, 1},
        {DocModelSpecialFolding::kTopMenuFold, {2, 4, 2}, {kFoldSheetWidth, kFoldSheetHeight / 4}, 2},
    };
    for (const Case& c : cases) {
        SpecialDoc d(c.type);
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        EXPECT_EQ(d.Shape(), c.shape);
        EXPECT_EQ(d.model->GetPanelSize(), c.panel);
        EXPECT_EQ(d.model->GetDisplayPageCount(), c.sides);
        EXPECT_FALSE(d.model->CanAddPages());
        // Every page prints on the side it reports.
        for (int p = 0; p <= d.model->GetLastPageIndex(false); ++p) {
            const auto side = d.Side(d.model->GetDisplayPagePosition(p));
            EXPECT_TRUE(std::any_of(side.begin(), side.end(), [p](auto e) { return e.first == p; })) << "page " << p;
        }
    }
}

TEST(DocModelSpecialFolding, TriFoldLabelsAndSheetOrder)
{
    SpecialDoc d(DocModelSpecialFolding::kSideTriFold);
    EXPECT_EQ(d.model->GetPageName(3, false), L"Inside");
    EXPECT_EQ(d.model->GetPageName(1, false), L"Inside Leaf");
    EXPECT_EQ(d.model->GetPageName(5, false), L"Back");
    using P = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(d.Side(0), (P{{1, false}, {5, false}, {0, false}}));
    EXPECT_EQ(d.Side(1), (P{{2, false}, {3, false}, {4, false}}));
    // The panels sit side by side across the open sheet.
    std::vector<Placement> outside;
    d.model->GetPagePlacements(outside, 0, false);
    EXPECT_EQ(outside[2].GetPlacedRect().left, 2 * (kFoldSheetWidth / 3));
}

TEST(DocModelSpecialFolding, MenuFoldFrontPagesPrintTurnedAtTopAndBottom)
{
    SpecialDoc d(DocModelSpecialFolding::kTopMenuFold);
    EXPECT_EQ(d.model->GetFaceOfPage(0), d.model->GetFaceOfPage(1));
    EXPECT_EQ(d.model->GetPageName(1, false), L"Front");
    using P = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(d.Side(0), (P{{0, true}, {6, false}, {7, false}, {1, true}}));
    std::vector<Placement> outside;
    d.model->GetPagePlacements(outside, 0, false);
    EXPECT_EQ(outside[3].GetPlacedRect(), CRect(0, 3 * (kFoldSheetHeight / 4), kFoldSheetWidth, 4 * (kFoldSheetHeight / 4)));
}

TEST(DocModelSpecialFolding, QuarterFoldPrintsOnOneSideInAGrid)
{
    SpecialDoc d(DocModelSpecialFolding::kSideQuarterFold);
    using P = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(d.Side(0), (P{{2, true}, {1, true}, {3, false}, {0, false}}));
    std::vector<Placement> side;
    d.model->GetPagePlacements(side, 0, false);
    EXPECT_EQ(side[3].GetPlacedRect(), CRect(kFoldSheetWidth / 2, kFoldSheetHeight / 2, kFoldSheetWidth, kFoldSheetHeight));
    EXPECT_EQ(d.model->GetSpreadTranslate(false).Applied(CPoint(0, 0)), CPoint(kFoldSheetWidth / 2, 0));
}

TEST(DocModelSpecialFolding, BindingMirrorsThePrintedSidesAndKeepsObjectsOnTheirPages)
{
    SpecialDoc d(DocModelSpecialFolding::kSideZFold);
    int pos = 0;
    Spread* inside = d.model->GetSpreadOfPage(2, &pos);
    const CPoint corner = inside->GetPageRect(pos).TopLeft();
    auto* mark = new PlacedObject(CRect(corner.x + 100, corner.y + 200, corner.x + 300, corner.y + 400));
    inside->GetTopLayer()->AppendChild(mark);
    d.model->SetBinding(DocModel::kRightToLeft);
    using P = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(d.Side(0), (P{{0, false}, {5, false}, {4, false}}));
    EXPECT_EQ(d.Side(1), (P{{3, false}, {2, false}, {1, false}}));
    EXPECT_EQ(d.model->GetPageOfObject(mark), 2);
    Spread* after = d.model->GetSpreadOfPage(2, &pos);
    EXPECT_EQ(mark->GetSpreadBounds().TopLeft() - after->GetPageRect(pos).TopLeft(), CPoint(100, 200));
}

TEST(DocModelSpecialFolding, FoldTypeRoundTripsByName)
{
    RegisterDocumentClasses();
    DocModelSpecialFolding source(DocModelSpecialFolding::kTopQuarterFold);
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Model");
    source.GetProperties(node);
    EXPECT_EQ(node->GetAttributeStr(L"FoldType"), L"TopQuarterFold");
    DocModelSpecialFolding read;
    read.SetProperties(node);
    EXPECT_EQ(read.GetFoldType(), DocModelSpecialFolding::kTopQuarterFold);
}

#include "objects/merge/MergeAreaLayoutManager.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/geometry/OCFFRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const CRect kPage(0, 0, 600000, 800000);
const CRect kMargins(36000, 36000, 564000, 764000);

// The manager of an area (36000, 36000)-(186000, 136000) on one page with an
// 18000 gap both ways.
MergeAreaLayoutManager OnePageManager()
{
    MergeAreaLayoutManager m;
    m.SetPage(0, kPage, kMargins);
    m.SetAreaBox(CRect(36000, 36000, 186000, 136000));
    m.SetGapX(18000);
    m.SetGapY(18000);
    return m;
}

std::string Store(MergeAreaLayoutManager& m)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        m.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

void Load(MergeAreaLayoutManager& m, const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    m.Serialize(ar);
}

} // namespace

TEST(MergeAreaLayoutManager, FitsTilesToTheRegionFromTheAreaToThePageEdges)
{
    MergeAreaLayoutManager m = OnePageManager();
    EXPECT_EQ(m.FitTileLayout(), CSize(3, 6));
    EXPECT_EQ(m.GetIntersectingPageCount(), 1);
    EXPECT_EQ(m.GetFirstIntersectingPage(), 0);
    EXPECT_EQ(m.GetIntersectingPagesBox(), kPage);
    EXPECT_TRUE(m.TilesFitOnPages());

    // Tiles fill row by row; without an extended page the pattern restarts.
    EXPECT_EQ(m.GetTileOffset(7), CSize(168000, 236000));
    EXPECT_EQ(m.GetPageOfRecord(18), 1);
    EXPECT_EQ(m.GetTileOffset(18), CSize(0, 0));
    m.SetExtendPage(true);
    EXPECT_EQ(m.GetPageOfRecord(18), 0);
    EXPECT_EQ(m.GetTileOffset(18), CSize(0, 6 * 118000));
}

TEST(MergeAreaLayoutManager, AreaOffThePagesOrTooBigForThemGetsOneTileEachWay)
{
    MergeAreaLayoutManager off = OnePageManager();
    off.SetAreaBox(CRect(700000, 0, 800000, 100000));
    EXPECT_EQ(off.FitTileLayout(), CSize(1, 1));
    EXPECT_EQ(off.GetFirstIntersectingPage(), -1);
    EXPECT_TRUE(off.GetIntersectingPagesBox().IsRectEmpty());
    EXPECT_FALSE(off.TilesFitOnPages());
    // Nothing to fit to: the tile keeps its size rather than collapsing.
    EXPECT_TRUE(off.SetTileLayout(1, 1));
    EXPECT_EQ(off.GetAreaBox(), CRect(700000, 0, 800000, 100000));

    // A gap that cancels the tile's width leaves no step between tiles.
    MergeAreaLayoutManager cancelled = OnePageManager();
    cancelled.SetGapX(-150000);
    EXPECT_EQ(cancelled.FitTileLayout().cx, 1);
}

TEST(MergeAreaLayoutManager, TwoPageAreaRunsToTheFarMarginEdges)
{
    MergeAreaLayoutManager m;
    m.SetPage(0, CRect(0, 0, 600000, 800000), CRect(36000, 36000, 564000, 764000));
    m.SetPage(1, CRect(600000, 0, 1200000, 800000), CRect(636000, 36000, 1164000, 764000));
    m.SetAreaBox(CRect(500000, 100000, 700000, 300000));
    m.SetGapX(0);
    m.SetGapY(0);
    EXPECT_EQ(m.GetIntersectingPageCount(), 2);
    // Region (500000, 100000)-(1164000, 764000): 664000 across, 664000 down.
    EXPECT_EQ(m.FitTileLayout(), CSize(3, 3));
    EXPECT_EQ(m.GetIntersectingPagesBox(), CRect(0, 0, 1200000, 800000));
    EXPECT_EQ(m.GetPreviewTileCounts(2, false), CSize(3, 3)) << "the area touches both pages";

    MergeAreaLayoutManager one = OnePageManager();
    one.SetPage(1, CRect(600000, 0, 1200000, 800000), CRect(636000, 36000, 1164000, 764000));
    one.FitTileLayout();
    EXPECT_EQ(one.GetPreviewTileCounts(2, false), CSize(6, 6));
    EXPECT_EQ(one.GetPreviewTileCounts(2, true), CSize(3, 12));
    EXPECT_EQ(one.GetPreviewTileCounts(1, true), CSize(3, 6));
}

TEST(MergeAreaLayoutManager, SetTileLayoutShrinksTheTileOrRefusesCountsThatLeaveNoTile)
{
    struct Case {
        int32_t across, down;
        bool taken;
        CRect box;
    };
    const Case cases[] = {
        {5, 6, true, CRect(36000, 36000, 36000 + 98400, 136000)},
        {40, 6, false, CRect(36000, 36000, 186000, 136000)},
        {0, 6, false, CRect(36000, 36000, 186000, 136000)},
        {3, 0, false, CRect(36000, 36000, 186000, 136000)},
        {-2, 3, false, CRect(36000, 36000, 186000, 136000)},
    };
    for (const Case& c : cases) {
        MergeAreaLayoutManager m = OnePageManager();
        m.FitTileLayout();
        EXPECT_EQ(m.SetTileLayout(c.across, c.down), c.taken) << c.across << "x" << c.down;
        EXPECT_EQ(m.GetAreaBox(), c.box) << c.across << "x" << c.down;
        EXPECT_EQ(m.GetTileLayout(), c.taken ? CSize(c.across, c.down) : CSize(3, 6)) << c.across << "x" << c.down;
    }
}

TEST(MergeAreaLayoutManager, ExtendedPageGrowsByTheRowsBelowTheFirst)
{
    MergeAreaLayoutManager m = OnePageManager();
    m.FitTileLayout();
    EXPECT_EQ(m.ExtendPageArea(kPage, 10), kPage) << "not extended";
    m.SetExtendPage(true);
    EXPECT_EQ(m.ExtendPageArea(kPage, 10).bottom, 800000 + 3 * 118000);
    EXPECT_EQ(m.ExtendPageArea(kPage, 3).bottom, 800000);
    EXPECT_EQ(m.ExtendPageArea(kPage, 0), kPage) << "no records never shrink the page";
}

TEST(MergeAreaLayoutManager, RoundTripsThroughTheArchiveAndReadsTheFirstSchema)
{
    RegisterMergeClasses();
    MergeAreaLayoutManager m = OnePageManager();
    m.SetTileLayout(2, 4);
    m.SetExtendPage(true);
    MergeAreaLayoutManager read;
    Load(read, Store(m));
    EXPECT_TRUE(read.IsEqual(m));

    // Schema 1 has no extend-page flag.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        ar.WriteCount(1);
        CRect page = kPage, margins = kMargins, box(10, 20, 30, 40);
        OCFF::Serialize(ar, page);
        ar.WriteCount(1);
        OCFF::Serialize(ar, margins);
        OCFF::Serialize(ar, box);
        ar << int32_t(5) << int32_t(6) << int32_t(0) << int32_t(2);
        ar.Close();
    }
    MergeAreaLayoutManager old;
    old.SetExtendPage(true);
    Load(old, file.Detach());
    EXPECT_FALSE(old.GetExtendPage());
    EXPECT_EQ(old.GetPages().size(), 1u);
    EXPECT_EQ(old.GetAreaBox(), CRect(10, 20, 30, 40));
    EXPECT_EQ(old.GetGapX(), 5);
    // A stored count of zero would divide by zero; it reads as one tile.
    EXPECT_EQ(old.GetTileLayout(), CSize(1, 2));
    EXPECT_EQ(old.GetTileOffset(3), CSize(0, 20 + 6));
    EXPECT_EQ(old.GetPageOfRecord(3), 1);
}

TEST(MergeAreaLayoutManager, DamagedRecordsAreRefusedAndLeaveTheManagerAsItWas)
{
    MergeAreaLayoutManager m = OnePageManager();
    m.FitTileLayout();
    const std::string bytes = Store(m);

    MergeAreaLayoutManager target = OnePageManager();
    target.SetTileLayout(2, 2);
    const MergeAreaLayoutManager before = target;
    EXPECT_THROW(Load(target, bytes.substr(0, bytes.size() - 3)), CArchiveException);
    EXPECT_TRUE(target.IsEqual(before));

    // A page count far beyond the record's bytes.
    CMemFile huge;
    {
        CArchive ar(&huge, CArchive::store);
        int schema = 2;
        OCFF::SerializeSchema(ar, schema);
        ar.WriteCount(1u << 30);
        ar.Close();
    }
    EXPECT_THROW(Load(target, huge.Detach()), CArchiveException);
    EXPECT_TRUE(target.IsEqual(before));

    CMemFile newer;
    {
        CArchive ar(&newer, CArchive::store);
        int schema = 3;
        OCFF::SerializeSchema(ar, schema);
        ar.Close();
    }
    EXPECT_THROW(Load(target, newer.Detach()), CArchiveException);
}

TEST(MergeAreaLayoutManager, RoundTripsThroughNamedPropertiesWritingOnlyWhatDiffersFromDefaults)
{
    auto session = OCClassPropertySession::Create();
    MergeAreaLayoutManager m = OnePageManager();
    m.FitTileLayout();
    m.SetExtendPage(true);
    IClassProperty* node = session->CreateProperty(L"LayoutManager");
    ASSERT_TRUE(m.GetProperties(node));
    MergeAreaLayoutManager read;
    ASSERT_TRUE(read.SetProperties(node));
    EXPECT_TRUE(read.IsEqual(m));

    MergeAreaLayoutManager plain;
    IClassProperty* empty = session->CreateProperty(L"Plain");
    plain.GetProperties(empty);
    EXPECT_TRUE(empty->GetAllChildren().empty());
    EXPECT_FALSE(empty->HasAttribute(L"TileLayout"));
    EXPECT_FALSE(empty->HasAttribute(L"Gap"));
    EXPECT_FALSE(empty->HasAttribute(L"ExtendPage"));

    // Counts of zero in a bag are lifted to one tile.
    IClassProperty* zero = session->CreateProperty(L"Zero");
    zero->AddAttribute(L"TileLayout", CVariant(std::vector<CVariantPoint>{{0, -4}}));
    zero->AddAttribute(L"SpreadBBox", CVariant(std::vector<CVariantPoint>{{0, 0}, {100, 100}}));
    MergeAreaLayoutManager fromZero;
    fromZero.SetProperties(zero);
    EXPECT_EQ(fromZero.GetTileLayout(), CSize(1, 1));
    EXPECT_EQ(fromZero.GetTileOffset(5), CSize(0, 0));
    EXPECT_EQ(fromZero.GetPageOfRecord(5), 5);
    fromZero.SetExtendPage(true);
    EXPECT_EQ(fromZero.GetTileOffset(5), CSize(0, 5 * 100));
}

TEST(MergeAreaLayoutManager, AssignmentKeepsPagesBeyondTheSourceCount)
{
    MergeAreaLayoutManager target;
    target.SetPage(0, CRect(1, 1, 2, 2), CRect());
    target.SetPage(1, CRect(3, 3, 4, 4), CRect());
    MergeAreaLayoutManager source = OnePageManager();
    target = source;
    ASSERT_EQ(target.GetPages().size(), 2u);
    EXPECT_EQ(target.GetPages()[0], kPage);
    EXPECT_EQ(target.GetPages()[1], CRect(3, 3, 4, 4));
    EXPECT_EQ(target.GetAreaBox(), source.GetAreaBox());
}

// The Master Page Manager's changes to a site: masters added and deleted,
// and the masters each page shows, each change one undo step.
#include "commands/CommandTestDoc.h"

#include "app/sitemanager/MasterPageManager.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;
using Row = MasterPageManager::LayerRow;

namespace {

constexpr int32_t kOwn = MasterPageManager::kContents;

std::vector<int32_t> Ids(const std::vector<Row>& rows, bool checkedOnly)
{
    std::vector<int32_t> ids;
    for (const Row& row : rows)
        if (row.checked || !checkedOnly)
            ids.push_back(row.id);
    return ids;
}

} // namespace

TEST(MasterPageManager, AddsAndDeletesMastersEachAsOneUndoStep)
{
    CmdDoc d(2);
    MasterPageManager manager(d.doc);
    ASSERT_EQ(manager.GetMasterCount(), 1);
    EXPECT_EQ(manager.GetMasterLabel(0), L"Master A");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(manager.AddMaster());
    ASSERT_EQ(manager.GetMasterCount(), 4);
    EXPECT_EQ(manager.GetMasterLabel(3), L"Master D");
    EXPECT_EQ(d.Stack().GetSize(), 3);

    Spread* kept[] = {d.doc.GetMasterSpread(0), d.doc.GetMasterSpread(2)};
    Spread* second = d.doc.GetMasterSpread(1);
    // Out of order and twice: deleted from the back of the list as the indexes move.
    ASSERT_TRUE(manager.DeleteMasters({3, 1, 3}));
    ASSERT_EQ(manager.GetMasterCount(), 2);
    EXPECT_EQ(d.doc.GetMasterSpread(0), kept[0]);
    EXPECT_EQ(d.doc.GetMasterSpread(1), kept[1]);
    EXPECT_EQ(d.Stack().GetSize(), 4) << "one step for both";
    d.Stack().Undo();
    ASSERT_EQ(manager.GetMasterCount(), 4);
    EXPECT_EQ(d.doc.GetMasterSpread(1), second);

    EXPECT_FALSE(manager.DeleteMasters({7, -1})) << "no such masters";
    EXPECT_EQ(d.Stack().GetSize(), 3) << "the undone deletion only";
}

TEST(MasterPageManager, APagesRowsAreItsLayersFrontToBackThenTheOtherMastersUnticked)
{
    CmdDoc d(2);
    MasterPageManager manager(d.doc);
    manager.AddMaster();
    manager.AddMaster();
    Spread* page = d.PageSpread(0);
    const std::vector<int32_t> before = MasterPageManager::PageOrder(*page);
    ASSERT_EQ(before, (std::vector<int32_t>{kOwn, 0})) << "the page's own layers in front of its master";

    std::vector<Row> rows = manager.RowsForPage(0);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Row{kOwn, L"Contents", true}));
    EXPECT_EQ(rows[1], (Row{0, L"Master A", true}));
    EXPECT_EQ(rows[2], (Row{1, L"Master B", false}));
    EXPECT_EQ(rows[3], (Row{2, L"Master C", false}));

    // Master C in front of the contents, A behind, B ticked at the back.
    const int steps = d.Stack().GetSize();
    rows = {{2, L"", true}, {kOwn, L"", true}, {0, L"", true}, {1, L"", false}};
    ASSERT_TRUE(manager.ApplyToPages({0}, rows));
    EXPECT_EQ(MasterPageManager::PageOrder(*page), (std::vector<int32_t>{2, kOwn, 0}));
    EXPECT_EQ(Ids(manager.RowsForPage(0), true), (std::vector<int32_t>{2, kOwn, 0}));
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    EXPECT_FALSE(manager.ApplyToPages({0}, rows)) << "already so";
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    d.Stack().Undo();
    EXPECT_EQ(MasterPageManager::PageOrder(*page), before);

    // The contents cannot be unticked away.
    rows = {{kOwn, L"", false}, {1, L"", true}};
    ASSERT_TRUE(manager.ApplyToPages({0}, rows));
    EXPECT_EQ(MasterPageManager::PageOrder(*page), (std::vector<int32_t>{kOwn, 1}));
}

TEST(MasterPageManager, PagesThatDifferShowOnlyTheContentsAndSettingThatClearsTheirMasters)
{
    CmdDoc d(3);
    MasterPageManager manager(d.doc);
    manager.AddMaster();
    EXPECT_EQ(Ids(manager.RowsForPages({0, 1, 2}), true), (std::vector<int32_t>{kOwn, 0})) << "all alike";
    ASSERT_TRUE(manager.ApplyToPages({1}, {{1, L"", true}, {kOwn, L"", true}}));

    const std::vector<Row> rows = manager.RowsForPages({0, 1, 2});
    EXPECT_EQ(Ids(rows, false), (std::vector<int32_t>{kOwn, 0, 1}));
    EXPECT_EQ(Ids(rows, true), (std::vector<int32_t>{kOwn}));
    const int steps = d.Stack().GetSize();
    ASSERT_TRUE(manager.ApplyToPages({0, 1, 2}, rows));
    EXPECT_EQ(d.Stack().GetSize(), steps + 1) << "one step for all pages";
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(MasterPageManager::PageOrder(*d.PageSpread(page)), (std::vector<int32_t>{kOwn})) << page;
    d.Stack().Undo();
    EXPECT_EQ(MasterPageManager::PageOrder(*d.PageSpread(1)), (std::vector<int32_t>{1, kOwn}));
    EXPECT_EQ(MasterPageManager::PageOrder(*d.PageSpread(2)), (std::vector<int32_t>{kOwn, 0}));
}

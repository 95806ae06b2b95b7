// A repeating area's tiling and merge settings edited, undone and redone.
#include "commands/CommandTestDoc.h"

#include "objects/merge/MergeArea.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "web/commands/MergeAreaLayoutCmd.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct AreaScene {
    AreaScene()
    {
        RegisterMergeClasses();
        d.PageSpread(0)->GetTopLayer()->AppendChild(area);
        area->InitialiseInRect(CRect(36000, 36000, 136000, 86000));
    }
    void Run(MergeAreaLayoutCmd* command)
    {
        Selection selection = d.Select({area});
        d.Run(Kernel::CPtr<SelectionCmd>(command), selection);
    }
    CmdDoc d{1};
    MergeArea* area = new MergeArea;
};

// A plain record for the merge settings.
class Record : public CObject {
};

} // namespace

TEST(MergeAreaLayoutCommand, ANewLayoutMovesAndSizesTheAreaAndUndoPutsItBack)
{
    AreaScene s;
    const CRect before = s.area->GetSpreadBounds();
    const CSize tilesBefore = s.area->GetLayoutManager().GetTileLayout();
    MergeAreaLayoutManager layout = s.area->GetLayoutManager();
    const CRect target(50000, 40000, 100000, 140000);
    layout.SetAreaBox(target);
    layout.SetGapX(4000);
    auto* command = new MergeAreaLayoutCmd();
    command->SetLayout(layout);
    EXPECT_EQ(command->GetDescription(0), L"Tile Layout");
    s.Run(command);
    auto expectDone = [&] {
        EXPECT_EQ(s.area->GetSpreadBounds(), target);
        EXPECT_EQ(s.area->GetLayoutManager().GetGapX(), 4000);
    };
    expectDone();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.area->GetSpreadBounds(), before);
        EXPECT_EQ(s.area->GetLayoutManager().GetTileLayout(), tilesBefore);
        EXPECT_NE(s.area->GetLayoutManager().GetGapX(), 4000);
        ASSERT_TRUE(s.d.Stack().Redo());
        expectDone();
    }
}

TEST(MergeAreaLayoutCommand, SettingsAreExchangedWithoutMovingTheArea)
{
    AreaScene s;
    const CRect before = s.area->GetSpreadBounds();
    auto firstRecord = std::make_unique<Record>();
    const CObject* first = firstRecord.get();
    s.area->SetMergeParameters(std::move(firstRecord));
    s.area->SetCurrency(L"EUR");
    auto secondRecord = std::make_unique<Record>();
    const CObject* second = secondRecord.get();
    auto* command = new MergeAreaLayoutCmd();
    command->SetDataSource(std::move(secondRecord));
    command->SetMalsTexts(L"GBP", L"£", L"Back to the shop", L"en");
    command->SetRomanSwitches(true, false);
    EXPECT_EQ(command->GetDescription(0), L"Edit Repeating Area");
    s.Run(command);
    auto expectDone = [&] {
        EXPECT_EQ(s.area->GetMergeParameters(), second);
        EXPECT_EQ(s.area->GetCurrency(), L"GBP");
        EXPECT_EQ(s.area->GetMalsContinue(), L"Back to the shop");
        EXPECT_TRUE(s.area->GetRomanClearBasket());
        EXPECT_FALSE(s.area->GetRomanDisplayCart());
        EXPECT_EQ(s.area->GetSpreadBounds(), before);
    };
    expectDone();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.area->GetMergeParameters(), first);
        EXPECT_EQ(s.area->GetCurrency(), L"EUR");
        EXPECT_EQ(s.area->GetMalsContinue(), L"");
        EXPECT_FALSE(s.area->GetRomanClearBasket());
        EXPECT_TRUE(s.area->GetRomanDisplayCart());
        ASSERT_TRUE(s.d.Stack().Redo());
        expectDone();
    }
}

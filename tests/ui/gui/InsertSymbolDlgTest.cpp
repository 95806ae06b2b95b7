// The insert-symbol dialog on a real window: a typed code selects its
// character and shows its name and subset, Insert hands the symbol over or
// ends the modal form with it, and the recent symbols keep their order
// when one of them is inserted again.
#include "ui/gui/InsertSymbolDlg.h"
#include "ui/gui/SymbolHistoryCtrl.h"
#include "ui/gui/SymbolPickerCtrl.h"
#include "ui/symbols/SymbolHistoryList.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// The toolkit is started once for this program, by the missing-fonts test.

constexpr const wchar_t* kFace = L"DejaVu Sans";

InsertSymbol Selected(const InsertSymbolDlg& dialog)
{
    InsertSymbol symbol;
    dialog.GetPicker()->GetSelectedSymbol(symbol);
    return symbol;
}

} // namespace

TEST(InsertSymbolDlg, TypedCodesSelectTheirCharacterAndInsertGoesToTheInserter)
{
    SymbolHistoryList::Shared().Clear();
    std::vector<InsertSymbol> inserted;
    InsertSymbolDlg dialog(nullptr, [&](const InsertSymbol& s) {
        inserted.push_back(s);
        return true;
    });
    dialog.SetFontByName(L"dejavu sans"); // case ignored
    if (dialog.GetPicker()->GetFace() != kFace)
        GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(dialog.GetSubsetBox()->GetString(0), L"Basic Latin");
    EXPECT_EQ(Selected(dialog).code, u' ') << "a new font starts at its first subset";

    EXPECT_TRUE(dialog.Go(L"u+00e9"));
    EXPECT_EQ(Selected(dialog).code, 0xE9);
    EXPECT_EQ(dialog.GetCodeBox()->GetValue(), L"U+00E9");
    EXPECT_EQ(dialog.GetNameText()->GetLabel(), L"LATIN SMALL LETTER E WITH ACUTE");
    EXPECT_EQ(dialog.GetSubsetBox()->GetStringSelection(), L"Latin-1 Supplement");
    EXPECT_TRUE(dialog.GetInsertButton()->IsEnabled());
    EXPECT_FALSE(dialog.Go(L"1F600"));
    EXPECT_FALSE(dialog.Go(L"G+0012")) << "no glyph map: glyph indexes name nothing";
    EXPECT_EQ(Selected(dialog).code, 0xE9) << "a refused code changes nothing";

    dialog.Insert(Selected(dialog), false);
    dialog.Go(L"A9");
    dialog.Insert(Selected(dialog), false);
    ASSERT_EQ(inserted.size(), 2u);
    EXPECT_EQ(inserted[0], (InsertSymbol{0xE9, -1, kFace}));
    ASSERT_EQ(dialog.GetHistory()->Count(), 2);
    EXPECT_EQ(dialog.GetHistory()->SymbolAt(0).code, 0xA9);
    // Taken again from the strip: inserted, the strip's order kept.
    dialog.Insert(dialog.GetHistory()->SymbolAt(1), true);
    EXPECT_EQ(inserted.back().code, 0xE9);
    EXPECT_EQ(dialog.GetHistory()->SymbolAt(0).code, 0xA9);
}

TEST(InsertSymbolDlg, WithoutAnInserterInsertGivesTheResultAndTheNextOpeningStartsThere)
{
    SymbolHistoryList::Shared().Clear();
    {
        InsertSymbolDlg dialog(nullptr);
        dialog.SetFontByName(kFace);
        if (dialog.GetPicker()->GetFace() != kFace)
            GTEST_SKIP() << "DejaVu Sans is not installed";
        dialog.Go(L"2022");
        dialog.Insert(Selected(dialog), false);
        EXPECT_EQ(dialog.GetResult(), (InsertSymbol{0x2022, -1, kFace}));
        EXPECT_EQ(SymbolHistoryList::Shared().GetItems().size(), 1u);
    }
    InsertSymbolDlg again(nullptr);
    EXPECT_EQ(again.GetPicker()->GetFace(), kFace);
    EXPECT_EQ(Selected(again).code, 0x2022);

    again.SetFontByName(L"No Such Face At All");
    EXPECT_EQ(again.GetPicker()->Count(), 0);
    EXPECT_EQ(again.GetSubsetBox()->GetCount(), 0u);
}

// The text commands' field and anchor dialogs: what they offer and what
// they answer.
#include "text/GlyphFieldDateTime.h"
#include "text/GlyphFieldDocInfo.h"
#include "ui/gui/AnchorNameDlg.h"
#include "text/UserDetailsField.h"
#include "ui/gui/InsertInfoFieldDlg.h"
#include "ui/gui/InsertUserDetailsDlg.h"
#include "platform/story/CHyperLinkAtt.h"
#include "ui/gui/TextHyperlinkDlg.h"
#include "ui/gui/ThesaurusDlg.h"
#include "ui/gui/VariableDlg.h"
#include "text/GlyphFieldVariable.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

TEST(InsertInfoFieldDlg, OffersEachKindWithItsTextAndAnswersTheChosenOne)
{
    const auto dates = InsertInfoFieldDlg::DateTimeEntries();
    ASSERT_FALSE(dates.empty());
    EXPECT_EQ(dates.front().first, GlyphFieldDateTime::kDefaultFormat);
    EXPECT_EQ(dates.front().second, FormatDateTimeField(GlyphFieldDateTime::kDefaultFormat));
    const auto info = InsertInfoFieldDlg::DocInfoEntries();
    ASSERT_EQ(info.size(), static_cast<size_t>(GlyphFieldDocInfo::kKindCount));
    EXPECT_EQ(info[GlyphFieldDocInfo::kSiteName].second, GlyphFieldDocInfo::GetLabel(GlyphFieldDocInfo::kSiteName));

    TextCmdDialogs::InfoChoice choice;
    choice.kind = GlyphFieldDocInfo::kAuthor;
    InsertInfoFieldDlg dialog(nullptr, "Site Information", info, choice);
    EXPECT_EQ(dialog.GetList()->GetSelection(), GlyphFieldDocInfo::kAuthor) << "the field being edited is chosen";
    EXPECT_TRUE(dialog.GetUpdate()->GetValue());
    dialog.GetList()->SetSelection(GlyphFieldDocInfo::kPageCount);
    dialog.GetUpdate()->SetValue(false);
    EXPECT_EQ(dialog.GetChoice().kind, GlyphFieldDocInfo::kPageCount);
    EXPECT_FALSE(dialog.GetChoice().update);
}

TEST(AnchorNameDlg, RefusesEmptyAndTakenNamesAndRemovesOnlyWhatExists)
{
    TextCmdDialogs::AnchorChoice choice;
    choice.proposal = L"Opening hours";
    choice.existing = {L"Prices", L"Contact"};
    AnchorNameDlg fresh(nullptr, choice);
    EXPECT_EQ(fresh.GetNameBox()->GetValue(), L"Opening hours") << "the words at the cursor proposed";
    EXPECT_FALSE(fresh.GetRemove()->IsEnabled()) << "nothing to remove";
    fresh.GetNameBox()->SetValue(L"  prices ");
    EXPECT_EQ(fresh.GetValidName(), L"") << "another anchor's name, case ignored";
    fresh.GetNameBox()->SetValue(L"   ");
    EXPECT_EQ(fresh.GetValidName(), L"");
    fresh.GetNameBox()->SetValue(L" Hours ");
    EXPECT_EQ(fresh.GetChoice().name, L"Hours");
    EXPECT_FALSE(fresh.GetChoice().remove);

    choice.current = L"Hours";
    AnchorNameDlg existing(nullptr, choice);
    EXPECT_EQ(existing.GetNameBox()->GetValue(), L"Hours");
    EXPECT_TRUE(existing.GetRemove()->IsEnabled());
}

TEST(InsertUserDetailsDlg, StartsAtTheFieldBeingEditedAndAnswersFieldAndTexts)
{
    TextCmdDialogs::UserDetailsChoice choice{3, L"Tel. ", L"."};
    InsertUserDetailsDlg dialog(nullptr, choice);
    EXPECT_EQ(dialog.GetList()->GetCount(), static_cast<unsigned>(UserDetailsField::kCount));
    EXPECT_TRUE(dialog.GetList()->GetString(3).StartsWith(UserDetailsField::GetLabel(3)));
    EXPECT_EQ(dialog.GetChoice().field, 3);
    EXPECT_EQ(dialog.GetChoice().prefix, L"Tel. ");
    dialog.GetList()->SetSelection(7);
    dialog.GetPostfix()->SetValue(L"");
    EXPECT_EQ(dialog.GetChoice().field, 7);
    EXPECT_EQ(dialog.GetChoice().postfix, L"");
}

TEST(VariableDlg, AnswersATrimmedNameItsScopeAndForANewVariableItsValue)
{
    TextCmdDialogs::VariableChoice choice{L"Price", GlyphFieldVariable::kGlobal, L"", L"$", L""};
    VariableDlg field(nullptr, choice, false);
    EXPECT_EQ(field.GetValue(), nullptr) << "a field names a variable, it sets no value";
    EXPECT_EQ(field.GetScope()->GetSelection(), 1);
    EXPECT_EQ(field.GetChoice().scope, GlyphFieldVariable::kGlobal);
    field.GetScope()->SetSelection(0);
    field.GetNameBox()->SetValue(L"  Opening ");
    EXPECT_EQ(field.GetChoice().name, L"Opening");
    EXPECT_EQ(field.GetChoice().scope, GlyphFieldVariable::kSite);
    EXPECT_EQ(field.GetChoice().prefix, L"$");
    field.GetNameBox()->SetValue(L"   ");
    EXPECT_EQ(field.GetChoice().name, L"") << "refused on OK";

    choice.value = L"9 to 5";
    VariableDlg fresh(nullptr, choice, true);
    ASSERT_NE(fresh.GetValue(), nullptr);
    EXPECT_EQ(fresh.GetChoice().value, L"9 to 5") << "the selected text proposed";
}

TEST(ThesaurusDlg, MeaningsSynonymsAndTheReplacement)
{
    TextCmdDialogs::ThesaurusChoice choice;
    choice.word = L"Happy";
    choice.language = L"en-US";
    if (!Thesaurus(choice.language).IsAvailable())
        GTEST_SKIP() << "no English thesaurus installed";
    ThesaurusDlg dialog(nullptr, choice);
    ASSERT_GT(dialog.GetMeanings()->GetCount(), 0u);
    EXPECT_EQ(dialog.GetMeanings()->GetString(0), Thesaurus::GetDisplayText(Thesaurus(L"en-US").GetCategories(L"Happy")[0]));
    EXPECT_NE(dialog.GetSynonyms()->FindString(L"joyful"), wxNOT_FOUND);
    EXPECT_EQ(dialog.GetChoice().replacement, dialog.GetSynonyms()->GetString(0).ToStdWstring());
    // The antonym follows its meaning and offers itself.
    dialog.SelectMeaning(1);
    EXPECT_EQ(dialog.GetSynonyms()->GetString(0), L"unhappy");
    EXPECT_EQ(dialog.GetChoice().replacement, L"unhappy");
    EXPECT_FALSE(dialog.LookUp(L"qwxzv"));
    EXPECT_EQ(dialog.GetChoice().replacement, L"");
    EXPECT_FALSE(dialog.TransferDataFromWindow()) << "nothing to replace with";
}

TEST(TextHyperlinkDlg, LinksOfEachKindAreCheckedAndRemoveGivesNoLink)
{
    using HLink = Story::CHyperLinkAtt;
    TextHyperlinkDlg fresh(nullptr, nullptr);
    EXPECT_EQ(fresh.GetLink(), nullptr) << "no address yet";
    const struct {
        int row;
        const wchar_t* typed;
        int32_t kind;
        const wchar_t* address; // null: refused
    } cases[] = {
        {0, L" https://example.org/ ", HLink::kURL, L"https://example.org/"},
        {1, L"mailto:shop@example.org", HLink::kEmail, L"shop@example.org"},
        {1, L"shop.example.org", HLink::kEmail, nullptr},
        {2, L"3", HLink::kPage, L"3"},
        {2, L"0", HLink::kPage, nullptr},
        {2, L"three", HLink::kPage, nullptr},
        {2, L"99999999999999999999999", HLink::kPage, nullptr},
        {3, L"#prices", HLink::kAnchor, L"prices"},
    };
    for (const auto& c : cases) {
        fresh.GetKind()->SetSelection(c.row);
        fresh.GetAddress()->SetValue(c.typed);
        const auto link = fresh.GetLink();
        if (!c.address) {
            EXPECT_EQ(link, nullptr) << std::wstring(c.typed);
            continue;
        }
        ASSERT_NE(link, nullptr) << std::wstring(c.typed);
        EXPECT_EQ(link->GetType(), c.kind);
        EXPECT_EQ(link->GetAddress(), c.address);
    }

    const HLink current(HLink::kEmail, L"a@b.example", L"_blank");
    TextHyperlinkDlg editing(nullptr, &current);
    EXPECT_EQ(editing.GetKind()->GetSelection(), 1);
    EXPECT_TRUE(editing.GetNewWindow()->GetValue());
    EXPECT_EQ(editing.GetLink()->GetTarget(), L"_blank");
}

// The text commands' dialogs: what they offer from the choice they are
// given, and the choice they give back from their controls. The toolkit
// starts once for the program (StoryEditorTest.cpp).
#include "text/commands/TextCmdDialogs.h"
#include "platform/story/CGlyphNote.h"
#include "text/GlyphFieldVariable.h"
#include "text/TextStoryFactory.h"
#include "text/gui/AnchorDlg.h"
#include "text/gui/FieldTextDlg.h"
#include "text/gui/FormattingDlg.h"
#include "text/gui/HyperlinkDlg.h"
#include "text/gui/IndexEntryDlg.h"
#include "text/gui/InfoFieldDlg.h"
#include "text/gui/InsertTocDlg.h"
#include "text/gui/InstallTextCmdDialogs.h"
#include "text/gui/MarkAllDlg.h"
#include "text/gui/NoteDlg.h"
#include "text/gui/StylePaletteDlg.h"
#include "text/gui/TocAttCombo.h"
#include "text/TocDefinitions.h"
#include "platform/story/CTocAtts.h"
#include "platform/story/AttNumbers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

TEST(TextCmdDialogsTest, TheNoteSheetGivesKindMarkAndTheButtonThatEndedIt)
{
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(1, nullptr));
    TextCmdDialogs::NoteChoice offered;
    offered.selected = note.get();
    offered.type = 1;
    offered.mark = L"\u2020";
    NoteDlg dialog(nullptr, offered);
    EXPECT_TRUE(dialog.GetEndnoteCtrl()->GetValue());
    EXPECT_TRUE(dialog.GetCustomCtrl()->GetValue());
    auto choice = dialog.GetChoice(TextCmdDialogs::NoteChoice::kGoTo);
    EXPECT_EQ(choice.type, 1);
    EXPECT_EQ(choice.mark, L"\u2020");
    EXPECT_EQ(choice.result, TextCmdDialogs::NoteChoice::kGoTo);
    EXPECT_EQ(choice.selected, note.get());

    // A numbered footnote: the typed mark is not used.
    NoteDlg fresh(nullptr, TextCmdDialogs::NoteChoice {});
    EXPECT_FALSE(fresh.GetEndnoteCtrl()->GetValue());
    fresh.GetMarkCtrl()->SetValue("x");
    choice = fresh.GetChoice(TextCmdDialogs::NoteChoice::kInsert);
    EXPECT_EQ(choice.type, 0);
    EXPECT_EQ(choice.mark, L"");
    fresh.GetCustomCtrl()->SetValue(true);
    EXPECT_EQ(fresh.GetChoice(TextCmdDialogs::NoteChoice::kInsert).mark, L"x");
}

TEST(TextCmdDialogsTest, TheNoteSheetChangesOnlyTheNoteSettingsItsControlsChange)
{
    TextCmdDialogs::NoteChoice offered;
    offered.settings[0] = GetTextStoryFactory()->NewNoteAtts(0);
    Kernel::CPtr<Story::CNoteAtts> endnotes(new Story::CNoteAtts(1));
    offered.settings[1] = endnotes;
    NoteDlg dialog(nullptr, offered);
    EXPECT_EQ(dialog.GetNumberingCtrl(0)->GetSelection(), Story::NumberFormat::kArabic);
    EXPECT_EQ(dialog.GetNumberingCtrl(1)->GetSelection(), Story::NumberFormat::kLowerRoman);
    EXPECT_TRUE(dialog.GetSeparatorCtrl(0)->GetValue());
    EXPECT_FALSE(dialog.GetSeparatorCtrl(1)->GetValue());
    auto same = dialog.GetChoice(TextCmdDialogs::NoteChoice::kClose);
    EXPECT_EQ(same.settings[0], offered.settings[0]);
    EXPECT_EQ(same.settings[1], offered.settings[1]);

    dialog.GetNumberingCtrl(0)->SetSelection(Story::NumberFormat::kUpperLetter);
    dialog.GetSeparatorCtrl(0)->SetValue(false);
    dialog.GetSeparatorCtrl(1)->SetValue(true);
    auto changed = dialog.GetChoice(TextCmdDialogs::NoteChoice::kClose);
    ASSERT_NE(changed.settings[0], offered.settings[0]);
    EXPECT_EQ(changed.settings[0]->GetNumberStyle(), Story::NumberFormat::kUpperLetter);
    EXPECT_EQ(changed.settings[0]->GetInitialLine(), nullptr);
    EXPECT_NE(offered.settings[0]->GetInitialLine(), nullptr) << "the offered settings are not changed";
    EXPECT_EQ(changed.settings[1]->GetNumberStyle(), Story::NumberFormat::kLowerRoman);
    EXPECT_NE(changed.settings[1]->GetInitialLine(), nullptr) << "switched on, the rule has the program's look";
    EXPECT_EQ(changed.settings[1]->GetNoteType(), 1);
}

TEST(TextCmdDialogsTest, TheIndexEntryNeedsAnEntryAndSortKeysOnlyWhenUsed)
{
    TextCmdDialogs::IndexEntryChoice offered;
    offered.entry = L"St. Kilda";
    IndexEntryDlg dialog(nullptr, offered);
    EXPECT_FALSE(dialog.GetSortKeyCtrl()->IsEnabled());
    dialog.GetUseSortKeysCtrl()->SetValue(true);
    dialog.GetSortKeyCtrl()->SetValue("  Saint Kilda ");
    dialog.GetSubEntryCtrl()->SetValue("islands");
    const auto choice = dialog.GetChoice(TextCmdDialogs::IndexEntryChoice::kOk);
    EXPECT_EQ(choice.entry, L"St. Kilda");
    EXPECT_EQ(choice.subEntry, L"islands");
    EXPECT_EQ(choice.sortKey, L"Saint Kilda");
    EXPECT_TRUE(choice.useSortKeys);
    EXPECT_TRUE(dialog.CheckChoice().empty());
    dialog.GetEntryCtrl()->SetValue("   ");
    EXPECT_FALSE(dialog.CheckChoice().empty());

    TextCmdDialogs::MarkAllChoice all;
    all.phrase = L"cat";
    MarkAllDlg markAll(nullptr, all);
    EXPECT_EQ(markAll.GetEntryCtrl()->GetValue(), "cat");
    markAll.GetEntryCtrl()->SetValue(""); // an emptied entry lists under the phrase
    markAll.GetSubEntryCtrl()->SetValue("pets");
    EXPECT_EQ(markAll.GetChoice().entry, L"cat");
    EXPECT_EQ(markAll.GetChoice().subEntry, L"pets");
}

TEST(TextCmdDialogsTest, TheHyperlinkDialogChecksTheAddressForItsKind)
{
    Story::CHyperLinkAtt current(Story::CHyperLinkAtt::kEmail, L"me@example.org", L"_blank");
    HyperlinkDlg dialog(nullptr, &current);
    EXPECT_EQ(dialog.GetKindCtrl()->GetSelection(), 2);
    EXPECT_TRUE(dialog.GetNewWindowCtrl()->GetValue());
    dialog.GetAddressCtrl()->SetValue("MAILTO:you@example.org");
    auto link = dialog.GetLink();
    EXPECT_EQ(link->GetType(), Story::CHyperLinkAtt::kEmail);
    EXPECT_EQ(link->GetAddress(), L"you@example.org");
    EXPECT_EQ(link->GetTarget(), L"_blank");
    EXPECT_FALSE(dialog.GetLink(true)->HasLink());

    const struct {
        int kind;
        const char* address;
        bool accepted;
    } cases[] = {
        {0, "https://example.org/", true},
        {0, "  ", false},
        {1, "3", true},
        {1, "three", false},
        {2, "nobody", false},
        {3, "top", true},
    };
    for (const auto& c : cases) {
        dialog.GetKindCtrl()->SetSelection(c.kind);
        dialog.GetAddressCtrl()->SetValue(c.address);
        EXPECT_EQ(dialog.CheckChoice().empty(), c.accepted) << c.kind << " " << c.address;
    }
}

TEST(TextCmdDialogsTest, AnAnchorNameMustBeNewUnlessItIsTheAnchorsOwn)
{
    TextCmdDialogs::AnchorChoice offered;
    offered.current = L"intro";
    offered.existing = {L"intro", L"end"};
    AnchorDlg dialog(nullptr, offered);
    EXPECT_EQ(dialog.GetNameCtrl()->GetValue(), "intro");
    EXPECT_TRUE(dialog.CheckChoice().empty());
    dialog.GetNameCtrl()->SetValue("end");
    EXPECT_FALSE(dialog.CheckChoice().empty());
    dialog.GetNameCtrl()->SetValue(" start ");
    EXPECT_TRUE(dialog.CheckChoice().empty());
    EXPECT_EQ(dialog.GetChoice().name, L"start");
    const auto removed = dialog.GetChoice(true);
    EXPECT_TRUE(removed.remove);
    EXPECT_TRUE(removed.name.empty());
}

TEST(TextCmdDialogsTest, FieldDialogsGiveTheFieldAndItsSurroundingText)
{
    TextCmdDialogs::VariableChoice variable {L"price", GlyphFieldVariable::kGlobal, L"10", L"$", L""};
    FieldTextDlg newVariable(nullptr, variable, true);
    EXPECT_TRUE(newVariable.GetGlobalCtrl()->GetValue());
    ASSERT_NE(newVariable.GetValueCtrl(), nullptr);
    newVariable.GetValueCtrl()->SetValue("12");
    auto got = newVariable.GetVariable();
    EXPECT_EQ(got.name, L"price");
    EXPECT_EQ(got.scope, GlyphFieldVariable::kGlobal);
    EXPECT_EQ(got.value, L"12");
    EXPECT_EQ(got.prefix, L"$");
    newVariable.GetNameCtrl()->SetValue("");
    EXPECT_FALSE(newVariable.CheckChoice().empty());

    FieldTextDlg editVariable(nullptr, variable, false);
    EXPECT_EQ(editVariable.GetValueCtrl(), nullptr);

    TextCmdDialogs::UserDetailsChoice details {3, L"(", L")"};
    FieldTextDlg user(nullptr, details);
    EXPECT_EQ(user.GetDetailCtrl()->GetSelection(), 3);
    user.GetDetailCtrl()->SetSelection(5);
    const auto chosen = user.GetUserDetails();
    EXPECT_EQ(chosen.field, 5);
    EXPECT_EQ(chosen.prefix, L"(");
    EXPECT_EQ(chosen.postfix, L")");

    TextCmdDialogs::InfoChoice info {104, false};
    InfoFieldDlg dates(nullptr, "Date and Time", InfoFieldDlg::DateTimeItems(), info);
    EXPECT_EQ(dates.GetChoice().kind, 104);
    EXPECT_FALSE(dates.GetChoice().update);
    dates.GetListCtrl()->SetSelection(11); // the times follow the ten dates
    EXPECT_EQ(dates.GetChoice().kind, 1);
}

TEST(TextCmdDialogsTest, FormattingGivesBackOnlyWhatWasChanged)
{
    Story::CGlyphAttsDelta glyph;
    glyph.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(1200)));
    glyph.Add(Story::GlyphAttNo::kBold, CVariant(int32_t(1)));
    Story::CParaAttsDelta para;  // alignment and indents vary
    FormattingDlg dialog(nullptr, FormattingDlg::kParagraphPage, para, glyph);
    EXPECT_EQ(dialog.GetPagesCtrl()->GetSelection(), 1);
    EXPECT_EQ(dialog.GetSizeCtrl()->GetValue(), "12");
    EXPECT_EQ(dialog.GetStyleCtrl(0)->Get3StateValue(), wxCHK_CHECKED);
    EXPECT_EQ(dialog.GetStyleCtrl(1)->Get3StateValue(), wxCHK_UNDETERMINED);
    Story::CParaAttsDelta paraOut;
    Story::CGlyphAttsDelta glyphOut;
    dialog.GetChanges(paraOut, glyphOut);
    EXPECT_TRUE(paraOut.IsEmpty());
    EXPECT_TRUE(glyphOut.IsEmpty());

    dialog.GetSizeCtrl()->SetValue("10.5");
    dialog.GetStyleCtrl(0)->Set3StateValue(wxCHK_UNCHECKED);
    dialog.GetAlignmentCtrl()->SetSelection(1);
    dialog.GetMeasureCtrl(2)->SetValue("-9");  // a hanging first line
    dialog.GetMeasureCtrl(0)->SetValue("-4");  // no negative left indent
    dialog.GetMeasureCtrl(3)->SetValue("six");  // not a number: unchanged
    dialog.GetChanges(paraOut, glyphOut);
    EXPECT_EQ(glyphOut.Get(Story::GlyphAttNo::kSize)->ToInt(), 1050);
    EXPECT_EQ(glyphOut.Get(Story::GlyphAttNo::kBold)->ToInt(), 0);
    EXPECT_EQ(glyphOut.Get(Story::GlyphAttNo::kItalic), nullptr);
    EXPECT_EQ(paraOut.Get(Story::ParaAttNo::kAlignment)->ToInt(), 1);
    EXPECT_EQ(paraOut.Get(Story::ParaAttNo::kFirstIndent)->ToInt(), -9000);
    EXPECT_EQ(paraOut.Get(Story::ParaAttNo::kLeftIndent)->ToInt(), 0);
    EXPECT_EQ(paraOut.Get(Story::ParaAttNo::kSpaceBefore), nullptr);

    StylePaletteDlg palette(nullptr, {L"Body", L"Heading 1"}, L"Heading 1");
    EXPECT_EQ(palette.GetStyle(), L"Heading 1");
}

TEST(TextCmdDialogsTest, InstallingSetsEveryHookTheCommandsAsk)
{
    TextCmdDialogs::Get() = TextCmdDialogs();
    InstallTextCmdDialogs();
    const TextCmdDialogs& d = TextCmdDialogs::Get();
    EXPECT_TRUE(d.formatting && d.stylePalette && d.dateTime && d.docInfo && d.userDetails && d.variable && d.newVariable && d.hyperlink && d.anchor
        && d.thesaurus && d.footnotes && d.indexEntry && d.markAll && d.ask && d.warn);
    TextCmdDialogs::Get() = TextCmdDialogs();
}

} // namespace

namespace {

// Definitions "A" (prefix "Gold "), "B" (not to be upgraded, the default
// prefix) and "C" (prefix "Gold " again).
struct ThreeTocs {
    ThreeTocs()
    {
        for (const wchar_t* name : {L"A", L"B", L"C"})
            list.Add(Kernel::CPtr<Story::CTocAtts>(new Story::CTocAtts(name)).get());
        list.GetAll()[0]->SetStylePrefix(L"Gold ");
        list.GetAll()[1]->SetNoUpgrade(true);
        list.GetAll()[2]->SetStylePrefix(L"Gold ");
    }
    TocDefinitions list;
};

} // namespace

TEST(TextCmdDialogsTest, TheContentsPickerListsTheDefinitionsToUpgradeAndANewItem)
{
    ThreeTocs tocs;
    wxFrame frame(nullptr, wxID_ANY, "host");
    TocAttCombo picker(&frame, wxID_ANY);
    picker.Fill(tocs.list);
    ASSERT_EQ(picker.GetCount(), 3u);
    EXPECT_EQ(picker.GetString(0), "A");
    EXPECT_EQ(picker.GetString(1), "C");
    EXPECT_EQ(picker.GetString(2), "<New...>");
    picker.SelectDefinition(tocs.list.GetAll()[2].get());
    EXPECT_EQ(picker.GetSelected(), tocs.list.GetAll()[2].get());
    EXPECT_FALSE(picker.IsNewSelected());
    picker.SelectDefinition(tocs.list.GetAll()[1].get());
    EXPECT_EQ(picker.GetSelected(), nullptr) << "a definition not listed selects nothing";
    picker.SetSelection(2);
    EXPECT_TRUE(picker.IsNewSelected());
    EXPECT_EQ(picker.GetSelected(), nullptr);
}

TEST(TextCmdDialogsTest, ANewContentsNeedsAFreshNameAndOffersTheDefinitionsPrefixes)
{
    ThreeTocs tocs;
    EXPECT_EQ(InsertTocDlg::PrefixChoices(tocs.list),
              (std::vector<std::wstring>{Story::CTocAtts::kDefaultStylePrefix, L"Gold "}));
    InsertTocDlg dialog(nullptr, tocs.list);
    std::vector<std::wstring> heard;
    dialog.SetMessageSink([&](const std::wstring& text) { heard.push_back(text); });
    EXPECT_EQ(dialog.GetTocTitle(), L"Contents");
    EXPECT_EQ(dialog.GetStylePrefix(), Story::CTocAtts::kDefaultStylePrefix);
    for (const wchar_t* refused : {L"", L"B", L"A"}) {
        dialog.GetNameCtrl()->ChangeValue(refused);
        EXPECT_FALSE(dialog.Validate()) << "\"" << wxString(refused) << "\"";
    }
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], InsertTocDlg::kNameTaken);
    dialog.GetNameCtrl()->ChangeValue("Figures");
    EXPECT_TRUE(dialog.Validate());
    EXPECT_EQ(dialog.GetTocName(), L"Figures");
}

// Formatting, hyperlink and spelling commands of the text command helper
// on a real story.
#include "TextCmdScene.h"

#include "text/commands/CmdRenameTextDefaultStyles.h"
#include "text/commands/TextAnchorLinkUpdate.h"
#include "text/commands/TextDefaultsStore.h"

#include <array>

#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CHyperLinkAtt.h"
#include "text/SpellChecker.h"
#include "text/commands/TextDefaultCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

int IntAt(const TextCmdScene& s, size_t at, int attribute)
{
    const CVariant* value = s.story->GetGlyphAtts(at)->Get(attribute);
    return value ? value->ToInt() : 0;
}

const Story::CHyperLinkAtt* LinkAt(const TextCmdScene& s, size_t at)
{
    return dynamic_cast<const Story::CHyperLinkAtt*>(s.story->GetGlyphAtts(at)->GetAtt(Story::GlyphAttNo::kHyperlink));
}

bool Linked(const TextCmdScene& s, size_t at)
{
    const auto* link = LinkAt(s, at);
    return link && link->HasLink();
}

void Link(TextCmdScene& s, size_t from, size_t to, const wchar_t* address)
{
    Story::CGlyphAttsDelta delta;
    Kernel::CPtr<Story::CHyperLinkAtt> link(new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, address));
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, link.get());
    s.story->ApplyDelta(from, to, delta);
}

} // namespace

TEST(TextFormatCommands, BoldOnAMixedSelectionSetsItAllThenClearsIt)
{
    TextCmdScene s;
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(1));
    s.story->ApplyDelta(0, 2, bold);
    s.Select(0, 4);
    EXPECT_EQ(s.Update(TextCmdHelper::kCmdBold).m_check.value_or(-1), 2);
    s.Run(TextCmdHelper::kCmdBold);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(IntAt(s, i, Story::GlyphAttNo::kBold), 1) << i;
    EXPECT_EQ(s.Update(TextCmdHelper::kCmdBold).m_check.value_or(-1), 1);
    s.Run(TextCmdHelper::kCmdBold);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(IntAt(s, i, Story::GlyphAttNo::kBold), 0) << i;
    // Formatting the same text again joins the step before it; its undo
    // brings back the mixed text.
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Bold");
    s.Stack().Undo();
    EXPECT_EQ(IntAt(s, 1, Story::GlyphAttNo::kBold), 1);
    EXPECT_EQ(IntAt(s, 3, Story::GlyphAttNo::kBold), 0);
    s.Stack().Redo();
    EXPECT_EQ(IntAt(s, 1, Story::GlyphAttNo::kBold), 0);
}

TEST(TextFormatCommands, TheFlyoutRepeatsTheLastFlyoutCommand)
{
    TextCmdScene s;
    s.Select(0, 3);
    s.Run(TextCmdHelper::kCmdStrikeOut);
    EXPECT_EQ(TextCmdHelper::LastCharacterFlyoutCommand, TextCmdHelper::kCmdStrikeOut);
    s.Run(TextCmdHelper::kCmdBold);  // not a flyout command
    EXPECT_EQ(TextCmdHelper::LastCharacterFlyoutCommand, TextCmdHelper::kCmdStrikeOut);
    s.Run(TextCmdHelper::kCmdCharacterFlyout);
    EXPECT_EQ(TextCmdHelper::LastCharacterFlyoutCommand, TextCmdHelper::kCmdUnderline);
    EXPECT_EQ(IntAt(s, 0, Story::GlyphAttNo::kUnderline), 1);
}

TEST(TextFormatCommands, AlignmentIsOneStepAndItsCheckShowsMixedParagraphs)
{
    TextCmdScene s;
    s.Select(0, 2);
    s.Run(TextCmdHelper::kCmdAlignCenter);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Paragraph Alignment");
    EXPECT_EQ(s.Update(TextCmdHelper::kCmdAlignCenter).m_check.value_or(-1), 1);
    EXPECT_EQ(s.Update(TextCmdHelper::kCmdAlignLeft).m_check.value_or(-1), 0);
    s.Select(0, 16);
    EXPECT_EQ(s.Update(TextCmdHelper::kCmdAlignCenter).m_check.value_or(-1), 2);
    // The alignment the text cannot show is never offered.
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdAlignForce));
}

TEST(TextFormatCommands, PointSizesAreRoundedAfterTheTextScaleAndPreviewsLeaveNoStep)
{
    struct Case {
        double points, scale;
        int hundredths;
    } cases[] = {{10.5, 1.0, 1100}, {12, 1.5, 800}, {10.4, 1.0, 1000}};
    for (const Case& c : cases) {
        TextCmdScene s;
        s.Select(0, 3);
        s.helper.ApplyPointSize(c.points, false, c.scale);
        EXPECT_EQ(IntAt(s, 0, Story::GlyphAttNo::kSize), c.hundredths) << c.points;
        EXPECT_EQ(s.Stack().GetUndo(0), L"Font Size");
    }
    TextCmdScene s;
    s.Select(0, 3);
    s.helper.ApplyPointSize(30, true);
    EXPECT_EQ(IntAt(s, 0, Story::GlyphAttNo::kSize), 3000);
    s.helper.ApplyPointSize(40, true);
    s.helper.CancelPreview();
    EXPECT_EQ(IntAt(s, 0, Story::GlyphAttNo::kSize), 0);
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(TextFormatCommands, StylesApplyByKindAndAnUnknownNameDefinesOne)
{
    TextCmdScene s;
    Story::CStyleSheet& sheet = *s.story->GetStyleSheet();
    sheet.AddStyle(L"Emphasis", Story::CStyleSheet::Kind::Character);
    s.Select(4, 7);
    s.helper.ApplyStyleByName(L"Emphasis", false);
    EXPECT_EQ(s.story->GetGlyphAtts(5)->GetStyleName(), L"Emphasis");
    EXPECT_EQ(s.story->GetGlyphAtts(8)->GetStyleName(), L"");
    std::wstring name;
    ASSERT_TRUE(s.helper.GetCurrentStyleName(name));
    EXPECT_EQ(name, L"Emphasis");
    // A whole paragraph and a new name: a paragraph style made from it.
    s.Select(14, 23);
    s.helper.ApplyStyleByName(L"Closing", false);
    EXPECT_EQ(sheet.GetKind(L"Closing"), Story::CStyleSheet::Kind::Paragraph);
    EXPECT_EQ(s.story->GetParaAtts(15)->GetStyleName(), L"Closing");
    EXPECT_EQ(s.story->GetParaAtts(0)->GetStyleName(), L"");
    EXPECT_EQ(s.Stack().GetUndo(0), L"Apply Style");
    // Its undo takes the new style away with its use.
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(sheet.GetKind(L"Closing"), Story::CStyleSheet::Kind::None);
    EXPECT_EQ(s.story->GetParaAtts(15)->GetStyleName(), L"");
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_EQ(sheet.GetKind(L"Closing"), Story::CStyleSheet::Kind::Paragraph);
    EXPECT_EQ(s.story->GetParaAtts(15)->GetStyleName(), L"Closing");
}

TEST(TextLinkCommands, AHyperlinkAtACaretLinksTheWordOrInsertsItsText)
{
    struct Case {
        const char* name;
        std::wstring text;
        size_t caret;
        std::wstring after;
        size_t from, to; // what is linked (and selected) afterwards
    } cases[] = {
        {"inside a word", L"one two three", 5, L"one two three", 4, 7},
        {"between words", L"one  two", 4, L"one URL: x.org two", 4, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextCmdScene s(c.text);
        TextCmdDialogs::Get().hyperlink = [](const Story::CHyperLinkAtt* current,
                                             Kernel::CPtr<const Story::CHyperLinkAtt>& result) {
            EXPECT_TRUE(current == nullptr || !current->HasLink());
            result.reset(new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"x.org"));
            return true;
        };
        const std::wstring before = s.Text();
        s.Select(c.caret, c.caret);
        EXPECT_TRUE(s.Run(TextCmdHelper::kCmdHyperlink));
        EXPECT_EQ(s.Text(), c.after);
        ASSERT_EQ(s.Stack().GetSize(), 1);
        EXPECT_EQ(s.Stack().GetUndo(0), L"Insert Hyperlink");
        EXPECT_EQ(s.Selected().from, c.from);
        EXPECT_EQ(s.Selected().to, c.to);
        EXPECT_FALSE(Linked(s, c.from - 1));
        for (size_t i = c.from; i < c.to; ++i)
            EXPECT_TRUE(Linked(s, i)) << i;
        EXPECT_FALSE(Linked(s, c.to));
        ASSERT_TRUE(s.Stack().Undo());
        EXPECT_EQ(s.Text(), before);
        EXPECT_FALSE(Linked(s, c.from));
    }
}

TEST(TextLinkCommands, RemoveHyperlinkTakesTheWholeRunButNotTwoLinks)
{
    TextCmdScene s;
    Link(s, 4, 13, L"a.org");
    s.Select(6, 6);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdRemoveHyperlink));
    EXPECT_TRUE(s.Run(TextCmdHelper::kCmdRemoveHyperlink));
    EXPECT_EQ(s.Stack().GetUndo(0), L"Remove Hyperlink");
    for (size_t i = 4; i < 13; ++i)
        EXPECT_FALSE(Linked(s, i)) << i;
    s.Stack().Undo();
    EXPECT_TRUE(Linked(s, 12));

    Link(s, 8, 13, L"b.org");
    s.Select(5, 10);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdRemoveHyperlink));
    EXPECT_TRUE(s.Run(TextCmdHelper::kCmdRemoveHyperlink));
    EXPECT_EQ(s.Stack().GetSize(), 0);
    EXPECT_TRUE(Linked(s, 5));
    EXPECT_TRUE(Linked(s, 9));
}

TEST(TextLinkCommands, TheAnchorDialogProposesTheWordAndItsAnchorIsOneStep)
{
    TextCmdScene s;
    std::wstring proposed;
    TextCmdDialogs::Get().anchor = [&](TextCmdDialogs::AnchorChoice& c) {
        proposed = c.proposal;
        return true;
    };
    s.Select(5, 5);
    s.Run(TextCmdHelper::kCmdWebAnchor);
    EXPECT_EQ(proposed, L"two");
    const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>(s.story->GetPlaceHolder(5));
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->GetName(), L"two");
    // Just after it: that anchor is renamed, then removed.
    // Another story's anchor is offered as taken; this one is not.
    Kernel::CPtr<Story::CStory> other = s.root.GetFactory()->NewStory();
    s.root.Append(other.get());
    other->InsertPlaceHolder(0, new Story::CGlyphAnchor(L"elsewhere"));
    TextCmdDialogs::Get().anchor = [&](TextCmdDialogs::AnchorChoice& c) {
        EXPECT_EQ(c.current, L"two");
        EXPECT_EQ(c.existing, std::vector<std::wstring>{L"elsewhere"});
        c.name = L"second";
        return true;
    };
    s.Select(6, 6);
    s.Run(TextCmdHelper::kCmdWebAnchor);
    EXPECT_EQ(s.story->GetPlaceHolders().size(), 1u);
    EXPECT_EQ(dynamic_cast<const Story::CGlyphAnchor*>(s.story->GetPlaceHolder(5))->GetName(), L"second");
    TextCmdDialogs::Get().anchor = [&](TextCmdDialogs::AnchorChoice& c) {
        c.remove = true;
        return true;
    };
    s.Select(5, 5);
    s.Run(TextCmdHelper::kCmdWebAnchor);
    EXPECT_EQ(s.Text(), L"one two three\nfour five");
    EXPECT_EQ(s.Stack().GetSize(), 3);
    s.Stack().Undo();
    EXPECT_NE(s.story->GetPlaceHolder(5), nullptr);
}

namespace {

// A link rewrite that notes what it was made for and each of its steps.
struct NotedLinks : TextAnchorLinkUpdate {
    NotedLinks(std::vector<std::wstring>& log, const Change& change) : m_log(log)
    {
        m_log.push_back(L"made " + change.oldName + L">" + change.newName + (change.clearLinks ? L" clear" : L"")
                        + (change.keepPage ? L" keep" : L""));
    }
    void Apply() override { m_log.push_back(L"apply"); }
    void Revert() override { m_log.push_back(L"revert"); }
    std::vector<std::wstring>& m_log;
};

} // namespace

// Renaming an anchor renames the links to it, and removing it updates them
// when asked, in the same undo step as the text change; inserting one or a
// plain removal leaves the links alone.
TEST(TextLinkCommands, AnAnchorsLinksFollowItsRenameAndRemovalInTheSameStep)
{
    TextCmdScene s;
    std::vector<std::wstring> log;
    TextAnchorLinkUpdate::SetFactory([&](KendrelDoc&, Story::CStory& story, const TextAnchorLinkUpdate::Change& change) {
        EXPECT_EQ(&story, s.story.get());
        return std::make_unique<NotedLinks>(log, change);
    });
    auto anchorDialog = [&](std::wstring name, bool remove, bool clear, bool keep) {
        TextCmdDialogs::Get().anchor = [=](TextCmdDialogs::AnchorChoice& c) {
            c.name = name;
            c.remove = remove;
            c.clearLinks = clear;
            c.keepPage = keep;
            return true;
        };
        s.Select(5, 5);
        s.Run(TextCmdHelper::kCmdWebAnchor);
    };
    anchorDialog(L"two", false, false, false);
    EXPECT_TRUE(log.empty()) << "a new anchor has no links yet";
    EXPECT_EQ(s.Stack().GetUndo(0), L"Insert Anchor");
    anchorDialog(L"second", false, false, false);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"made two>second", L"apply"}));
    EXPECT_EQ(s.Stack().GetUndo(0), L"Modify Anchor");
    s.Stack().Undo();
    EXPECT_EQ(dynamic_cast<const Story::CGlyphAnchor*>(s.story->GetPlaceHolder(5))->GetName(), L"two");
    EXPECT_EQ(log.back(), L"revert");
    s.Stack().Redo();
    EXPECT_EQ(log.back(), L"apply");
    EXPECT_EQ(dynamic_cast<const Story::CGlyphAnchor*>(s.story->GetPlaceHolder(5))->GetName(), L"second");
    EXPECT_GE(s.Selected().from, 5u) << "the selection stays where the text change put it";

    log.clear();
    anchorDialog(L"", true, false, true);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"made second> keep", L"apply"}));
    EXPECT_EQ(s.Stack().GetUndo(0), L"Remove Anchor");
    EXPECT_EQ(s.story->GetPlaceHolder(5), nullptr);
    s.Stack().Undo();
    EXPECT_EQ(log.back(), L"revert");
    log.clear();
    anchorDialog(L"", true, false, false);
    EXPECT_TRUE(log.empty()) << "a plain removal leaves the links";
    TextAnchorLinkUpdate::SetFactory(nullptr);
}

namespace {

// A spell checker with a user folder of its own on a story in English.
struct ProofingScene : TextCmdScene {
    explicit ProofingScene(const std::wstring& text) : TextCmdScene(text)
    {
        checker.SetDefaultLanguage(L"en-US");
        Story::CGlyphAttsDelta english;
        english.Add(Story::GlyphAttNo::kLanguage, CVariant(std::wstring(L"en-US")));
        story->ApplyDelta(0, story->GetLength(), english);
        root.SetSpellChecker(&checker);
    }
    ~ProofingScene() { std::filesystem::remove_all(folder); }
    static std::filesystem::path Folder()
    {
        auto path = std::filesystem::temp_directory_path()
                    / ("vt-textcmds-" + std::to_string(::getpid()) + "-"
                       + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        return path;
    }
    std::filesystem::path folder = Folder();
    SpellChecker checker{{}, folder};
};

} // namespace

TEST(TextProofingCommands, SuggestionsReplaceTheMisspeltWordAndIgnoreMarksOneOccurrence)
{
    {
        ProofingScene s(L"say helo and helo\nok");
        s.Select(1, 1);
        TextCmdHelper::SpellingMenu menu;
        EXPECT_FALSE(s.helper.BuildSpellingMenu(menu));
        s.Select(5, 5);
        ASSERT_TRUE(s.helper.BuildSpellingMenu(menu));
        EXPECT_EQ(menu.word, L"helo");
        EXPECT_EQ(s.Selected().from, 4u);
        EXPECT_EQ(s.Selected().to, 8u);
        EXPECT_LE(menu.suggestions.size(), 10u);
        EXPECT_TRUE(menu.dictionaries.empty());

        // Ignoring marks only this occurrence.
        s.Run(TextCmdHelper::kCmdIgnoreOnce);
        EXPECT_EQ(IntAt(s, 5, Story::GlyphAttNo::kSpellStatus), 3);
        EXPECT_NE(IntAt(s, 14, Story::GlyphAttNo::kSpellStatus), 3);
        EXPECT_FALSE(s.helper.BuildSpellingMenu(menu));

        s.Select(14, 14);
        ASSERT_TRUE(s.helper.BuildSpellingMenu(menu));
        if (!menu.suggestions.empty()) {
            s.Run(TextCmdHelper::kCmdFirstSuggestion);
            EXPECT_EQ(s.Text(), L"say helo and " + menu.suggestions[0] + L"\nok");
            EXPECT_EQ(s.Stack().GetUndo(0), L"Correct Spelling \"" + menu.suggestions[0] + L"\"");
            s.Stack().Undo();
            EXPECT_EQ(s.Text(), L"say helo and helo\nok");
        }
    }
}

TEST(TextProofingCommands, IgnoreAllAndTheDictionariesOfTheWordsLanguage)
{
    ProofingScene s(L"qwertz and qwertz");
    s.Select(1, 1);
    TextCmdHelper::SpellingMenu menu;
    // One dictionary for the language: no submenu.
    ASSERT_TRUE(s.helper.BuildSpellingMenu(menu));
    EXPECT_TRUE(menu.dictionaries.empty());
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdAddToDictionary));
    SpellCheckerDictionary* first = s.checker.AddDictionary(L"First.dic", L"en-US");
    SpellCheckerDictionary* second = s.checker.AddDictionary(L"Second.dic", L"en-US");
    ASSERT_TRUE(first && second);
    s.checker.SetDictionaryEnabled(*first, true);
    s.checker.SetDictionaryEnabled(*second, true);
    ASSERT_TRUE(s.helper.BuildSpellingMenu(menu));
    ASSERT_EQ(menu.dictionaries.size(), 3u);
    EXPECT_EQ(menu.dictionaries.front(), L"Second.dic");
    EXPECT_EQ(menu.dictionaries.back(), L"User Dictionary.dic");
    s.Run(menu.dictionaryIds.front());
    const auto words = second->GetWords();
    EXPECT_NE(std::find(words.begin(), words.end(), L"qwertz"), words.end());
    EXPECT_TRUE(first->GetWords().empty());
    EXPECT_FALSE(s.helper.BuildSpellingMenu(menu));

    ProofingScene t(L"zxcvb and zxcvb");
    t.Select(1, 1);
    t.Run(TextCmdHelper::kCmdIgnoreAll);
    t.Select(12, 12);
    EXPECT_FALSE(t.helper.BuildSpellingMenu(menu));
}

TEST(TextProofingCommands, TheThesaurusReplacesTheWordOrPartOfItAndNamesAMissingLanguage)
{
    ProofingScene s(L"very happy day");
    TextCmdDialogs::Get().thesaurus = [](TextCmdDialogs::ThesaurusChoice& c) {
        EXPECT_EQ(c.word, L"happy");
        c.replacement = L"glad";
        return true;
    };
    s.Select(6, 6);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdThesaurus));
    s.Run(TextCmdHelper::kCmdThesaurus);
    EXPECT_EQ(s.Text(), L"very glad day");
    EXPECT_EQ(s.Stack().GetSize(), 1);
    TextCmdDialogs::Get().thesaurus = [](TextCmdDialogs::ThesaurusChoice& c) {
        c.replacement = L"X";
        c.partStart = 1;
        c.partEnd = 2;
        return true;
    };
    s.Run(TextCmdHelper::kCmdThesaurus);
    EXPECT_EQ(s.Text(), L"very gXd day");

    std::wstring warning;
    TextCmdDialogs::Get().warn = [&](const std::wstring& text) { warning = text; };
    Story::CGlyphAttsDelta unknown;
    unknown.Add(Story::GlyphAttNo::kLanguage, CVariant(std::wstring(L"xx-YY")));
    s.story->ApplyDelta(0, s.story->GetLength(), unknown);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdThesaurus));
    s.Run(TextCmdHelper::kCmdThesaurus);
    EXPECT_EQ(warning, L"The Thesaurus is not available for language \"xx-YY\"");
    EXPECT_EQ(s.Text(), L"very gXd day");
}

TEST(TextLinkCommands, WithoutEditableTextTheLinkCommandsGoToTheObjects)
{
    TextCmdScene s;
    s.owner.multiple = true;
    s.Select(1, 1);
    EXPECT_FALSE(s.Run(TextCmdHelper::kCmdHyperlink));
    EXPECT_FALSE(s.Run(TextCmdHelper::kCmdRemoveHyperlink));
    EXPECT_TRUE(s.Update(TextCmdHelper::kCmdHyperlink).m_bContinueRouting);
}

TEST(TextFormatCommands, ClearAndReapplyTakeOffLocalFormattingButKeepLinks)
{
    struct Case {
        uint32_t id;
        const wchar_t* description;
        const wchar_t* styleAfter;
    } cases[] = {
        {TextCmdHelper::kCmdClearCharStyle, L"Clear Formatting", L""},
        {TextCmdHelper::kCmdReapplyStyle, L"Reapply Styles", L"Emphasis"},
    };
    for (const Case& c : cases) {
        TextCmdScene s;
        s.story->GetStyleSheet()->AddStyle(L"Emphasis", Story::CStyleSheet::Kind::Character);
        Story::CGlyphAttsDelta formatted;
        formatted.SetStyleName(L"Emphasis");
        formatted.Add(Story::GlyphAttNo::kBold, CVariant(1));
        s.story->ApplyDelta(2, 9, formatted);
        Link(s, 4, 7, L"a.org");
        s.Select(3, 8);
        EXPECT_EQ(s.Update(c.id).m_check.value_or(-1), 0);
        s.Run(c.id);
        ASSERT_EQ(s.Stack().GetSize(), 1);
        EXPECT_EQ(s.Stack().GetUndo(0), c.description);
        for (size_t i = 3; i < 8; ++i) {
            EXPECT_EQ(IntAt(s, i, Story::GlyphAttNo::kBold), 0) << i;
            EXPECT_EQ(s.story->GetGlyphAtts(i)->GetStyleName(), c.styleAfter) << i;
        }
        EXPECT_TRUE(Linked(s, 5));
        // Outside the selection nothing changes.
        EXPECT_EQ(IntAt(s, 2, Story::GlyphAttNo::kBold), 1);
        EXPECT_EQ(IntAt(s, 8, Story::GlyphAttNo::kBold), 1);
        EXPECT_EQ(s.Update(c.id).m_check.value_or(-1), 1);
        ASSERT_TRUE(s.Stack().Undo());
        EXPECT_EQ(IntAt(s, 5, Story::GlyphAttNo::kBold), 1);
        EXPECT_EQ(s.story->GetGlyphAtts(5)->GetStyleName(), L"Emphasis");
    }
}

TEST(TextFormatCommands, ClearingWholeParagraphsResetsTheirStyleAndFormatting)
{
    TextCmdScene s;
    s.story->GetStyleSheet()->AddStyle(L"Heading", Story::CStyleSheet::Kind::Paragraph);
    Story::CParaAttsDelta heading;
    heading.SetStyleName(L"Heading");
    heading.Add(Story::ParaAttNo::kAlignment, CVariant(1));
    s.story->ApplyDelta(0, 20, heading);
    s.Select(0, 14);
    s.helper.ClearFormatting(false);
    EXPECT_EQ(s.story->GetParaAtts(0)->GetStyleName(), L"");
    EXPECT_FALSE(s.story->GetParaAtts(0)->Has(Story::ParaAttNo::kAlignment));
    EXPECT_EQ(s.story->GetParaAtts(15)->GetStyleName(), L"Heading");
    // Part of a paragraph: its paragraph formatting stays.
    s.Select(15, 17);
    s.helper.ClearFormatting(false);
    EXPECT_EQ(s.story->GetParaAtts(15)->GetStyleName(), L"Heading");
}

TEST(TextFormatCommands, UpdateStyleCarriesTheLocalFormattingIntoTheStyleAfterTheQuestion)
{
    TextCmdScene s;
    Story::CStyleSheet& sheet = *s.story->GetStyleSheet();
    sheet.AddStyle(L"Emphasis", Story::CStyleSheet::Kind::Character);
    Story::CGlyphAttsDelta styled;
    styled.SetStyleName(L"Emphasis");
    s.story->ApplyDelta(0, 3, styled);
    s.story->ApplyDelta(14, 18, styled);
    Story::CGlyphAttsDelta italic;
    italic.Add(Story::GlyphAttNo::kItalic, CVariant(1));
    s.story->ApplyDelta(0, 3, italic);
    auto italicAt = [&](size_t at) {
        return sheet.Flatten(*s.story->GetParaAtts(at), *s.story->GetGlyphAtts(at))->italic;
    };
    std::wstring asked;
    bool answer = false;
    TextCmdDialogs::Get().ask = [&](const std::wstring& text) {
        asked = text;
        return answer;
    };
    s.Select(0, 3);
    ASSERT_TRUE(s.Enabled(TextCmdHelper::kCmdUpdateStyle));
    s.Run(TextCmdHelper::kCmdUpdateStyle);
    EXPECT_EQ(asked, L"Update style \"Emphasis\" from selected text?\nThis will update all other text using this style.");
    EXPECT_EQ(s.Stack().GetSize(), 0);
    EXPECT_FALSE(italicAt(15));
    answer = true;
    s.Run(TextCmdHelper::kCmdUpdateStyle);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Update Style \"Emphasis\"");
    EXPECT_TRUE(italicAt(15));
    EXPECT_FALSE(italicAt(5));
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_FALSE(italicAt(15));
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_TRUE(italicAt(15));
}

TEST(TextFormatCommands, UpdatingAStyleRecomposesTheOtherStoriesThatMayUseIt)
{
    TextCmdScene s;
    Story::CStyleSheet& sheet = *s.story->GetStyleSheet();
    sheet.AddStyle(L"Emphasis", Story::CStyleSheet::Kind::Character);
    Kernel::CPtr<Story::CStory> other = s.root.GetFactory()->NewStory();
    s.root.Append(other.get());
    other->SetText(L"elsewhere");
    Kernel::CPtr<Story::CLayout> layout = s.root.GetFactory()->NewLayout();
    other->AppendLayout(layout.get());
    Kernel::CPtr<Story::CColumn> column = s.root.GetFactory()->NewColumn();
    column->SetArea(CRect(0, 0, 500000, 500000));
    layout->AppendColumn(column.get());
    Story::CGlyphAttsDelta styled;
    styled.SetStyleName(L"Emphasis");
    other->ApplyDelta(0, other->GetLength(), styled);
    s.story->ApplyDelta(0, 3, styled);
    s.root.FastUpdate();
    const double before = column->GetLines().at(0).bottom;

    Story::CGlyphAttsDelta large;
    large.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(4800)));
    s.story->ApplyDelta(0, 3, large);
    TextCmdDialogs::Get().ask = [](const std::wstring&) { return true; };
    s.Select(0, 3);
    s.Run(TextCmdHelper::kCmdUpdateStyle);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    s.root.FastUpdate();
    EXPECT_GT(column->GetLines().at(0).bottom, before * 2) << "the other story shows the style's new size";
}

TEST(TextFormatCommands, FontsAndIgnoredSpellingApplyToTheSelectionOnly)
{
    TextCmdScene s;
    s.Select(4, 7);
    s.helper.ApplyFont(L"DejaVu Serif", false);
    EXPECT_EQ(s.story->GetGlyphAtts(5)->Get(Story::GlyphAttNo::kFontName)->ToString(), L"DejaVu Serif");
    EXPECT_EQ(s.story->GetGlyphAtts(8)->Get(Story::GlyphAttNo::kFontName), nullptr);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Font");

    // Marking text as not to be checked is for template authors only.
    s.Select(4, 6);
    TextCmdHelper::TemplateAuthoring = false;
    s.Run(TextCmdHelper::kCmdIgnoreSpelling);
    EXPECT_EQ(IntAt(s, 5, Story::GlyphAttNo::kSpellStatus), 0);
    TextCmdHelper::TemplateAuthoring = true;
    s.Run(TextCmdHelper::kCmdIgnoreSpelling);
    TextCmdHelper::TemplateAuthoring = false;
    EXPECT_EQ(IntAt(s, 5, Story::GlyphAttNo::kSpellStatus), 3);
    EXPECT_EQ(IntAt(s, 6, Story::GlyphAttNo::kSpellStatus), 0);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Ignore spelling");
}

TEST(TextFormatCommands, IndentsMoveEachParagraphByATabStepAndNeverBeforeTheEdge)
{
    TextCmdScene s(L"one\ntwo\nthree");
    const int step = s.root.GetUnitsPerInch() / 2;
    auto left = [&](size_t at) {
        const CVariant* value = s.story->GetParaAtts(at)->Get(Story::ParaAttNo::kLeftIndent);
        return value ? value->ToInt() : 0;
    };
    Story::CParaAttsDelta partway;
    partway.Add(Story::ParaAttNo::kLeftIndent, CVariant(step / 3));
    s.story->ApplyDelta(4, 4, partway);
    s.Select(1, 5);
    s.Run(TextCmdHelper::kCmdIncreaseIndent);
    EXPECT_EQ(left(0), step);
    EXPECT_EQ(left(4), step);  // to the next step, not one step further
    EXPECT_EQ(left(9), 0);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Increase Indent");
    s.Run(TextCmdHelper::kCmdDecreaseIndent);
    s.Run(TextCmdHelper::kCmdDecreaseIndent);
    EXPECT_EQ(left(0), 0);
    EXPECT_EQ(left(4), 0);
    // Nothing left to take away: no step.
    const int steps = s.Stack().GetSize();
    s.Run(TextCmdHelper::kCmdDecreaseIndent);
    EXPECT_EQ(s.Stack().GetSize(), steps);
    while (s.Stack().Undo()) {
    }
    EXPECT_EQ(left(0), 0);
    EXPECT_EQ(left(4), step / 3);
}

TEST(TextFormatCommands, HoveringOverStylesPreviewsThemAndEscapeLeavesNoTrace)
{
    TextCmdScene s;
    Story::CStyleSheet& sheet = *s.story->GetStyleSheet();
    sheet.AddStyle(L"Emphasis", Story::CStyleSheet::Kind::Character);
    sheet.AddStyle(L"Heading", Story::CStyleSheet::Kind::Paragraph);
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(1));
    s.story->ApplyDelta(0, 3, bold);
    s.Select(0, 3);
    const struct {
        const wchar_t* name;
        bool (*shows)(const TextCmdScene&);
    } hovers[] = {
        {L"Emphasis", [](const TextCmdScene& t) { return t.story->GetGlyphAtts(1)->GetStyleName() == L"Emphasis"; }},
        {L"Heading", [](const TextCmdScene& t) { return t.story->GetParaAtts(1)->GetStyleName() == L"Heading"; }},
        {L"Clear Formatting", [](const TextCmdScene& t) { return IntAt(t, 1, Story::GlyphAttNo::kBold) == 0; }},
    };
    for (const auto& hover : hovers) {
        s.helper.ApplyStyleByName(hover.name, true);
        EXPECT_TRUE(s.helper.HasPreview());
        EXPECT_TRUE(hover.shows(s)) << hover.name;
    }
    s.helper.CancelPreview();
    EXPECT_EQ(s.story->GetGlyphAtts(1)->GetStyleName(), L"");
    EXPECT_EQ(s.story->GetParaAtts(1)->GetStyleName(), L"");
    EXPECT_EQ(IntAt(s, 1, Story::GlyphAttNo::kBold), 1);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    // Choosing for real after a preview leaves one step.
    s.helper.ApplyStyleByName(L"Emphasis", true);
    s.helper.ApplyStyleByName(L"Emphasis", false);
    EXPECT_FALSE(s.helper.HasPreview());
    EXPECT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.story->GetGlyphAtts(1)->GetStyleName(), L"Emphasis");
}

TEST(TextFormatCommands, TheStylePaletteOffersTheSheetsStylesAndAppliesTheChoice)
{
    TextCmdScene s;
    s.root.GetStyleSheet()->AddStyle(L"Quote", Story::CStyleSheet::Kind::Paragraph);
    s.Select(1, 1);
    std::vector<std::wstring> offered;
    TextCmdDialogs::Get().stylePalette = [&](const std::vector<std::wstring>& styles, std::wstring& style) {
        offered = styles;
        style = L"Quote";
        return true;
    };
    s.Run(TextCmdHelper::kCmdStylePalette);
    EXPECT_NE(std::find(offered.begin(), offered.end(), L"Quote"), offered.end());
    EXPECT_EQ(s.story->GetParagraphs()[0].atts->GetStyleName(), L"Quote");
}

TEST(TextFormatCommands, ListsToggleByKindAndRestartOnlyTheFirstParagraph)
{
    TextCmdScene s(L"one\ntwo\nthree");
    auto type = [&](size_t at) {
        const CVariant* value = s.story->GetParaAtts(at)->Get(Story::ParaAttNo::kListType);
        return value ? value->ToInt() : 0;
    };
    auto restarts = [&](size_t at) {
        const CVariant* value = s.story->GetParaAtts(at)->Get(Story::ParaAttNo::kListRestart);
        return value ? value->ToInt() : 0;
    };
    auto check = [&](uint32_t id) { return s.Update(id).m_check.value_or(-1); };
    s.Select(1, 5);
    EXPECT_EQ(check(TextCmdHelper::kCmdBulletedList), 0);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdRestartList));  // no numbers to restart
    s.Run(TextCmdHelper::kCmdNumberedList);
    EXPECT_EQ(type(0), Story::CParaAtts::kNumberedList);
    EXPECT_EQ(type(4), Story::CParaAtts::kNumberedList);
    EXPECT_EQ(type(9), 0);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Numbered List");
    EXPECT_EQ(check(TextCmdHelper::kCmdNumberedList), 1);
    EXPECT_EQ(check(TextCmdHelper::kCmdBulletedList), 0);
    // Over a numbered and a plain paragraph the state is mixed; toggling lists them all.
    s.Select(5, 10);
    EXPECT_EQ(check(TextCmdHelper::kCmdNumberedList), 2);
    s.Run(TextCmdHelper::kCmdBulletedList);
    EXPECT_EQ(type(4), Story::CParaAtts::kBulletList);
    EXPECT_EQ(type(9), Story::CParaAtts::kBulletList);
    s.Run(TextCmdHelper::kCmdBulletedList);
    EXPECT_EQ(type(4), 0);
    EXPECT_EQ(type(9), 0);
    EXPECT_EQ(type(0), Story::CParaAtts::kNumberedList);

    // Restart toggles on the selection's first paragraph alone, one step each way.
    s.Select(0, 12);
    s.Run(TextCmdHelper::kCmdNumberedList);
    s.Select(5, 12);
    ASSERT_TRUE(s.Enabled(TextCmdHelper::kCmdRestartList));
    s.Run(TextCmdHelper::kCmdRestartList);
    EXPECT_EQ(restarts(4), 1);
    EXPECT_EQ(restarts(9), 0);
    EXPECT_EQ(check(TextCmdHelper::kCmdRestartList), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Paragraph Formatting");
    s.Run(TextCmdHelper::kCmdRestartList);
    EXPECT_EQ(restarts(4), 0);
    // A paragraph change that restarts numbering over several paragraphs
    // restarts the first only: the others go on counting.
    Story::CParaAttsDelta formatting;
    formatting.Add(Story::ParaAttNo::kListRestart, CVariant(1));
    formatting.Add(Story::ParaAttNo::kAlignment, CVariant(int32_t(Story::CParaAtts::kCentre)));
    s.helper.ApplyParaDeltaNamed(formatting, L"Paragraph Formatting");
    EXPECT_EQ(restarts(4), 1);
    EXPECT_EQ(restarts(9), 0);
    EXPECT_EQ(s.story->GetParaAtts(9)->Get(Story::ParaAttNo::kAlignment)->ToInt(), Story::CParaAtts::kCentre);
    s.Stack().Undo();
    EXPECT_EQ(restarts(4), 0);
    EXPECT_EQ(s.story->GetParaAtts(9)->Get(Story::ParaAttNo::kAlignment), nullptr);
}

TEST(TextFormatCommands, ChangingTheTextDefaultsIsOneStepAndEveryStoryComposesAgain)
{
    TextCmdScene s;
    Kernel::CPtr<Story::CLayout> layout = s.root.GetFactory()->NewLayout();
    s.story->AppendLayout(layout.get());
    Kernel::CPtr<Story::CColumn> column = s.root.GetFactory()->NewColumn();
    column->SetArea(CRect(0, 0, 500000, 500000));
    layout->AppendColumn(column.get());
    s.root.FastUpdate();
    auto height = [&] { return column->GetLines().at(0).bottom - column->GetLines().at(0).top; };
    const double before = height();
    const auto oldSize = s.root.GetStyleSheet()->GetDefaultGlyphAtts().Get(Story::GlyphAttNo::kSize);

    Story::CGlyphAttsDelta glyph(s.root.GetStyleSheet()->GetDefaultGlyphAtts());
    glyph.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(3600)));
    Story::CParaAttsDelta para(s.root.GetStyleSheet()->GetDefaultParaAtts());
    ASSERT_TRUE(s.helper.RunCommand(Kernel::CPtr<Story::CCmd>(new TextDefaultCmd(s.story.get(), para, glyph))));
    EXPECT_EQ(s.Stack().GetUndo(0), L"Modify Text Default");
    EXPECT_EQ(s.root.GetStyleSheet()->GetDefaultGlyphAtts().Get(Story::GlyphAttNo::kSize)->ToInt(), 3600);
    s.root.FastUpdate();
    EXPECT_GT(height(), before * 2) << "the story composed again in the larger default";

    ASSERT_TRUE(s.Stack().Undo());
    const auto* size = s.root.GetStyleSheet()->GetDefaultGlyphAtts().Get(Story::GlyphAttNo::kSize);
    EXPECT_EQ(size ? size->ToInt() : -1, oldSize ? oldSize->ToInt() : -1);
    s.root.FastUpdate();
    EXPECT_DOUBLE_EQ(height(), before);
    ASSERT_TRUE(s.Stack().Redo());
    s.root.FastUpdate();
    EXPECT_GT(height(), before * 2);
}

namespace {

// Text defaults kept in memory, as the document's settings keep them.
struct MemoryDefaults : TextDefaultsStore {
    bool Read(KendrelDoc&, int index, Kernel::CPtr<const Story::CParaAttsDelta>& para,
              Kernel::CPtr<const Story::CGlyphAttsDelta>& glyph) override
    {
        if (!held[size_t(index)])
            return false;
        para = paras[size_t(index)];
        glyph = glyphs[size_t(index)];
        return true;
    }
    void Write(KendrelDoc&, int index, const Story::CParaAttsDelta* para, const Story::CGlyphAttsDelta* glyph) override
    {
        held[size_t(index)] = true;
        paras[size_t(index)].reset(para);
        glyphs[size_t(index)].reset(glyph);
        ++writes;
    }
    std::array<bool, kCount> held{};
    std::array<Kernel::CPtr<const Story::CParaAttsDelta>, kCount> paras;
    std::array<Kernel::CPtr<const Story::CGlyphAttsDelta>, kCount> glyphs;
    int writes = 0;
};

} // namespace

// Renaming a style renames it in the text defaults that name it, as a
// paragraph or a character style, and undo puts the old names back; a
// default the document lacks is not made.
TEST(TextDefaultCommands, RenamingAStyleRenamesItInTheTextDefaults)
{
    TextCmdScene s;
    auto owned = std::make_unique<MemoryDefaults>();
    MemoryDefaults& store = *owned;
    TextDefaultsStore::Set(std::move(owned));
    auto para = [](const wchar_t* style) {
        Kernel::CPtr<Story::CParaAttsDelta> delta(new Story::CParaAttsDelta);
        delta->SetStyleName(style);
        return delta;
    };
    Kernel::CPtr<Story::CGlyphAttsDelta> strong(new Story::CGlyphAttsDelta);
    strong->SetStyleName(L"Body");
    store.held = {true, true, true, false, false, false, false, false};
    store.paras[0] = para(L"Body");
    store.paras[1] = para(L"Table Body");
    store.glyphs[2] = strong;

    Kernel::CPtr<Story::CCmd> rename(new CmdRenameTextDefaultStyles(s.story.get(), &s.doc, L"Body", L"Main"));
    ASSERT_TRUE(rename->Do());
    EXPECT_EQ(store.paras[0]->GetStyleName(), L"Main");
    EXPECT_EQ(store.paras[1]->GetStyleName(), L"Table Body") << "only the exact name";
    EXPECT_EQ(store.glyphs[2]->GetStyleName(), L"Main");
    EXPECT_EQ(strong->GetStyleName(), L"Body") << "the saved change itself is not touched";
    EXPECT_FALSE(store.held[3]) << "no default is made where the document has none";
    ASSERT_TRUE(rename->Undo());
    EXPECT_EQ(store.paras[0]->GetStyleName(), L"Body");
    EXPECT_EQ(store.glyphs[2]->GetStyleName(), L"Body");
    ASSERT_TRUE(rename->Redo());
    EXPECT_EQ(store.paras[0]->GetStyleName(), L"Main");

    // Without a store there is nothing to rename.
    TextDefaultsStore::Set(nullptr);
    Kernel::CPtr<Story::CCmd> none(new CmdRenameTextDefaultStyles(s.story.get(), &s.doc, L"Main", L"Body"));
    EXPECT_FALSE(none->Do());
}

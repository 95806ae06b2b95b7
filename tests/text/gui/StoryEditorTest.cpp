// The story editor on the story of a chain of two frames: edits go into the
// story as undo steps of the document and the frames compose them; find
// and replace in the editor replaces all in one step.
#include "commands/KendrelCmdStack.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/gui/WxTestEnvironment.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "text/IStoryRootHost.h"
#include "text/RegisterTextClasses.h"
#include "text/StoryRoot.h"
#include "text/commands/TextCmdDialogs.h"
#include "platform/system/OCRegistry.h"
#include "text/gui/FindReplaceDlg.h"
#include "text/gui/FormattingDlg.h"
#include "text/gui/InstallTextCmdDialogs.h"
#include "text/gui/StoryEditorFrame.h"
#include "text/gui/StoryViewNavigator.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include <unistd.h>

namespace {

// The toolkit, once for the whole program.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment());

class DocHost : public IStoryRootHost {
public:
    explicit DocHost(KendrelDoc& doc) : m_doc(doc) { }
    CObject* GetDocumentObject() const override { return &m_doc; }
    CObject* GetColourSchemeTable() const override { return nullptr; }
    void* GetResourceManager() const override { return nullptr; }
    void* GetMailMergeProvider() const override { return nullptr; }

private:
    KendrelDoc& m_doc;
};

// Two linked frames on no page, the second far too small for the text.
struct ChainScene {
    ChainScene()
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        doc.SetStoryRoot(&root);
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, KendrelCmdStack::kDefaultLevels));
        first->InitialiseInRect(CRect(0, 0, 200000, 16000));
        first->GetOrCreateLayout();
        first->SetText(L"alpha beta gamma delta\nsecond paragraph of the chain");
        second->InitialiseInRect(CRect(0, 50000, 200000, 150000));
        first->LinkTo(second.get());
        root.FullUpdate();
    }
    ~ChainScene()
    {
        if (StoryEditorFrame* editor = StoryEditorFrame::Get())
            delete editor;
        TextCmdDialogs::Get() = TextCmdDialogs();
        // The root dies before the document: the document must not reach it then.
        doc.SetStoryRoot(nullptr);
    }
    Story::CStory& Story() const { return *first->GetStory(0); }
    // The text the frames show, in chain order.
    std::wstring Shown() const
    {
        std::wstring shown;
        for (const Frame* frame : {first.get(), second.get()}) {
            const Story::CColumn* column = frame->GetFirstColumn();
            if (column && column->GetEnd() > column->GetStart())
                shown += Story().GetText().substr(column->GetStart(), column->GetEnd() - column->GetStart()) + L"|";
        }
        return shown;
    }

    KendrelDoc doc;
    DocHost host {doc};
    StoryRoot root {&host, nullptr};
    StoryRootScope scope {&root};
    std::unique_ptr<Frame> first = std::make_unique<Frame>();
    std::unique_ptr<Frame> second = std::make_unique<Frame>();
};

TEST(StoryEditorTest, TypingInTheEditorChangesTheStoryTheFramesShow)
{
    ChainScene s;
    const std::wstring before = s.Shown();
    ASSERT_NE(before.find(L"|second"), std::wstring::npos)
        << before; // the second paragraph flows into the second frame

    // Opened as the notes command opens it.
    InstallTextCmdDialogs();
    TextCmdDialogs::Get().openStory(&s.Story(), 6, 10);
    StoryEditorFrame* editor = StoryEditorFrame::Get();
    ASSERT_NE(editor, nullptr);
    long selectedFrom = 0, selectedTo = 0;
    editor->GetEditorCtrl()->GetSelection(&selectedFrom, &selectedTo);
    EXPECT_EQ(selectedFrom, 6);  // the selection it was opened with
    EXPECT_EQ(selectedTo, 10);
    EXPECT_EQ(editor->GetStory(), &s.Story());
    EXPECT_EQ(editor->GetEditorCtrl()->GetValue().ToStdWstring(), s.Story().GetText());
    EXPECT_EQ(editor->GetStylePane()->GetCount(), 2u);

    // Type at the start of the second paragraph, as the control reports it.
    const long at = long(s.Story().GetText().find(L"second"));
    editor->GetEditorCtrl()->SetInsertionPoint(at);
    editor->GetEditorCtrl()->WriteText("the ");
    EXPECT_EQ(s.Story().GetText(), L"alpha beta gamma delta\nthe second paragraph of the chain");
    EXPECT_NE(s.Shown().find(L"|the second"), std::wstring::npos) << s.Shown();
    ASSERT_GE(s.doc.GetUndoStack()->GetSize(), 1);

    // Deleting a stretch in the control deletes it from the story.
    editor->GetEditorCtrl()->Remove(6, 11); // "beta "
    EXPECT_EQ(s.Story().GetText(), L"alpha gamma delta\nthe second paragraph of the chain");

    // An object character or a control character cannot be typed into the story.
    const size_t steps = size_t(s.doc.GetUndoStack()->GetSize());
    editor->GetEditorCtrl()->SetInsertionPoint(0);
    editor->GetEditorCtrl()->WriteText(wxString(L"\uFFFC\x01"));
    editor->SyncFromStory();
    EXPECT_EQ(s.Story().GetText(), L"alpha gamma delta\nthe second paragraph of the chain");
    EXPECT_EQ(editor->GetEditorCtrl()->GetValue().ToStdWstring(), s.Story().GetText());
    EXPECT_EQ(size_t(s.doc.GetUndoStack()->GetSize()), steps);

    // Undone on the document's stack, the editor shows the story again.
    while (s.doc.GetUndoStack()->Undo()) { }
    editor->SyncFromStory();
    EXPECT_EQ(s.Story().GetText(), L"alpha beta gamma delta\nsecond paragraph of the chain");
    EXPECT_EQ(editor->GetEditorCtrl()->GetValue().ToStdWstring(), s.Story().GetText());
    EXPECT_EQ(s.Shown(), before);
}

TEST(StoryEditorTest, FindAndReplaceInTheEditorReplacesAllInOneStep)
{
    FindReplaceHistory::Instance().Clear();
    ChainScene s;
    StoryEditorFrame* editor = StoryEditorFrame::OpenStory(nullptr, &s.doc, &s.Story());
    editor->ShowFindReplace();
    FindReplaceDlg* dialog = editor->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::wstring> messages;
    dialog->SetMessageSink([&](const std::wstring& text) { messages.push_back(text); });

    dialog->GetFindCtrl()->SetValue("the");
    dialog->GetReplaceCtrl()->SetValue("THE");
    dialog->GetWholeWordCtrl()->SetValue(true);
    EXPECT_TRUE(dialog->GetReplaceAllCtrl()->IsEnabled());
    dialog->ReplaceAll();
    EXPECT_EQ(s.Story().GetText(), L"alpha beta gamma delta\nsecond paragraph of THE chain");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), L"Replaced 1 occurrence");
    EXPECT_EQ(s.doc.GetUndoStack()->GetSize(), 1);
    EXPECT_NE(s.Shown().find(L"THE chain"), std::wstring::npos);
    s.doc.GetUndoStack()->Undo();
    EXPECT_EQ(s.Story().GetText(), L"alpha beta gamma delta\nsecond paragraph of the chain");

    // Find Next selects the match in the story and, once idle, in the control.
    dialog->GetFindCtrl()->SetValue("gamma");
    dialog->FindOrReplace(false, false);
    const auto range = editor->GetTextSelection()->GetRanges().back();
    EXPECT_EQ(range.from, 11u);
    EXPECT_EQ(range.to, 16u);
    editor->SyncFromStory();
    long from = 0, to = 0;
    editor->GetEditorCtrl()->GetSelection(&from, &to);
    EXPECT_EQ(from, 11);
    EXPECT_EQ(to, 16);
    // Histories keep the most recent first, once each.
    dialog->GetFindCtrl()->SetValue("THE");
    dialog->ApplyFindSettings();
    EXPECT_EQ(dialog->GetFindHistory(), (std::vector<std::wstring> {L"THE", L"gamma"}));

    // A pattern that does not compile is refused with the tool's message.
    messages.clear();
    dialog->GetPatternCtrl()->SetValue(true);
    dialog->GetFindCtrl()->SetValue("*a");
    EXPECT_FALSE(dialog->ApplyFindSettings());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(L"must be preceded"), std::wstring::npos);
}

// Every find dialog lists the same histories; the first one after start-up
// offers the options the last run used.
TEST(StoryEditorTest, FindDialogsShareTheHistoryAndTheFirstTakesTheLoadedOptions)
{
    const auto dir = std::filesystem::temp_directory_path() / ("vt_finddlg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    OCRegistry settings(L"Test", {dir / "settings.conf"}, false);
    const std::vector<std::uint8_t> stored = FindReplaceHistory::Encode({L"beta", L"alpha"});
    settings.SetBinary(L"Misc", L"FindStrings", stored.data(), stored.size());
    settings.Set(L"Misc", L"MatchWholeWord", 1);
    settings.Set(L"Misc", L"iFindComboSel", 1);
    settings.Set(L"Misc", L"Replace", L"BETA");
    settings.Set(L"Misc", L"iRangeSel", FindReplaceHistory::kRangeAllStories);
    FindReplaceHistory::Instance().Clear();
    FindReplaceHistory::Instance().Load(settings, L"Misc");

    ChainScene s;
    StoryEditorFrame* editor = StoryEditorFrame::OpenStory(nullptr, &s.doc, &s.Story());
    editor->ShowFindReplace();
    FindReplaceDlg* first = editor->GetFindDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetFindCtrl()->GetValue(), "alpha");
    EXPECT_EQ(first->GetFindCtrl()->GetCount(), 2u);
    EXPECT_EQ(first->GetReplaceCtrl()->GetValue(), "BETA");
    EXPECT_TRUE(first->GetWholeWordCtrl()->GetValue());
    EXPECT_FALSE(first->GetMatchCaseCtrl()->GetValue());
    EXPECT_TRUE(first->GetAllStoriesCtrl()->GetValue());

    // A second view's dialog: it only hands texts over here.
    struct NoView : IFindReplaceTarget {
        std::vector<Story::CStory*> GetStories() override { return {}; }
        Story::CSelection* GetSelection() override { return nullptr; }
        bool ShowRange(Story::CStory*, size_t, size_t, bool) override { return false; }
        void AddDone(Story::CCmd*) override { }
        void UpdateStories(bool) override { }
    } view;
    FindReplaceDlg second(nullptr, view);
    EXPECT_EQ(second.GetFindCtrl()->GetValue(), ""); // the loaded options went to the first
    EXPECT_FALSE(second.GetWholeWordCtrl()->GetValue());
    first->GetFindCtrl()->SetValue("gamma");
    first->ApplyFindSettings();
    second.ShowDialog();
    ASSERT_EQ(second.GetFindCtrl()->GetCount(), 3u);
    EXPECT_EQ(second.GetFindCtrl()->GetString(0), "gamma");
    second.GetFindCtrl()->SetValue("ALPHA");
    second.ApplyFindSettings();
    EXPECT_EQ(first->GetFindHistory(), (std::vector<std::wstring> {L"ALPHA", L"gamma", L"beta"}));
    second.Hide();

    // What the dialogs used is written back for the next run.
    ASSERT_TRUE(FindReplaceHistory::Instance().Save(settings, L"Misc"));
    std::vector<std::uint8_t> saved;
    ASSERT_TRUE(settings.Get(L"Misc", L"FindStrings", saved));
    EXPECT_EQ(FindReplaceHistory::Decode(saved), (std::vector<std::wstring> {L"ALPHA", L"gamma", L"beta"}));
    EXPECT_EQ(settings.GetString(L"Misc", L"Find"), L"ALPHA");
    EXPECT_EQ(settings.GetInt(L"Misc", L"iFindComboSel"), 0);
    FindReplaceHistory::Instance().Clear();
    std::filesystem::remove_all(dir);
}

TEST(StoryEditorTest, TheFindButtonsFollowWhatThereIsToSearch)
{
    ChainScene s;
    StoryEditorFrame* editor = StoryEditorFrame::OpenStory(nullptr, &s.doc, &s.Story());
    editor->ShowFindReplace();
    FindReplaceDlg* dialog = editor->GetFindDialog();
    dialog->GetFindCtrl()->SetValue("");
    dialog->UpdateControls();
    EXPECT_FALSE(dialog->GetFindNextCtrl()->IsEnabled());
    EXPECT_FALSE(dialog->GetMatchCaseCtrl()->IsEnabled());
    // A caret only: no selection to search in.
    EXPECT_FALSE(dialog->GetSelectionCtrl()->IsEnabled());
    dialog->GetFindCtrl()->SetValue("beta");
    dialog->UpdateControls();
    EXPECT_TRUE(dialog->GetFindNextCtrl()->IsEnabled());
    EXPECT_TRUE(dialog->GetSelectAllCtrl()->IsEnabled());
    // Select All in the story editor covers the current story only.
    dialog->GetAllStoriesCtrl()->SetValue(true);
    dialog->UpdateControls();
    EXPECT_FALSE(dialog->GetSelectAllCtrl()->IsEnabled());
    editor->GetTextSelection()->SetRange(0, 5);
    dialog->UpdateControls();
    EXPECT_TRUE(dialog->GetSelectionCtrl()->IsEnabled());
    dialog->GetSelectionCtrl()->SetValue(true);
    dialog->UpdateControls();
    EXPECT_FALSE(dialog->GetFindNextCtrl()->IsEnabled()); // only Replace All searches a selection
    EXPECT_TRUE(dialog->GetReplaceAllCtrl()->IsEnabled());
}

} // namespace

TEST(StoryEditorTest, TheFindMenuInsertsCodesAtTheCaretAndFindsByParagraphStyle)
{
    // Codes go to the box that takes them.
    EXPECT_EQ(FindCodeMenu::CodeFor(40631, FindCodeMenu::kFind), L"^t");
    EXPECT_EQ(FindCodeMenu::CodeFor(40631, FindCodeMenu::kReplace), L"^t");
    EXPECT_EQ(FindCodeMenu::CodeFor(40601, FindCodeMenu::kFind), L"^#");
    EXPECT_EQ(FindCodeMenu::CodeFor(40601, FindCodeMenu::kReplace), L"") << "patterns are not replacements";
    EXPECT_EQ(FindCodeMenu::CodeFor(40615, FindCodeMenu::kReplace), L"^h");
    EXPECT_EQ(FindCodeMenu::CodeFor(40616, FindCodeMenu::kFind), L"") << "breaks to insert are replacements";
    EXPECT_EQ(FindCodeMenu::CodeFor(FindCodeMenu::kClearFormat, FindCodeMenu::kFind), L"");

    ChainScene s;
    Story::CStyleSheet* sheet = s.Story().GetStyleSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->AddStyle(L"Heading", Story::CStyleSheet::Kind::Paragraph);
    const size_t second = s.Story().GetText().find(L"second");
    s.Story().ApplyDelta(second, second, *Story::CParaAttsDelta::ApplyStyle(L"Heading"));
    const std::vector<std::wstring> names = sheet->GetNames(Story::CStyleSheet::Kind::Paragraph);
    const auto heading = std::find(names.begin(), names.end(), L"Heading");
    ASSERT_NE(heading, names.end());

    StoryEditorFrame* editor = StoryEditorFrame::OpenStory(nullptr, &s.doc, &s.Story());
    editor->ShowFindReplace();
    FindReplaceDlg* dialog = editor->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetMessageSink([](const std::wstring&) {});

    dialog->GetFindCtrl()->ChangeValue("ab");
    dialog->GetFindCtrl()->SetInsertionPoint(1);
    dialog->OnCodeMenu(FindCodeMenu::kFind, 40631);
    EXPECT_EQ(dialog->GetFindCtrl()->GetValue().ToStdWstring(), L"a^tb");
    EXPECT_EQ(dialog->GetFindCtrl()->GetInsertionPoint(), 3);

    // "a" in the Heading paragraph only: the first paragraph's "alpha" is passed over.
    dialog->GetFindCtrl()->ChangeValue("a");
    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kStyleBase + int(heading - names.begin()));
    EXPECT_EQ(dialog->GetStyle(FindCodeMenu::kFind), L"Heading");
    dialog->FindOrReplace(false, false);
    const auto found = editor->GetTextSelection()->GetRanges().back();
    EXPECT_GE(found.from, second);
    EXPECT_EQ(s.Story().GetText()[found.from], L'a');
    // Cleared, the first "a" of the story is found again.
    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kClearFormat);
    EXPECT_EQ(dialog->GetStyle(FindCodeMenu::kFind), L"");
    editor->GetTextSelection()->SetCaret(0);
    dialog->FindOrReplace(false, false);
    EXPECT_EQ(editor->GetTextSelection()->GetRanges().back().from, 0u);
}

// The Format items of the find menu: character and paragraph formats from
// the formatting dialog, the hyperlink condition found with an empty box,
// any character through "Other...", and "Clear Format" dropping them all.
TEST(StoryEditorTest, TheFindMenuFindsByFormatConditionAndAnyCharacter)
{
    ChainScene s;
    const size_t beta = s.Story().GetText().find(L"beta");
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(1));
    s.Story().ApplyDelta(beta, beta + 4, bold);
    StoryEditorFrame* editor = StoryEditorFrame::OpenStory(nullptr, &s.doc, &s.Story());
    editor->ShowFindReplace();
    FindReplaceDlg* dialog = editor->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetMessageSink([](const std::wstring&) {});
    int pageAsked = 0;
    dialog->SetFormatEditor([&](int page, Story::CParaAttsDelta&, Story::CGlyphAttsDelta& glyph) {
        pageAsked = page;
        glyph.Add(Story::GlyphAttNo::kBold, CVariant(1));
        return true;
    });

    // An empty box finds nothing until there is a format to look for.
    dialog->GetFindCtrl()->ChangeValue("");
    dialog->UpdateControls();
    EXPECT_FALSE(dialog->GetFindNextCtrl()->IsEnabled());
    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kCharacterFormat);
    EXPECT_EQ(pageAsked, FormattingDlg::kFontPage);
    EXPECT_TRUE(dialog->GetFindNextCtrl()->IsEnabled());
    EXPECT_NE(dialog->GetFormatLabel(FindCodeMenu::kFind), L"");
    editor->GetTextSelection()->SetCaret(0);
    dialog->FindOrReplace(false, false);
    auto found = editor->GetTextSelection()->GetRanges().back();
    EXPECT_EQ(found.from, beta);
    EXPECT_EQ(found.to, beta + 4);
    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kParagraphFormat);
    EXPECT_EQ(pageAsked, FormattingDlg::kParagraphPage);

    // [Hyperlink] on bold text that links nowhere finds nothing.
    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kHyperlink);
    EXPECT_EQ(dialog->GetConditions(), FindReplaceTool::kHyperlinkCondition);
    EXPECT_EQ(dialog->GetFormatLabel(FindCodeMenu::kFind).rfind(L"[Hyperlink]; ", 0), 0u);
    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kMissingFonts);
    EXPECT_EQ(dialog->GetFormatLabel(FindCodeMenu::kFind).rfind(L"[Missing Fonts]; [Hyperlink]; ", 0), 0u);
    dialog->OnCodeMenu(FindCodeMenu::kReplace, FindCodeMenu::kHyperlink);
    EXPECT_EQ(dialog->GetConditions(), FindReplaceTool::kHyperlinkCondition | FindReplaceTool::kMissingFontCondition)
        << "conditions are found, not given";
    editor->GetTextSelection()->SetCaret(0);
    dialog->FindOrReplace(false, false);
    found = editor->GetTextSelection()->GetRanges().back();
    EXPECT_EQ(found.from, found.to) << "nothing selected";

    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kClearFormat);
    EXPECT_EQ(dialog->GetConditions(), 0);
    EXPECT_TRUE(dialog->GetGlyphFormat(FindCodeMenu::kFind).IsEmpty());
    EXPECT_EQ(dialog->GetFormatLabel(FindCodeMenu::kFind), L"");

    // "Other..." puts the chosen character's code in at the caret; no chooser, nothing.
    dialog->GetFindCtrl()->ChangeValue("ab");
    dialog->GetFindCtrl()->SetInsertionPoint(1);
    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kOtherCharacter);
    EXPECT_EQ(dialog->GetFindCtrl()->GetValue().ToStdWstring(), L"ab");
    FindReplaceDlg::SetSymbolChooser([](wxWindow*, std::wstring& code) {
        code = L"U+00E9";
        return true;
    });
    dialog->OnCodeMenu(FindCodeMenu::kFind, FindCodeMenu::kOtherCharacter);
    FindReplaceDlg::SetSymbolChooser(nullptr);
    EXPECT_EQ(dialog->GetFindCtrl()->GetValue().ToStdWstring(), L"a^U+00E9b");
}

// The note pane lists the text's notes of the chosen kind; opening one edits
// its body, whose pane still lists the notes of the text it belongs to. The
// formatted display shows the text in its own styles.
TEST(StoryEditorTest, TheNotePaneOpensNoteBodiesAndTheFormattedDisplayShowsStyles)
{
    ChainScene s;
    auto addNote = [&](size_t at, int kind, const wchar_t* text) {
        Kernel::CPtr<Story::CStory> body = s.root.GetFactory()->NewStory();
        s.root.Append(body.get());
        body->SetText(text);
        auto* note = new Story::CGlyphNote(kind, body.get());
        EXPECT_TRUE(s.Story().InsertPlaceHolder(at, note));
        return note;
    };
    addNote(5, 0, L"First footnote.");
    Story::CGlyphNote* endnote = addNote(11, 1, L"An endnote.\nIn two paragraphs.");
    addNote(17, 0, L"Second footnote.");
    s.root.FullUpdate();
    StoryEditorFrame* editor = StoryEditorFrame::OpenStory(nullptr, &s.doc, &s.Story());
    EXPECT_FALSE(editor->IsNotePaneShown());
    EXPECT_EQ(editor->GetNotesCtrl()->GetCount(), 0u) << "a hidden pane lists nothing";
    editor->ShowNotePane(true);
    ASSERT_EQ(editor->GetNotesCtrl()->GetCount(), 2u);
    EXPECT_EQ(editor->GetNotesCtrl()->GetString(0).ToStdWstring(), L"1\tFirst footnote.");
    EXPECT_EQ(editor->GetNotesCtrl()->GetString(1).ToStdWstring(), L"2\tSecond footnote.");
    editor->SetNoteKind(1);
    ASSERT_EQ(editor->GetNotesCtrl()->GetCount(), 1u);
    EXPECT_EQ(editor->GetNotesCtrl()->GetString(0).ToStdWstring(), L"i\tAn endnote. In two paragraphs.");
    EXPECT_FALSE(editor->OpenNote(1));
    ASSERT_TRUE(editor->OpenNote(0));
    EXPECT_EQ(editor->GetStory(), endnote->GetBody());
    EXPECT_EQ(editor->GetEditorCtrl()->GetValue().ToStdWstring(), L"An endnote.\nIn two paragraphs.");
    EXPECT_EQ(editor->GetNotesCtrl()->GetCount(), 1u) << "the notes of the text the body belongs to";

    // Formatted: the bold word shows bold, the rest plain; plain again when switched off.
    editor->ShowStory(&s.Story());
    // The notes stand inside "gamma"; "delta" is whole.
    const size_t delta = s.Story().GetText().find(L"delta");
    ASSERT_NE(delta, std::wstring::npos);
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(1));
    s.Story().ApplyDelta(delta, delta + 5, bold);
    auto weightAt = [&](size_t at) {
        wxTextAttr attr;
        EXPECT_TRUE(editor->GetEditorCtrl()->GetStyle(long(at) + 1, attr));
        return attr.GetFontWeight();
    };
    editor->SetFormattedDisplay(true);
    EXPECT_EQ(weightAt(delta), wxFONTWEIGHT_BOLD);
    EXPECT_NE(weightAt(0), wxFONTWEIGHT_BOLD);
    editor->SetFormattedDisplay(false);
    EXPECT_NE(weightAt(delta), wxFONTWEIGHT_BOLD);
}

// Tools that walk text show what they find in the story editor through its
// navigator: another story's range switches the editor to it.
TEST(StoryEditorTest, TheEditorsNavigatorShowsRangesOfAnyStory)
{
    ChainScene s;
    Kernel::CPtr<Story::CStory> other = s.root.GetFactory()->NewStory();
    s.root.Append(other.get());
    other->SetText(L"another story");
    StoryEditorFrame* editor = StoryEditorFrame::OpenStory(nullptr, &s.doc, &s.Story());
    StoryViewNavigator navigator(&s.doc, *editor);
    EXPECT_TRUE(navigator.ShowRange(*other, 8, 13));
    EXPECT_EQ(editor->GetStory(), other.get());
    EXPECT_EQ(editor->GetTextSelection()->GetRanges().back().from, 8u);
    long from = 0, to = 0;
    editor->GetEditorCtrl()->GetSelection(&from, &to);
    EXPECT_EQ(std::pair(from, to), std::pair(8L, 13L));
    EXPECT_TRUE(navigator.ShowPosition(s.Story(), 1000)) << "clamped to the story";
    EXPECT_EQ(editor->GetStory(), &s.Story());
    EXPECT_EQ(editor->GetTextSelection()->GetRanges().back().from, s.Story().GetLength());
    EXPECT_FALSE(navigator.ShowObject(s.first.get()));
    EXPECT_FALSE(navigator.IsRangeOverset(s.Story(), 0, s.Story().GetLength())) << "the editor shows all";
}

// Text reached from the page view's command targets without a text tool of
// their own: Insert Symbol and Insert Table of Contents into the edited
// text, and find and replace over the document's stories.
#include "TargetTestSupport.h"

#include "cmdtargets/FillsCmdTarget.h"
#include "cmdtargets/ICommandPrompt.h"
#include "cmdtargets/InsertCmdTarget.h"
#include "cmdtargets/PageViewFindTarget.h"
#include "cmdtargets/TextSymbolInserter.h"
#include "document/Layer.h"
#include "document/styling/SelectionText.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/FindReplaceTool.h"
#include "text/RegisterTextClasses.h"
#include "text/StoryRoot.h"
#include "text/TableOfContents.h"
#include "text/TocDefinitions.h"
#include "text/TextStoryFactory.h"
#include "text/commands/TextCmdHelperOwner.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

namespace {

// What a text tool answers its command helper: a selection in one story.
struct TextToolStandIn : BaseCmdTarget, TextCmdHelperOwner {
    Story::CSelection* GetTextSelection(bool) override { return selection.get(); }
    KendrelDoc* GetDocument() const override { return document; }
    bool IsMultiObjectSelection() const override { return multi; }
    bool IsObjectMode() const override { return objectMode; }
    void SetCaret(Story::CLayout* layout, size_t offset) override
    {
        Story::CStory* story = layout ? layout->GetStory() : nullptr;
        if (!story)
            return;
        if (!selection || selection->GetStory() != story)
            selection.reset(new Story::CSelection(story));
        selection->SetCaret(offset);
    }
    Kernel::CPtr<Story::CSelection> selection;
    KendrelDoc* document = nullptr;
    bool multi = false;
    bool objectMode = false;
};

struct SymbolPrompt : vt::test::CancellingPrompt {
    bool ChooseSymbol(SymbolChoice& choice) override
    {
        offeredFace = choice.face;
        if (!answer)
            return false;
        choice = *answer;
        return true;
    }
    std::optional<SymbolChoice> answer;
    std::wstring offeredFace;
};

struct ContentsPrompt : vt::test::CancellingPrompt {
    bool ChooseContents(ContentsChoice& choice) override
    {
        offered = choice.definitions;
        if (!answer)
            return false;
        choice.chosen = answer->chosen;
        choice.name = answer->name;
        choice.title = answer->title;
        choice.prefix = answer->prefix;
        return true;
    }
    std::optional<ContentsChoice> answer;
    const TocDefinitions* offered = nullptr;
};

template <class Target>
struct TextFixture : BoundTarget<Target> {
    TextFixture() : root(nullptr, nullptr), scope(&root)
    {
        static const bool registered = [] {
            RegisterTextClasses();
            RegisterTextObjectClasses();
            return true;
        }();
        (void)registered;
        this->doc.doc.SetStoryRoot(&root);
        tool.document = &this->doc.doc;
        this->view.tool = &tool;
    }
    ~TextFixture()
    {
        tool.selection.reset();
        this->doc.doc.SetStoryRoot(nullptr);
    }
    Frame* AddFrame(int page, const std::wstring& text)
    {
        Frame* frame = this->doc.AddFrame(page, CRect(0, 0, 200000, 100000), text);
        frame->ComposeText();
        return frame;
    }
    Story::CStory& StoryOf(Frame* frame) { return *frame->GetStory(0); }
    void Edit(Frame* frame, size_t from, size_t to)
    {
        tool.SetCaret(frame->GetTextLayout(0), from);
        tool.selection->SetRange(from, to);
    }
    std::wstring FaceAt(Frame* frame, size_t at)
    {
        const CVariant* face = StoryOf(frame).GetGlyphAtts(at)->Get(Story::GlyphAttNo::kFontName);
        return face ? face->ToString() : L"";
    }
    StoryRoot root;
    StoryRootScope scope;
    TextToolStandIn tool;
};

} // namespace

// Insert Symbol and Insert Table of Contents put text at the caret.
TEST(InsertSymbolCommand, OffersOnlyWhileOneObjectsTextIsEdited)
{
    for (const uint32_t command : {InsertCmdTarget::ID_INSERT_SYMBOL_OTHER, InsertCmdTarget::ID_INSERT_TOC}) {
        SCOPED_TRACE(command);
        TextFixture<InsertCmdTarget> f;
        Frame* frame = f.AddFrame(0, L"abc");
        EXPECT_FALSE(f.Update(command).enabled) << "no text selection";
        f.Edit(frame, 1, 1);
        EXPECT_TRUE(f.Update(command).enabled);
        f.tool.objectMode = true;
        EXPECT_FALSE(f.Update(command).enabled) << "the object, not its text, is selected";
        f.tool.objectMode = false;
        f.tool.multi = true;
        EXPECT_FALSE(f.Update(command).enabled) << "several objects";
        f.tool.multi = false;
        f.view.tool = nullptr;
        EXPECT_FALSE(f.Update(command).enabled) << "no tool";
    }
}

TEST(InsertSymbolCommand, TheChosenCharacterReplacesTheSelectionInItsFontAsOneUndoStep)
{
    TextFixture<InsertCmdTarget> f;
    Frame* frame = f.AddFrame(0, L"abcd");
    SymbolPrompt prompt;
    vt::test::PromptScope scope(&prompt);
    f.Edit(frame, 1, 3);
    const std::wstring face = f.FaceAt(frame, 1);

    // Cancelled: nothing changes, no step.
    const int steps = f.doc.Stack().GetSize();
    f.Run(InsertCmdTarget::ID_INSERT_SYMBOL_OTHER);
    EXPECT_EQ(prompt.offeredFace, TextSymbolInserter(f.tool).FaceAtCaret()) << "the dialog opens on the text's face";
    EXPECT_FALSE(prompt.offeredFace.empty());
    EXPECT_EQ(f.StoryOf(frame).GetText(), L"abcd");
    EXPECT_EQ(f.doc.Stack().GetSize(), steps);

    prompt.answer = ICommandPrompt::SymbolChoice{0x263A, L"Symbol Face"};
    f.Run(InsertCmdTarget::ID_INSERT_SYMBOL_OTHER);
    EXPECT_EQ(f.StoryOf(frame).GetText(), L"a\u263Ad");
    EXPECT_EQ(f.FaceAt(frame, 1), L"Symbol Face");
    EXPECT_EQ(f.FaceAt(frame, 2), face) << "the text after keeps its font";
    EXPECT_EQ(f.tool.selection->GetCaret(), 2u) << "the caret follows the new character";
    ASSERT_EQ(f.doc.Stack().GetSize(), steps + 1);
    f.doc.Stack().Undo();
    EXPECT_EQ(f.StoryOf(frame).GetText(), L"abcd");
    EXPECT_EQ(f.FaceAt(frame, 1), face);
    f.doc.Stack().Redo();
    EXPECT_EQ(f.StoryOf(frame).GetText(), L"a\u263Ad");
    EXPECT_EQ(f.FaceAt(frame, 1), L"Symbol Face");
}

TEST(InsertSymbolCommand, AtTheCaretInTheTextsOwnFontNothingButTheCharacterChanges)
{
    TextFixture<InsertCmdTarget> f;
    Frame* frame = f.AddFrame(0, L"ab");
    f.Edit(frame, 2, 2);
    TextSymbolInserter inserter(f.tool);
    const std::wstring face = inserter.FaceAtCaret();
    EXPECT_FALSE(inserter.Insert(0, face)) << "no character";
    ASSERT_TRUE(inserter.Insert(0x00E9, face));
    EXPECT_EQ(f.StoryOf(frame).GetText(), L"ab\u00E9");
    EXPECT_EQ(f.FaceAt(frame, 2), f.FaceAt(frame, 0));
    ASSERT_TRUE(inserter.Insert(0x00E8, L""));
    EXPECT_EQ(f.StoryOf(frame).GetText(), L"ab\u00E9\u00E8");
}

// A new contents goes in before the caret's paragraph together with its
// definition, one undo step; an existing one is repeated; a name already
// taken, or a cancelled dialog, changes nothing.
TEST(InsertContentsCommand, NewContentsComeWithTheirDefinitionAndExistingOnesAreRepeated)
{
    TextFixture<InsertCmdTarget> f;
    Frame* frame = f.AddFrame(0, L"Body text");
    constexpr uint32_t kInsertToc = InsertCmdTarget::ID_INSERT_TOC;
    f.Edit(frame, 4, 4);
    ContentsPrompt prompt;
    vt::test::PromptScope scope(&prompt);
    TocDefinitions& definitions = f.root.GetTocDefinitions();
    const int steps = f.doc.Stack().GetSize();

    f.Run(kInsertToc);
    EXPECT_EQ(prompt.offered, &definitions);
    EXPECT_EQ(f.StoryOf(frame).GetText(), L"Body text") << "cancelled";

    ICommandPrompt::ContentsChoice made;
    made.name = L"Site";
    made.title = L"Pages";
    made.prefix = L"Site ";
    prompt.answer = made;
    f.Run(kInsertToc);
    const std::wstring once = f.StoryOf(frame).GetText();
    EXPECT_EQ(once.rfind(L"Pages", 0), 0u) << "before the caret's paragraph";
    EXPECT_NE(once.find(L"Body text"), std::wstring::npos);
    EXPECT_EQ(TableOfContents::GetTocName(f.StoryOf(frame), 0), L"Site");
    Story::CTocAtts* site = definitions.Find(L"Site");
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->GetTitle(), L"Pages");
    EXPECT_EQ(site->GetStylePrefix(), L"Site ");
    ASSERT_EQ(f.doc.Stack().GetSize(), steps + 1);
    f.doc.Stack().Undo();
    EXPECT_EQ(f.StoryOf(frame).GetText(), L"Body text");
    EXPECT_EQ(definitions.Find(L"Site"), nullptr);
    f.doc.Stack().Redo();
    EXPECT_EQ(f.StoryOf(frame).GetText(), once);
    ASSERT_EQ(definitions.Find(L"Site"), site);

    // The name is taken now.
    f.Run(kInsertToc);
    EXPECT_EQ(f.StoryOf(frame).GetText(), once);
    EXPECT_EQ(f.doc.Stack().GetSize(), steps + 1);

    ICommandPrompt::ContentsChoice repeated;
    repeated.chosen = site;
    prompt.answer = repeated;
    f.Edit(frame, once.size(), once.size());
    f.Run(kInsertToc);
    const std::wstring twice = f.StoryOf(frame).GetText();
    EXPECT_EQ(twice.find(L"Pages"), 0u);
    EXPECT_NE(twice.find(L"Pages", 1), std::wstring::npos) << "a second copy";
    EXPECT_EQ(definitions.GetAll().size(), 1u);
    EXPECT_EQ(f.doc.Stack().GetSize(), steps + 2);
}

TEST(PageViewFind, StoriesOfTheCurrentPageComeFirstAndTheEditedStoryBeforeAll)
{
    TextFixture<InsertCmdTarget> f;
    Frame* onFirst = f.AddFrame(0, L"one");
    Frame* onSecond = f.AddFrame(1, L"two");
    Frame* alsoFirst = f.AddFrame(0, L"three");
    PageViewFindTarget target(f.doc.doc, f.view);
    f.view.engine.ShowSpread(f.doc.PageSpread(1));
    std::vector<Story::CStory*> stories = target.GetStories();
    ASSERT_EQ(stories.size(), 3u);
    EXPECT_EQ(stories[0], &f.StoryOf(onSecond));
    EXPECT_EQ(stories[1], &f.StoryOf(onFirst));
    EXPECT_EQ(stories[2], &f.StoryOf(alsoFirst));
    Story::CSelection* start = target.GetSelection();
    ASSERT_NE(start, nullptr) << "without edited text a search starts somewhere";
    EXPECT_EQ(start->GetStory(), &f.StoryOf(onSecond));
    EXPECT_EQ(start->GetCaret(), 0u);

    f.Edit(alsoFirst, 0, 0);
    stories = target.GetStories();
    ASSERT_EQ(stories.size(), 3u);
    EXPECT_EQ(stories[0], &f.StoryOf(alsoFirst));
    EXPECT_EQ(target.GetSelection(), f.tool.selection.get());
}

TEST(PageViewFind, AMatchOnAnotherPageSelectsItsObjectAndItsTextTool)
{
    TextFixture<InsertCmdTarget> f;
    f.AddFrame(0, L"alpha");
    Frame* far = f.AddFrame(2, L"beta gamma");
    PageViewFindTarget target(f.doc.doc, f.view);
    EXPECT_EQ(PageViewFindTarget::HolderAt(f.StoryOf(far), 5), far);

    ASSERT_TRUE(target.ShowRange(&f.StoryOf(far), 5, 10, false));
    EXPECT_EQ(f.view.engine.GetCurrentSpread(), f.doc.PageSpread(2));
    EXPECT_EQ(f.view.selection.GetSingleObject(), far);
    EXPECT_EQ(f.view.requestedTool, "FrameEditTool");
    ASSERT_NE(f.tool.selection, nullptr);
    EXPECT_EQ(f.tool.selection->GetStory(), &f.StoryOf(far));
    ASSERT_EQ(f.tool.selection->GetRanges().size(), 1u);
    EXPECT_EQ(f.tool.selection->GetRanges()[0].from, 5u);
    EXPECT_EQ(f.tool.selection->GetRanges()[0].to, 10u);
    EXPECT_FALSE(target.ShowRange(nullptr, 0, 0, false));
}

TEST(PageViewFind, ReplaceAllWithoutATextToolIsOneUndoStep)
{
    TextFixture<InsertCmdTarget> f;
    Frame* first = f.AddFrame(0, L"red and red");
    Frame* second = f.AddFrame(1, L"red sky");
    PageViewFindTarget target(f.doc.doc, f.view);
    FindReplaceTool tool;
    tool.SetTarget(&target);
    tool.SetRangeMode(FindReplaceTool::kAllStories);
    ASSERT_TRUE(tool.SetFindText(L"red", false));
    ASSERT_TRUE(tool.SetReplaceText(L"blue"));
    const int steps = f.doc.Stack().GetSize();
    EXPECT_EQ(tool.ReplaceAll(), 3);
    EXPECT_EQ(f.StoryOf(first).GetText(), L"blue and blue");
    EXPECT_EQ(f.StoryOf(second).GetText(), L"blue sky");
    ASSERT_EQ(f.doc.Stack().GetSize(), steps + 1);
    f.doc.Stack().Undo();
    EXPECT_EQ(f.StoryOf(first).GetText(), L"red and red");
    EXPECT_EQ(f.StoryOf(second).GetText(), L"red sky");
}

namespace {

struct TextColourPrompt : vt::test::CancellingPrompt {
    bool ChooseColour(uint32_t& colour) override
    {
        colour = 0x0000FF;
        return true;
    }
};

uint32_t TextColourOf(Frame* frame, size_t at)
{
    Kernel::CPtr<Story::CSelection> one(new Story::CSelection(frame->GetStory(0)));
    one->SetRange(at, at + 1);
    const auto* solid =
        dynamic_cast<const OrvelGDI::CFillSolid*>(SelectionText::GetFill({one}, SelectionText::kTextFill));
    return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFFu;
}

} // namespace

TEST(TextColourButton, ColoursTheTextOfTheSelectedFrameAndIsOffForObjectsWithoutText)
{
    TextFixture<FillsCmdTarget> f;
    TextColourPrompt prompt;
    vt::test::PromptScope scope(&prompt);
    Frame* frame = f.AddFrame(0, L"Hello");
    QuickShape* shape = f.doc.AddShape(0, CRect(300000, 0, 310000, 10000));
    f.Select({shape});
    EXPECT_FALSE(f.Update(FillsCmdTarget::ID_COLOUR_TEXT).enabled) << "a shape holds no text";
    f.Select({frame});
    ASSERT_TRUE(f.Update(FillsCmdTarget::ID_COLOUR_TEXT).enabled);
    const uint32_t before = TextColourOf(frame, 4);
    ASSERT_NE(before, 0x0000FFu);
    f.Run(FillsCmdTarget::ID_COLOUR_TEXT);
    EXPECT_EQ(TextColourOf(frame, 0), 0x0000FFu) << "a frame chosen as an object: all its text";
    EXPECT_EQ(TextColourOf(frame, 4), 0x0000FFu);
    EXPECT_EQ(f.doc.Stack().GetSize(), 1);
    f.doc.Stack().Undo();
    EXPECT_EQ(TextColourOf(frame, 4), before);
}

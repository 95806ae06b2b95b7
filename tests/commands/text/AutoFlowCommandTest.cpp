// Overflowing text flowed on, and text files imported: frames and pages
// offered in turn, frames made on the pages taken and on pages added at the
// end, and the whole run one undo step, before and after compared whole.
#include "../SameSaved.h"

#include "commands/text/AutoFlowCmd.h"
#include "commands/text/ImportedAnchorLinks.h"
#include "commands/text/IAutoFlowHost.h"
#include "commands/text/TextImportCmd.h"
#include "document/core/AppSettingsSource.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CLine.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "support/TempDir.h"
#include "text/FrameLayout.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

#include <deque>

using vt::test::CmdDoc;

namespace {

struct ScriptedHost : IAutoFlowHost {
    Answer Ask(const std::wstring& text, bool) override
    {
        questions.push_back(text.substr(0, text.find(L'?')));
        if (answers.empty())
            return kNo;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Warn(const std::wstring& text) override { warnings.push_back(text); }
    FrameKind ChooseFrameKind() override
    {
        ++kindAsked;
        return kind;
    }
    void ShowPage(int page, Frame*) override { shown.push_back(page); }
    Layer* GetCurrentLayer(Spread& spread) override { return spread.GetTopLayer(); }
    void BeginProgress(const std::wstring& text, size_t range) override
    {
        progressText = text;
        progressRange = range;
        progress.clear();
    }
    void SetProgress(size_t position) override { progress.push_back(position); }
    void EndProgress() override { ++progressEnded; }

    std::wstring progressText;
    size_t progressRange = 0;
    std::vector<size_t> progress;
    int progressEnded = 0;
    std::deque<Answer> answers;
    std::vector<std::wstring> questions;
    std::vector<std::wstring> warnings;
    std::vector<int> shown;
    FrameKind kind = kKindPageSize;
    int kindAsked = 0;
};

std::wstring LongText(int lines)
{
    std::wstring text;
    for (int i = 0; i < lines; ++i)
        text += L"Line " + std::to_wstring(i) + L" of a story that runs on and on\n";
    return text;
}

struct FlowScene {
    explicit FlowScene(int pages, bool pageSized = true, bool overflowing = true, bool facing = false) : d(pages)
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        RegisterSiteTreeClasses();
        if (facing)
            d.model->SetFacing(true);
        WebSiteProperties* site = WebSiteProperties::Ensure(d.doc);
        site->SetHomePage(site->FindPage(&d.PageSpread(0)->GetWebPageProperties()));
        d.doc.SetStoryRoot(root.get());
        page = d.PageSpread(0)->GetPageRect(0);
        const CRect box = pageSized ? page : CRect(page.left, page.top, page.left + page.Width() / 2, page.bottom);
        source = d.AddFrame(0, box, L"x");
        // Three pages' worth of text.
        lines = 10;
        do {
            lines *= 2;
            source->SetText(LongText(lines));
            source->GetFrameLayout()->Compose();
        } while (!source->GetFrameLayout()->IsOverflowing());
        source->SetText(overflowing ? LongText(lines * 3 / 2) : L"x");
        source->GetFrameLayout()->Compose();
        d.log.Take();
    }
    void Run()
    {
        auto* command = new AutoFlowCmd(&d.doc, &host);
        command->SetSourceFrame(source);
        d.Run(Kernel::CPtr<DocumentCmd>(command));
    }
    int Chain() const { return source->GetChainLength(); }
    bool Overflows() const
    {
        source->GetFrameLayout()->Compose();
        return source->GetFrameLayout()->IsOverflowing();
    }

    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    CmdDoc d;
    ScriptedHost host;
    CRect page;
    Frame* source = nullptr;
    int lines = 0; // more than a page holds
};

} // namespace

TEST(AutoFlowCommand, PagesTakenAndAddedAreOneUndoStep)
{
    using A = IAutoFlowHost::Answer;
    struct Case {
        const char* name;
        std::vector<A> answers;
        bool cancelled; // the walk stopped: no pages are added
    } const cases[] = {
        {"both empty pages taken, then pages added", {A::kYes, A::kYes}, false},
        {"both pages skipped, then pages added", {A::kNo, A::kNo}, false},
        {"cancelled at the first page", {A::kCancel}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowScene s(3);
        s.host.answers.assign(c.answers.begin(), c.answers.end());
        const std::string before = s.d.Saved();
        s.Run();
        const std::vector<std::wstring> asked{L"AutoFlow into page 2", L"AutoFlow into page 3"};
        EXPECT_EQ(s.host.questions, std::vector<std::wstring>(asked.begin(), asked.begin() + c.answers.size()));
        EXPECT_EQ(s.host.kindAsked, 0) << "a page-sized frame makes page-sized frames";
        if (c.cancelled) {
            EXPECT_EQ(s.Chain(), 1);
            EXPECT_TRUE(s.Overflows());
            EXPECT_EQ(s.d.doc.GetPageCount(), 3);
            EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
            continue;
        }
        EXPECT_FALSE(s.Overflows());
        EXPECT_TRUE(s.host.warnings.empty());
        const int taken = static_cast<int>(std::count(c.answers.begin(), c.answers.end(), A::kYes));
        const int added = s.d.doc.GetPageCount() - 3;
        EXPECT_GE(s.Chain(), 3) << "the text needs three frames or more";
        EXPECT_EQ(s.Chain(), 1 + taken + added) << "one frame per page taken and per page added";
        EXPECT_GE(added, taken == 2 ? 0 : 1);
        const int chain = s.Chain();
        const int pages = s.d.doc.GetPageCount();
        const std::string after = s.d.Saved();
        vt::test::UndoRedoTwice(
            s.d, before, after,
            [&] {
                EXPECT_EQ(s.Chain(), chain);
                EXPECT_EQ(s.d.doc.GetPageCount(), pages);
                EXPECT_FALSE(s.Overflows());
            },
            [&] {
                EXPECT_EQ(s.Chain(), 1);
                EXPECT_EQ(s.d.doc.GetPageCount(), 3);
                EXPECT_TRUE(s.Overflows());
            });
    }
}

TEST(AutoFlowCommand, OnlyEmptyFirstFramesOfOtherChainsAreOffered)
{
    FlowScene s(2);
    const CRect page = s.page;
    // Page 2: an empty chain of two frames (the second is not offered) and
    // a frame with text of its own.
    Frame* empty = s.d.AddFrame(1, page, L"");
    Frame* second = s.d.AddFrame(1, CRect(page.left, page.top, page.right, page.top + 1000), L"");
    empty->LinkTo(second);
    s.d.AddFrame(1, CRect(page.left, page.bottom - 1000, page.right, page.bottom), L"its own text");
    s.host.answers = {IAutoFlowHost::kYes};
    const std::string before = s.d.Saved();
    s.Run();
    EXPECT_EQ(s.host.questions, std::vector<std::wstring>{L"AutoFlow into this frame"}) << "one frame offered";
    EXPECT_EQ(empty->GetFrameLayout(), s.source->GetFrameLayout());
    EXPECT_EQ(empty->GetChainIndex(), 1);
    EXPECT_FALSE(s.Overflows());
    EXPECT_GT(s.d.doc.GetPageCount(), 2) << "the rest on added pages";
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    EXPECT_EQ(empty->GetNextFrame(), second) << "the offered frame's own chain is back";
}

TEST(AutoFlowCommand, AFrameNotFillingItsPageAsksTheFrameKind)
{
    for (auto kind : {IAutoFlowHost::kKindNone, IAutoFlowHost::kKindCopyLast, IAutoFlowHost::kKindPageSize}) {
        SCOPED_TRACE(kind);
        FlowScene s(1, false);
        s.host.kind = kind;
        const std::string before = s.d.Saved();
        s.Run();
        EXPECT_EQ(s.host.kindAsked, 1) << "asked once for the whole run";
        if (kind == IAutoFlowHost::kKindNone) {
            EXPECT_EQ(s.Chain(), 1);
            EXPECT_EQ(s.d.doc.GetPageCount(), 1);
            EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
            continue;
        }
        EXPECT_FALSE(s.Overflows());
        ASSERT_GE(s.Chain(), 2);
        auto* made = dynamic_cast<Frame*>(s.source->GetFrameLayout()->GetFrame(1));
        ASSERT_NE(made, nullptr);
        const CRect want = kind == IAutoFlowHost::kKindCopyLast ? s.source->GetSpreadBounds() : s.page;
        EXPECT_EQ(made->GetSpreadBounds(), want);
    }
}

namespace {

// The settings the import reads, for one test.
struct ImportSettings {
    explicit ImportSettings(int autoflow, int autofit = 0)
    {
        settings.Set(L"Text Import Autoflow", autoflow);
        settings.Set(L"Text Import Autofit", autofit);
        SetAppSettingsSource(&settings);
    }
    ~ImportSettings() { SetAppSettingsSource(nullptr); }
    OCAttributesMgr settings;
};

Kernel::CPtr<TextImportCmd> ImportCmd(FlowScene& s, const std::filesystem::path& file)
{
    Kernel::CPtr<TextImportCmd> command(new TextImportCmd(&s.d.doc, &s.host));
    command->SetImportFile(file, L"story.txt");
    return command;
}

} // namespace

TEST(TextImportCommand, ImportedTextFlowsOnAsTheSettingSaysAndUndoesAsOneStep)
{
    struct Case {
        const char* name;
        int autoflow;
        std::vector<IAutoFlowHost::Answer> answers;
        bool flows;
    } const cases[] = {
        {"setting 1: flows without a question", 1, {}, true},
        {"setting 2: asked, Yes", 2, {IAutoFlowHost::kYes}, true},
        {"setting 2: asked, No", 2, {IAutoFlowHost::kNo}, false},
        {"setting 0: stays in the overflow", 0, {}, false},
    };
    vt::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportSettings settings(c.autoflow);
        FlowScene s(1, true, false);
        const std::wstring text = LongText(s.lines * 2);
        vt::test::WriteFileBytes(dir / "story.txt", std::string(text.begin(), text.end()));
        s.host.answers.assign(c.answers.begin(), c.answers.end());
        Kernel::CPtr<TextImportCmd> command = ImportCmd(s, dir / "story.txt");
        ASSERT_TRUE(command->ChooseTarget(s.source));
        EXPECT_EQ(command->GetDescription(0), L"Import Text File \"story.txt\"");
        const std::string before = s.d.Saved();
        s.d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
        EXPECT_EQ(s.host.questions.size(), c.answers.size());
        EXPECT_NE(s.source->GetStory(0)->GetText().find(L"Line 1 of a story"), std::wstring::npos);
        EXPECT_EQ(s.Overflows(), !c.flows);
        EXPECT_EQ(s.d.doc.GetPageCount() > 1, c.flows);
        const int pages = s.d.doc.GetPageCount();
        const std::string after = s.d.Saved();
        vt::test::UndoRedoTwice(
            s.d, before, after, [&] { EXPECT_EQ(s.d.doc.GetPageCount(), pages); },
            [&] {
                EXPECT_EQ(s.source->GetStory(0)->GetText(), L"x");
                EXPECT_EQ(s.d.doc.GetPageCount(), 1);
            });
    }
}

TEST(TextImportCommand, WithoutAFrameTheFirstEmptyPageOrANewPageTakesTheText)
{
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "story.txt", "An imported paragraph.\n");
    ImportSettings settings(0);
    for (bool pageFree : {true, false}) {
        SCOPED_TRACE(pageFree ? "page 2 is free" : "no free page");
        FlowScene s(2, true, false);
        if (!pageFree)
            s.d.AddFrame(1, CRect(s.page.left, s.page.top, s.page.right, s.page.top + 5000), L"taken");
        // Page 1 holds the source frame, which has text: nothing is offered there.
        s.host.answers = {IAutoFlowHost::kYes};
        Kernel::CPtr<TextImportCmd> command = ImportCmd(s, dir / "story.txt");
        ASSERT_TRUE(command->ChooseTarget(nullptr));
        // Only the first page looked at is taken without a question.
        const std::wstring asked = pageFree ? L"Import text into page 2" : L"Create a new page and frame, and import text";
        EXPECT_EQ(s.host.questions, std::vector<std::wstring>{asked});
        const std::string before = s.d.Saved();
        s.d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
        EXPECT_EQ(s.d.doc.GetPageCount(), pageFree ? 2 : 3);
        Frame* made = dynamic_cast<Frame*>(command->GetSourceLayout()->GetFrame(0));
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made, s.source);
        EXPECT_EQ(made->GetStory(0)->GetText().rfind(L"An imported paragraph.", 0), 0u);
        EXPECT_EQ(made->GetSpreadBounds(), s.page);
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    }
}

TEST(TextImportCommand, AFileThatCannotBeReadChangesNothing)
{
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "broken.rtf", "{\\rtf1 {{{ never closed");
    ImportSettings settings(1);
    for (const char* name : {"missing.txt", "broken.rtf"}) {
        SCOPED_TRACE(name);
        FlowScene s(1, true, false);
        Kernel::CPtr<TextImportCmd> command = ImportCmd(s, dir / name);
        ASSERT_TRUE(command->ChooseTarget(s.source));
        const std::string before = s.d.Saved();
        s.d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
        EXPECT_EQ(s.host.warnings.size(), 1u);
        EXPECT_EQ(command->GetRecordedCount(), 0);
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    }
}

TEST(TextImportCommand, AnotherObjectSelectedAsksFirstAndArtisticTextTakesTheText)
{
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "story.txt", " and more");
    ImportSettings settings(1);
    FlowScene s(1, true, false);
    QuickShape* shape = s.d.AddShape(0, CRect(0, 0, 1000, 1000));
    s.host.answers = {IAutoFlowHost::kNo};
    EXPECT_FALSE(ImportCmd(s, dir / "story.txt")->ChooseTarget(shape));
    EXPECT_EQ(s.host.questions, std::vector<std::wstring>{L"The object currently selected is not a Text Frame. Continue"});

    auto* art = new ArtTextObject();
    art->InitialiseInRect(CRect(10000, 10000, 10000, 10000));
    art->CreateStory(nullptr);
    art->SetText(L"Sale");
    s.d.PageSpread(0)->GetTopLayer()->AppendChild(art);
    s.host.answers = {IAutoFlowHost::kYes};
    Kernel::CPtr<TextImportCmd> command = ImportCmd(s, dir / "story.txt");
    ASSERT_TRUE(command->ChooseTarget(art));
    const std::string before = s.d.Saved();
    s.d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
    EXPECT_EQ(art->GetStory(0)->GetText().rfind(L"Sale and more", 0), 0u);
    EXPECT_EQ(s.d.doc.GetPageCount(), 1) << "artistic text never flows on";
    const std::string after = s.d.Saved();
    vt::test::UndoRedoTwice(
        s.d, before, after, [&] { EXPECT_EQ(art->GetStory(0)->GetText().rfind(L"Sale and more", 0), 0u); },
        [&] { EXPECT_EQ(art->GetStory(0)->GetText(), L"Sale"); });
}

TEST(TextImportCommand, AFlowingImportShowsItsProgressToTheEnd)
{
    ImportSettings settings(1);
    vt::test::TempDir dir;
    FlowScene s(1, true, false);
    const std::wstring text = LongText(s.lines * 2);
    vt::test::WriteFileBytes(dir / "story.txt", std::string(text.begin(), text.end()));
    Kernel::CPtr<TextImportCmd> command = ImportCmd(s, dir / "story.txt");
    ASSERT_TRUE(command->ChooseTarget(s.source));
    s.d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
    EXPECT_EQ(s.host.progressText, L"Reflowing \"story.txt\"...");
    EXPECT_EQ(s.host.progressRange, s.source->GetStory(0)->GetLength());
    ASSERT_GE(s.host.progress.size(), 2u) << "once laid into the first frame, then for each frame added";
    EXPECT_TRUE(std::is_sorted(s.host.progress.begin(), s.host.progress.end()));
    EXPECT_LT(s.host.progress.front(), s.host.progressRange);
    EXPECT_EQ(s.host.progress.back(), s.host.progressRange) << "the flow placed all of it";
    EXPECT_EQ(s.host.progressEnded, 1);
}

TEST(TextImportCommand, LinksToAnchorsOfTheTextFindThePageTheAnchorLandsOn)
{
    // A story over the first page's frame and a frame on page 3: the anchor
    // "far" lands on page 3, "near" on page 1 (index 0, what an unaimed
    // link already means).
    FlowScene s(3, true, false);
    Frame* second = s.d.AddFrame(2, s.page, L"");
    s.source->LinkTo(second);
    Story::CStory* story = s.source->GetStory(0);
    const std::wstring filler = LongText(s.lines);
    story->SetText(L"to far, to near, to nowhere, to page 2\n" + filler + L"end");
    story->InsertPlaceHolder(story->GetLength() - 1, new Story::CGlyphAnchor(L"far"));
    story->InsertPlaceHolder(0, new Story::CGlyphAnchor(L"near"));
    auto link = [&](size_t from, size_t to, const std::wstring& address) {
        Story::CGlyphAttsDelta change;
        Kernel::CPtr<Story::CHyperLinkAtt> att(new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kAnchor, address));
        change.AddAtt(Story::GlyphAttNo::kHyperlink, att.get());
        story->ApplyDelta(from, to, change);
    };
    auto address = [&](size_t at) {
        const auto* att = dynamic_cast<const Story::CHyperLinkAtt*>(
            story->GetGlyphAtts(at)->GetAtt(Story::GlyphAttNo::kHyperlink));
        return att ? att->GetAddress() : L"?";
    };
    // Offsets after the anchor at 0: "to far" 1-7, "to near" 9-16, "to nowhere" 18-28, "to page 2" 30-39.
    link(1, 7, L"far");
    link(9, 16, L"near");
    link(18, 28, L"gone");
    link(30, 39, L"1#far");
    EXPECT_EQ(ImportedAnchorLinks::Resolve(*s.source->GetFrameLayout(), s.d.doc), 1);
    EXPECT_EQ(address(3), L"2#far");
    EXPECT_EQ(address(10), L"near");
    EXPECT_EQ(address(20), L"gone");
    EXPECT_EQ(address(32), L"1#far") << "a link naming its page is left as it is";
}

TEST(TextImportCommand, AutoFitSizesTheTextToFillItsFrameAsTheSettingSays)
{
    struct Case {
        const char* name;
        int autofit;
        std::vector<IAutoFlowHost::Answer> answers;
        bool longText;
        int sized; // 1 larger than the text came, -1 smaller, 0 as it came
    } const cases[] = {
        {"setting 0: never asked", 0, {}, false, 0},
        {"setting 1: a short text grows", 1, {}, false, 1},
        {"setting 1: an overflowing text shrinks to fit", 1, {}, true, -1},
        {"setting 2: asked, No", 2, {IAutoFlowHost::kNo}, false, 0},
        {"setting 2: asked, Yes", 2, {IAutoFlowHost::kYes}, false, 1},
    };
    vt::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportSettings settings(0, c.autofit);
        FlowScene s(1, true, false);
        const std::wstring text = c.longText ? LongText(s.lines * 2) : L"A few words.";
        vt::test::WriteFileBytes(dir / "story.txt", std::string(text.begin(), text.end()));
        s.host.answers.assign(c.answers.begin(), c.answers.end());
        auto size = [&] {
            s.source->GetFrameLayout()->Compose();
            // The imported text follows the frame's "x".
            for (const Story::CLine& line : s.source->GetColumn(0)->GetLines())
                for (const Story::CLineRun& run : line.runs)
                    if (run.end > 1 && run.atts)
                        return run.atts->sizeHundredths;
            return 0;
        };
        const int came = Story::CGlyphAtts().sizeHundredths;
        Kernel::CPtr<TextImportCmd> command = ImportCmd(s, dir / "story.txt");
        ASSERT_TRUE(command->ChooseTarget(s.source));
        const std::string before = s.d.Saved();
        s.d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
        EXPECT_EQ(s.host.questions.size(), c.answers.size());
        const int now = size();
        EXPECT_EQ((now > came) - (now < came), c.sized) << now;
        if (c.sized) {
            EXPECT_FALSE(s.Overflows()) << "the story fits its frame";
        }
        const std::string after = s.d.Saved();
        vt::test::UndoRedoTwice(
            s.d, before, after, [&] { EXPECT_EQ(size(), now); },
            [&] { EXPECT_EQ(s.source->GetStory(0)->GetText(), L"x"); });
    }
}

TEST(AutoFlowCommand, ACopiedFrameOnTheOtherSideOfFacingPagesIsMirrored)
{
    // The first frame fills the inner half of page 1, a right-hand page;
    // its copy on page 2, a left-hand page, fills that page's inner half.
    FlowScene s(3, false, true, true);
    ASSERT_TRUE(s.d.model->IsFacing());
    s.host.kind = IAutoFlowHost::kKindCopyLast;
    s.host.answers = {IAutoFlowHost::kYes, IAutoFlowHost::kCancel};
    s.Run();
    EXPECT_EQ(s.host.kindAsked, 1);
    ASSERT_EQ(s.Chain(), 2) << "page 3 was offered next, and cancelled";
    Frame* copy = s.source->GetNextFrame();
    auto* spread = dynamic_cast<Spread*>(copy->GetSpread());
    ASSERT_NE(spread, nullptr);
    // On page 2: the first page of the second spread.
    ASSERT_EQ(spread, s.d.PageSpread(1));
    ASSERT_EQ(spread->GetPageIndexOfObject(copy, false), 0);
    const CRect page = spread->GetPageRect(0);
    const CRect first = s.source->GetSpreadBounds().Normalized();
    const CRect firstPage = dynamic_cast<Spread*>(s.source->GetSpread())->GetPageRect(0);
    const CRect made = copy->GetSpreadBounds().Normalized();
    EXPECT_NEAR(page.right - made.right, first.left - firstPage.left, 2) << "as far from the spine";
    EXPECT_NEAR(made.left - page.left, firstPage.right - first.right, 2) << "as far from the outer edge";
    EXPECT_EQ(made.Height(), first.Height());
}

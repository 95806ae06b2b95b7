// The start, end and rise of text along a path, each set, undone and redone
// twice, the site compared whole.
#include "../SameSaved.h"

#include "commands/CmdHints.h"
#include "commands/text/PathTextEditCmd.h"
#include "document/records/PathTextStyles.h"
#include "objects/text/ArtTextObject.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

O2DCurve Line(int32_t y, int32_t length)
{
    O2DCurve line;
    line.StartCurve(CPoint(0, y));
    line.AddLine(CPoint(length, y));
    return line;
}

struct PathScene {
    explicit PathScene(int subPaths = 1)
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        d.doc.SetStoryRoot(root.get());
        O2DPolyCurve path;
        for (int i = 0; i < subPaths; ++i)
            path.Add(Line(50000 * i, 400000));
        object = new PathTextObject(path);
        d.PageSpread(0)->GetTopLayer()->AppendChild(object);
        run = object->GetOrCreateCurve(0);
        run->SetStart(0.1);
        run->SetEnd(0.9);
        run->GetStory()->SetText(L"text along the line");
        object->RefreshCurves();
    }
    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    CmdDoc d{1};
    PathTextObject* object = nullptr;
    PathTextCurve* run = nullptr;
};

} // namespace

TEST(PathTextEditCommand, StartEndAndRiseAreSwappedEachWay)
{
    const struct {
        int kind;
        double value;
        const wchar_t* description;
    } cases[] = {
        {PathTextEditCmd::kMoveStart, 0.3, L"Move Text Start Position"},
        {PathTextEditCmd::kMoveEnd, 0.6, L"Move Text End Position"},
        {PathTextEditCmd::kVerticalAlign, 0.5, L"Adjust Text Vertical Alignment"},
        {PathTextEditCmd::kMoveEnd, 1.7, L"Move Text End Position"}, // kept within the path
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        PathScene s;
        auto read = [&] {
            return c.kind == PathTextEditCmd::kMoveStart ? s.run->GetStart()
                   : c.kind == PathTextEditCmd::kMoveEnd ? s.run->GetEnd()
                                                         : s.run->GetVerticalAdjust();
        };
        const double old = read();
        const std::string before = s.d.Saved();
        Selection selection = s.d.Select({s.object});
        auto* command = new PathTextEditCmd(c.kind, 0, c.value);
        EXPECT_EQ(command->GetDescription(0), c.description);
        s.d.Run(Kernel::CPtr<SelectionCmd>(command), selection);
        const double now = std::min(c.value, 1.0);
        EXPECT_DOUBLE_EQ(read(), now);
        vt::test::UndoRedoTwice(
            s.d, before, s.d.Saved(), [&] { EXPECT_DOUBLE_EQ(read(), now); },
            [&] { EXPECT_DOUBLE_EQ(read(), old); });
    }
}

TEST(PathTextEditCommand, ARunThePathDoesNotHaveChangesNothing)
{
    PathScene s;
    const std::string before = s.d.Saved();
    Selection selection = s.d.Select({s.object});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(PathTextEditCmd::kMoveStart, 3, 0.5)), selection);
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
}

namespace {

// The objects on the page, in order, as "kind:text" (each run of a path
// text in brackets).
std::wstring PageText(PathScene& s)
{
    std::wstring text;
    for (Tree* t = s.d.PageSpread(0)->GetTopLayer()->GetFirstChild(); t; t = t->GetNextSibling()) {
        text += text.empty() ? L"" : L" ";
        if (auto* path = dynamic_cast<PathTextObject*>(t)) {
            text += L"path:";
            for (const auto& run : path->GetCurves())
                text += L"[" + std::to_wstring(run->GetCurveIndex()) + L"=" + run->GetStory()->GetText() + L"]";
        } else if (auto* art = dynamic_cast<ArtTextObject*>(t)) {
            text += L"art:" + art->GetStory(0)->GetText();
        } else {
            text += L"shape";
        }
    }
    return text;
}

ArtTextObject* AddArt(PathScene& s, const std::wstring& text)
{
    auto* art = new ArtTextObject();
    art->InitialiseInRect(CRect(0, 100000, 50000, 120000));
    art->CreateStory(nullptr);
    art->SetText(text);
    s.d.PageSpread(0)->GetTopLayer()->AppendChild(art);
    return art;
}

// Runs the command on the objects; one undo step, undone and redone twice
// to the same saved site. Answers the page after the first run.
std::wstring RunTwice(PathScene& s, PathTextEditCmd* command, std::initializer_list<DrawObject*> objects)
{
    const std::wstring start = PageText(s);
    const std::string before = s.d.Saved();
    Selection selection = s.d.Select(objects);
    s.d.Run(Kernel::CPtr<SelectionCmd>(command), selection);
    EXPECT_EQ(s.d.Stack().GetSize(), 1);
    const std::wstring done = PageText(s);
    vt::test::UndoRedoTwice(
        s.d, before, s.d.Saved(), [&] { EXPECT_EQ(PageText(s), done); }, [&] { EXPECT_EQ(PageText(s), start); });
    return done;
}

} // namespace

TEST(PathTextEditCommand, RemovingThePathJoinsTheRunsIntoArtisticText)
{
    PathScene s(2);
    s.object->GetOrCreateCurve(1)->GetStory()->SetText(L"second line");
    s.object->RefreshCurves();
    auto* command = new PathTextEditCmd(PathTextEditCmd::kRemovePath, true, -1, nullptr, false);
    EXPECT_EQ(command->GetDescription(0), L"Remove Path from Text");
    EXPECT_EQ(RunTwice(s, command, {s.object}), L"art:text along the line\nsecond line");
}

TEST(PathTextEditCommand, APresetSpreadsTheLinesOverItsCurvesTheLastTakingTheRest)
{
    PathScene s;
    // A preset of two curves: the first line on the first, the rest on the second.
    PathTextHelper::PathTextStyle style;
    style.Add(PathTextHelper::PathTextCurveData(Line(0, 300000), 0, 0, 1, 0));
    style.Add(PathTextHelper::PathTextCurveData(Line(60000, 300000), 0, 0, 1, 0));
    ArtTextObject* art = AddArt(s, L"one\ntwo\nthree\nfour\nfive");
    EXPECT_EQ(RunTwice(s, new PathTextEditCmd(PathTextEditCmd::kStyleOnArtText, true, -1, &style, false), {art}),
              L"path:[0=text along the line] path:[0=one][1=two\nthree\nfour\nfive]");
}

TEST(PathTextEditCommand, APresetOnPathTextJoinsRunsBeyondItsCurves)
{
    PathScene s(2);
    s.object->GetOrCreateCurve(1)->GetStory()->SetText(L"second");
    s.object->RefreshCurves();
    PathTextHelper::PathTextStyle style;
    style.Add(PathTextHelper::PathTextCurveData(Line(0, 300000), 0, 0, 1, 0));
    EXPECT_EQ(RunTwice(s, new PathTextEditCmd(PathTextEditCmd::kStyleOnPathText, true, -1, &style, false), {s.object}),
              L"path:[0=text along the line\nsecond]");
}

TEST(PathTextEditCommand, APresetScaledToFitTakesTheLongestLinesLength)
{
    for (const wchar_t* text : {L"a rather long line of text\nshort", L""}) {
        PathScene s;
        PathTextHelper::PathTextStyle style;
        // Text may cover 0.8 to 0.2 of the curve: 0.4 of its length, round its end.
        style.Add(PathTextHelper::PathTextCurveData(Line(0, 1000), 0, 0.8, 0.2, 0));
        ArtTextObject* art = AddArt(s, text);
        if (!art->IsComposed())
            art->ComposeText();
        double widest = 0;
        for (const Story::CLine& line : art->GetColumn(0)->GetLines())
            if (!line.runs.empty() && !line.charLeft.empty())
                widest = std::max(widest, line.charRight.back() - line.charLeft.front());
        Selection selection = s.d.Select({art});
        s.d.log.Take();
        s.d.Run(Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(PathTextEditCmd::kStyleOnArtText, true, -1, &style, true)),
                selection);
        EXPECT_EQ(s.d.log.Count(CmdHint::kShowFeedback), s.d.log.Count(CmdHint::kHideFeedback))
            << "the feedback is shown again, the text fitted or not";
        auto* made = dynamic_cast<PathTextObject*>(s.d.PageSpread(0)->GetTopLayer()->GetLastChild());
        if (!*text) {
            EXPECT_EQ(made, nullptr) << "no line to fit: nothing made";
            continue;
        }
        ASSERT_NE(made, nullptr);
        ASSERT_GT(widest, 0);
        const CRect box = made->GetPath()->GetBBox();
        EXPECT_NEAR(box.Width() * 0.4, widest, widest * 0.01) << "the longest line fills what the preset offers";
    }
}

TEST(PathTextEditCommand, FittingToAShapeKeepsTheShapeOnlyWhenAsked)
{
    for (bool deleteShape : {true, false}) {
        SCOPED_TRACE(deleteShape);
        PathScene s;
        ArtTextObject* art = AddArt(s, L"round");
        QuickShape* shape = s.d.AddShape(0, CRect(0, 200000, 80000, 280000));
        auto* command = new PathTextEditCmd(PathTextEditCmd::kFitToShape, deleteShape, -1, nullptr, false);
        EXPECT_EQ(command->GetDescription(0), L"Fit Text to Path");
        EXPECT_EQ(RunTwice(s, command, {art, shape}),
                  deleteShape ? L"path:[0=text along the line] path:[0=round]"
                              : L"path:[0=text along the line] path:[0=round] shape");
    }
}

TEST(PathTextEditCommand, ABrokenPathsRunsFollowTheirSubPathsEachWay)
{
    // Sub-path 0 broken in two: the run of sub-path 1 moves on to 2.
    PathScene s(2);
    s.object->GetOrCreateCurve(1)->GetStory()->SetText(L"second");
    s.object->RefreshCurves();
    O2DPolyCurve broken;
    O2DCurve first;
    first.StartCurve(CPoint(0, 0));
    first.AddLine(CPoint(200000, 0));
    O2DCurve rest;
    rest.StartCurve(CPoint(200000, 0));
    rest.AddLine(CPoint(400000, 0));
    broken.Add(first);
    broken.Add(rest);
    broken.Add(Line(50000, 400000));
    auto* command = new PathTextEditCmd(PathTextEditCmd::kBreakPath, *s.object, 0, &broken);
    EXPECT_EQ(command->GetDescription(0), L"Break Curve");
    EXPECT_EQ(RunTwice(s, command, {s.object}), L"path:[0=text along the line][2=second]");
    EXPECT_EQ(s.object->GetPath()->GetSize(), 3u);
}

TEST(PathTextEditCommand, AClosedPathIsGivenBackAsItWas)
{
    PathScene s(2);
    auto* command = new PathTextEditCmd(PathTextEditCmd::kClosePath, *s.object, 1, nullptr);
    // The path editor closes sub-path 1 before the command runs.
    O2DPolyCurve closed = *s.object->GetPath();
    closed.GetAt(1).AddLine(CPoint(200000, 100000));
    closed.GetAt(1).SetIsClosed(true);
    const std::string open = s.d.Saved();
    s.object->SetPath(closed);
    const std::string shut = s.d.Saved();
    Selection selection = s.d.Select({s.object});
    s.d.Run(Kernel::CPtr<SelectionCmd>(command), selection);
    vt::test::UndoRedoTwice(
        s.d, open, shut, [&] { EXPECT_TRUE(s.object->GetPath()->GetAt(1).IsClosed()); },
        [&] { EXPECT_FALSE(s.object->GetPath()->GetAt(1).IsClosed()); });
}

TEST(PathTextEditCommand, NodeEditsExchangeThePathAndLayTheTextOutOnEachSide)
{
    struct Case {
        int kind;
        const wchar_t* description;
        void (*edit)(O2DPolyCurve&);
    };
    const Case cases[] = {
        {PathTextEditCmd::kMoveNodes, L"Move Curve Nodes",
         [](O2DPolyCurve& p) { p.GetAt(0).SetPoint(1, CPoint(300000, 80000)); }},
        {PathTextEditCmd::kInsertNode, L"Insert Curve Node",
         [](O2DPolyCurve& p) {
             O2DCurve bent;
             bent.StartCurve(CPoint(0, 0));
             bent.AddLine(CPoint(200000, 60000));
             bent.AddLine(CPoint(400000, 0));
             p.GetAt(0) = bent;
         }},
        {PathTextEditCmd::kClose, L"Close Curve",
         [](O2DPolyCurve& p) {
             p.GetAt(1).AddLine(CPoint(200000, 150000));
             p.GetAt(1).SetIsClosed(true);
         }},
        {PathTextEditCmd::kReverse, L"Reverse Curves", [](O2DPolyCurve& p) { p.GetAt(0).Reverse(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PathScene s(2);
        const O2DPolyCurve old = *s.object->GetPath();
        O2DPolyCurve edited = old;
        c.edit(edited);
        ASSERT_FALSE(edited == old);
        const std::string before = s.d.Saved();
        Selection selection = s.d.Select({s.object});
        auto* command = new PathTextEditCmd(c.kind, edited, 0);
        EXPECT_EQ(command->GetDescription(0), c.description);
        EXPECT_FALSE(PathTextEditCmd::IsTextEdit(c.kind));
        s.d.Run(Kernel::CPtr<SelectionCmd>(command), selection);
        EXPECT_EQ(*s.object->GetPath(), edited);
        EXPECT_TRUE(s.object->AreAllComposed());
        vt::test::UndoRedoTwice(
            s.d, before, s.d.Saved(),
            [&] {
                EXPECT_EQ(*s.object->GetPath(), edited);
                EXPECT_TRUE(s.object->AreAllComposed());
            },
            [&] {
                EXPECT_EQ(*s.object->GetPath(), old);
                EXPECT_TRUE(s.object->AreAllComposed());
            });
    }
}

TEST(PathTextEditCommand, ANodeEditIsRefusedForAnotherSubPathCountOrAnotherObject)
{
    // A sub-path gone would leave the runs on the wrong sub-paths: that
    // takes the close kind, never a plain exchange.
    PathScene s(2);
    O2DPolyCurve fewer;
    fewer.Add(s.object->GetPath()->GetAt(0));
    const std::string before = s.d.Saved();
    Selection selection = s.d.Select({s.object});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(PathTextEditCmd::kDeleteNode, fewer, 0)), selection);
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    EXPECT_EQ(s.object->GetPath()->GetSize(), 2u);

    ArtTextObject* art = AddArt(s, L"plain");
    const std::string withArt = s.d.Saved();
    Selection other = s.d.Select({art});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(PathTextEditCmd::kMoveNodes, fewer, 0)), other);
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), withArt));
}

TEST(PathTextEditCommand, ASubPathGoneTakesItsTextOffThePathEachWay)
{
    // The path editor removed sub-path 0: its text has no sub-path left and
    // the text of sub-path 1 follows it to number 0.
    PathScene s(2);
    s.object->GetOrCreateCurve(1)->GetStory()->SetText(L"second");
    s.object->RefreshCurves();
    auto* command = new PathTextEditCmd(PathTextEditCmd::kClosePath, *s.object, 0, nullptr);
    const std::string whole = s.d.Saved();
    const std::wstring wholeText = PageText(s);
    O2DPolyCurve rest;
    rest.Add(s.object->GetPath()->GetAt(1));
    s.object->SetPath(rest);
    s.object->FindCurve(0)->SetCurveIndex(-1);
    s.object->FindCurve(1)->SetCurveIndex(0);
    s.object->RefreshCurves();
    const std::wstring restText = PageText(s);
    EXPECT_EQ(restText, L"path:[-1=text along the line][0=second]");
    const std::string restSaved = s.d.Saved();
    Selection selection = s.d.Select({s.object});
    s.d.Run(Kernel::CPtr<SelectionCmd>(command), selection);
    vt::test::UndoRedoTwice(
        s.d, whole, restSaved, [&] { EXPECT_EQ(PageText(s), restText); },
        [&] { EXPECT_EQ(PageText(s), wholeText); });
}

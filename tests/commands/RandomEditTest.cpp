// Thousands of random commands on a generated site, all undone: the site is
// the one we started from, object by object and as saved; all redone: it is
// the one we had before undoing.
#include "RandomEdits.h"
#include "SameSaved.h"

#include <gtest/gtest.h>

#include <cstdlib>

using vt::test::CmdDoc;

namespace {

std::vector<std::unique_ptr<DrawObject>> CloneSpreads(KendrelDoc& doc)
{
    std::vector<std::unique_ptr<DrawObject>> copies;
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        copies.push_back(doc.GetSpread(i)->Clone(false));
    return copies;
}

void ExpectSameSpreads(KendrelDoc& doc, const std::vector<std::unique_ptr<DrawObject>>& copies)
{
    ASSERT_EQ(doc.GetSpreadCount(), static_cast<int>(copies.size()));
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        EXPECT_TRUE(doc.GetSpread(i)->IsSameAs(*copies[i], DrawObject::SAME_IGNORE_BOXES)) << "spread " << i;
}

// Runs the editor's steps, undoes them all and compares with the start,
// then redoes them all and compares with the state before undoing.
void UndoAllAndRedoAll(CmdDoc& d, vt::test::RandomEditor& editor, int defaultSteps)
{
    const std::string start = d.Saved();
    const auto startCopies = CloneSpreads(d.doc);

    // VT_RANDOM_STEPS sets how many edits; VT_RANDOM_EACH undoes and redoes
    // each edit at once and names the first whose round trip changes the
    // site (a tool for finding a faulty command).
    const int steps = std::getenv("VT_RANDOM_STEPS") ? std::atoi(std::getenv("VT_RANDOM_STEPS")) : defaultSteps;
    for (int i = 0; i < steps; ++i) {
        const int kind = editor.Step();
        if (std::getenv("VT_RANDOM_EACH")) {
            const std::string now = d.Saved();
            if (d.Stack().Undo() && d.Stack().Redo()) {
                const std::string again = d.Saved();
                if (again != now) {
                    const std::wstring name = d.Stack().GetUndo(0);
                    ADD_FAILURE() << "step " << i << " kind " << kind << " (" << std::string(name.begin(), name.end())
                                  << "): " << vt::test::FirstDifference(again, now);
                    break;
                }
            }
        }
    }
    const int kept = d.Stack().GetSize();
    EXPECT_GT(kept, steps / 3) << "most edits are steps of their own";
    const std::string edited = d.Saved();
    EXPECT_NE(edited, start);

    int undone = 0;
    while (d.Stack().Undo())
        ++undone;
    EXPECT_EQ(undone, kept);
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), start));
    ExpectSameSpreads(d.doc, startCopies);

    while (d.Stack().Redo()) {
    }
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), edited));
}

} // namespace

// Each command undone and redone at once saves as it did: snapshots that
// miss a part of an object (its decoration) show here as drift of the
// part's transform.
TEST(RandomEdits, EachCommandRedoneAtOnceSavesAsBefore)
{
    CmdDoc d(8, 100000);
    vt::test::FillSite(d, 6);
    vt::test::RandomEditor editor(d, 20261217);
    for (int i = 0; i < 450; ++i) {
        const int kind = editor.Step();
        const std::string now = d.Saved();
        if (d.Stack().Undo()) {
            ASSERT_TRUE(d.Stack().Redo());
            ASSERT_TRUE(vt::test::SameSaved(d.Saved(), now)) << "step " << i << " kind " << kind;
        }
    }
}

TEST(RandomEdits, EveryCommandUndoneGivesBackTheSiteAndRedoneGivesItAgain)
{
    CmdDoc d(8, 100000);
    vt::test::FillSite(d, 6);
    vt::test::RandomEditor editor(d, 20261217);
    UndoAllAndRedoAll(d, editor, 3000);
}

// Pictures inserted, fitted, zoomed, panned, turned and aligned in their
// frames, shapes made frames, among moves, resizes, turns, deletions and
// groups.
TEST(RandomEdits, PictureFrameEditsUndoneGiveBackTheSite)
{
    CmdDoc d(4, 100000);
    vt::test::FillSite(d, 4);
    vt::test::RandomEditor editor(d, 20261218, {0, 1, 2, 3, 4, 5, 6, 38, 39, 39, 39});
    UndoAllAndRedoAll(d, editor, 600);
}


// Line styles and borders among transforms, groups and warps.
TEST(RandomEdits, LineAndBorderEditsUndoneGiveBackTheSite)
{
    CmdDoc d(4, 100000);
    vt::test::FillSite(d, 4);
    vt::test::RandomEditor editor(d, 20261219, {0, 1, 2, 3, 5, 6, 19, 30, 31, 40, 40, 41, 41});
    UndoAllAndRedoAll(d, editor, 600);
}

// Pages copied onto other pages of the site and the publication turned, with
// objects resized or not, among moves, deletions, groups and page edits.
TEST(RandomEdits, PageCopiesAndTurnsUndoneGiveBackTheSite)
{
    CmdDoc d(4, 100000);
    vt::test::FillSite(d, 4);
    vt::test::RandomEditor editor(d, 20261220, {0, 2, 4, 5, 6, 14, 15, 42, 42, 42});
    UndoAllAndRedoAll(d, editor, 400);
}

// Objects dragged about the object tree, in and out of groups, among
// groupings, ungroupings, moves and turns.
TEST(RandomEdits, ReorderedObjectsUndoneGiveBackTheSite)
{
    CmdDoc d(3, 100000);
    vt::test::FillSite(d, 12);
    vt::test::RandomEditor editor(d, 20261221, {0, 2, 5, 5, 6, 43, 43, 43});
    UndoAllAndRedoAll(d, editor, 600);
}

// Pages inserted, deleted, cloned and moved among site-tree moves,
// additions and deletions, on a site whose tree nests pages.
TEST(RandomEdits, PageAndSiteTreeEditsUndoneGiveBackTheTree)
{
    CmdDoc d(30, 100000);
    vt::test::FillSite(d, 4);
    vt::test::RandomEditor editor(d, 7, {14, 37});
    UndoAllAndRedoAll(d, editor, 1500);
}

// The start, end and rise of text along a path, each set, undone and redone
// twice, the site compared whole.
#include "../SameSaved.h"

#include "commands/text/PathTextEditCmd.h"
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

struct PathScene {
    PathScene()
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        d.doc.SetStoryRoot(root.get());
        O2DPolyCurve path;
        O2DCurve& line = path.AddNew();
        line.StartCurve(CPoint(0, 0));
        line.AddLine(CPoint(400000, 0));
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

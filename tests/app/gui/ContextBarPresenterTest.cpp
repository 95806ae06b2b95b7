// The "Context" bar's buttons: the bar's own, then the current tool's groups.
#include "app/gui/ContextBarPresenter.h"
#include "tools/ContextToolBar.h"

#include <gtest/gtest.h>

namespace {

ContextToolBar Bar(std::initializer_list<std::pair<unsigned, bool>> controls)
{
    ContextToolBar bar;
    for (const auto& [id, group] : controls) {
        ContextBarControl control;
        control.id = id;
        control.beginGroup = group;
        bar.Add(control);
    }
    return bar;
}

} // namespace

TEST(ContextBarPresenter, TheToolsGroupsFollowTheBarsOwnButtonsWithOneSeparatorBetween)
{
    const std::vector<unsigned> fixed = {41567, 41487, 40518, 0, 0, 41484, 41476};
    const ContextToolBar quickShape = Bar({{41135, false}, {0, false}, {40982, false}, {40983, false}});
    const ContextToolBar grouped = Bar({{1, true}, {2, false}, {3, true}, {0, false}});
    const ContextToolBar empty;
    struct Case {
        const char* name;
        std::vector<unsigned> fixed;
        const ContextToolBar* tool;
        std::vector<unsigned> expected;
    } cases[] = {
        {"no tool: the bar's own, doubled separators once", fixed, nullptr, {41567, 41487, 40518, 0, 41484, 41476}},
        {"a tool with nothing adds nothing", fixed, &empty, {41567, 41487, 40518, 0, 41484, 41476}},
        {"the tool's controls after a separator", fixed, &quickShape,
         {41567, 41487, 40518, 0, 41484, 41476, 0, 41135, 0, 40982, 40983}},
        {"group starts separate, none at the end", {}, &grouped, {1, 2, 0, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContextBarPresenter::Layout(c.fixed, c.tool), c.expected) << c.name;
}

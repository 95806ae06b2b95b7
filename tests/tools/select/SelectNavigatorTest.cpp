#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "objects/shapes/GroupObject.h"
#include "tools/select/SelectNavigator.h"
#include "tools/select/SelectScene.h"

#include <gtest/gtest.h>

using vt::test::SelectScene;

namespace {

// The page's own layer holds a and b; an empty layer, then a layer with c
// and a group of d and e follow.
struct NavScene : SelectScene {
    Layer* bottom = nullptr;
    Layer* empty = nullptr;
    Layer* top = nullptr;
    QuickShape* c = nullptr;
    GroupObject* group = nullptr;
    QuickShape* e1 = nullptr;
    QuickShape* e2 = nullptr;
    NavScene()
    {
        Spread* spread = Page(0);
        bottom = spread->GetTopLayer();
        empty = new Layer(std::make_shared<LayerInfo>(L"Empty"));
        top = new Layer(std::make_shared<LayerInfo>(L"Top"));
        spread->AppendChild(empty);
        spread->AppendChild(top);
        c = Shape(top);
        group = new GroupObject();
        top->AppendChild(group);
        e1 = Shape(group);
        e2 = Shape(group);
    }
    static QuickShape* Shape(DrawObject* parent)
    {
        auto* s = new QuickShape();
        s->InitialiseInRect(CRect(0, 0, 1000, 1000));
        parent->AppendChild(s);
        return s;
    }
};

TEST(SelectNavigator, KeysWalkTheEditableLayers)
{
    NavScene s;
    const SelectNavigator nav(true, nullptr);
    struct Case {
        const char* what;
        int key;
        bool shift;
        DrawObject* from;
        DrawObject* to;
    };
    const Case cases[] = {
        {"tab to the sibling", SelectNavigator::kTab, false, s.a, s.b},
        {"tab past the empty layer", SelectNavigator::kTab, false, s.b, s.c},
        {"tab from the last layer wraps to the spread's first", SelectNavigator::kTab, false, s.group, s.a},
        {"shift-tab back over the empty layer", SelectNavigator::kTab, true, s.c, s.b},
        {"shift-tab from the first wraps to the last", SelectNavigator::kTab, true, s.a, s.group},
        {"tab wraps inside a group", SelectNavigator::kTab, false, s.e2, s.e1},
        {"home", SelectNavigator::kHome, false, s.c, s.a},
        {"end", SelectNavigator::kEnd, false, s.a, s.group},
        {"home inside a group", SelectNavigator::kHome, false, s.e2, s.e1},
        {"into the group", SelectNavigator::kInto, false, s.group, s.e1},
        {"out of the group", SelectNavigator::kOut, false, s.e1, s.group},
        {"not into a plain shape", SelectNavigator::kInto, false, s.c, nullptr},
        {"not out of a layer", SelectNavigator::kOut, false, s.c, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nav.Target(c.key, c.shift, c.from, {c.from}, s.Page(0)), c.to) << c.what;
}

TEST(SelectNavigator, HiddenLockedAndOtherLayersArePassedOver)
{
    NavScene s;
    s.top->GetInfo()->SetVisible(false);
    const SelectNavigator all(true, nullptr);
    EXPECT_EQ(all.Target(SelectNavigator::kTab, false, s.b, {s.b}, s.Page(0)), s.a) << "wraps past the hidden layer";
    s.top->GetInfo()->SetVisible(true);
    // Only the current layer while not every layer is edited.
    const SelectNavigator current(false, [&s](Layer* l) { return l == s.top; });
    EXPECT_EQ(current.Target(SelectNavigator::kHome, false, nullptr, {}, s.Page(0)), s.c);
    EXPECT_EQ(current.Target(SelectNavigator::kTab, false, s.group, {s.group}, s.Page(0)), s.c);
    EXPECT_FALSE(current.IsEditableLayer(s.empty));
}

TEST(SelectNavigator, WithoutASingleObjectOnlyTabHomeAndEndMove)
{
    NavScene s;
    const SelectNavigator nav(true, nullptr);
    EXPECT_EQ(nav.Target(SelectNavigator::kEnd, false, nullptr, {}, s.Page(0)), s.group);
    EXPECT_EQ(nav.Target(SelectNavigator::kTab, false, nullptr, {s.a, s.c}, s.Page(0)), s.c);
    EXPECT_EQ(nav.Target(SelectNavigator::kTab, true, nullptr, {s.a, s.c}, s.Page(0)), s.a);
    EXPECT_EQ(nav.Target(SelectNavigator::kInto, false, nullptr, {s.group, s.c}, s.Page(0)), nullptr);
}

TEST(SelectNavigator, OverlappingObjectsTakeTurns)
{
    QuickShape x, y, z, other;
    const std::vector<DrawObject*> found{&x, &y, &z};
    struct Case {
        DrawObject* selected;
        DrawObject* click;
        DrawObject* doubleClick;
    };
    for (const Case c : {Case{&x, &y, &x}, Case{&y, &z, &x}, Case{&z, &x, &y}, Case{&other, &x, &x}})
    {
        EXPECT_EQ(SelectNavigator::NextAmong(found, c.selected), c.click);
        EXPECT_EQ(SelectNavigator::PreviousAmong(found, c.selected), c.doubleClick);
    }
    std::vector<DrawObject*> sorted{&x, &y, &z, &other};
    SelectNavigator::SortByPreference(sorted, [&](DrawObject* o) { return o == &z ? 0 : o == &x ? 1 : 2; });
    EXPECT_EQ(sorted, (std::vector<DrawObject*>{&z, &x, &y, &other}));
}

} // namespace

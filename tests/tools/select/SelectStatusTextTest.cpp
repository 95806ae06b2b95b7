#include "platform/common/OCStringTable.h"
#include "support/TestData.h"
#include "tools/select/SelectStatusText.h"
#include "tools/select/SelectScene.h"

#include <gtest/gtest.h>

using vt::test::SelectScene;

namespace {

struct StatusScene : SelectScene {
    Selection selection{&d.doc};
    StatusScene() { OCStringTable::ReloadShared(vt::test::TestDataDir() / ".." / ".." / "data" / "strings"); }
    std::wstring For(SelectStatusText::State s) { return SelectStatusText::For(s, selection, false); }
};

TEST(SelectStatusText, TellsWhatEachModeDoes)
{
    StatusScene s;
    SelectStatusText::State st;
    EXPECT_EQ(s.For(st), L"|Click| to select. |Ctrl-click| select within group. |Drag| marquee select. |Alt-Drag| lasso select.");
    st.lassoSwap = 1;
    EXPECT_NE(s.For(st).find(L"|Drag| lasso select."), std::wstring::npos);
    s.selection.Add(s.a);
    s.selection.Add(s.b);
    st.mode = 3;
    EXPECT_EQ(s.For(st), L"2 Objects:: |Drag| to move, |Ctrl-drag| to move a copy. |Shift-click| Add to or remove from selection");
    st.dragging = true;
    EXPECT_EQ(s.For(st), L"2 Objects:: |Shift-drag| to move only horizontally or vertically.");
    st.masterEdit = true;
    EXPECT_EQ(s.For(st), L"|Select| Promote from Master Page or Edit on Master Page to edit");
    st = {};
    st.mode = 15;
    st.dragging = true;
    EXPECT_EQ(s.For(st), L"") << "a lasso shows no text";
}

TEST(SelectStatusText, RotationAngleIsShownBetweenMinusAndPlusHalfATurn)
{
    StatusScene s;
    s.selection.Add(s.a);
    SelectStatusText::State st;
    st.mode = 17;
    st.dragging = true;
    st.rotationDegrees = 190;
    const std::wstring text = s.For(st);
    EXPECT_NE(text.find(L"Rotate: -170.00°."), std::wstring::npos) << text;
    EXPECT_EQ(text.find(L"Rotate:"), SelectStatusText::Description(s.selection, false).size());
    struct Case {
        double in, out;
    };
    for (const Case c : {Case{190, -170}, Case{180, -180}, Case{-180, -180}, Case{-190, 170}, Case{725, 5}})
        EXPECT_DOUBLE_EQ(SelectStatusText::NormaliseDegrees(c.in), c.out) << c.in;
}

TEST(SelectStatusText, ResizeTextsFollowTheHandle)
{
    StatusScene s;
    s.selection.Add(s.a);
    SelectStatusText::State st;
    st.mode = 16;
    struct Case {
        int handle;
        bool dragging;
        bool oneParent;
        const wchar_t* expected;
    };
    for (const Case c : {Case{1, false, true, L"|Drag| to change height"}, Case{7, false, true, L"|Drag| to change width"},
                         Case{0, false, true, L"|Drag| to resize, |Alt-drag| to rotate"},
                         Case{0, false, false, L"|Drag| to resize"}, Case{5, true, true, L"Height "},
                         Case{4, true, true, L"|Shift| keep aspect ratio"}}) {
        st.handle = c.handle;
        st.dragging = c.dragging;
        st.allOnOneParent = c.oneParent;
        EXPECT_NE(s.For(st).find(c.expected), std::wstring::npos) << c.handle << " " << c.dragging;
    }
}

} // namespace

// Artistic borders set by mask: each case compared whole before, after the
// first run, after undo and after redo.
#include "../SameSaved.h"

#include "attributes/Border.h"
#include "attributes/ObStyle.h"
#include "commands/objects/BorderCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "objects/shapes/HotSpot.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

struct BorderScene {
    CmdDoc d{1};
    QuickShape* a = d.AddShape(0, CRect(0, 0, 20000, 10000));
    QuickShape* b = d.AddShape(0, CRect(30000, 0, 50000, 10000));

    void RunWhole(int mask, std::unique_ptr<Border> border, std::initializer_list<DrawObject*> objects,
                  const std::function<void()>& checkDone, const std::function<void()>& checkUndone)
    {
        const std::string before = d.Saved();
        Selection selection = d.Select(objects);
        d.Run(Kernel::CPtr<SelectionCmd>(new BorderCmd(std::move(border), mask)), selection);
        const std::string after = d.Saved();
        EXPECT_NE(after, before);
        checkDone();
        vt::test::UndoRedoTwice(d, before, after, checkDone, checkUndone);
    }
};

std::unique_ptr<Border> Art(const std::wstring& side, const std::wstring& corner, int32_t width)
{
    auto border = std::make_unique<Border>();
    border->SetSideDesign(side);
    border->SetCornerDesign(corner);
    border->SetWidth(width);
    return border;
}

} // namespace

TEST(BorderCommands, AWidthWithoutArtTakesBordersAwayAndUndoGivesEachItsOwn)
{
    BorderScene s;
    s.a->SetBorder(Art(L"Rope", L"Knot", 5000).get());
    s.b->SetBorder(Art(L"Vine", L"", 7000).get());
    s.RunWhole(
        BorderCmd::kWidth, Art(L"", L"", 9000), {s.a, s.b},
        [&] {
            EXPECT_EQ(s.a->GetBorder(), nullptr);
            EXPECT_EQ(s.b->GetBorder(), nullptr);
        },
        [&] {
            ASSERT_NE(s.a->GetBorder(), nullptr);
            ASSERT_NE(s.b->GetBorder(), nullptr);
            EXPECT_EQ(s.a->GetBorder()->GetCornerName(), L"Knot");
            EXPECT_EQ(s.b->GetBorder()->GetWidth(), 7000);
        });
}

TEST(BorderCommands, MaskedPropertiesJoinTheObjectsBorderOrADefaultOne)
{
    const struct {
        const char* name;
        bool hadBorder;
        int mask;
        std::wstring side, corner;
        int32_t width;
    } rows[] = {
        {"side art on no border: a default border", false, BorderCmd::kSideArt, L"Vine", L"", Border::kDefaultWidth},
        {"side art keeps the corner and width", true, BorderCmd::kSideArt, L"Vine", L"Knot", 5000},
        {"width and corner", true, BorderCmd::kWidth | BorderCmd::kCornerArt, L"Rope", L"Star", 9000},
        {"the whole border", true, BorderCmd::kWhole, L"Vine", L"Star", 9000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BorderScene s;
        if (row.hadBorder)
            s.a->SetBorder(Art(L"Rope", L"Knot", 5000).get());
        s.RunWhole(
            row.mask, Art(L"Vine", L"Star", 9000), {s.a},
            [&] {
                const Border* border = s.a->GetBorder();
                ASSERT_NE(border, nullptr);
                EXPECT_EQ(border->GetSideName(), row.side);
                EXPECT_EQ(border->GetCornerName(), row.corner);
                EXPECT_EQ(border->GetWidth(), row.width);
            },
            [&] { EXPECT_EQ(s.a->GetBorder() != nullptr, row.hadBorder); });
    }
}

// A group hands a border to its members; undo gives the members their own
// borders and the group its own record. An object that takes no border is
// left alone.
TEST(BorderCommands, AGroupsMembersGetTheirOwnBordersBackAndObjectsWithoutBordersAreSkipped)
{
    BorderScene s;
    s.a->SetBorder(Art(L"Rope", L"Knot", 5000).get());
    auto* spot = new HotSpot();
    spot->InitialiseInRect(CRect(60000, 0, 70000, 10000));
    s.d.PageSpread(0)->GetTopLayer()->AppendChild(spot);
    Selection pair = s.d.Select({s.a, s.b});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd()), pair);
    DrawObject* group = s.a->GetDrawParent();
    ASSERT_TRUE(group && group->IsGroup());
    s.RunWhole(
        BorderCmd::kWhole, Art(L"Vine", L"Star", 9000), {group, spot},
        [&] {
            ASSERT_NE(s.b->GetBorder(), nullptr);
            EXPECT_EQ(s.b->GetBorder()->GetSideName(), L"Vine");
            EXPECT_EQ(spot->GetBorder(), nullptr);
        },
        [&] {
            ASSERT_NE(s.a->GetBorder(), nullptr);
            EXPECT_EQ(s.a->GetBorder()->GetSideName(), L"Rope");
            EXPECT_EQ(s.b->GetBorder(), nullptr);
        });
}

TEST(BorderCommands, AStyleThatDefinesTheBorderIsLeftAndComesBackOnUndo)
{
    BorderScene s;
    Kernel::CPtr<ObStyle> bordered(new ObStyle());
    bordered->GetAttBools().Add(ObStyle::kBorder);
    Kernel::CPtr<ObStyle> filled(new ObStyle());
    filled->GetAttBools().Add(ObStyle::kObjectFill);
    s.a->SetObjectStyle(bordered.get());
    s.b->SetObjectStyle(filled.get());
    s.RunWhole(
        BorderCmd::kWhole, Art(L"Vine", L"Star", 9000), {s.a, s.b},
        [&] {
            EXPECT_EQ(s.a->GetObjectStyle(), nullptr);
            EXPECT_EQ(s.b->GetObjectStyle(), filled.get());
        },
        [&] { EXPECT_EQ(s.a->GetObjectStyle(), bordered.get()); });
}

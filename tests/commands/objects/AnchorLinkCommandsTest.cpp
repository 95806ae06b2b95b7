// Links to an anchor of a page that goes: removed from every object that
// points at it, given back by undo.
#include "../SameSaved.h"

#include "attributes/Hyperlink.h"
#include "commands/objects/AnchorUpdateHyperlinkCmd.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

QuickShape* Linked(CmdDoc& d, int page, int x, int type, const std::wstring& address)
{
    QuickShape* shape = d.AddShape(page, CRect(x, 0, x + 5000, 5000));
    Hyperlink link;
    link.SetType(type);
    link.SetLinkString(address);
    shape->SetHyperlink(&link);
    return shape;
}

} // namespace

TEST(AnchorLinkCommands, OnlyLinksToThatAnchorGo)
{
    const struct {
        const char* name;
        int page;
        bool raw;
        std::vector<bool> removed; // of the five linked shapes
    } rows[] = {
        {"page 1's anchor", 1, false, {true, false, false, false, true}},
        // Both spreads show master 0: "0#" and "1#" reach its anchor alike.
        {"master 0's anchor seen through either spread", 0, true, {true, false, false, true, true}},
        {"a master no spread uses", 3, true, {false, false, false, false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CmdDoc d(2);
        const std::vector<QuickShape*> shapes = {
            Linked(d, 0, 0, Hyperlink::kAnchor, L"1#intro"),
            Linked(d, 0, 10000, Hyperlink::kAnchor, L"1#intro2"),
            Linked(d, 1, 0, Hyperlink::kURL, L"1#intro"),
            Linked(d, 1, 10000, Hyperlink::kAnchor, L"0#intro"),
            Linked(d, 1, 20000, Hyperlink::kAnchor, L"1#intro"),
        };
        const std::string before = d.Saved();
        auto* command = new AnchorUpdateHyperlinkCmd(&d.doc, row.page, L"intro", row.raw);
        d.Run(Kernel::CPtr<DocumentCmd>(command));
        const std::string after = d.Saved();
        for (size_t i = 0; i < shapes.size(); ++i)
            EXPECT_EQ(shapes[i]->GetHyperlink() == nullptr || shapes[i]->GetHyperlink()->GetType() == Hyperlink::kNone,
                      row.removed[i])
                << "shape " << i;
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before)) << "undo, round " << round;
            ASSERT_TRUE(d.Stack().Redo());
            EXPECT_TRUE(vt::test::SameSaved(d.Saved(), after)) << "redo, round " << round;
        }
    }
}

TEST(AnchorLinkCommands, MalformedAddressesNeverMatchAMasterAnchor)
{
    CmdDoc d(1);
    AnchorUpdateHyperlinkCmd command(&d.doc, 0, L"top", true);
    for (const wchar_t* address : {L"#top", L"x#top", L"99#top", L"top", L"-1#top", L"99999999999#top"})
        EXPECT_FALSE(command.Matches(address)) << std::wstring(address).size();
    EXPECT_TRUE(command.Matches(L"0#top"));
    EXPECT_FALSE(command.Matches(L"0#top2"));
}

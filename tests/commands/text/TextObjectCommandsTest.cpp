// Art text alignment, object texts typed in steps that merge, and object
// anchors named and removed with the links that point at them.
#include "../SameSaved.h"

#include "attributes/Hyperlink.h"
#include "commands/objects/ArtTextFormatCmd.h"
#include "commands/objects/ObjectAnchorCmd.h"
#include "commands/objects/ObjectTextCmd.h"
#include "objects/AnchorInfo.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CRoot.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "web/visitors/SiteLinkUpdates.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct ArtScene {
    ArtScene()
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        d.doc.SetStoryRoot(root.get());
        art = new ArtTextObject();
        art->InitialiseInRect(CRect(10000, 10000, 10000, 10000));
        art->CreateStory(nullptr);
        art->SetText(L"Sale");
        d.PageSpread(0)->GetTopLayer()->AppendChild(art);
    }
    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    CmdDoc d{2};
    ArtTextObject* art = nullptr;
};

} // namespace

TEST(TextObjectCommands, ArtTextAlignmentIsSetAndGivenBack)
{
    ArtScene s;
    for (int alignment : {ArtTextFormatCmd::kJustified, ArtTextFormatCmd::kBottom}) {
        const int before = s.art->GetVerticalAlign();
        Selection one = s.d.Select({s.art});
        s.d.Run(Kernel::CPtr<SelectionCmd>(new ArtTextFormatCmd(alignment)), one);
        EXPECT_EQ(s.art->GetVerticalAlign(), alignment);
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.art->GetVerticalAlign(), before);
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(s.art->GetVerticalAlign(), alignment);
    }
}

TEST(TextObjectCommands, TypingInStepsLeavesOneUndoStepThatGivesBackTheFirstText)
{
    ArtScene s;
    std::wstring typed = L"Sale";
    for (wchar_t c : std::wstring(L" now!")) {
        typed += c;
        Selection one = s.d.Select({s.art});
        s.d.Run(Kernel::CPtr<SelectionCmd>(new ObjectTextCmd(typed)), one);
    }
    EXPECT_EQ(s.art->GetText(), L"Sale now!");
    EXPECT_EQ(s.d.Stack().GetSize(), 1);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.art->GetText(), L"Sale");
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(s.art->GetText(), L"Sale now!");

    // An edit of another object is a step of its own.
    auto* other = new ArtTextObject();
    other->InitialiseInRect(CRect(0, 0, 0, 0));
    other->CreateStory(nullptr);
    s.d.PageSpread(1)->GetTopLayer()->AppendChild(other);
    Selection second = s.d.Select({other});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new ObjectTextCmd(L"Other")), second);
    EXPECT_EQ(s.d.Stack().GetSize(), 2);
    EXPECT_EQ(s.art->GetText(), L"Sale now!");
}

TEST(TextObjectCommands, AnAnchorRenamedTakesItsLinksAlongAndARemovalDealsWithThemAsAsked)
{
    ArtScene s;
    ObjectAnchorCmd::SetLinkUpdateMaker(&MakeAnchorLinkUpdate); // as start-up does
    s.art->SetAnchorName(L"offer");
    // A shape on the other page links to the anchor.
    QuickShape* linking = s.d.AddShape(1, CRect(0, 0, 5000, 5000));
    auto link = std::make_unique<Hyperlink>();
    link->SetAnchorOnPage(0, L"offer");
    linking->SetHyperlink(link.get());
    auto anchorOf = [&] {
        int32_t page = -1;
        std::wstring name;
        const Hyperlink* l = linking->GetHyperlink();
        return l && l->ParseAnchor(page, name) ? name : std::wstring(L"<none>");
    };

    Selection one = s.d.Select({s.art});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(L"deal", std::make_unique<AnchorInfo>(L"Deal", true))),
            one);
    EXPECT_EQ(s.art->GetAnchorName(), L"deal");
    EXPECT_EQ(anchorOf(), L"deal");
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.art->GetAnchorName(), L"offer");
    EXPECT_EQ(anchorOf(), L"offer");
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(anchorOf(), L"deal");

    // Removal, the links left alone: the link still names the anchor.
    s.d.Run(Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(false, false)), one);
    EXPECT_TRUE(s.art->GetAnchorName().empty());
    EXPECT_EQ(anchorOf(), L"deal");
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.art->GetAnchorName(), L"deal");

    // Removal with the links deleted; undo brings link and name back.
    s.d.Run(Kernel::CPtr<SelectionCmd>(new ObjectAnchorCmd(true, false)), one);
    EXPECT_TRUE(s.art->GetAnchorName().empty());
    EXPECT_EQ(anchorOf(), L"<none>");
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.art->GetAnchorName(), L"deal");
    EXPECT_EQ(anchorOf(), L"deal");
    ObjectAnchorCmd::SetLinkUpdateMaker({});
}

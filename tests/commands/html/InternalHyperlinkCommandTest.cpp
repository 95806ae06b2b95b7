// A numbered link of an object that keeps several (a marquee's messages)
// set, undone and redone to the same saved site; runs that cannot apply
// change nothing and keep the held link for a later run.
#include "../SameSaved.h"

#include "attributes/Hyperlink.h"
#include "commands/html/InternalHyperlinkCmd.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "objects/web/RegisterWebObjectClasses.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct MarqueeScene {
    MarqueeScene()
    {
        RegisterWebObjectClasses();
        marquee = new AnimatedMarqueeObject();
        marquee->InitialiseInRect(CRect(0, 0, 216000, 72000));
        for (const wchar_t* text : {L"Sale", L"Opening hours"}) {
            auto message = std::make_unique<AnimatedMarqueeParam>();
            message->SetText(text);
            marquee->AddMessage(std::move(message));
        }
        Hyperlink url;
        url.SetURL(L"https://shop.example/");
        marquee->SetHyperlinkAt(1, std::make_unique<Hyperlink>(url));
        d.PageSpread(0)->GetTopLayer()->AppendChild(marquee);
        other = d.AddShape(0, CRect(0, 0, 1000, 1000));
    }
    int Type(int index) const { return marquee->GetHyperlinkAt(index)->GetType(); }

    CmdDoc d{2};
    AnimatedMarqueeObject* marquee = nullptr;
    QuickShape* other = nullptr;
};

std::unique_ptr<Hyperlink> PageLink(int page)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetPage(page);
    return link;
}

} // namespace

TEST(InternalHyperlinkCommand, SetsOneNumberedLinkAndSwapsItBack)
{
    const struct {
        int index;
        bool withLink;
        int typeAfter;
    } rows[] = {
        {1, true, Hyperlink::kPage},  // replaces the address
        {0, true, Hyperlink::kPage},  // a message without a link gets one
        {1, false, Hyperlink::kNone}, // null removes it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index * 10 + row.withLink);
        MarqueeScene s;
        const int otherBefore = s.Type(1 - row.index);
        const int typeBefore = s.Type(row.index);
        const std::string before = s.d.Saved();
        Selection one = s.d.Select({s.marquee});
        s.d.Run(Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(row.index, row.withLink ? PageLink(1) : nullptr)),
                one);
        const std::string after = s.d.Saved();
        EXPECT_NE(after, before);
        EXPECT_EQ(s.Type(row.index), row.typeAfter);
        EXPECT_EQ(s.Type(1 - row.index), otherBefore) << "the other message's link is not touched";
        vt::test::UndoRedoTwice(
            s.d, before, after, [&] { EXPECT_EQ(s.Type(row.index), row.typeAfter); },
            [&] { EXPECT_EQ(s.Type(row.index), typeBefore); });
    }
}

TEST(InternalHyperlinkCommand, RunsThatCannotApplyChangeNothing)
{
    MarqueeScene s;
    const std::string before = s.d.Saved();
    Selection both = s.d.Select({s.marquee, s.other});
    Selection shape = s.d.Select({s.other});
    Selection one = s.d.Select({s.marquee});
    struct Case {
        Selection* selection;
        int index;
    } cases[] = {{&both, 0}, {&shape, 0}, {&one, 2}, {&one, -1}};
    for (const Case& c : cases) {
        Kernel::CPtr<InternalHyperlinkCmd> command(new InternalHyperlinkCmd(c.index, PageLink(1)));
        command->DoSelection(*c.selection);
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
        ASSERT_NE(command->GetHeldLink(), nullptr) << "the link is kept, not dropped";
        EXPECT_EQ(command->GetHeldLink()->GetType(), Hyperlink::kPage);
    }
}

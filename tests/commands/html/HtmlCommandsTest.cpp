// The user's own HTML as commands: fragments set on several owners, a
// whole fragment list replaced, and the id choices of an object, each
// undone and redone to the same document.
#include "../SameSaved.h"

#include "commands/html/EditAnnotationsCmd.h"
#include "commands/html/EditHtmlAttributesCmd.h"
#include "commands/html/ReplaceAnnotationsCmd.h"
#include "web/export/code/HTMLAnnotationListOwner.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using vt::test::CmdDoc;

namespace {

std::map<int, std::wstring> Fragments(const HTMLAnnotationListOwner& owner)
{
    std::map<int, std::wstring> slots;
    for (const HTMLAnnotationElement& element : owner.GetFragments())
        slots[element.GetSlot()] = element.GetText();
    return slots;
}

// Runs the command, then undoes and redoes it twice against the saved site.
void RunWhole(CmdDoc& d, DocumentCmd* command, const std::function<void()>& checkDone)
{
    const std::string before = d.Saved();
    d.Run(Kernel::CPtr<DocumentCmd>(command));
    const std::string after = d.Saved();
    EXPECT_NE(after, before);
    checkDone();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before)) << "undo, round " << round;
        ASSERT_TRUE(d.Stack().Redo());
        EXPECT_TRUE(vt::test::SameSaved(d.Saved(), after)) << "redo, round " << round;
        checkDone();
    }
}

} // namespace

TEST(HtmlCommands, FragmentsOnSeveralOwnersAndUndoTakesAddedOnesAway)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(0, 0, 1000, 1000));
    QuickShape* b = d.AddShape(0, CRect(2000, 0, 3000, 1000));
    a->SetFragment(1, L"<!-- old head -->");
    a->SetFragment(2, L"<b>gone</b>");
    HTMLAnnotationList list;
    list.AddTail(HTMLAnnotationElement(a, 1, L"<!-- new head -->"));
    list.AddTail(HTMLAnnotationElement(a, 2, L""));                 // removes it
    list.AddTail(HTMLAnnotationElement(b, 1, L"<i>added</i>"));      // b had none
    HTMLAnnotationElement placeholder(b, 2, L"");
    placeholder.SetText(HTMLAnnotationListOwner::GetPlaceholderText(placeholder));
    list.AddTail(placeholder); // the placeholder counts as empty
    RunWhole(d, new EditAnnotationsCmd(list), [&] {
        EXPECT_EQ(Fragments(*a), (std::map<int, std::wstring>{{1, L"<!-- new head -->"}}));
        EXPECT_EQ(Fragments(*b), (std::map<int, std::wstring>{{1, L"<i>added</i>"}}));
    });
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(Fragments(*b), (std::map<int, std::wstring>{})) << "the added fragment goes again";
    EXPECT_EQ(Fragments(*a), (std::map<int, std::wstring>{{1, L"<!-- old head -->"}, {2, L"<b>gone</b>"}}));
}

TEST(HtmlCommands, AWholeListReplacedAndGivenBackInOrder)
{
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "emptied" : "replaced");
        CmdDoc d(1);
        QuickShape* a = d.AddShape(0, CRect(0, 0, 1000, 1000));
        a->SetFragment(3, L"third");
        a->SetFragment(1, L"first");
        const HTMLAnnotationList was = a->GetFragments();
        HTMLAnnotationList list;
        if (!empty)
            list.AddTail(HTMLAnnotationElement(nullptr, 2, L"second"));
        RunWhole(d, new ReplaceAnnotationsCmd(a, list), [&] {
            using Slots = std::map<int, std::wstring>;
            const Slots expected = empty ? Slots{} : Slots{{2, L"second"}};
            EXPECT_EQ(Fragments(*a), expected);
        });
        ASSERT_TRUE(d.Stack().Undo());
        ASSERT_EQ(a->GetFragments().GetCount(), was.GetCount());
        for (size_t i = 0; i < was.GetCount(); ++i)
            EXPECT_EQ(a->GetFragments()[i].GetSlot(), was[i].GetSlot()) << "order kept";
    }
}

TEST(HtmlCommands, WriteIdChoicesExchanged)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(0, 0, 1000, 1000));
    const int32_t object = a->GetWriteIdObject(), rows = a->GetWriteIdRow(), cells = a->GetWriteIdCell();
    auto* command = new EditHtmlAttributesCmd();
    command->SetWriteIds(a, object + 1, rows + 2, cells + 1);
    EXPECT_EQ(command->GetDescription(0), L"");
    RunWhole(d, command, [&] {
        EXPECT_EQ(a->GetWriteIdObject(), object + 1);
        EXPECT_EQ(a->GetWriteIdRow(), rows + 2);
        EXPECT_EQ(a->GetWriteIdCell(), cells + 1);
    });
}

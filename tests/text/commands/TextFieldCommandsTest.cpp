// Field commands of the text command helper on a real story: each one undo
// step that undoes and redoes, fields edited in place, made from text and
// turned back into text.
#include "TextCmdScene.h"

#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "text/GlyphFieldDateTime.h"
#include "text/GlyphFieldDocInfo.h"
#include "text/GlyphFieldObjectInfo.h"
#include "text/GlyphFieldPageNumber.h"
#include "text/GlyphFieldWebPageInfo.h"
#include "text/GlyphFieldUserDetails.h"
#include "text/GlyphFieldVariable.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kObj = Story::CGlyphPlaceHolder::kCharacter;

template <class Glyph>
const Glyph* GlyphAt(const TextCmdScene& s, size_t at)
{
    return dynamic_cast<const Glyph*>(s.story->GetPlaceHolder(at));
}

bool IsBold(const TextCmdScene& s, size_t at)
{
    const CVariant* bold = s.story->GetGlyphAtts(at)->Get(Story::GlyphAttNo::kBold);
    return bold && bold->ToInt();
}

} // namespace

TEST(TextFieldCommands, InsertedFieldsAndTheirTextAreOneStepEach)
{
    struct Case {
        const char* name;
        uint32_t id;
        int kind;
        bool update;
        // What stands at 4 afterwards: a field of the class, or this text.
        bool (*isField)(const Story::CGlyphPlaceHolder*);
        std::wstring text;
    } cases[] = {
        {"date field", TextCmdHelper::kCmdInsertDateTime, 100, true,
         [](const Story::CGlyphPlaceHolder* g) { return dynamic_cast<const GlyphFieldDateTime*>(g) != nullptr; }, {}},
        {"date as text", TextCmdHelper::kCmdInsertDateTime, 100, false, nullptr, FormatDateTimeField(100)},
        {"site information field", TextCmdHelper::kCmdInsertDocInfo, 1, true,
         [](const Story::CGlyphPlaceHolder* g) { return dynamic_cast<const GlyphFieldDocInfo*>(g) != nullptr; }, {}},
        {"site information as text", TextCmdHelper::kCmdInsertDocInfo, 1, false, nullptr,
         L"info " + std::to_wstring(GlyphFieldDocInfo(1).GetKind())},
        {"page information field", TextCmdHelper::kCmdInsertPageInfo, 7,  true,
         [](const Story::CGlyphPlaceHolder* g) {
             const auto* field = dynamic_cast<const GlyphFieldWebPageInfo*>(g);
             return field && field->GetKind() == 7;
         }, {}},
        {"object information field", TextCmdHelper::kCmdInsertObjectInfo, 1, true,
         [](const Story::CGlyphPlaceHolder* g) {
             const auto* field = dynamic_cast<const GlyphFieldObjectInfo*>(g);
             return field && field->GetKind() == 1;
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextCmdScene s;
        TextCmdDialogs& dialogs = TextCmdDialogs::Get();
        dialogs.dateTime = dialogs.docInfo = dialogs.pageInfo = dialogs.objectInfo = [&](TextCmdDialogs::InfoChoice& choice) {
            choice.kind = c.kind;
            choice.update = c.update;
            return true;
        };
        const std::wstring before = s.Text();
        s.Select(4, 4);
        EXPECT_TRUE(s.Enabled(c.id));
        s.Run(c.id);
        ASSERT_EQ(s.Stack().GetSize(), 1);
        const std::wstring after = s.Text();
        if (c.isField) {
            EXPECT_EQ(after, L"one \uFFFCtwo three\nfour five");
            EXPECT_TRUE(c.isField(s.story->GetPlaceHolder(4)));
        } else {
            EXPECT_EQ(after, L"one " + c.text + L"two three\nfour five");
            EXPECT_TRUE(s.story->GetPlaceHolders().empty());
        }
        ASSERT_TRUE(s.Stack().Undo());
        EXPECT_EQ(s.Text(), before);
        EXPECT_TRUE(s.story->GetPlaceHolders().empty());
        ASSERT_TRUE(s.Stack().Redo());
        EXPECT_EQ(s.Text(), after);
    }
}

namespace {

// A layout whose columns lie on page 7, named "Prices".
class PagedLayout : public Story::CLayout {
public:
    bool GetColumnInfo(const Story::CColumn&, ColumnInfo what, int kind, std::wstring& text) const override
    {
        if (what == kPageInfo && kind == GlyphFieldWebPageInfo::kThisPageName)
            text = L"Prices";
        else if (what == kPageNumberInfo)
            text = L"7";
        else
            return false;
        return true;
    }
};

} // namespace

TEST(TextFieldCommands, PageNumbersAndPageInformationReadTheCaretsColumn)
{
    TextCmdScene s;
    Kernel::CPtr<Story::CLayout> layout(new PagedLayout);
    s.story->AppendLayout(layout.get());
    Kernel::CPtr<Story::CColumn> column = s.root.GetFactory()->NewColumn();
    column->SetArea(CRect(0, 0, 200000, 100000));
    layout->AppendColumn(column.get());
    s.root.FastUpdate();

    s.Select(4, 4);
    // A document in its usual mode (1) takes no page numbers; mode 0 does.
    ASSERT_EQ(s.doc.GetDocMode(), 1);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdInsertPageNumber));
    s.Run(TextCmdHelper::kCmdInsertPageNumber);
    EXPECT_EQ(GlyphAt<GlyphFieldPageNumber>(s, 4), nullptr);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    s.doc.SetDocMode(0);
    ASSERT_TRUE(s.Enabled(TextCmdHelper::kCmdInsertPageNumber));
    s.Run(TextCmdHelper::kCmdInsertPageNumber);
    ASSERT_NE(GlyphAt<GlyphFieldPageNumber>(s, 4), nullptr);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Insert Page Number");
    s.root.FastUpdate();
    EXPECT_EQ(GlyphAt<GlyphFieldPageNumber>(s, 4)->Expand(), L"7");

    // The page's name as plain text, then a kind the column cannot tell: no step.
    int kind = GlyphFieldWebPageInfo::kThisPageName;
    TextCmdDialogs::Get().pageInfo = [&](TextCmdDialogs::InfoChoice& choice) {
        choice.kind = kind;
        choice.update = false;
        return true;
    };
    s.Select(0, 0);
    s.Run(TextCmdHelper::kCmdInsertPageInfo);
    EXPECT_EQ(s.Text().substr(0, 10), L"Pricesone ");
    const int steps = s.Stack().GetSize();
    kind = 4;
    s.Run(TextCmdHelper::kCmdInsertPageInfo);
    EXPECT_EQ(s.Stack().GetSize(), steps);
    s.owner.multiple = true;
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdInsertPageNumber));
}

TEST(TextFieldCommands, CancelledDialogsAndSeveralObjectsChangeNothing)
{
    TextCmdScene s;
    TextCmdDialogs::Get().variable = [](TextCmdDialogs::VariableChoice&) { return false; };
    s.Select(2, 2);
    s.Run(TextCmdHelper::kCmdInsertVariable);
    EXPECT_EQ(s.Stack().GetSize(), 0);
    s.owner.multiple = true;
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdInsertVariable));
}

TEST(TextFieldCommands, UserDetailsAndVariableFieldsCarryTheDialogsChoice)
{
    TextCmdScene s;
    s.host.variables.Set(L"city", L"Lyon");
    TextCmdDialogs::Get().userDetails = [](TextCmdDialogs::UserDetailsChoice& c) {
        c.field = 2;
        c.prefix = L"[";
        c.postfix = L"]";
        return true;
    };
    TextCmdDialogs::Get().variable = [](TextCmdDialogs::VariableChoice& c) {
        c.name = L"city";
        c.scope = GlyphFieldVariable::kSite;
        c.prefix = L"in ";
        return true;
    };
    s.Select(0, 0);
    s.Run(TextCmdHelper::kCmdInsertUserDetails);
    s.Run(TextCmdHelper::kCmdInsertVariable);
    EXPECT_EQ(s.Stack().GetSize(), 2);
    const auto* details = GlyphAt<GlyphFieldUserDetails>(s, 0);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetField(), 2);
    EXPECT_EQ(details->GetPrefix(), L"[");
    const auto* variable = GlyphAt<GlyphFieldVariable>(s, 1);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetName(), L"city");
    EXPECT_EQ(variable->GetCurrentValue(), L"Lyon");
    EXPECT_EQ(variable->GetPrefix(), L"in ");
}

TEST(TextFieldCommands, EditFieldReplacesOnlyTheVariableFieldAndKeepsItsFormatting)
{
    TextCmdScene s(L"ab\uFFFCcd\uFFFC");
    s.story->InsertPlaceHolder(0, new GlyphFieldUserDetails(1));
    s.story->DeleteText(1, 2);
    // A user-details field at 5 and a variable field at 2, both selected: the variable is edited.
    s.story->DeleteText(2, 3);
    s.story->InsertPlaceHolder(2, new GlyphFieldVariable(&s.host, L"old", GlyphFieldVariable::kSite));
    s.story->DeleteText(5, 6);
    s.story->InsertPlaceHolder(5, new GlyphFieldUserDetails(1));
    ASSERT_EQ(s.Text(), L"\uFFFCb\uFFFCcd\uFFFC");
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(1));
    s.story->ApplyDelta(1, 4, bold);
    TextCmdDialogs::Get().variable = [](TextCmdDialogs::VariableChoice& c) {
        EXPECT_EQ(c.name, L"old");
        c.name = L"new";
        return true;
    };
    s.Select(1, 6);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdEditField));
    s.Run(TextCmdHelper::kCmdEditField);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Edit variable");
    EXPECT_EQ(s.Text(), L"\uFFFCb\uFFFCcd\uFFFC");
    ASSERT_NE(GlyphAt<GlyphFieldVariable>(s, 2), nullptr);
    EXPECT_EQ(GlyphAt<GlyphFieldVariable>(s, 2)->GetName(), L"new");
    EXPECT_TRUE(IsBold(s, 2));
    EXPECT_TRUE(IsBold(s, 3));
    EXPECT_FALSE(IsBold(s, 4));
    EXPECT_NE(GlyphAt<GlyphFieldUserDetails>(s, 5), nullptr);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(GlyphAt<GlyphFieldVariable>(s, 2)->GetName(), L"old");

    // Only a user-details field: it is the one edited.
    s.Select(4, 6);
    TextCmdDialogs::Get().userDetails = [](TextCmdDialogs::UserDetailsChoice& c) {
        c.field = 3;
        return true;
    };
    s.Run(TextCmdHelper::kCmdEditField);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Edit User Details field");
    EXPECT_EQ(GlyphAt<GlyphFieldUserDetails>(s, 5)->GetField(), 3);
    s.Select(3, 4);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdEditField));
}

TEST(TextFieldCommands, ConvertTextToVariableMakesTheVariableAndItsFieldInOneStep)
{
    TextCmdScene s;
    TextCmdDialogs::Get().newVariable = [](TextCmdDialogs::VariableChoice& c) {
        EXPECT_EQ(c.value, L"two");
        c.name = L"number";
        c.scope = GlyphFieldVariable::kSite;
        return true;
    };
    s.Select(4, 4);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdConvertTextToVariable));
    s.Select(4, 7);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdConvertTextToVariable));
    s.Run(TextCmdHelper::kCmdConvertTextToVariable);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Convert Text to a Variable");
    EXPECT_EQ(s.Text(), L"one \uFFFC three\nfour five");
    std::wstring value;
    EXPECT_TRUE(s.host.variables.Lookup(L"number", value));
    EXPECT_EQ(value, L"two");
    ASSERT_NE(GlyphAt<GlyphFieldVariable>(s, 4), nullptr);
    EXPECT_EQ(GlyphAt<GlyphFieldVariable>(s, 4)->GetCurrentValue(), L"two");
    // A selection holding a field cannot become a variable.
    s.Select(3, 6);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdConvertTextToVariable));
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.Text(), L"one two three\nfour five");
    EXPECT_FALSE(s.host.variables.Contains(L"number"));
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_TRUE(s.host.variables.Contains(L"number"));
    EXPECT_EQ(s.Text(), L"one \uFFFC three\nfour five");
}

TEST(TextFieldCommands, ConvertFieldsToTextIsOneStepLeavingTheNewTextSelected)
{
    TextCmdScene s(L"a_b_c_d_e");
    s.host.variables.Set(L"v", L"VAL");
    auto put = [&](size_t at, Story::CGlyphPlaceHolder* glyph) {
        s.story->DeleteText(at, at + 1);
        s.story->InsertPlaceHolder(at, glyph);
    };
    put(1, new GlyphFieldDocInfo(1));
    put(3, new GlyphFieldVariable(&s.host, L"v", GlyphFieldVariable::kSite));
    put(5, new Story::CGlyphAnchor(L"mark"));
    put(7, new GlyphFieldDocInfo(2));
    const std::wstring before = s.Text();
    s.Select(0, 9);
    EXPECT_TRUE(s.Enabled(TextCmdHelper::kCmdConvertFieldToText));
    s.Run(TextCmdHelper::kCmdConvertFieldToText);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Convert Field to Text");
    const std::wstring info1 = L"info " + std::to_wstring(GlyphFieldDocInfo(1).GetKind());
    const std::wstring info2 = L"info " + std::to_wstring(GlyphFieldDocInfo(2).GetKind());
    // The anchor is a place, not a value: it stays.
    const std::wstring after = L"a" + info1 + L"bVALc\uFFFCd" + info2 + L"e";
    EXPECT_EQ(s.Text(), after);
    EXPECT_NE(s.story->GetPlaceHolder(after.find(kObj)), nullptr);
    EXPECT_EQ(s.Selected().from, 1u);
    EXPECT_EQ(s.Selected().to, after.size() - 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.Text(), before);
    EXPECT_NE(GlyphAt<GlyphFieldVariable>(s, 3), nullptr);
    ASSERT_TRUE(s.Stack().Redo());
    EXPECT_EQ(s.Text(), after);
    // Nothing to convert: disabled.
    s.Select(0, 1);
    EXPECT_FALSE(s.Enabled(TextCmdHelper::kCmdConvertFieldToText));
}

#include "DrawTestObjects.h"

#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/ObStyle.h"
#include "attributes/WebExportInfo.h"
#include "document/core/PropertyBagHelpers.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "web/export/code/HTMLAnnotationSlots.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionList.h"

#include <gtest/gtest.h>

namespace {

struct RecordsBag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
};

// A box carrying every record an object can hold.
std::unique_ptr<Box> WithWebRecords()
{
    auto b = std::make_unique<Box>(3000, 2000);
    b->SetObjectID(L"pic_1");
    Hyperlink link;
    link.SetEmail(L"someone@example.org");
    b->SetHyperlink(&link);
    b->GetWebExportInfo(true)->treeOutputType = WebExportInfo::kSingleGraphic;
    Border border(L"Rope", 6000);
    border.SetSideDesign(L"Wave");
    b->SetBorder(&border);
    Kernel::CPtr<ObStyle> style(new ObStyle());
    b->SetObjectStyle(style.get());
    b->GetNavTreeOptions(true)->SetIncludeHome(false);
    b->SetFragment(HTMLAnnotationSlots::kObjectHeader, L"<meta name=\"x\">");
    b->GetWebActionList(true)->Add(std::make_unique<WebActionCustom>(L"mouseover", L"hi()"));
    b->GetPopupMenuOptions(true)->SetOpacity(60);
    return b;
}

} // namespace

TEST(DrawObjectRecords, WebRecordsSurviveThePropertyBagAndCopies)
{
    RegisterDrawTestClasses();
    auto source = WithWebRecords();
    RecordsBag bag;
    source->GetProperties(bag.node);
    Box back;
    ASSERT_TRUE(back.SetProperties(bag.node));
    EXPECT_TRUE(back.IsSameAs(*source, 0));
    EXPECT_EQ(back.GetFragment(HTMLAnnotationSlots::kObjectHeader), L"<meta name=\"x\">");
    ASSERT_NE(back.GetWebActionList(false), nullptr);
    EXPECT_EQ(back.GetWebActionList(false)->GetCount(), 1u);
    ASSERT_NE(back.GetPopupMenuOptions(false), nullptr);
    EXPECT_EQ(back.GetPopupMenuOptions(false)->GetOpacity(), 60);
    ASSERT_NE(back.GetHyperlink(), nullptr);
    EXPECT_EQ(back.GetHyperlink()->GetType(), Hyperlink::kEmail);
    ASSERT_NE(back.GetBorder(), nullptr);
    EXPECT_EQ(back.GetBorder()->GetWidth(), 6000);
    ASSERT_NE(back.GetObjectStyle(), nullptr);
    EXPECT_EQ(back.GetStyleKey(), source->GetStyleKey());
    ASSERT_NE(back.GetNavTreeOptions(false), nullptr);

    // Copies are deep: a change to the copy's records makes it differ.
    Box copy(*source);
    EXPECT_TRUE(copy.IsSameAs(*source, 0));
    EXPECT_NE(copy.GetWebActionList(false), source->GetWebActionList(false));
    copy.GetWebActionList(false)->Add(std::make_unique<WebActionCustom>(L"click", L"x()"));
    EXPECT_FALSE(copy.IsSameAs(*source, 0));
    Box menuCopy(*source);
    menuCopy.GetPopupMenuOptions(false)->SetOpacity(20);
    EXPECT_FALSE(menuCopy.IsSameAs(*source, 0));
    Box codeCopy(*source);
    codeCopy.SetFragment(HTMLAnnotationSlots::kObjectBody, L"<p>");
    EXPECT_FALSE(codeCopy.IsSameAs(*source, 0));
    EXPECT_EQ(copy.GetObjectStyle(), source->GetObjectStyle()) << "the style is shared, not copied";
    EXPECT_NE(copy.GetHyperlink(), source->GetHyperlink());
    Box linkCopy(*source);
    linkCopy.SetHyperlink(nullptr);
    EXPECT_FALSE(linkCopy.IsSameAs(*source, 0));
    EXPECT_TRUE(linkCopy.IsSameAs(*source, DrawObject::SAME_IGNORE_LINK_AND_ID));
    Box borderCopy(*source);
    Border thin(L"Rope", 100);
    EXPECT_TRUE(borderCopy.SetBorder(&thin));
    EXPECT_FALSE(borderCopy.SetBorder(&thin)) << "an equal border changes nothing";
    EXPECT_FALSE(borderCopy.IsSameAs(*source, 0));
    Box navCopy(*source);
    navCopy.GetNavTreeOptions(false)->SetIncludeHome(true);
    EXPECT_FALSE(navCopy.IsSameAs(*source, 0));
}

TEST(DrawObjectRecords, ReadingAWebActionListOnlyWhenStoredAndMenuOptionsKept)
{
    RegisterDrawTestClasses();
    RecordsBag empty;
    auto b = WithWebRecords();
    b->SetProperties(empty.node);
    EXPECT_EQ(b->GetWebActionList(false), nullptr) << "a list missing from the entry is deleted";
    EXPECT_NE(b->GetPopupMenuOptions(false), nullptr) << "missing menu options keep the current ones";
    EXPECT_NE(b->GetNavTreeOptions(false), nullptr);
    EXPECT_NE(b->GetHyperlink(), nullptr);
    EXPECT_NE(b->GetWebExportInfo(), nullptr);
    EXPECT_NE(b->GetBorder(), nullptr);
}

TEST(DrawObjectRecords, OldClickScriptConvertsOnReadingUnlessGuarded)
{
    RegisterDrawTestClasses();
    for (int32_t guard : {0, 1}) {
        Box source;
        source.SetClickScript(L"window.open('a.html')");
        source.GetWebFormObjectInfo(true)->pendingConversion = true;
        source.GetWebFormObjectInfo(true)->conversionGuard = guard;
        RecordsBag bag;
        source.GetProperties(bag.node);
        Box back;
        back.SetProperties(bag.node);
        const WebActionList* list = back.GetWebActionList(false);
        if (guard != 0) {
            EXPECT_EQ(list, nullptr);
            EXPECT_EQ(back.GetClickScript(), L"window.open('a.html')");
            continue;
        }
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 1u);
        EXPECT_EQ(static_cast<const WebActionCustom*>(list->GetAt(0))->GetCode(), L"window.open('a.html')");
        EXPECT_TRUE(back.GetClickScript().empty());
        EXPECT_FALSE(back.GetWebFormObjectInfo(false)->pendingConversion);
    }
}

TEST(DrawObjectRecords, SettersHandBackTheOldRecordOnlyWhenAsked)
{
    Box b;
    WebActionList* first = b.GetWebActionList(true);
    auto second = std::make_unique<WebActionList>();
    WebActionList* secondRaw = second.get();
    std::unique_ptr<WebActionList> old = b.SetWebActionList(std::move(second), false);
    EXPECT_EQ(old.get(), first);
    EXPECT_EQ(b.GetWebActionList(false), secondRaw);
    EXPECT_EQ(b.SetWebActionList(std::move(old), true), nullptr);
    EXPECT_NE(b.GetWebActionList(false), secondRaw);
    // Setting the record already held changes nothing and hands nothing back.
    WebActionList* held = b.GetWebActionList(false);
    EXPECT_EQ(b.SetWebActionList(std::unique_ptr<WebActionList>(held), false), nullptr);
    EXPECT_EQ(b.GetWebActionList(false), held);

    WebPopupMenuOptions* menu = b.GetPopupMenuOptions(true);
    std::unique_ptr<WebPopupMenuOptions> oldMenu = b.SetPopupMenuOptions(nullptr, false);
    EXPECT_EQ(oldMenu.get(), menu);
    EXPECT_EQ(b.GetPopupMenuOptions(false), nullptr);
}

TEST(DrawObjectRecords, CodeFragmentsKnowTheirOwner)
{
    Box b;
    std::wstring text;
    b.GetDescription(text);
    EXPECT_EQ(text, L"");
    b.SetObjectID(L"pic_4");
    b.GetDescription(text);
    EXPECT_EQ(text, L" pic_4") << "the base names no kind";
    std::wstring id;
    EXPECT_TRUE(b.GetHtmlId(id));
    EXPECT_EQ(id, L"pic_4");
    std::wstring form = L"stale";
    EXPECT_TRUE(b.GetFormHtmlId(form));
    EXPECT_TRUE(form.empty());
    HTMLAnnotationListOwner& owner = b;
    EXPECT_EQ(owner.GetOwnerObject(), static_cast<CObject*>(&b));
}

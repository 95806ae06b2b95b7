#include "web/objects/navtree/NavTreeOptions.h"

#include "FakeSite.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/WebLightBoxInfo.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "web/objects/navtree/RegisterNavTreeClasses.h"
#include "web/objects/navtree/WebTreeConnection.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void RegisterOnce()
{
    static const bool done = [] {
        RegisterAttributeClasses();
        RegisterNavTreeClasses();
        return true;
    }();
    (void)done;
}

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"NavTree");
};

std::unique_ptr<HyperlinkTree> TwoEntries()
{
    auto first = std::make_unique<HyperlinkTree>();
    first->SetTitle(L"One");
    first->SetURL(L"http://example.com/1");
    auto child = std::make_unique<HyperlinkTree>();
    child->SetTitle(L"One.a");
    child->SetNavDescription(L"below one");
    first->AppendChild(std::move(child));
    auto second = std::make_unique<HyperlinkTree>();
    second->SetTitle(L"Two");
    second->SetSeparatorBefore(true);
    first->InsertAsLastSibling(std::move(second));
    return first;
}

// Every field away from its default.
NavTreeOptions Changed(const FakeSite& site, const void* node)
{
    NavTreeOptions o;
    o.SetFactoryType(NavFactoryType::ChildrenOfPage);
    o.SetConnection(site, node);
    o.SetIncludeHome(true);
    o.SetIncludeParent(true);
    o.SetIncludeChildren(false);
    o.SetIncludeAnchors(true);
    o.SetNamed(true);
    o.SetHideCurrent(true);
    o.SetHideDisabled(true);
    o.SetAllowEmpty(true);
    o.SetNextPreviousOption(NavNextPrevious::DepthFirstSearch);
    o.SetMaxChildDepth(3);
    o.SetTarget(HyperlinkTarget(HyperlinkTarget::kNew));
    WebLightBoxInfo box;
    box.SetSize(320, 200);
    box.SetCaption(L"Look");
    o.SetLightBoxInfo(&box);
    o.SetCustomHomeText(L"Start");
    o.SetCustomPrevText(L"Back a page");
    o.SetCustomNextText(L"On");
    o.SetCustomUpText(L"Higher");
    o.SetCustomBackText(L"Return");
    o.SetCustomTree(TwoEntries(), true);
    return o;
}

} // namespace

TEST(NavTreeOptions, DefaultsWriteNothingButTheTarget)
{
    RegisterOnce();
    NavTreeOptions o;
    EXPECT_EQ(o.GetFactoryType(), NavFactoryType::TopLevel);
    EXPECT_TRUE(o.GetIncludeChildren());
    EXPECT_TRUE(o.GetSkipRepeatedHome());
    EXPECT_EQ(o.GetMaxChildDepth(), 100);
    EXPECT_EQ(o.GetTarget().GetKind(), HyperlinkTarget::kDefault);
    Bag bag;
    o.GetProperties(bag.node);
    EXPECT_TRUE(bag.node->GetAttributes().empty());
    for (IClassProperty* child : bag.node->GetAllChildren())
        EXPECT_EQ(child->GetName(), L"Target");

    // A bar without options answers the shared defaults.
    EXPECT_TRUE(NavTreeOptions::OrDefaults(nullptr) == o);
    NavTreeOptions own;
    own.SetFactoryType(NavFactoryType::Breadcrumb);
    EXPECT_EQ(NavTreeOptions::OrDefaults(&own).GetFactoryType(), NavFactoryType::Breadcrumb);
}

TEST(NavTreeOptions, EveryStoredFieldRoundTrips)
{
    RegisterOnce();
    FakeSite site;
    auto* page = site.Add(L"Page");
    const NavTreeOptions o = Changed(site, page);
    Bag bag;
    o.GetProperties(bag.node);
    EXPECT_EQ(bag.node->GetAttributeStr(L"FactoryType"), L"ChildrenOfPage");
    EXPECT_EQ(bag.node->GetAttributeStr(L"NextPreviousOption"), L"DepthFirstSearch");
    EXPECT_FALSE(bag.node->HasAttribute(L"SkipRepeatedHome"));

    NavTreeOptions back;
    back.SetProperties(bag.node);
    EXPECT_TRUE(back == o);
    EXPECT_EQ(back.GetConnectionId(), o.GetConnectionId());
    EXPECT_EQ(back.GetConnectedNode(site), page); // resolved by identifier
    ASSERT_NE(back.GetLightBoxInfo(), nullptr);
    EXPECT_EQ(back.GetLightBoxInfo()->GetCaption(), L"Look");
    ASSERT_NE(back.GetCustomTree(), nullptr);
    EXPECT_EQ(Dump(back.GetCustomTree()), L"One(One.a) Two");
    EXPECT_EQ(back.GetCustomTree()->GetFirstChild()->GetNavDescription(), L"below one");

    // Absent nested records are dropped on reading.
    Bag plain;
    NavTreeOptions().GetProperties(plain.node);
    back.SetProperties(plain.node);
    EXPECT_EQ(back.GetLightBoxInfo(), nullptr);
    EXPECT_EQ(back.GetCustomTree(), nullptr);
    EXPECT_EQ(back.GetConnection(), nullptr);
    EXPECT_EQ(back.GetFactoryType(), NavFactoryType::ChildrenOfPage); // no reset without defaults
    plain.session->SetLoadDefaults(true);
    back.SetProperties(plain.node);
    EXPECT_TRUE(back == NavTreeOptions());
}

TEST(NavTreeOptions, UnknownEnumerationNamesKeepTheFieldUnlessDefaultsApply)
{
    Bag bag;
    bag.node->AddAttribute(L"FactoryType", CVariant(std::wstring(L"Sideways")));
    NavTreeOptions o;
    o.SetFactoryType(NavFactoryType::Anchor);
    o.SetProperties(bag.node);
    EXPECT_EQ(o.GetFactoryType(), NavFactoryType::Anchor);
    bag.session->SetLoadDefaults(true);
    o.SetProperties(bag.node);
    EXPECT_EQ(o.GetFactoryType(), NavFactoryType::TopLevel);
}

TEST(NavTreeOptions, CopiesAreDeepAndEqualityIgnoresTheConnection)
{
    FakeSite site;
    auto* a = site.Add(L"A");
    auto* b = site.Add(L"B");
    NavTreeOptions o = Changed(site, a);
    NavTreeOptions copy(o);
    EXPECT_TRUE(copy == o);
    EXPECT_NE(copy.GetCustomTree(), o.GetCustomTree());
    EXPECT_NE(copy.GetLightBoxInfo(), o.GetLightBoxInfo());
    EXPECT_NE(copy.GetConnection(), o.GetConnection());
    copy.SetConnection(site, b);
    EXPECT_TRUE(copy == o);
    EXPECT_EQ(o.GetConnectedNode(site), a);

    copy.SetSkipRepeatedHome(false); // not stored, but copied and compared
    EXPECT_TRUE(copy != o);
    NavTreeOptions again;
    again = copy;
    EXPECT_FALSE(again.GetSkipRepeatedHome());

    copy = o;
    copy.GetCustomTree()->GetNextSibling()->SetTitle(L"Changed");
    EXPECT_TRUE(copy != o);
    copy = o;
    copy.SetLightBoxInfo(nullptr);
    EXPECT_TRUE(copy != o);

    copy.SetConnection(site, nullptr);
    EXPECT_EQ(copy.GetConnection(), nullptr);
    EXPECT_EQ(copy.GetConnectionId(), 0u);
}

TEST(NavTreeOptions, FixedTextsPreferTheCustomText)
{
    NavTreeOptions o;
    o.SetCustomUpText(L"Parent");
    EXPECT_EQ(o.GetUpText(), L"Parent");
    o.SetCustomUpText(L"");
    EXPECT_NE(o.GetUpText(), L"Parent");

    auto old = o.SetCustomTree(TwoEntries(), false);
    EXPECT_EQ(old, nullptr);
    old = o.SetCustomTree(nullptr, false);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetTitle(), L"One");
}

TEST(NavTreeOptions, WhichOptionsApplyToWhichKind)
{
    // One string per question: '1' where the answer is yes for types 0..15.
    struct Row {
        const char* name;
        bool (*question)(NavFactoryType);
        const char* yes;
    } rows[] = {
        {"IncludeHome", NavTreeOptions::IncludeHomeApplies, "1111101110010110"},
        {"IncludeParent", NavTreeOptions::IncludeParentApplies, "0011101100000000"},
        {"HideCurrent", NavTreeOptions::HideCurrentApplies, "1010000000010000"},
        {"HideDisabled", NavTreeOptions::HideDisabledApplies, "0001001110000000"},
        {"NextPrevious", NavTreeOptions::NextPreviousApplies, "0001001100000000"},
        {"Named", NavTreeOptions::NamedApplies, "0001011110000000"},
        {"IncludeAnchors", NavTreeOptions::IncludeAnchorsApplies, "1111111110010110"},
        {"IncludeChildren", NavTreeOptions::IncludeChildrenApplies, "1111111110110111"},
        {"SingleLink", NavTreeOptions::IsSingleLink, "0000011111000000"},
        {"SiteTreeScript", NavTreeOptions::NeedsSiteTreeScript, "1111111110011110"},
        {"Previous", NavTreeOptions::HasPreviousItem, "0001001000000000"},
        {"Next", NavTreeOptions::HasNextItem, "0001000100000000"},
    };
    for (const Row& row : rows) {
        std::string answers;
        for (int t = 0; t < 16; ++t)
            answers += row.question(static_cast<NavFactoryType>(t)) ? '1' : '0';
        EXPECT_EQ(answers, row.yes) << row.name;
    }
    EXPECT_FALSE(NavTreeOptions::IncludeHomeApplies(static_cast<NavFactoryType>(40)));
    EXPECT_EQ(NavTreeOptions::GetFactoryTypeLabelId(NavFactoryType::Breadcrumb), 6505u);
    EXPECT_EQ(NavTreeOptions::GetFactoryTypeLabelId(static_cast<NavFactoryType>(16)), 6510u);

    EXPECT_FALSE(NavTreeOptions::HomeItemUsesHomeText(nullptr));
    NavTreeOptions o;
    o.SetFactoryType(NavFactoryType::Home);
    EXPECT_TRUE(NavTreeOptions::HomeItemUsesHomeText(&o));
    o.SetFactoryType(NavFactoryType::Breadcrumb);
    EXPECT_FALSE(NavTreeOptions::HomeItemUsesHomeText(&o));
    o.SetIncludeHome(true);
    EXPECT_TRUE(NavTreeOptions::HomeItemUsesHomeText(&o));
    o.SetFactoryType(NavFactoryType::TopLevel);
    EXPECT_FALSE(NavTreeOptions::HomeItemUsesHomeText(&o));
    o.SetFactoryType(NavFactoryType::SameLevel);
    EXPECT_FALSE(NavTreeOptions::UpItemUsesUpText(&o));
    o.SetIncludeParent(true);
    EXPECT_TRUE(NavTreeOptions::UpItemUsesUpText(&o));
}

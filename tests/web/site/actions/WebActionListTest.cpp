#include "web/site/actions/WebActionList.h"

#include "platform/common/props/OCClassPropertySession.h"
#include "web/site/actions/RegisterWebActionClasses.h"
#include "web/site/actions/WebActionAlert.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionOpacity.h"
#include "web/site/actions/WebActionPrint.h"
#include "web/site/actions/WebActionSlider.h"
#include "web/site/actions/WebActionSliderFeedback.h"
#include "web/site/actions/WebActionVisibility.h"
#include "web/site/actions/WebActionZIndex.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

void Register()
{
    static bool once = (RegisterWebActionClasses(), true);
    (void)once;
}

std::unique_ptr<WebActionList> ListOf(std::vector<std::unique_ptr<WebAction>> actions)
{
    auto list = std::make_unique<WebActionList>();
    for (auto& action : actions)
        list->Add(std::move(action));
    return list;
}

std::vector<std::unique_ptr<WebAction>> Actions(std::unique_ptr<WebAction> a, std::unique_ptr<WebAction> b = nullptr,
                                                std::unique_ptr<WebAction> c = nullptr)
{
    std::vector<std::unique_ptr<WebAction>> v;
    for (auto* p : {&a, &b, &c})
        if (*p)
            v.push_back(std::move(*p));
    return v;
}

} // namespace

TEST(WebActionList, PropertiesKeepOrderKindsAndSettings)
{
    Register();
    auto list = ListOf(Actions(std::make_unique<WebActionAlert>(L"Hello 'you'"),
                               std::make_unique<WebActionOpacity>(false, 3),
                               std::make_unique<WebActionSlider>(L"slider_2", WebActionSlider::Command::PanelIndex, 4)));
    list->Add(std::make_unique<WebActionVisibility>(L"panel_1", WebActionVisibility::Event::ClickToggle));
    list->Add(std::make_unique<WebActionSliderFeedback>(L"", WebActionSliderFeedback::Condition::Paused,
                                                         WebActionSliderFeedback::State::Disabled));
    list->Add(std::make_unique<WebActionCustom>(L"dblclick", L"go();"));
    list->Add(std::make_unique<WebActionZIndex>(7));
    list->Add(std::make_unique<WebActionPrint>());

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"WebActionList");
    ASSERT_TRUE(list->GetProperties(node));
    std::vector<IClassProperty*> items = node->GetChildren(IClassProperty::ITEM_TAG);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0]->GetClassName(), "WebActionAlert");
    EXPECT_EQ(items[7]->GetClassName(), "WebActionPrint");

    WebActionList loaded;
    loaded.Add(std::make_unique<WebActionPrint>()); // replaced by what is read
    ASSERT_TRUE(loaded.SetProperties(node));
    EXPECT_TRUE(loaded.IsEqual(*list));
    EXPECT_EQ(loaded.GetAt(2)->GetDescription(), L"Slider : slider_2 - Panel 4");
}

TEST(WebActionList, ItemsOfUnknownOrForeignClassesAreSkipped)
{
    Register();
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"WebActionList");
    WebActionAlert first(L"one");
    WebActionZIndex second(3);
    WebActionList inner; // registered, but no action
    node->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("WebActionAlert", &first);
    node->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("WebActionFlyAway", &first);
    node->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("WebActionList", &inner);
    node->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("WebActionZIndex", &second);

    WebActionList loaded;
    EXPECT_TRUE(loaded.SetProperties(node));
    ASSERT_EQ(loaded.GetCount(), 2u);
    EXPECT_TRUE(loaded.GetAt(0)->IsEqual(first));
    EXPECT_TRUE(loaded.GetAt(1)->IsEqual(second));
}

TEST(WebActionList, CopiesAreIndependentAndEqualityFollowsPositions)
{
    WebActionList list;
    list.Add(std::make_unique<WebActionAlert>(L"a"));
    list.Add(std::make_unique<WebActionPrint>());

    WebActionList copy(list);
    EXPECT_TRUE(copy.IsEqual(list));
    EXPECT_NE(copy.GetAt(0), list.GetAt(0));
    static_cast<WebActionAlert*>(copy.GetAt(0))->SetText(L"b");
    EXPECT_EQ(static_cast<WebActionAlert*>(list.GetAt(0))->GetText(), L"a");
    EXPECT_FALSE(copy.IsEqual(list));

    WebActionList reversed;
    reversed.AddCopy(*list.GetAt(1));
    reversed.AddCopy(*list.GetAt(0));
    EXPECT_FALSE(reversed.IsEqual(list)) << "order matters";

    reversed.Assign(list);
    EXPECT_TRUE(reversed.IsEqual(list));
    EXPECT_TRUE(list.Clone()->IsEqual(list));
    WebActionList shorter;
    shorter.AddCopy(*list.GetAt(0));
    EXPECT_FALSE(shorter.IsEqual(list));
    EXPECT_FALSE(list.IsEqual(shorter));
}

TEST(WebAction, EqualityComparesOnlySettingsThatCount)
{
    using S = WebActionSlider;
    using F = WebActionSliderFeedback;
    using V = WebActionVisibility;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<WebAction>()> a, b;
        bool equal;
    };
    const Case cases[] = {
        {"different kinds", [] { return std::make_unique<WebActionPrint>(); },
         [] { return std::make_unique<WebActionAlert>(); }, false},
        {"custom code is case-sensitive", [] { return std::make_unique<WebActionCustom>(L"click", L"go()"); },
         [] { return std::make_unique<WebActionCustom>(L"click", L"Go()"); }, false},
        {"custom event", [] { return std::make_unique<WebActionCustom>(L"click", L"go()"); },
         [] { return std::make_unique<WebActionCustom>(L"mouseover", L"go()"); }, false},
        {"opacity without fade ignores the speed", [] { return std::make_unique<WebActionOpacity>(false, 3); },
         [] { return std::make_unique<WebActionOpacity>(false, 18); }, true},
        {"opacity with fade compares the speed", [] { return std::make_unique<WebActionOpacity>(true, 3); },
         [] { return std::make_unique<WebActionOpacity>(true, 18); }, false},
        {"slider panel counts only for PanelIndex", [] { return std::make_unique<S>(L"s", S::Command::Next, 2); },
         [] { return std::make_unique<S>(L"s", S::Command::Next, 5); }, true},
        {"slider panel for PanelIndex", [] { return std::make_unique<S>(L"s", S::Command::PanelIndex, 2); },
         [] { return std::make_unique<S>(L"s", S::Command::PanelIndex, 5); }, false},
        {"slider id is case-sensitive", [] { return std::make_unique<S>(L"s", S::Command::Play); },
         [] { return std::make_unique<S>(L"S", S::Command::Play); }, false},
        {"feedback panel only for PanelIndex",
         [] { return std::make_unique<F>(L"s", F::Condition::Playing, F::State::Down, 2); },
         [] { return std::make_unique<F>(L"s", F::Condition::Playing, F::State::Down, 3); }, true},
        {"feedback state", [] { return std::make_unique<F>(L"s", F::Condition::Playing, F::State::Down); },
         [] { return std::make_unique<F>(L"s", F::Condition::Playing, F::State::Disabled); }, false},
        {"visibility speed without fade",
         [] {
             auto v = std::make_unique<V>(L"p", V::Event::ClickShow);
             v->SetFadeValues(false, 4);
             return v;
         },
         [] {
             auto v = std::make_unique<V>(L"p", V::Event::ClickShow);
             v->SetFadeValues(false, 17);
             return v;
         },
         true},
        {"visibility event", [] { return std::make_unique<V>(L"p", V::Event::ClickShow); },
         [] { return std::make_unique<V>(L"p", V::Event::ClickHide); }, false},
    };
    for (const Case& c : cases) {
        auto a = c.a();
        auto b = c.b();
        EXPECT_EQ(a->IsEqual(*b), c.equal) << c.what;
        EXPECT_EQ(b->IsEqual(*a), c.equal) << c.what;
        EXPECT_TRUE(a->IsEqual(*a->Clone())) << c.what;
    }
}

TEST(WebAction, DescriptionsNameKindAndSettings)
{
    using S = WebActionSlider;
    using F = WebActionSliderFeedback;
    const std::pair<std::unique_ptr<WebAction>, std::wstring> cases[] = {
        {std::make_unique<WebActionAlert>(L"Hi"), L"Alert : Hi"},
        {std::make_unique<WebActionCustom>(), L"Custom"},
        {std::make_unique<WebActionPrint>(), L"Print"},
        {std::make_unique<WebActionZIndex>(), L"Z-Index : 150"},
        {std::make_unique<WebActionOpacity>(), L"Opacity"},
        {std::make_unique<S>(L"s1", S::Command::PlayPause), L"Slider : s1 - Toggle Play/Pause"},
        {std::make_unique<S>(L"s1", S::Command::Last), L"Slider : s1 - Last panel"},
        {std::make_unique<S>(L"s1", static_cast<S::Command>(42)), L""},
        {std::make_unique<F>(L"s1", F::Condition::PanelIndex, F::State::Disabled, 3),
         L"Disable when slider s1 is on panel 3"},
        {std::make_unique<F>(L"s1", F::Condition::Paused, F::State::Down), L"Activate when slider s1 is paused"},
        {std::make_unique<WebActionVisibility>(L"p1", WebActionVisibility::Event::ShowAsPopup),
         L"Visibility : p1 Show as a pop-up menu"},
        {std::make_unique<WebActionVisibility>(L"p1", static_cast<WebActionVisibility::Event>(9)),
         L"Visibility : p1 Show on rollover; hide on rollout"},
    };
    for (const auto& [action, text] : cases)
        EXPECT_EQ(action->GetDescription(), text);
    EXPECT_FALSE(WebActionPrint().IsEditable());
    EXPECT_TRUE(WebActionAlert().IsEditable());
}

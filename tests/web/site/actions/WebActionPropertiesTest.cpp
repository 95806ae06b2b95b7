#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionOpacity.h"
#include "web/site/actions/WebActionSlider.h"
#include "web/site/actions/WebActionSliderFeedback.h"
#include "web/site/actions/WebActionVisibility.h"
#include "web/site/actions/WebActionZIndex.h"

#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Item");
    Bag(bool saveDefaults, bool loadDefaults)
    {
        session->SetSaveDefaults(saveDefaults);
        session->SetLoadDefaults(loadDefaults);
    }
    std::vector<std::wstring> Keys() const
    {
        std::vector<std::wstring> keys;
        for (const auto& [key, value] : node->GetAttributes())
            keys.push_back(key);
        return keys;
    }
};

using Keys = std::vector<std::wstring>;

} // namespace

TEST(WebActionProperties, ValuesAtTheirDefaultsAreLeftOut)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<WebAction>()> make;
        Keys written;    // by an ordinary save
        Keys allValues;  // when the bag writes all values
    };
    const Case cases[] = {
        {"custom", [] { return std::make_unique<WebActionCustom>(L"click", L""); }, {L"Action"}, {L"Action", L"Code"}},
        {"z-index", [] { return std::make_unique<WebActionZIndex>(0); }, {L"ZIndex"}, {L"ZIndex"}},
        {"opacity", [] { return std::make_unique<WebActionOpacity>(); }, {}, {L"Fade", L"iFadeSpeed"}},
        {"opacity without fade", [] { return std::make_unique<WebActionOpacity>(false, 4); }, {L"Fade"}, {L"Fade"}},
        {"opacity with speed", [] { return std::make_unique<WebActionOpacity>(true, 4); }, {L"iFadeSpeed"},
         {L"Fade", L"iFadeSpeed"}},
        {"slider", [] { return std::make_unique<WebActionSlider>(); }, {L"PanelIndex"},
         {L"Id", L"Action", L"PanelIndex"}},
        {"feedback", [] { return std::make_unique<WebActionSliderFeedback>(); }, {L"PanelIndex"},
         {L"Id", L"Condition", L"State", L"PanelIndex"}},
        {"visibility", [] { return std::make_unique<WebActionVisibility>(); }, {}, {L"Id", L"Event", L"Fade", L"iFadeSpeed"}},
    };
    for (const Case& c : cases) {
        Bag plain(false, false), all(true, false);
        c.make()->GetProperties(plain.node);
        c.make()->GetProperties(all.node);
        EXPECT_EQ(plain.Keys(), c.written) << c.what;
        EXPECT_EQ(all.Keys(), c.allValues) << c.what;
    }
}

TEST(WebActionProperties, EnumerationsAreStoredByName)
{
    Bag bag(false, false);
    WebActionSliderFeedback(L"s", WebActionSliderFeedback::Condition::PanelIndex, WebActionSliderFeedback::State::Disabled, 3)
        .GetProperties(bag.node);
    EXPECT_EQ(bag.node->GetAttributeStr(L"Condition"), L"PanelIndex");
    EXPECT_EQ(bag.node->GetAttributeStr(L"State"), L"Disabled");

    WebActionSliderFeedback read;
    read.SetProperties(bag.node);
    EXPECT_TRUE(read.IsEqual(WebActionSliderFeedback(L"s", WebActionSliderFeedback::Condition::PanelIndex,
                                                     WebActionSliderFeedback::State::Disabled, 3)));

    Bag unknown(false, true);
    unknown.node->AddAttribute(L"Event", CVariant(L"Teleport"));
    WebActionVisibility visibility(L"p", WebActionVisibility::Event::ClickHide);
    visibility.SetProperties(unknown.node);
    EXPECT_EQ(visibility.GetEvent(), WebActionVisibility::Event::RolloverShowHide) << "an unknown name reads as the default";
}

TEST(WebActionProperties, MissingKeysTakeDefaultsOnlyWhenTheBagAppliesThem)
{
    Bag empty(false, true);
    WebActionOpacity opacity(false, 10);
    opacity.SetProperties(empty.node);
    EXPECT_TRUE(opacity.GetFade()) << "no \"Fade\" reads as fade on";

    WebActionZIndex zIndex(40);
    zIndex.SetProperties(empty.node);
    EXPECT_EQ(zIndex.GetZIndex(), 0);

    WebActionSlider slider(L"s", WebActionSlider::Command::Next, 6);
    slider.SetProperties(empty.node);
    EXPECT_EQ(slider.GetPanel(), 0) << "a missing panel number reads as 0";
    EXPECT_EQ(slider.GetCommand(), WebActionSlider::Command::Play);
    EXPECT_EQ(slider.GetSliderId(), L"");

    Bag keep(false, false);
    WebActionCustom custom(L"blur", L"x();");
    custom.SetProperties(keep.node);
    EXPECT_EQ(custom.GetEvent(), L"blur");
    EXPECT_EQ(custom.GetCode(), L"x();");
}

TEST(WebActionProperties, FadeSpeedIsKeptInRangeAndOnlyWithFade)
{
    Bag bag(false, false);
    bag.node->AddAttribute(L"iFadeSpeed", CVariant(int32_t(-10)));
    WebActionOpacity opacity;
    opacity.SetProperties(bag.node);
    EXPECT_EQ(opacity.GetSpeed(), 1) << "a damaged speed cannot reach the duration's division";

    WebActionVisibility visibility;
    visibility.SetFadeValues(false, 3);
    EXPECT_EQ(visibility.GetSpeed(), 10);
    bag.node->AddAttribute(L"Fade", CVariant(false));
    bag.node->AddAttribute(L"iFadeSpeed", CVariant(int32_t(5)));
    visibility.SetFadeValues(true, 7);
    visibility.SetProperties(bag.node);
    EXPECT_FALSE(visibility.GetFade());
    EXPECT_EQ(visibility.GetSpeed(), 10) << "no speed is read without fade";
}

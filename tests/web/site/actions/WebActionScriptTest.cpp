#include "web/site/actions/WebActionAlert.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionList.h"
#include "web/site/actions/WebActionOpacity.h"
#include "web/site/actions/WebActionPrint.h"
#include "web/site/actions/WebActionSlider.h"
#include "web/site/actions/WebActionSliderFeedback.h"
#include "web/site/actions/WebActionVisibility.h"
#include "web/site/actions/WebActionZIndex.h"

#include "WebActionTestSupport.h"

#include <gtest/gtest.h>

namespace {

class Owner : public CObject {};

struct Page {
    FakeTargets targets;
    WebActionPageScripts scripts{&targets};
    Owner owner;
    WebActionScriptContext Object(const std::wstring& id) { return ObjectContext(scripts, &owner, id); }
    WebActionScriptContext NavEntry(const std::wstring& id)
    {
        WebActionScriptContext context = ObjectContext(scripts, nullptr, id);
        context.ownerHtmlId.clear();
        return context;
    }
};

} // namespace

TEST(WebActionScripts, AlertTextCannotBreakOutOfItsString)
{
    Page page;
    WebActionAlert(L"it's\r\nC:\\new </script><script>x()").WriteScript(page.Object(L"pic_1"));
    EXPECT_EQ(page.scripts.GetEventScript(),
              L"addEvent('pic_1','click',function(){alert('it\\'s\\r\\nC:\\\\new \\x3C/script\\x3E\\x3Cscript\\x3Ex()');});\r\n");
    EXPECT_TRUE(page.scripts.NeedsAddEvent());

    Page quoted;
    WebActionPrint().WriteScript(quoted.Object(L"a'b"));
    EXPECT_EQ(quoted.scripts.GetEventScript(), L"addEvent('a\\'b','click',function(){window.print();});\r\n");
}

TEST(WebActionScripts, CustomCodeIsWrittenAsTyped)
{
    Page page;
    WebActionCustom(L"mouseover", L"if (a < b) { go('x'); }").WriteScript(page.Object(L"pic_1"));
    EXPECT_EQ(page.scripts.GetEventScript(), L"addEvent('pic_1','mouseover',function(){if (a < b) { go('x'); }});\r\n");
}

TEST(WebActionScripts, ZIndexAndOpacityNeedTheOwner)
{
    Page page;
    WebActionZIndex(200).WriteScript(page.NavEntry(L"nav_1_b2"));
    WebActionOpacity().WriteScript(page.NavEntry(L"nav_1_b2"));
    EXPECT_EQ(page.scripts.GetEndOfBodyBlock(), L"");
    EXPECT_EQ(page.scripts.GetReadyBlock(), L"");

    WebActionZIndex(200).WriteScript(page.Object(L"pic_1"));
    EXPECT_EQ(page.scripts.GetEventScript(),
              L"addEvent('pic_1','mouseover',function(){document.getElementById('pic_1').style.zIndex='200';});\r\n"
              L"addEvent('pic_1','mouseout',function(){document.getElementById('pic_1').style.zIndex='';});\r\n");
}

TEST(WebActionScripts, OpacityTemplatesByFadeAndElement)
{
    struct Case {
        const char* what;
        bool fade;
        int speed;
        std::wstring elementId;
        std::optional<int> panelOpacity;
        std::wstring expected;
    };
    const Case cases[] = {
        {"fade on the object itself", true, 7, L"pic_1", std::nullopt,
         L"$('#pic_1').mouseover(function(){$(this).stop();$(this).fadeTo(294,1.00);});"
         L"$('#pic_1').mouseout(function(){$(this).stop();$(this).fadeTo(294,0);});\r\n"},
        {"fade from another element", true, 10, L"nav_b1", std::nullopt,
         L"$('#nav_b1').mouseover(function(){$('#pic_1').stop();$('#pic_1').fadeTo(250,1.00);});"
         L"$('#nav_b1').mouseout(function(){$('#pic_1').stop();$('#pic_1').fadeTo(250,0);});\r\n"},
        {"no fade on a web panel", false, 10, L"pic_1", 40,
         L"$('#pic_1').mouseover(function(){$(this).css('opacity','0.40');});"
         L"$('#pic_1').mouseout(function(){$(this).css('opacity','0');});\r\n"},
        {"no fade from another element", false, 10, L"nav_b1", std::nullopt,
         L"$('#nav_b1').mouseover(function(){$('#pic_1').css('opacity','1.00');});"
         L"$('#nav_b1').mouseout(function(){$('#pic_1').css('opacity','0');});\r\n"},
        {"slowest speed", true, 1, L"pic_1", std::nullopt,
         L"$('#pic_1').mouseover(function(){$(this).stop();$(this).fadeTo(454,1.00);});"
         L"$('#pic_1').mouseout(function(){$(this).stop();$(this).fadeTo(454,0);});\r\n"},
    };
    for (const Case& c : cases) {
        Page page;
        WebActionScriptContext context = page.Object(L"pic_1");
        context.elementId = c.elementId;
        context.ownerPanelOpacity = c.panelOpacity;
        WebActionOpacity(c.fade, c.speed).WriteScript(context);
        EXPECT_EQ(page.scripts.GetEventScript(), c.expected) << c.what;
        EXPECT_EQ(page.scripts.GetReadyScript(), L"$('#pic_1').css('opacity','0');\r\n") << c.what;
        EXPECT_TRUE(page.scripts.NeedsJQuery() && page.scripts.HasOpacityEffects()) << c.what;
        EXPECT_FALSE(page.scripts.NeedsAddEvent()) << c.what;
    }
    EXPECT_EQ(WebActionOpacity(true, 20).GetSpeed(), 20);
}

TEST(WebActionScripts, SliderCommandsDriveTheFoundSlider)
{
    using C = WebActionSlider::Command;
    const std::pair<WebActionSlider, std::wstring> cases[] = {
        {WebActionSlider(L"", C::Play), L"$('#btn_1').click(function(){$slider_1.play();});\r\n"},
        {WebActionSlider(L"", C::PlayPause),
         L"$('#btn_1').click(function(){if($slider_1.isPlaying()) { $slider_1.pause();} else {$slider_1.play();}});\r\n"},
        {WebActionSlider(L"", C::First), L"$('#btn_1').click(function(){$slider_1.navigate(0);});\r\n"},
        {WebActionSlider(L"", C::Last), L"$('#btn_1').click(function(){$slider_1.navigate(3);});\r\n"},
        {WebActionSlider(L"", C::PanelIndex, 5), L"$('#btn_1').click(function(){$slider_1.navigate(4);});\r\n"},
        {WebActionSlider(L"", static_cast<C>(99)), L"$('#btn_1').click(function(){$slider_1.play();});\r\n"},
    };
    for (const auto& [action, expected] : cases) {
        Page page;
        page.targets.sliders[L""] = {L"slider_1", 5};
        action.WriteScript(page.Object(L"btn_1"));
        EXPECT_EQ(page.scripts.GetSliderScript(), expected);
        EXPECT_TRUE(page.scripts.NeedsJQuery());
    }
}

TEST(WebActionScripts, SelectorIdsEscapeCssAndScriptCharacters)
{
    Page page;
    page.targets.sliders[L""] = {L"slider_1", 2};
    WebActionSlider().WriteScript(page.Object(L"btn.1:x'y"));
    EXPECT_EQ(page.scripts.GetSliderScript(), L"$('#btn\\\\.1\\\\:x\\\\\\'y').click(function(){$slider_1.play();});\r\n");
}

TEST(WebActionScripts, MissingSliderOrPanelWarnsOnlyForPageObjects)
{
    Page page;
    page.targets.sliders[L"bad"] = {L"my-slider", 3}; // cannot name a script variable
    WebActionSlider(L"slider_9", WebActionSlider::Command::Next).WriteScript(page.Object(L"btn_1"));
    WebActionSlider(L"bad", WebActionSlider::Command::Next).WriteScript(page.Object(L"btn_1"));
    WebActionSliderFeedback(L"slider_9", WebActionSliderFeedback::Condition::Playing,
                            WebActionSliderFeedback::State::Down)
        .WriteScript(page.Object(L"btn_2"));
    WebActionVisibility(L"panel_4", WebActionVisibility::Event::ClickShow).WriteScript(page.Object(L"btn_3"));
    WebActionSlider(L"slider_9", WebActionSlider::Command::Next).WriteScript(page.NavEntry(L"nav_b1"));
    WebActionVisibility(L"panel_4", WebActionVisibility::Event::ClickShow).WriteScript(page.NavEntry(L"nav_b1"));

    const auto& warnings = page.scripts.GetWarnings();
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[0].owner, &page.owner);
    EXPECT_EQ(warnings[0].text, L"The object Picture btn_1 has an invalid action. Slider slider_9 could not be found.");
    EXPECT_EQ(warnings[1].text, L"The object Picture btn_1 has an invalid action. Slider bad could not be found.");
    EXPECT_EQ(warnings[3].text, L"The object Picture btn_3 has invalid action. Panel panel_4 could not be found.");
    EXPECT_EQ(page.scripts.GetEndOfBodyBlock(), L"");
    EXPECT_TRUE(page.scripts.GetPopupTriggers().empty());
}

TEST(WebActionScripts, FeedbackTogglesTheStateVariantOfTheElementClass)
{
    using F = WebActionSliderFeedback;
    const std::wstring cls = L"B";
    Page page;
    page.targets.sliders[L"s"] = {L"slider_2", 4};
    WebActionScriptContext context = page.Object(L"btn_1");
    context.elementClass = &cls;
    F(L"s", F::Condition::PanelIndex, F::State::Disabled, 3).WriteScript(context);
    F(L"s", F::Condition::Paused, F::State::Down).WriteScript(context);
    EXPECT_EQ(page.scripts.GetSliderScript(),
              L"$slider_2.navCallback( function(i) { $('#btn_1').toggleClass('BDisabled',i==2); } );\r\n"
              L"$('#btn_1').toggleClass('BActivated',$slider_2.isPlaying()===false);\r\n"
              L"$slider_2.playCallback( function() { $('#btn_1').toggleClass('BActivated',$slider_2.isPlaying()===false); } );\r\n");
    const auto& states = page.scripts.GetClassStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].className, L"B");
    EXPECT_TRUE(states[0].disabled);
    EXPECT_FALSE(states[1].disabled);

    Page noClass;
    noClass.targets.sliders[L"s"] = {L"slider_2", 4};
    F(L"s", F::Condition::Playing, F::State::Down).WriteScript(noClass.Object(L"btn_1"));
    EXPECT_EQ(noClass.scripts.GetSliderScript(), L"");
    EXPECT_TRUE(noClass.scripts.NeedsJQuery());

    FakeTargets targets;
    WebActionPageScripts preview(&targets, true);
    WebActionScriptContext previewContext = ObjectContext(preview, &page.owner, L"btn_1");
    previewContext.elementClass = &cls;
    F(L"missing", F::Condition::Playing, F::State::Down).WriteScript(previewContext);
    EXPECT_TRUE(preview.GetWarnings().empty());
    EXPECT_FALSE(preview.NeedsJQuery());
}

TEST(WebActionScripts, VisibilityRegistersATriggerWithItsSettings)
{
    using V = WebActionVisibility;
    struct Case {
        const char* what;
        V action;
        WebActionPanelInfo panel;
        std::wstring settings;
    };
    V noFade(L"panel_1", V::Event::RolloverShowHide);
    noFade.SetFadeValues(false, 10);
    V slowClick(L"panel_1", V::Event::ClickToggle);
    slowClick.SetFadeValues(true, 5);
    const Case cases[] = {
        {"defaults on an opaque panel", V(L"panel_1", V::Event::RolloverShowHide), {true, 100}, L"{\"m_ispanel\":true}"},
        {"without fade", noFade, {true, 100}, L"{\"m_ispanel\":true,\"m_fade\":false}"},
        {"event, opacity and speed", slowClick, {true, 40},
         L"{\"m_ispanel\":true,\"m_event\":4,\"m_opacity\":40,\"m_fadespeed\":5}"},
        {"an object that is no web panel has no opacity", V(L"panel_1", V::Event::RolloverShowHide), {false, 40},
         L"{\"m_ispanel\":true}"},
    };
    for (const Case& c : cases) {
        Page page;
        page.targets.panels[L"panel_1"] = c.panel;
        c.action.WriteScript(page.Object(L"btn_1"));
        const auto& triggers = page.scripts.GetPopupTriggers();
        ASSERT_EQ(triggers.size(), 1u) << c.what;
        EXPECT_EQ(triggers[0].triggerId, L"btn_1") << c.what;
        EXPECT_EQ(triggers[0].panelId, L"panel_1") << c.what;
        EXPECT_EQ(triggers[0].settings, c.settings) << c.what;
        EXPECT_EQ(page.scripts.GetEndOfBodyBlock(), L"") << c.what;
    }
}

TEST(WebActionScripts, OnePageBlockWithOneHelperForAllElements)
{
    Page page;
    WebActionList first, second;
    first.Add(std::make_unique<WebActionAlert>(L"hi"));
    first.Add(std::make_unique<WebActionPrint>());
    second.Add(std::make_unique<WebActionAlert>(L"there"));
    first.WriteScripts(page.Object(L"pic_1"));
    second.WriteScripts(page.Object(L"pic_2"));
    page.targets.sliders[L""] = {L"slider_1", 2};
    WebActionSlider().WriteScript(page.Object(L"btn_1"));

    const std::wstring block = page.scripts.GetEndOfBodyBlock();
    EXPECT_EQ(block.rfind(L"<script type=\"text/javascript\">\r\nfunction addEvent(", 0), 0u);
    EXPECT_EQ(block.find(L"function addEvent("), block.rfind(L"function addEvent(")) << "one helper definition";
    const size_t alert = block.find(L"addEvent('pic_1','click',function(){alert('hi');});");
    const size_t print = block.find(L"addEvent('pic_1','click',function(){window.print();});");
    const size_t other = block.find(L"alert('there')");
    const size_t slider = block.find(L"$slider_1.play()");
    EXPECT_LT(alert, print);
    EXPECT_LT(print, other);
    EXPECT_LT(other, slider) << "slider scripts follow the event scripts";
    EXPECT_NE(slider, std::wstring::npos);
    EXPECT_EQ(block.substr(block.size() - 11), L"</script>\r\n");

    page.scripts.Clear();
    EXPECT_EQ(page.scripts.GetEndOfBodyBlock(), L"");
    WebActionList().WriteScripts(page.Object(L"pic_3"));
    EXPECT_EQ(page.scripts.GetEndOfBodyBlock(), L"") << "no actions, no block";
}

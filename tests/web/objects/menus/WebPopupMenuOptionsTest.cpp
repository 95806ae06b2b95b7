#include "web/objects/menus/WebPopupMenuOptions.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "web/objects/menus/IMenuGraphicalOptions.h"
#include "platform/graphics/CRGBColour.h"
#include "web/objects/menus/RegisterMenuClasses.h"
#include "web/objects/menus/WebNavMenuProperties.h"
#include "web/objects/menus/WebPopupMenuTextOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Stands in for the appearance options of the design library.
class FakeGraphics : public CObject, public IMenuGraphicalOptions {
    VT_DECLARE_SERIAL(FakeGraphics)
public:
    explicit FakeGraphics(bool v = false) : vertical(v) {}
    std::unique_ptr<IMenuGraphicalOptions> CloneOptions() const override
    {
        return std::make_unique<FakeGraphics>(*this);
    }
    bool IsSameOptions(const IMenuGraphicalOptions& other, int) const override
    {
        auto* o = dynamic_cast<const FakeGraphics*>(&other);
        return o && o->vertical == vertical;
    }
    void ShareDesigns(KendrelDoc*) override { ++shared; }
    void UnshareDesigns(bool drop) override { dropped = drop; }
    bool GetProperties(IClassProperty* node) const override
    {
        PropWriteBool(node, L"Vertical", vertical, true);
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        PropReadBool(node, L"Vertical", vertical, true);
        return true;
    }
    const char* GetRuntimeClassName() const override { return "FakeGraphics"; }

    bool vertical;
    int shared = 0;
    bool dropped = false;
};
VT_IMPLEMENT_SERIAL(FakeGraphics, CObject, 1)

struct Factory {
    Factory()
    {
        IMenuGraphicalOptions::SetFactory(
            [](bool vertical) -> std::unique_ptr<IMenuGraphicalOptions> { return std::make_unique<FakeGraphics>(vertical); });
    }
    ~Factory() { IMenuGraphicalOptions::SetFactory(nullptr); }
};

void RegisterPopupClasses()
{
    static const bool done = [] {
        OrvelGDI::RegisterGraphicsClasses();
        RegisterMenuClasses();
        AfxClassInit(RUNTIME_CLASS(FakeGraphics));
        return true;
    }();
    (void)done;
}

struct Members : IScriptMembers {
    std::map<std::wstring, std::wstring> written;
    void SetInt(const wchar_t* name, int32_t value, int32_t def) override
    {
        if (value != def)
            written[name] = std::to_wstring(value);
    }
    void SetBool(const wchar_t* name, bool value, bool def) override
    {
        if (value != def)
            written[name] = value ? L"true" : L"false";
    }
};

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"PopupMenu");
};

} // namespace

TEST(WebPopupMenuOptions, ArrowCodeFollowsTheBarDirectionAndPosition)
{
    struct Case {
        bool vertical;
        MenuHPosition h;
        MenuVPosition v;
        int code;
    } cases[] = {
        {true, MenuHPosition::Right, MenuVPosition::Above, 4},
        {true, MenuHPosition::Left, MenuVPosition::Below, 3},
        {false, MenuHPosition::Left, MenuVPosition::Below, 2},
        {false, MenuHPosition::Right, MenuVPosition::Above, 1},
    };
    for (const Case& c : cases) {
        WebPopupMenuOptions o;
        o.SetHorizontalPosition(c.h);
        o.SetVerticalPosition(c.v);
        EXPECT_EQ(o.GetArrowCode(c.vertical), c.code) << c.vertical << static_cast<int>(c.h) << static_cast<int>(c.v);
    }
}

TEST(WebPopupMenuOptions, VerticalFieldsCountOnlyWhenTheFirstLevelOpensAboveOrBelow)
{
    WebPopupMenuOptions a;
    WebPopupMenuOptions b;
    b.SetVerticalOffset(7);
    b.SetVerticalPosition(MenuVPosition::Above);
    b.SetVerticalAlignment(MenuVAlignment::ButtonWidth);
    EXPECT_FALSE(a.IsSameAs(b));
    a.SetFirstHorizontal(false);
    b.SetFirstHorizontal(false);
    EXPECT_TRUE(a.IsSameAs(b));
    b.SetHorizontalOffset(0);
    EXPECT_FALSE(a.IsSameAs(b));

    WebPopupMenuOptions text;
    text.GetTextOptions(true);
    EXPECT_FALSE(text.IsSameAs(WebPopupMenuOptions())); // text options against none
}

TEST(WebPopupMenuOptions, SwitchingBetweenTextAndGraphicalMenus)
{
    Factory factory;
    WebPopupMenuOptions o;
    o.GetTextOptions(true)->SetFont(L"Verdana", 12, MenuTextAlign::Left);
    o.SetGraphical(true);
    EXPECT_EQ(o.GetTextOptions(), nullptr);
    auto* graphics = dynamic_cast<const FakeGraphics*>(o.GetGraphicalOptions());
    ASSERT_NE(graphics, nullptr);
    EXPECT_TRUE(graphics->vertical);

    o.SetGraphical(false);
    EXPECT_EQ(o.GetGraphicalOptions(), nullptr);
    ASSERT_NE(o.GetTextOptions(), nullptr);
    EXPECT_TRUE(o.GetTextOptions()->IsSameAs(WebPopupMenuTextOptions())); // a new default record

    // Asked for, graphical options start horizontal.
    auto* asked = dynamic_cast<FakeGraphics*>(o.GetGraphicalOptions(true));
    ASSERT_NE(asked, nullptr);
    EXPECT_FALSE(asked->vertical);
    o.ShareDesigns(nullptr);
    o.UnshareDesigns(true);
    EXPECT_EQ(asked->shared, 1);
    EXPECT_TRUE(asked->dropped);
}

TEST(WebPopupMenuOptions, WithoutAnAppearanceLibraryAMenuStaysText)
{
    WebPopupMenuOptions o;
    EXPECT_EQ(o.GetGraphicalOptions(true), nullptr);
    o.SetGraphical(true);
    EXPECT_FALSE(o.IsGraphical());
}

TEST(WebPopupMenuOptions, CopiesCloneBothStyleRecords)
{
    Factory factory;
    WebPopupMenuOptions o;
    o.GetTextOptions(true)->SetFont(L"Tahoma", 9, MenuTextAlign::Right);
    o.SetGraphicalOptions(std::make_unique<FakeGraphics>(true), true);
    o.SetOpacity(70);
    auto copy = o.Clone();
    EXPECT_TRUE(copy->IsSameAs(o));
    EXPECT_NE(copy->GetTextOptions(), o.GetTextOptions());
    EXPECT_NE(copy->GetGraphicalOptions(), o.GetGraphicalOptions());

    auto old = o.SetTextOptions(nullptr, false);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetFont(), L"Tahoma");
    EXPECT_EQ(o.SetTextOptions(std::move(old), true), nullptr);
}

TEST(WebPopupMenuOptions, PropertiesRoundTripAndAnAbsentStyleKeyDropsTheRecord)
{
    RegisterPopupClasses();
    WebPopupMenuOptions o;
    o.GetTextOptions(true)->SetFont(L"Tahoma", 9, MenuTextAlign::Right);
    o.SetFade(false);
    o.SetMinWidth(120);
    o.SetHorizontalPosition(MenuHPosition::Left);
    o.SetHorizontalAlignment(MenuHAlignment::Bottom);
    o.SetVerticalAlignment(MenuVAlignment::ButtonWidth);
    Bag bag;
    o.GetProperties(bag.node);
    EXPECT_EQ(bag.node->GetAttributeStr(L"HorizontalPosition"), L"Left");
    EXPECT_EQ(bag.node->GetAttributeStr(L"VerticalAlignment"), L"ButtonWidth");
    EXPECT_FALSE(bag.node->HasAttribute(L"Opacity"));
    EXPECT_EQ(bag.node->GetChild(L"GraphicalOptions"), nullptr);

    WebPopupMenuOptions back;
    back.SetGraphicalOptions(std::make_unique<FakeGraphics>(true), true);
    back.SetProperties(bag.node);
    EXPECT_TRUE(back.IsSameAs(o));
    EXPECT_FALSE(back.IsGraphical());
    ASSERT_NE(back.GetTextOptions(), nullptr);
    EXPECT_EQ(back.GetTextOptions()->GetTextSize(), 9);

    // A graphical record of a known class reads back as that class.
    WebPopupMenuOptions graphical;
    graphical.SetGraphicalOptions(std::make_unique<FakeGraphics>(false), true);
    Bag bag2;
    graphical.GetProperties(bag2.node);
    WebPopupMenuOptions back2;
    back2.GetTextOptions(true);
    back2.SetProperties(bag2.node);
    EXPECT_EQ(back2.GetTextOptions(), nullptr);
    auto* g = dynamic_cast<const FakeGraphics*>(back2.GetGraphicalOptions());
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->vertical);
}

TEST(WebPopupMenuOptions, UnknownEnumerationNamesLeaveTheValue)
{
    Bag bag;
    bag.node->AddAttribute(L"VerticalPosition", CVariant(std::wstring(L"Sideways")));
    bag.node->AddAttribute(L"HorizontalAlignment", CVariant(std::wstring(L"Middle")));
    WebPopupMenuOptions o;
    o.SetVerticalPosition(MenuVPosition::Above);
    o.SetProperties(bag.node);
    EXPECT_EQ(o.GetVerticalPosition(), MenuVPosition::Above);
    EXPECT_EQ(o.GetHorizontalAlignment(), MenuHAlignment::Middle);
}

TEST(WebPopupMenuOptions, ScriptValueMembers)
{
    Members fresh;
    WebPopupMenuOptions().WriteScriptValueMembers(fresh);
    EXPECT_TRUE(fresh.written.empty());

    WebPopupMenuOptions o;
    o.SetFade(false);
    o.SetFadeSpeed(3);
    o.SetVerticalPosition(MenuVPosition::Above);
    o.GetTextOptions(true)->SetSpacing(5, 3, 1, 1, false, MenuArrowSpace::ItemsWithPopups, false);
    Members m;
    o.WriteScriptValueMembers(m);
    const std::map<std::wstring, std::wstring> expected = {
        {L"m_fade", L"false"}, {L"m_vPosition", L"0"}, {L"m_xPad", L"5"}, {L"m_arrow", L"false"}};
    EXPECT_EQ(m.written, expected); // no fade speed without fade, no arrow options without the arrow

    Factory factory;
    o.GetGraphicalOptions(true);
    Members g;
    o.WriteScriptValueMembers(g);
    EXPECT_EQ(g.written.count(L"m_xPad"), 0u); // design buttons have no text spacing
    EXPECT_EQ(g.written.count(L"m_fade"), 1u);
}

TEST(WebPopupMenuOptions, MadeFromTheTextMenuPropertiesOfAThemeGraphicBar)
{
    WebNavMenuProperties source;
    source.SetOpacity(90);
    source.SetWidth(120);
    source.SetGap(6);
    source.SetShowRight(false);
    source.SetShowBottom(true);
    source.SetTextAlignment(2);
    source.SetFontName(L"Tahoma");
    source.SetFontSizeDocUnits(9000); // 12 pixels
    source.SetTextStyle(WebNavMenuProperties::STYLE_BOLD | WebNavMenuProperties::STYLE_UNDERLINE);
    const OrvelGDI::CRGBColour black(0), white(0xFFFFFF), grey(0x808080);
    source.SetFontColour(black);
    source.SetFontHiColour(black);
    source.SetMenuColour(&white);
    source.SetMenuHiColour(&grey);
    source.SetBorderColour(grey);
    source.SetBorderSize(2);

    auto menu = WebPopupMenuOptions::FromNavMenuProperties(true, source);
    EXPECT_TRUE(menu->GetFirstHorizontal());
    EXPECT_FALSE(menu->GetFade());
    EXPECT_EQ(menu->GetHorizontalOffset(), 0);
    EXPECT_EQ(menu->GetOpacity(), 90);
    EXPECT_EQ(menu->GetMinWidth(), 120);
    EXPECT_EQ(menu->GetVerticalOffset(), 6);
    EXPECT_EQ(menu->GetHorizontalPosition(), MenuHPosition::Left);
    EXPECT_EQ(menu->GetVerticalPosition(), MenuVPosition::Below);
    EXPECT_EQ(menu->GetHorizontalAlignment(), MenuHAlignment::Top);
    EXPECT_EQ(menu->GetVerticalAlignment(), MenuVAlignment::Right);
    const WebPopupMenuTextOptions* text = menu->GetTextOptions();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetFont(), L"Tahoma");
    EXPECT_EQ(text->GetTextSize(), 12);
    EXPECT_EQ(text->GetTextAlign(), MenuTextAlign::Right);
    EXPECT_EQ(text->GetNormalWeight(), MenuFontWeight::Bold);
    EXPECT_EQ(text->GetNormalStyle(), MenuFontStyle::Normal);
    EXPECT_EQ(text->GetNormalDecoration(), 1);
    EXPECT_TRUE(text->GetChangeRollover()); // the background changes on rollover
    ASSERT_NE(text->GetRolloverBkColour(), nullptr);
    EXPECT_EQ(text->GetRolloverBkColour()->GetRGB(), grey.GetRGB());
    EXPECT_EQ(text->GetBorderWidth(), 2);
    EXPECT_EQ(text->GetLineStyle(), MenuLineStyle::Solid);
    EXPECT_EQ(text->GetHorizontalRolloverOffset(), 0);

    source.SetMenuHiColour(&white);
    source.SetBorderSize(0);
    source.SetShowBottom(false);
    menu = WebPopupMenuOptions::FromNavMenuProperties(false, source);
    EXPECT_FALSE(menu->GetTextOptions()->GetChangeRollover());
    EXPECT_EQ(menu->GetTextOptions()->GetBorderColour(), nullptr);
    EXPECT_EQ(menu->GetVerticalPosition(), MenuVPosition::Above);
    EXPECT_EQ(menu->GetHorizontalAlignment(), MenuHAlignment::Bottom);
}

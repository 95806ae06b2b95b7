#include "objects/RegisterObjectClasses.h"
#include "objects/web/DeliciousShareButton.h"
#include "objects/web/DiggShareButton.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "platform/geometry/O2DLtScale.h"

#include <gtest/gtest.h>

TEST(SocialNetworkingButton, TheSharedAddressIsEscapedWholeAndThePagePathJoinsTheSite)
{
    struct Case {
        const wchar_t* site;
        const wchar_t* page;
        int type;
        const wchar_t* shared;
    };
    const Case cases[] = {
        {L"http://example.com/", L"", SocialNetworkingButton::kShareSite, L"http%3A%2F%2Fexample.com"},
        {L"http://example.com", L"a/b.html", SocialNetworkingButton::kSharePage,
         L"http%3A%2F%2Fexample.com%2Fa%2Fb.html"},
        {L"http://example.com/", L"a/b.html", SocialNetworkingButton::kSharePage,
         L"http%3A%2F%2Fexample.com%2Fa%2Fb.html"},
        {L"", L"a.html", SocialNetworkingButton::kSharePage, L"%2Fa.html"},
        {L"", L"a.html", SocialNetworkingButton::kShareSite, L""},
        {L"http://x.org/?q=1&r=2", L"", SocialNetworkingButton::kShareFixed, L"http%3A%2F%2Fx.org%2F?q%3D1%26r%3D2"},
        {L"http://x.org/%41\n\"<x>", L"", SocialNetworkingButton::kShareSite, L"http%3A%2F%2Fx.org%2F%2541%22%3Cx%3E"},
    };
    for (const Case& c : cases) {
        DeliciousShareButton button;
        button.SetShareType(c.type);
        const std::wstring markup = button.BuildShareMarkup(c.site, c.page, 16, 16, L"images/share.png");
        EXPECT_NE(markup.find(std::wstring(L"/login?url=") + c.shared + L"&jump=close&next=save\""), std::wstring::npos)
            << std::wstring(c.site);
    }
}

TEST(SocialNetworkingButton, TheIconAddressCannotLeaveItsAttribute)
{
    DeliciousShareButton button;
    const std::wstring markup = button.BuildShareMarkup(L"http://a.b", L"", 32, 32, L"x\" onerror=\"alert(1)");
    EXPECT_EQ(markup.find(L"\" onerror"), std::wstring::npos) << std::string(markup.begin(), markup.end());
    EXPECT_NE(markup.find(L"width=\"32\" height=\"32\""), std::wstring::npos);
    EXPECT_NE(markup.find(L"title=\"Share on Delicious\" alt=\"Share on Delicious\"></a>"), std::wstring::npos);
}

TEST(DeliciousShareButton, StockIconsKeepTheirSizeAndAreReadOncePerSize)
{
    RegisterObjectClasses();
    RegisterWebObjectClasses();
    DeliciousShareButton small;
    DeliciousShareButton large;
    const int loads = DeliciousShareButton::GetIconLoadCount();
    EXPECT_EQ(loads, 2) << "16 and 32 pixels, once each";
    large.SetImageSize(SocialNetworkingButton::kLarge);
    EXPECT_EQ(small.GetNaturalSize(), CSize(12000, 12000));
    EXPECT_EQ(large.GetNaturalSize(), CSize(24000, 24000));
    EXPECT_EQ(small.GetStockBitmap().get(), DeliciousShareButton().GetStockBitmap().get()) << "shared by every button";
    EXPECT_EQ(DeliciousShareButton::GetIconLoadCount(), loads);

    small.InitialiseInRect(CRect(1000, 2000, 90000, 90000));
    EXPECT_EQ(small.GetBBox(true).Width(), 12000) << "only the place is taken";
    small.Transform(O2DLtScale(3, 3));
    EXPECT_EQ(small.GetBBox(true).Width(), 12000);
    small.SetUseCustomImage(true);
    small.Transform(O2DLtScale(3, 3));
    EXPECT_EQ(small.GetBBox(true).Width(), 36000) << "a custom picture scales";

    // A copy has the settings and builds the same template.
    const std::unique_ptr<DrawObject> copy = large.Duplicate();
    EXPECT_TRUE(copy->IsSameAs(large, 0));
    EXPECT_EQ(static_cast<DeliciousShareButton&>(*copy).GetLinkTemplate(), large.GetLinkTemplate());
    EXPECT_EQ(large.GetServiceName(), L"Delicious");
    EXPECT_FALSE(large.CanRotate());
    EXPECT_FALSE(large.CanHaveFill());
    EXPECT_TRUE(large.HasNoColourAttributes());
}

TEST(DiggShareButton, ACopyHasTheSettingsAndTheServiceLink)
{
    RegisterObjectClasses();
    RegisterWebObjectClasses();
    DiggShareButton digg;
    digg.SetShareType(SocialNetworkingButton::kSharePage);
    digg.SetImageSize(SocialNetworkingButton::kLarge);
    const std::unique_ptr<DrawObject> copy = digg.Duplicate();
    EXPECT_TRUE(copy->IsSameAs(digg, 0));
    EXPECT_EQ(digg.GetServiceName(), L"Digg");
    const std::wstring markup = digg.BuildShareMarkup(L"http://a.b", L"c.html", 32, 32, L"i.png");
    EXPECT_NE(markup.find(L"/submit?url=http%3A%2F%2Fa.b%2Fc.html\""), std::wstring::npos);
    EXPECT_NE(markup.find(L"title=\"Share on Digg\""), std::wstring::npos);
}

// The site's lightbox settings: values kept in range, pictures drawn per
// style, and the record stored with its pictures only when links use it.
#include "web/site/lightbox/WebLightBoxSiteInfo.h"

#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <gtest/gtest.h>

#include <functional>

TEST(WebLightBoxSiteInfo, SettersKeepValuesInRange)
{
    struct Case {
        const char* what;
        std::function<void(WebLightBoxSiteInfo&)> set;
        std::function<int64_t(const WebLightBoxSiteInfo&)> get;
        int64_t expected;
    };
    const Case cases[] = {
        {"interval too short", [](auto& i) { i.SetPlayInterval(499); }, [](auto& i) { return i.GetPlayInterval(); }, 2000},
        {"interval at most", [](auto& i) { i.SetPlayInterval(60000); }, [](auto& i) { return i.GetPlayInterval(); }, 60000},
        {"font size 5", [](auto& i) { i.SetCaptionFontSize(5); }, [](auto& i) { return i.GetCaptionFontSize(); }, 15},
        {"font size 36", [](auto& i) { i.SetCaptionFontSize(36); }, [](auto& i) { return i.GetCaptionFontSize(); }, 15},
        {"font size 35", [](auto& i) { i.SetCaptionFontSize(35); }, [](auto& i) { return i.GetCaptionFontSize(); }, 35},
        {"opacity 101", [](auto& i) { i.SetContentOpacity(101); }, [](auto& i) { return i.GetContentOpacity(); }, 80},
        {"opacity -1", [](auto& i) { i.SetBackgroundOpacity(static_cast<uint32_t>(-1)); },
         [](auto& i) { return i.GetBackgroundOpacity(); }, 50},
        {"opacity 0", [](auto& i) { i.SetCaptionOpacity(0); }, [](auto& i) { return i.GetCaptionOpacity(); }, 0},
        {"caption type 3", [](auto& i) { i.SetCaptionType(3); }, [](auto& i) { return i.GetCaptionType(); }, 1},
        {"border type 9", [](auto& i) { i.SetBorderType(9); }, [](auto& i) { return i.GetBorderType(); }, 6},
        {"button colour 3", [](auto& i) { i.SetButtonColour(3); }, [](auto& i) { return i.GetButtonColour(); }, 2},
    };
    for (const Case& c : cases) {
        WebLightBoxSiteInfo info;
        c.set(info);
        EXPECT_EQ(c.get(info), c.expected) << c.what;
    }
}

TEST(WebLightBoxSiteInfo, EachStyleHasItsOwnPicturesDrawnOnlyWhenItChanges)
{
    WebLightBoxSiteInfo info;
    for (int i = 0; i < LightBoxPictures::kBorderPieces; ++i)
        ASSERT_NE(info.GetBorderPicture(i), nullptr) << i;
    for (int i = 0; i < LightBoxPictures::kButtons; ++i)
        ASSERT_NE(info.GetButtonPicture(i), nullptr) << i;
    EXPECT_EQ(info.GetBorderFile(0), L"lightbox_n_6.png");
    EXPECT_EQ(info.GetButtonFile(5), L"lightbox_close_over_2.png");
    EXPECT_EQ(info.GetButtonFile(6), L"lightbox_play.png");
    EXPECT_EQ(info.GetButtonFile(10), L"");

    const Kernel::CPtr<OrvelGDI::BitmapResource> before(info.GetBorderPicture(1));
    info.SetBorderType(6);
    EXPECT_EQ(info.GetBorderPicture(1), before.get()) << "the same style draws nothing";
    info.SetBorderType(2);
    EXPECT_NE(info.GetBorderPicture(1), before.get());
    EXPECT_NE(info.GetBorderPicture(1)->GetResourceData(), before->GetResourceData());
    EXPECT_EQ(info.GetBorderFile(1), L"lightbox_ne_2.png");
    // A copy shares the pictures and clones the colours.
    const WebLightBoxSiteInfo copy(info);
    EXPECT_EQ(copy.GetBorderPicture(1), info.GetBorderPicture(1));
    EXPECT_NE(copy.GetColour(WebLightBoxSiteInfo::kCaption), info.GetColour(WebLightBoxSiteInfo::kCaption));
    EXPECT_EQ(copy.GetColour(WebLightBoxSiteInfo::kCaption)->GetRGB(), 0x555555u);

    uint32_t mask = 0;
    EXPECT_FALSE(WebLightBoxSiteInfo::MarkLightBoxStyleUsed(mask, 3));
    EXPECT_TRUE(WebLightBoxSiteInfo::MarkLightBoxStyleUsed(mask, 3));
    EXPECT_FALSE(WebLightBoxSiteInfo::MarkLightBoxStyleUsed(mask, 4));
}

namespace {

// The record written and read back; `lightboxInUse` is what the document
// tells the session before it saves.
std::pair<std::string, std::unique_ptr<WebLightBoxSiteInfo>> RoundTrip(const WebLightBoxSiteInfo& info,
                                                                      bool lightboxInUse)
{
    auto session = OCClassPropertySession::Create();
    session->SetEnum(L"FoundLBox", lightboxInUse ? 1 : 0);
    IClassProperty* node = session->GetFork(L"document", true)->AddProperty(L"LightBox");
    EXPECT_TRUE(info.GetProperties(node));
    std::string xml;
    EXPECT_TRUE(WriteProperties(session->GetFork(L"document", false), xml));
    auto reader = OCClassPropertySession::Create();
    IClassProperty* root = reader->GetFork(L"document", true);
    EXPECT_TRUE(XMLReadProperties(root, xml));
    auto back = std::make_unique<WebLightBoxSiteInfo>();
    EXPECT_TRUE(back->SetProperties(root->GetChild(L"LightBox")));
    return {xml, std::move(back)};
}

} // namespace

TEST(WebLightBoxSiteInfo, ThePicturesAreStoredOnlyWhenTheSiteUsesALightbox)
{
    OrvelGDI::RegisterGraphicsClasses();
    WebLightBoxSiteInfo info;
    info.SetPhotoGallery(true);
    info.SetShowPlay(false);
    info.SetFont(L"DejaVu Sans");
    const OrvelGDI::CRGBColour red(0x0000FF);
    info.SetColour(WebLightBoxSiteInfo::kFont, &red);
    info.SetPlayInterval(4500);
    info.SetButtonColour(0);

    const auto [plain, read] = RoundTrip(info, false);
    EXPECT_EQ(plain.find("BorderN"), std::string::npos);
    EXPECT_EQ(plain.find("BtnPauseOver"), std::string::npos);
    EXPECT_TRUE(read->GetPhotoGallery());
    EXPECT_FALSE(read->GetShowPlay());
    EXPECT_EQ(read->GetFont(), L"DejaVu Sans");
    EXPECT_EQ(read->GetColour(WebLightBoxSiteInfo::kFont)->GetRGB(), 0x0000FFu);
    EXPECT_EQ(read->GetPlayInterval(), 4500);
    EXPECT_EQ(read->GetButtonColour(), 0);
    // Without stored pictures it draws its own for the stored styles.
    ASSERT_NE(read->GetButtonPicture(0), nullptr);
    EXPECT_EQ(read->GetButtonPicture(0)->GetResourceData(), info.GetButtonPicture(0)->GetResourceData());

    const auto [withPictures, stored] = RoundTrip(info, true);
    EXPECT_NE(withPictures.find("BtnPauseOver"), std::string::npos);
    for (int i = 0; i < LightBoxPictures::kBorderPieces; ++i) {
        ASSERT_NE(stored->GetBorderPicture(i), nullptr) << i;
        EXPECT_EQ(stored->GetBorderPicture(i)->GetResourceData(), info.GetBorderPicture(i)->GetResourceData()) << i;
    }
}

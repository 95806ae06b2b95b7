// Page properties as older files stored them in the archive: each record
// version's fields, its sound and its background, written here by hand.
#include "attributes/Hyperlink.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebPageProperties.h"
#include "document/records/RegisterRecordClasses.h"
#include "document/records/WebBackgroundImageInfo.h"
#include "document/records/WebBackgroundInfo.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CRGBColour.h"
#include "support/TempDir.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/export/resources/SoundResource.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int32_t kAfterRecord = 0x5EED;

class WebPagePropertiesOlder : public ::testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (OrvelGDI::DocResource::RegisterClasses(), RegisterResourceClasses(),
                            RegisterAttributeClasses(), RegisterRecordClasses(), true);
        (void)once;
        vt::test::WriteFileBytes(dir / "tune.mp3", "ID3 tune");
        tune.reset(new SoundResource);
        ASSERT_TRUE(tune->Create(dir / "tune.mp3", true));
        picture.reset(new OrvelGDI::DocResource);
    }

    // An older record of the given version; the fields after the common
    // start come from `rest`. A marker follows, to show the record was read whole.
    std::unique_ptr<WebPageProperties> Read(int schema, const std::function<void(CArchive&)>& rest)
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            OCFF::SerializeSchema(ar, schema);
            std::wstring name = L"Home", fileName = L"index.html";
            bool loop = true;
            OCFF::Serialize(ar, name);
            OCFF::Serialize(ar, fileName);
            OCFF::SerializeAsBool(ar, loop);
            if (schema <= 10) {
                ar.WriteObject(tune.get());
            } else {
                WebOutputFile at;
                at.SetSavedPath(L"media/");
                at.SetFileName(L"t.mp3");
                ResourceOutputPair(tune, &at).Serialize(ar);
            }
            rest(ar);
            int32_t marker = kAfterRecord;
            OCFF::Serialize(ar, marker);
            ar.Close();
        }
        CMemFile in(file.Detach());
        CArchive ar(&in, CArchive::load);
        auto page = std::make_unique<WebPageProperties>();
        page->Serialize(ar);
        int32_t marker = 0;
        OCFF::Serialize(ar, marker);
        EXPECT_EQ(marker, kAfterRecord) << "version " << schema << " was not read to its end";
        return page;
    }
    static void Background(CArchive& ar, bool used, uint32_t colour, CObject* image)
    {
        OCFF::SerializeAsBool(ar, used);
        OCFF::Serialize(ar, colour);
        ar.WriteObject(image);
    }
    static void Strings(CArchive& ar, std::initializer_list<std::wstring> texts)
    {
        for (std::wstring text : texts)
            OCFF::Serialize(ar, text);
    }
    template <class T>
    static void Put(CArchive& ar, T value)
    {
        OCFF::Serialize(ar, value);
    }
    static void Flag(CArchive& ar, bool value) { OCFF::SerializeAsBool(ar, value); }
    static const WebBackgroundInfo* BackgroundOf(const WebPageProperties& page)
    {
        return dynamic_cast<const WebBackgroundInfo*>(page.GetBackground());
    }

    vt::test::TempDir dir;
    Kernel::CPtr<FileResource> tune;
    Kernel::CPtr<OrvelGDI::DocResource> picture;
};

} // namespace

TEST_F(WebPagePropertiesOlder, TheLastOlderVersionReadsEveryField)
{
    const auto page = Read(15, [&](CArchive& ar) {
        Background(ar, true, 0x00FF00, picture.get());
        Put<int32_t>(ar, WebPageProperties::kCentreCentre);
        Strings(ar, {L"a, b", L"About", L"Welcome"});
        Flag(ar, true); // use the title
        WebSiteDirectoryConnection folder;
        folder.SetSavedPath(L"pages/");
        folder.Serialize(ar);
        WebExportInfo exportInfo;
        exportInfo.altText = L"sky";
        exportInfo.Serialize(ar);
        Put<int32_t>(ar, 7);
        Strings(ar, {L"en"});
        Hyperlink link;
        link.SetURL(L"https://example.org/");
        ar.WriteObject(&link);
        Put<int32_t>(ar, 5);
        Flag(ar, false); // no site keywords
        Flag(ar, true), Put<int32_t>(ar, 1), Put<int32_t>(ar, 2), Flag(ar, true), Put<int32_t>(ar, 3), Put<int32_t>(ar, 4);
        Put<uint32_t>(ar, 0x13), Put<int32_t>(ar, 2), Put<int32_t>(ar, 9);
        HyperlinkTarget target{HyperlinkTarget::kTop, L"main", 3, L"Next"};
        target.Serialize(ar);
        Flag(ar, true); // frame redirect
        SpreadSecurityAttributes(true, L"Members", L"h4sh", "k").Serialize(ar);
        Put<uint32_t>(ar, 0x0000FF);
        Flag(ar, false); // the page is not transparent
        Flag(ar, true);  // the background is
    });
    EXPECT_EQ(page->GetPageName(), L"Home");
    EXPECT_EQ(page->GetFileName(), L"index.html");
    EXPECT_TRUE(page->GetSoundLoop());
    const auto* sound = dynamic_cast<const ResourceOutputPair*>(page->GetSound());
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetOutputFile().GetStoredPath(), L"media/t.mp3");
    EXPECT_EQ(page->GetCentre(), WebPageProperties::kCentreCentre);
    EXPECT_EQ(page->GetSearchWords(), L"a, b");
    EXPECT_EQ(page->GetDescription(), L"About");
    EXPECT_EQ(page->GetTitleText(), L"Welcome");
    EXPECT_TRUE(page->GetUseTitle());
    EXPECT_EQ(page->GetWebSiteDirConn().GetSavedPath(), L"pages/");
    EXPECT_EQ(page->GetWebLanguage(), L"en");
    ASSERT_NE(page->GetRedirectLink(), nullptr);
    EXPECT_EQ(page->GetRedirectLink()->GetURL(), L"https://example.org/");
    EXPECT_EQ(page->GetRedirectInterval(), 5);
    EXPECT_FALSE(page->GetIncludeSiteKeywords());
    EXPECT_EQ(page->GetSearchEngineFlags(), 0x13u);
    EXPECT_EQ(page->GetSitemapFrequency(), 2);
    EXPECT_EQ(page->GetSitemapPriority(), 9);
    EXPECT_EQ(page->GetTarget().GetKind(), HyperlinkTarget::kTop);
    EXPECT_TRUE(page->GetActiveFrameRedirect());
    ASSERT_NE(page->GetSecurityAttributes(), nullptr);
    EXPECT_EQ(page->GetSecurityAttributes()->GetName(), L"Members");

    const WebBackgroundInfo* background = BackgroundOf(*page);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetBackgroundType(), WebBackgroundInfo::kOwn);
    EXPECT_EQ(background->GetBackgroundColour(), nullptr) << "a transparent background has no colour";
    ASSERT_NE(background->GetPageColour(), nullptr);
    EXPECT_EQ(background->GetPageColour()->GetRGB(), OrvelGDI::CRGBColour(0x0000FF).GetRGB());
    ASSERT_EQ(background->GetImageCount(), 1);
    WebBackgroundImageInfo* image = background->GetImageAt(0);
    EXPECT_NE(image->GetImage(), nullptr) << "the picture read";
    ASSERT_NE(image->GetExportInfo(), nullptr);
    EXPECT_EQ(image->GetExportInfo()->altText, L"sky") << "the record's export settings are the picture's";
}

TEST_F(WebPagePropertiesOlder, EarlierVersionsReadTheirFieldsAndLeaveTheRestAlone)
{
    // The first: one flag where the placement came later, no background.
    auto page = Read(1, [](CArchive& ar) {
        Flag(ar, true);
        Strings(ar, {L"words", L"text"});
    });
    EXPECT_EQ(page->GetCentre(), WebPageProperties::kCentreDefault);
    EXPECT_EQ(page->GetSearchWords(), L"words");
    EXPECT_EQ(page->GetBackground(), nullptr);
    // A sound named by reference takes the place the file itself kept.
    ASSERT_NE(page->GetSound(), nullptr);
    EXPECT_TRUE(page->GetSound()->HasSoundFile());

    // Version 5 without a picture: the export settings it carries are dropped.
    page = Read(5, [](CArchive& ar) {
        Background(ar, false, 0xFFFFFF, nullptr);
        Put<int32_t>(ar, WebPageProperties::kCentreLeft);
        Strings(ar, {L"", L"", L"Title"});
        Flag(ar, false);
        WebSiteDirectoryConnection().Serialize(ar);
        WebExportInfo().Serialize(ar);
    });
    EXPECT_EQ(page->GetCentre(), WebPageProperties::kCentreLeft);
    EXPECT_EQ(page->GetTitleText(), L"Title");
    const WebBackgroundInfo* background = BackgroundOf(*page);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetBackgroundType(), WebBackgroundInfo::kSite);
    EXPECT_EQ(background->GetImageCount(), 0);
    EXPECT_EQ(background->GetPageColour(), nullptr);
    EXPECT_EQ(page->GetRedirectLink(), nullptr);

    // Version 12: security that protects nothing is not kept.
    page = Read(12, [](CArchive& ar) {
        Background(ar, false, 0xFFFFFF, nullptr);
        Put<int32_t>(ar, 0);
        Strings(ar, {L"", L"", L""});
        Flag(ar, false);
        WebSiteDirectoryConnection().Serialize(ar);
        WebExportInfo().Serialize(ar);
        Put<int32_t>(ar, 0);
        Strings(ar, {L"de"});
        ar.WriteObject(nullptr);
        Put<int32_t>(ar, 0);
        Flag(ar, true);
        Flag(ar, false), Put<int32_t>(ar, 0), Put<int32_t>(ar, 0), Flag(ar, false), Put<int32_t>(ar, 0), Put<int32_t>(ar, 0);
        Put<uint32_t>(ar, 0x1F1), Put<int32_t>(ar, 4), Put<int32_t>(ar, 5);
        HyperlinkTarget().Serialize(ar);
        Flag(ar, false);
        SpreadSecurityAttributes().Serialize(ar);
    });
    EXPECT_EQ(page->GetWebLanguage(), L"de");
    EXPECT_EQ(page->GetSearchEngineFlags(), 0x1F1u);
    EXPECT_EQ(page->GetSecurityAttributes(), nullptr);
    ASSERT_NE(page->GetSound(), nullptr) << "a sound record of version 11 on";
}

TEST_F(WebPagePropertiesOlder, OurOwnRecordIsNumberedApartAndUnknownVersionsAreRefused)
{
    WebPageProperties page;
    page.SetPageName(L"Ours");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        page.Serialize(ar);
        int32_t bad = 0, future = WebPageProperties::kSchema + 1;
        OCFF::SerializeSchema(ar, bad);
        OCFF::SerializeSchema(ar, future);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    WebPageProperties read;
    read.Serialize(ar);
    EXPECT_TRUE(read.IsEqual(page, WebPageProperties::kComparePageName));
    EXPECT_ANY_THROW(WebPageProperties().Serialize(ar)) << "version 0";
    EXPECT_ANY_THROW(WebPageProperties().Serialize(ar)) << "a version after ours";
}

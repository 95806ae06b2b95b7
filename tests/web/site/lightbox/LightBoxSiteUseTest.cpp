// The document keeps how its lightboxes look; the pictures are saved only
// while a link of the site opens a lightbox, and installed picture files
// take the place of the drawn ones.
#include "commands/CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "objects/shapes/HotSpot.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "support/TempDir.h"
#include "web/site/datepicker/RegisterDatePickerClasses.h"
#include "web/site/lightbox/LightBoxPictures.h"
#include "web/site/lightbox/RegisterLightBoxClasses.h"
#include "web/site/lightbox/WebLightBoxSiteInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class LightBoxSiteUse : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        OrvelGDI::RegisterGraphicsClasses();
        RegisterLightBoxClasses();
        RegisterDatePickerClasses();
    }
    // The document's saved bag; the "LightBox" child.
    IClassProperty* Save(KendrelDoc& doc)
    {
        sessions.push_back(OCClassPropertySession::Create());
        IClassProperty* bag = sessions.back()->GetFork(L"document", true);
        EXPECT_TRUE(doc.SavePropertyBag(bag, 0));
        return bag;
    }

    std::vector<std::shared_ptr<OCClassPropertySession>> sessions;
};

TEST_F(LightBoxSiteUse, PicturesAreSavedOnlyWhileALinkOpensALightbox)
{
    vt::test::CmdDoc d{2};
    ASSERT_NE(dynamic_cast<WebLightBoxSiteInfo*>(d.doc.GetKeyedObject(L"LightBox")), nullptr);
    EXPECT_NE(d.doc.GetKeyedObject(L"DatePicker"), nullptr);
    IClassProperty* plain = Save(d.doc);
    ASSERT_NE(plain->GetChild(L"LightBox"), nullptr);
    EXPECT_EQ(plain->GetChild(L"LightBox")->GetChild(L"BorderN"), nullptr);

    auto* spot = new HotSpot;
    spot->InitialiseInRect(CRect(0, 0, 7500, 7500));
    Hyperlink link;
    link.SetURL(L"https://example.org/big.jpg");
    link.SetTarget(HyperlinkTarget(HyperlinkTarget::kLightBox));
    spot->SetHyperlink(&link);
    d.PageSpread(1)->GetTopLayer()->AppendChild(spot);
    auto* info = dynamic_cast<WebLightBoxSiteInfo*>(d.doc.GetKeyedObject(L"LightBox"));
    info->SetBorderType(2);
    IClassProperty* used = Save(d.doc);
    IClassProperty* stored = used->GetChild(L"LightBox");
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored->GetChild(L"BorderN"), nullptr);
    EXPECT_NE(stored->GetChild(L"BtnPauseOver"), nullptr);

    // Read back, the record keeps its pictures and knows its document again.
    vt::test::CmdDoc back{2};
    ASSERT_TRUE(back.doc.LoadPropertyBag(used, 0));
    auto* read = dynamic_cast<WebLightBoxSiteInfo*>(back.doc.GetKeyedObject(L"LightBox"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetBorderType(), 2);
    ASSERT_NE(read->GetBorderPicture(0), nullptr);
    EXPECT_EQ(read->GetBorderPicture(0)->GetResourceData(), info->GetBorderPicture(0)->GetResourceData());
    EXPECT_NE(Save(back.doc)->GetChild(L"LightBox")->GetChild(L"BorderN"), nullptr)
        << "the read document's link opens a lightbox too";
}

TEST_F(LightBoxSiteUse, InstalledPicturesTakeThePlaceOfDrawnOnes)
{
    vt::test::TempDir dir;
    const char* before = std::getenv("VT_DATA_DIR");
    const std::string kept = before ? before : "";
    setenv("VT_DATA_DIR", dir.Path().c_str(), 1);

    const fs::path folder = dir.Path() / "gallery" / "VTLightBox" / "";
    EXPECT_EQ(LightBoxPictures::GetLightBoxFolder(), folder);
    EXPECT_EQ(LightBoxPictures::BorderFilePath(0, 6), folder / "Border_6" / "lightbox_n_6.png");
    EXPECT_EQ(LightBoxPictures::ButtonFilePath(0, 2), folder / "Button_2" / "lightbox_next_2.png");
    EXPECT_EQ(LightBoxPictures::ButtonFilePath(6, 2), folder / "lightbox_play.png");
    EXPECT_EQ(LightBoxPictures::BorderFilePath(8, 6), fs::path());

    OrvelGDI::CLtBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(5, 3, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    Kernel::CPtr<OrvelGDI::BitmapResource> made(new OrvelGDI::BitmapResource);
    ASSERT_TRUE(made->CreateFromBitmap(bitmap));
    const std::string png = made->GetResourceData();
    for (const fs::path& file : {folder / "Border_6" / "lightbox_n_6.png", folder / "lightbox_play.png"}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << png;
    }
    WebLightBoxSiteInfo info;
    EXPECT_EQ(info.GetBorderPicture(0)->GetResourceData(), png);
    EXPECT_EQ(info.GetButtonPicture(6)->GetResourceData(), png);
    EXPECT_NE(info.GetBorderPicture(1)->GetResourceData(), png) << "drawn where nothing is installed";
    EXPECT_NE(info.GetButtonPicture(0)->GetResourceData(), png);

    if (before)
        setenv("VT_DATA_DIR", kept.c_str(), 1);
    else
        unsetenv("VT_DATA_DIR");
}

} // namespace

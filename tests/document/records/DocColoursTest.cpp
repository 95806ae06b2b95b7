#include "document/RegisterDocumentClasses.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/records/DocColours.h"
#include "document/records/RegisterRecordClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class DocColoursTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterRecordClasses();
    }
};

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Record");
};

std::string ToXml(const IPropHandler& object, IClassProperty* node)
{
    EXPECT_TRUE(object.GetProperties(node));
    std::string xml;
    EXPECT_TRUE(WriteProperties(node, xml));
    return xml;
}

bool FromXml(const std::string& xml, IPropHandler& target)
{
    Bag bag;
    EXPECT_TRUE(XMLReadProperties(bag.node, xml));
    return target.SetProperties(bag.node);
}

OrvelGDI::COLORREF Rgb(const OrvelGDI::CColour* colour)
{
    return colour ? colour->GetUntintedRGB() : 0xDEADBEEF;
}

TEST_F(DocColoursTest, DefaultsAreBlueLinksRedRolloverAndWhiteBackground)
{
    Kernel::CPtr<DocColours> colours(new DocColours());
    EXPECT_FALSE(colours->GetUnderlineLinks());
    EXPECT_EQ(Rgb(colours->GetLinkColour(DocColours::kHyperlink)), 0xFF0000u);
    EXPECT_EQ(Rgb(colours->GetLinkColour(DocColours::kFollowed)), 0xFF0000u);
    EXPECT_EQ(Rgb(colours->GetLinkColour(DocColours::kActive)), 0xFF0000u);
    EXPECT_EQ(Rgb(colours->GetLinkColour(DocColours::kRollover)), 0x0000FFu);
    EXPECT_EQ(colours->GetLinkColour(-1), nullptr);
    EXPECT_EQ(colours->GetLinkColour(DocColours::kLinkCount), nullptr);
    ASSERT_NE(colours->GetBackgroundInfo(), nullptr);
    EXPECT_EQ(Rgb(colours->GetBackgroundInfo()->GetBackgroundColour()), 0xFFFFFFu);
    EXPECT_EQ(colours->GetBackgroundInfo()->GetPageColour(), nullptr);
}

TEST_F(DocColoursTest, ClonesAreDeepAndSettersOwnOrCopy)
{
    Kernel::CPtr<DocColours> colours(new DocColours());
    colours->SetUnderlineLinks(true);
    const OrvelGDI::CRGBColour green(0x00FF00);
    colours->SetLinkColour(DocColours::kActive, &green);
    colours->SetLinkColour(DocColours::kFollowed, nullptr);

    Kernel::CPtr<DocColours> copy = colours->Clone();
    EXPECT_TRUE(copy->IsEqual(*colours));
    EXPECT_NE(copy->GetLinkColour(DocColours::kActive), colours->GetLinkColour(DocColours::kActive));
    EXPECT_NE(copy->GetBackgroundInfo(), colours->GetBackgroundInfo());
    EXPECT_EQ(copy->GetLinkColour(DocColours::kFollowed), nullptr);

    // Each difference on its own makes them unequal.
    auto old = copy->ReplaceLinkColour(DocColours::kRollover, std::make_unique<OrvelGDI::CRGBColour>(0x123456));
    EXPECT_EQ(Rgb(old.get()), 0x0000FFu);
    EXPECT_FALSE(copy->IsEqual(*colours));
    copy->ReplaceLinkColour(DocColours::kRollover, std::move(old));
    EXPECT_TRUE(copy->IsEqual(*colours));
    copy->SetUnderlineLinks(false);
    EXPECT_FALSE(copy->IsEqual(*colours));
    copy->SetUnderlineLinks(true);
    auto background = copy->ReplaceBackgroundInfo(nullptr);
    EXPECT_FALSE(copy->IsEqual(*colours));
    copy->ReplaceBackgroundInfo(std::move(background));
    copy->GetBackgroundInfo()->SetPageColour(&green);
    EXPECT_FALSE(copy->IsEqual(*colours));

    // A record without background settings copies as one without.
    colours->ReplaceBackgroundInfo(nullptr);
    copy->Assign(*colours);
    EXPECT_EQ(copy->GetBackgroundInfo(), nullptr);
    EXPECT_TRUE(copy->IsEqual(*colours));
}

TEST_F(DocColoursTest, NamedPropertiesRoundTrip)
{
    Kernel::CPtr<DocColours> colours(new DocColours());
    colours->SetUnderlineLinks(true);
    const OrvelGDI::CRGBColour grey(0x808080);
    colours->SetLinkColour(DocColours::kHyperlink, &grey);
    colours->SetLinkColour(DocColours::kActive, nullptr);
    colours->GetBackgroundInfo()->SetBackgroundType(WebBackgroundInfo::kOwn);
    colours->GetBackgroundInfo()->SetPageColour(&grey);

    Bag bag;
    const std::string xml = ToXml(*colours, bag.node);
    EXPECT_TRUE(bag.node->HasAttribute(L"HlinkUndrln"));
    EXPECT_EQ(bag.node->GetChild(L"HlinkActCol"), nullptr) << "a missing colour is not written";
    Kernel::CPtr<DocColours> back(new DocColours());
    ASSERT_TRUE(FromXml(xml, *back));
    EXPECT_TRUE(back->IsEqual(*colours));
    EXPECT_EQ(back->GetLinkColour(DocColours::kActive), nullptr) << "the reader's default colour was dropped";

    // Underline off is still written, and read back as off.
    Kernel::CPtr<DocColours> plain(new DocColours());
    Bag plainBag;
    const std::string plainXml = ToXml(*plain, plainBag.node);
    EXPECT_TRUE(plainBag.node->HasAttribute(L"HlinkUndrln"));
    ASSERT_TRUE(FromXml(plainXml, *back));
    EXPECT_TRUE(back->IsEqual(*plain));
}

TEST_F(DocColoursTest, OlderBagsWithoutBackgroundSettingsAreConverted)
{
    const OrvelGDI::CRGBColour black(0), yellow(0x00FFFF), green(0x00FF00);
    Bag old;
    WritePropertyObject(old.node, L"HlinkCol", &black);
    WritePropertyObject(old.node, L"BkgrndCol", &yellow);
    WritePropertyObject(old.node, L"PageBkgrndCol", &green);
    WebBackgroundImageInfo withPicture;
    withPicture.SetImage(new OrvelGDI::BitmapResource());
    WritePropertyObject(old.node, L"BkgrndImg", &withPicture);
    std::string xml;
    ASSERT_TRUE(WriteProperties(old.node, xml));

    Kernel::CPtr<DocColours> read(new DocColours());
    FromXml(xml, *read);
    EXPECT_EQ(Rgb(read->GetLinkColour(DocColours::kHyperlink)), 0u);
    EXPECT_EQ(read->GetLinkColour(DocColours::kRollover), nullptr);
    ASSERT_NE(read->GetBackgroundInfo(), nullptr);
    EXPECT_EQ(Rgb(read->GetBackgroundInfo()->GetBackgroundColour()), 0x00FFFFu);
    EXPECT_EQ(Rgb(read->GetBackgroundInfo()->GetPageColour()), 0x00FF00u);
    EXPECT_EQ(read->GetBackgroundInfo()->GetImageCount(), 1);

    // Nothing of the background at all: still background settings, with
    // their defaults; an image entry without a picture is not kept.
    Bag bare;
    WebBackgroundImageInfo empty;
    WritePropertyObject(bare.node, L"BkgrndImg", &empty, PROP_WRITE_EMPTY);
    std::string bareXml;
    ASSERT_TRUE(WriteProperties(bare.node, bareXml));
    FromXml(bareXml, *read);
    ASSERT_NE(read->GetBackgroundInfo(), nullptr);
    EXPECT_EQ(Rgb(read->GetBackgroundInfo()->GetBackgroundColour()), 0xFFFFFFu);
    EXPECT_EQ(read->GetBackgroundInfo()->GetImageCount(), 0);
}

} // namespace

#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::shared_ptr<LayerInfo> AwayFromDefaults()
{
    auto info = std::make_shared<LayerInfo>(L"Artwork");
    info->SetColour(0x00123456);
    info->SetVisible(false);
    info->SetPrintable(false);
    info->SetLocked(true);
    info->SetVisibleOnMasters(false);
    return info;
}

std::vector<std::unique_ptr<Layer>> RoundTrip(const std::vector<Layer*>& layers)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (Layer* layer : layers)
            ar.WriteObject(layer);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::vector<std::unique_ptr<Layer>> back;
    for (size_t i = 0; i < layers.size(); ++i)
        back.emplace_back(static_cast<Layer*>(ar.ReadObject(RUNTIME_CLASS(Layer))));
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return back;
}

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Layer");
};

} // namespace

TEST(LayerRecord, SisterLayersShareOneSettingsRecordAfterReading)
{
    RegisterDocumentClasses();
    auto shared = AwayFromDefaults();
    Layer first(shared), sister(shared), other(std::make_shared<LayerInfo>(L"Other"));
    auto back = RoundTrip({&first, &sister, &other});
    ASSERT_EQ(back.size(), 3u);
    ASSERT_NE(back[0], nullptr);
    ASSERT_NE(back[1], nullptr);
    ASSERT_NE(back[2], nullptr);
    EXPECT_EQ(back[0]->GetInfo(), back[1]->GetInfo()) << "sisters share the record read once";
    EXPECT_NE(back[0]->GetInfo(), back[2]->GetInfo());
    EXPECT_EQ(*back[0]->GetInfo(), *shared);
    EXPECT_EQ(back[2]->GetInfo()->GetName(), L"Other");

    // The shared record outlives the first layer that read it.
    std::weak_ptr<LayerInfo> info = back[1]->GetInfo();
    back[0].reset();
    EXPECT_FALSE(info.expired());
    back[1].reset();
    EXPECT_TRUE(info.expired());
}

TEST(LayerRecord, PrimaryFlagSurvivesTheArchive)
{
    // A master layer read back as primary would take the page's objects.
    RegisterDocumentClasses();
    auto info = std::make_shared<LayerInfo>(L"Master");
    info->SetPrimary(false);
    Layer layer(info);
    auto back = RoundTrip({&layer});
    ASSERT_NE(back[0], nullptr);
    EXPECT_FALSE(back[0]->GetInfo()->IsPrimary());
}

TEST(LayerRecord, OlderSettingsRecordsLackColourAndMasterVisibility)
{
    for (int schema : {1, 2, 3}) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            int s = schema;
            OCFF::SerializeSchema(ar, s);
            ar << std::wstring(L"Old") << false << true << true;
            if (schema > 1)
                ar << uint32_t(0x00ABCDEF);
            if (schema > 2)
                ar << false;
            ar.Close();
        }
        CMemFile in(file.Detach());
        CArchive ar(&in, CArchive::load);
        LayerInfo info;
        info.Serialize(ar);
        EXPECT_EQ(ar.GetRemaining(), 0u) << "schema " << schema;
        EXPECT_EQ(info.GetName(), L"Old");
        EXPECT_FALSE(info.IsVisible());
        EXPECT_TRUE(info.IsLocked());
        EXPECT_EQ(info.GetColour(), schema > 1 ? 0x00ABCDEFu : LayerInfo::kDefaultColour) << "schema " << schema;
        EXPECT_EQ(info.IsVisibleOnMasters(), schema <= 2) << "schema " << schema;
        EXPECT_TRUE(info.IsPrimary()) << "older records hold no primary flag";
    }
}

TEST(LayerRecord, SettingsWriteOnlyValuesAwayFromTheirDefaults)
{
    RegisterDocumentClasses();
    const std::vector<const wchar_t*> defaulted = {L"Visible", L"Printable", L"Locked", L"IsPrimaryLayer",
                                                   L"Colour", L"MasterpageVisible"};
    Bag fresh;
    LayerInfo(L"Layer 1").GetProperties(fresh.node);
    for (const wchar_t* key : defaulted)
        EXPECT_FALSE(fresh.node->HasAttribute(key)) << "key " << key;

    // A master layer's green is not the default colour and is written.
    LayerInfo master(L"Master Layer 1");
    master.SetColour(0x00008000);
    master.SetPrimary(false);
    Bag bag;
    master.GetProperties(bag.node);
    EXPECT_TRUE(bag.node->HasAttribute(L"Colour"));
    EXPECT_TRUE(bag.node->HasAttribute(L"IsPrimaryLayer"));
}

TEST(LayerRecord, NamedPropertiesCarryTheSettings)
{
    RegisterDocumentClasses();
    auto info = AwayFromDefaults();
    info->SetPrimary(false);
    Layer layer(info);
    Bag bag;
    ASSERT_TRUE(layer.GetProperties(bag.node));
    ASSERT_NE(bag.node->GetChild(L"Info"), nullptr);

    Layer back;
    ASSERT_TRUE(back.SetProperties(bag.node));
    EXPECT_EQ(*back.GetInfo(), *info);
    EXPECT_NE(back.GetInfo(), info) << "reading gives the layer its own record";
}

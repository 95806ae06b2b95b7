#include "attributes/WebExportInfo.h"

#include "AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace attrtest;

namespace {

// Every field away from its default.
WebExportInfo Changed()
{
    WebExportInfo info;
    info.errorAction = WebExportInfo::kConvertToGraphic;
    info.errorFree = false;
    info.webPicType = WebExportInfo::kPicPng;
    info.useDefaultAltText = false;
    info.altText = L"Sea view";
    info.treeOutputType = WebExportInfo::kSingleGraphic;
    info.titleText = L"Title";
    info.webPictureOption = WebExportInfo::kUserName;
    info.GetOutputFile().SetSavedPath(L"images/");
    info.GetOutputFile().SetFileName(L"sea.png");
    info.preserveWidth = true;
    info.SetJpegCompression(true, 37);
    info.pictureResampleOption = WebExportInfo::kResampleNever;
    info.textExportOption = WebExportInfo::kTextPicture;
    info.excludeFromOptimisation = true;
    info.hyperlinkWholeRect = true;
    info.exportTransparentPNG = WebExportInfo::kFalse;
    info.useTransparentPNGHack = WebExportInfo::kDocDefault;
    info.SetResampler(true, 6, true);
    info.webErrorAction = 0x81;
    return info;
}

} // namespace

TEST(WebExportInfo, DefaultRecordWritesOnlyPreserveWidth)
{
    Bag bag;
    WebExportInfo().GetProperties(bag.node);
    EXPECT_EQ(bag.AttributeNames(), std::vector<std::wstring>{L"PreserveWidth"});
    EXPECT_TRUE(bag.node->GetAllChildren().empty());

    Bag all(true);
    WebExportInfo().GetProperties(all.node);
    EXPECT_EQ(all.AttributeNames().size(), 21u);
}

TEST(WebExportInfo, PropertiesAndArchiveRoundTrip)
{
    const WebExportInfo source = Changed();
    Bag bag;
    source.GetProperties(bag.node);
    ASSERT_NE(bag.node->GetChild(L"WebOutputFile"), nullptr);
    WebExportInfo read;
    ASSERT_TRUE(read.SetProperties(bag.node));
    EXPECT_TRUE(read.IsEqual(source));
    EXPECT_EQ(read.GetOutputFile().GetStoredPath(), L"images/sea.png");

    // The archive form leaves out the width, whole-rect, PNG and resampling
    // fields; everything it holds comes back, compression unchanged.
    WebExportInfo fromArchive;
    WebExportInfo copy = source;
    LoadRecord(fromArchive, StoreRecord(copy));
    EXPECT_EQ(fromArchive.jpeg100Compression, 37);
    EXPECT_EQ(fromArchive.webPictureOption, WebExportInfo::kUserName);
    EXPECT_EQ(fromArchive.altText, L"Sea view");
    EXPECT_FALSE(fromArchive.useDefaultAltText);
    EXPECT_EQ(fromArchive.webErrorAction, 0x81u);
    EXPECT_TRUE(fromArchive.GetOutputFile().IsSameLocation(source.GetOutputFile()));
    EXPECT_FALSE(fromArchive.preserveWidth);
    EXPECT_FALSE(fromArchive.overrideResampler);
    fromArchive.preserveWidth = fromArchive.hyperlinkWholeRect = true;
    fromArchive.exportTransparentPNG = WebExportInfo::kFalse;
    fromArchive.useTransparentPNGHack = WebExportInfo::kDocDefault;
    fromArchive.SetResampler(true, 6, true);
    EXPECT_TRUE(fromArchive.IsEqual(source));
}

TEST(WebExportInfo, OlderPropertyKeysConvert)
{
    struct Case {
        int oldCompression;
        int expected;
    };
    // The least int is a damaged value: it must not wrap round to a large quality.
    for (const Case& c : {Case{255, 100}, Case{2, 1}, Case{128, 50}, Case{INT32_MIN, 1}}) {
        Bag bag;
        bag.node->AddAttribute(L"JpegCompression", CVariant(int32_t(c.oldCompression)));
        bag.node->AddAttribute(L"Jpeg100Compression", CVariant(int32_t(80)));
        WebExportInfo info;
        info.SetProperties(bag.node);
        EXPECT_EQ(info.jpeg100Compression, c.expected) << c.oldCompression;
    }
    Bag bag;
    bag.node->AddAttribute(L"UserOutputFile", CVariant(true));
    WebExportInfo info;
    info.SetProperties(bag.node);
    EXPECT_EQ(info.webPictureOption, WebExportInfo::kUserName);

    // A name that is not in the list counts as missing.
    Bag unknown;
    unknown.node->AddAttribute(L"WebPicType", CVariant(L"Bmp"));
    info.webPicType = WebExportInfo::kPicGif;
    info.SetProperties(unknown.node);
    EXPECT_EQ(info.webPicType, WebExportInfo::kPicGif);
}

TEST(WebExportInfo, OldArchiveRecordsConvert)
{
    // Version 10: compression on the old scale.
    std::string v10 = Store([](CArchive& ar) {
        ar << int32_t(10) << uint32_t(1) << true << uint32_t(2) << true << std::wstring(L"alt") << uint32_t(3)
           << std::wstring(L"title");
        ar << int32_t(0) << std::wstring() << std::wstring(); // output file
        ar << true << int32_t(128) << int32_t(1) << int32_t(0) << false << uint32_t(0) << uint32_t(1);
    });
    WebExportInfo info;
    LoadRecord(info, v10);
    EXPECT_EQ(info.jpeg100Compression, 50);
    EXPECT_TRUE(info.overrideJpegCompression);
    EXPECT_EQ(info.webPictureOption, WebExportInfo::kUserFormat);
    EXPECT_EQ(info.webPicType, WebExportInfo::kPicJpg);

    // Version 3: no default-alt flag (a text turns it off) and the user-name bool.
    std::string v3 = Store([](CArchive& ar) {
        ar << int32_t(3) << uint32_t(1) << true << uint32_t(0) << std::wstring(L"alt") << uint32_t(3)
           << std::wstring(L"title") << true;
        ar << int32_t(0) << std::wstring(L"pics") << std::wstring(L"a.gif");
    });
    WebExportInfo old;
    LoadRecord(old, v3);
    EXPECT_FALSE(old.useDefaultAltText);
    EXPECT_EQ(old.webPictureOption, WebExportInfo::kUserName);
    EXPECT_EQ(old.GetOutputFile().GetStoredPath(), L"pics/a.gif");
    EXPECT_EQ(old.jpeg100Compression, WebExportInfo::kDefaultJpegCompression);

    WebExportInfo refused;
    EXPECT_THROW(LoadRecord(refused, Store([](CArchive& ar) { ar << int32_t(12); })), CArchiveException);
}

TEST(WebExportInfo, SettersAndQueries)
{
    WebExportInfo info;
    info.resampleFilterType = 3;
    info.SetResampler(false, 6, true);
    EXPECT_EQ(info.resampleFilterType, 3);
    EXPECT_FALSE(info.bestResample);
    info.SetResampler(true, 5, true);
    EXPECT_EQ(info.resampleFilterType, 5);
    EXPECT_FALSE(info.bestResample);
    info.SetResampler(true, 6, true);
    EXPECT_TRUE(info.bestResample);

    WebExportInfo a, b;
    b.altText = L"other";
    EXPECT_TRUE(a.IsEqual(b));
    a.useDefaultAltText = b.useDefaultAltText = false;
    EXPECT_FALSE(a.IsEqual(b));
    b.altText.clear();
    a.jpeg100Compression = 80;
    EXPECT_TRUE(a.IsEqual(b)); // compression counts only when overridden

    EXPECT_EQ(WebExportInfo::GetEffectiveTreeOutputType(nullptr, 0), WebExportInfo::kObjects);
    EXPECT_EQ(WebExportInfo::GetEffectiveTreeOutputType(&a, 1), WebExportInfo::kOptimise);
    a.treeOutputType = WebExportInfo::kSingleGraphic;
    EXPECT_EQ(WebExportInfo::GetEffectiveTreeOutputType(&a, 1), WebExportInfo::kSingleGraphic);

    WebExportInfo::ContainerFormat format = WebExportInfo::ContainerFormat::kGif;
    EXPECT_FALSE(a.GetContainerFormat(format));
    a.webPicType = WebExportInfo::kPicJpg;
    ASSERT_TRUE(a.GetContainerFormat(format));
    EXPECT_EQ(format, WebExportInfo::ContainerFormat::kJpeg);

    EXPECT_TRUE(WebExportInfo().IsMissingTags());
    WebExportInfo tagged;
    tagged.titleText = L"t";
    EXPECT_FALSE(tagged.IsMissingTags());
    tagged.useDefaultAltText = false;
    EXPECT_TRUE(tagged.IsMissingTags());

    WebExportInfo reset = Changed();
    reset.Reset();
    EXPECT_TRUE(reset.IsEqual(WebExportInfo()));
    EXPECT_TRUE(reset.GetOutputFile().IsEmpty());
}

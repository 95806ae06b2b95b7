#include "attributes/RegisterAttributeClasses.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "web/site/pictures/ImageFormatGuid.h"
#include "web/site/pictures/PictureExportInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(WebPictureOptionsTest, OldDocumentsAndOutOfRangeValuesReadSafely)
{
    struct Case {
        const wchar_t* key;
        int value;
        int compression;
        int maxWidth;
    };
    const Case cases[] = {
        {L"ExportJpegCompression", 255, 100, 800},
        {L"ExportJpegCompression", 2, 1, 800},
        {L"ExportJpegCompression", 128, 50, 800},
        {L"ExportJpeg100Compression", 0, 1, 800},
        {L"MaxLnkImgWidth", 5, 5, 800},
        {L"MaxLnkImgWidth", 1200, 5, 1200},
    };
    for (const auto& c : cases) {
        auto session = OCClassPropertySession::Create();
        IClassProperty* bag = session->CreateProperty(L"Options");
        PropWriteInt(bag, c.key, c.value, -1);
        WebPictureOptions options;
        ASSERT_TRUE(options.SetProperties(bag));
        EXPECT_EQ(options.jpegCompression, c.compression) << OCToUtf8(c.key) << " " << c.value;
        EXPECT_EQ(options.GetMaxLinkedImageWidth(), c.maxWidth) << OCToUtf8(c.key) << " " << c.value;
    }
    WebPictureOptions clamped;
    clamped.SetMaxLinkedImageHeight(20000);
    EXPECT_EQ(clamped.GetMaxLinkedImageHeight(), 10000);
}

TEST(WebPictureOptionsTest, TheFormatIsStoredAsItsContainerIdentifierAndOldNamesStillRead)
{
    ImageFormatGuid parsed;
    ASSERT_TRUE(ImageFormatGuid::Parse(L"{1b7cfaf4-713f-473c-BBCD-6137425faeaf}", parsed));
    EXPECT_EQ(ImageFormatOfGuid(parsed), WebPictureOptions::kPng);
    EXPECT_EQ(parsed.ToText(), L"{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}");
    for (const wchar_t* bad : {L"", L"PNG", L"{1B7CFAF4-713F-473C-BBCD-6137425FAEA}", L"{1B7CFAF4x713F-473C-BBCD-6137425FAEAF}",
                               L"{1B7CFAF4-713F-473C-BBCD-6137425FAEAG}"})
        EXPECT_FALSE(ImageFormatGuid::Parse(bad, parsed)) << OCToUtf8(bad);
    EXPECT_TRUE(GuidOfImageFormat(WebPictureOptions::kFormatNone).IsZero());

    struct Case {
        const wchar_t* stored;
        int32_t format;
    };
    const Case cases[] = {
        {L"{19E4A5AA-5662-4FC5-A0C0-1758028E1057}", WebPictureOptions::kJpeg},
        {L"{1F8A5601-7D4D-4CBD-9C82-1BC8D4EEB9A5}", WebPictureOptions::kGif},
        {L"GIF", WebPictureOptions::kGif},
        {L"JPEG", WebPictureOptions::kJpeg},
        {L"{00000000-0000-0000-0000-000000000000}", WebPictureOptions::kPng},
    };
    for (const Case& c : cases) {
        auto session = OCClassPropertySession::Create();
        IClassProperty* bag = session->CreateProperty(L"Options");
        PropWriteString(bag, L"ExportFormat", c.stored);
        WebPictureOptions options;
        options.exportFormat = WebPictureOptions::kGif;
        ASSERT_TRUE(options.SetProperties(bag));
        EXPECT_EQ(options.exportFormat, c.format) << OCToUtf8(c.stored);
    }

    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Options");
    WebPictureOptions jpeg;
    jpeg.exportFormat = WebPictureOptions::kJpeg;
    ASSERT_TRUE(jpeg.GetProperties(bag));
    std::wstring stored;
    ASSERT_TRUE(PropReadString(bag, L"ExportFormat", stored));
    EXPECT_EQ(stored, L"{19E4A5AA-5662-4FC5-A0C0-1758028E1057}");
    IClassProperty* png = session->CreateProperty(L"Png");
    ASSERT_TRUE(WebPictureOptions().GetProperties(png));
    EXPECT_FALSE(png->HasAttribute(L"ExportFormat")) << "the default is left out";
}

TEST(WebPictureOptionsTest, BothStoredFormsGiveTheSameOptions)
{
    WebPictureOptions options;
    options.exportFormat = WebPictureOptions::kJpeg;
    options.jpegCompression = 40;
    options.useOriginalNames = true;
    options.useTransparentPngFix = true;
    options.resampleFilter = WebPictureOptions::kMitchell;
    options.SetMaxLinkedImageWidth(1024);

    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Options");
    ASSERT_TRUE(options.GetProperties(bag));
    WebPictureOptions fromBag;
    ASSERT_TRUE(fromBag.SetProperties(bag));
    EXPECT_TRUE(fromBag.IsSame(options));
    // A new record (fix off) keeps its value through a bag too.
    IClassProperty* fresh = session->CreateProperty(L"Fresh");
    WebPictureOptions().GetProperties(fresh);
    WebPictureOptions fromFresh;
    fromFresh.useTransparentPngFix = true;
    fromFresh.SetProperties(fresh);
    EXPECT_FALSE(fromFresh.useTransparentPngFix);

    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        options.Serialize(ar);
        ar.Close();
    }
    CMemFile in(out.Detach());
    CArchive reader(&in, CArchive::load);
    WebPictureOptions fromArchive;
    fromArchive.Serialize(reader);
    // The archive keeps the old fields only (not the filter or the limits).
    EXPECT_EQ(fromArchive.exportFormat, WebPictureOptions::kJpeg);
    EXPECT_EQ(fromArchive.jpegCompression, 40);
    EXPECT_TRUE(fromArchive.useOriginalNames);
    EXPECT_TRUE(fromArchive.useTransparentPngFix);
}

TEST(PictureExportInfoTest, FormatsFollowTheSourceTheSiteAndTheObject)
{
    RegisterAttributeClasses();
    WebPictureOptions site; // PNG
    const WebFileNameFlags naming;
    struct Case {
        const wchar_t* source;
        bool originalNames;
        int32_t format;
        const wchar_t* fileName;
    };
    const Case cases[] = {
        {L"/photos/photo.JPG", false, WebPictureOptions::kJpeg, L""},
        {L"scan.pcd", false, WebPictureOptions::kJpeg, L""},
        {L"art.bmp", false, WebPictureOptions::kPng, L""},
        {L"logo.gif", true, WebPictureOptions::kGif, L"logo.gif"},
        {L"logo.gif", false, WebPictureOptions::kPng, L""},
        {L"", false, WebPictureOptions::kPng, L""},
    };
    for (const auto& c : cases) {
        site.useOriginalNames = c.originalNames;
        PictureExportInfo info;
        info.FillForObject(site, naming, nullptr, c.source, false, false, false);
        EXPECT_EQ(info.format, c.format) << OCToUtf8(c.source);
        EXPECT_EQ(info.fileName, c.fileName) << OCToUtf8(c.source);
    }
    EXPECT_EQ(FormatFromExtension(L"a.JPEG"), WebPictureOptions::kJpeg);
    EXPECT_EQ(FormatFromExtension(L"dir.gif/a"), WebPictureOptions::kFormatNone);

    site.useOriginalNames = false;
    WebExportInfo own;
    own.webPictureOption = WebExportInfo::kUserFormat;
    own.webPicType = WebExportInfo::kPicJpg;
    own.overrideJpegCompression = true;
    own.jpeg100Compression = 30;
    PictureExportInfo info;
    info.FillForObject(site, naming, &own, L"art.bmp", false, false, true);
    EXPECT_EQ(info.format, WebPictureOptions::kJpeg);
    EXPECT_EQ(info.jpegCompression, 30);
    EXPECT_FALSE(info.transparentPng) << "the caller forbids transparency";
    EXPECT_STREQ(info.Extension(), L"jpg");

    own.webPictureOption = WebExportInfo::kUserName;
    PictureExportInfo named;
    named.FillForObject(site, naming, &own, L"/x/My Art.bmp", false, false, false);
    EXPECT_EQ(named.fileName, L"My Art.bmp");
    EXPECT_EQ(named.format, WebPictureOptions::kPng) << "a name without a web format falls back to the site's";
}

TEST(PictureExportInfoTest, ResourcesAndDecidedNamesGiveTheirPublishedPlace)
{
    RegisterAttributeClasses();
    WebPictureOptions site;  // PNG
    site.jpegCompression = 40;
    WebFileNameFlags naming;
    naming.lowerCase = true;
    WebOutputFile output;
    output.SetSavedPath(L"gallery/");
    struct Case {
        const wchar_t* stored;
        const wchar_t* source;
        const wchar_t* fileName;
        int32_t format;
    } cases[] = {
        {L"", L"/pics/Sunset.JPG", L"sunset.jpg", WebPictureOptions::kJpeg},
        {L"shot.gif", L"/pics/Sunset.JPG", L"shot.gif", WebPictureOptions::kGif},
        {L"", L"/pics/scan.tiff", L"scan.tiff", WebPictureOptions::kPng},  // no web format: the site's
        {L"", L"", L"", WebPictureOptions::kPng},
    };
    for (const Case& c : cases) {
        output.SetFileName(c.stored);
        PictureExportInfo info;
        info.FillForResource(site, naming, &output, c.source);
        EXPECT_EQ(info.fileName, c.fileName);
        EXPECT_EQ(info.folderPath, L"gallery/");
        EXPECT_EQ(info.format, c.format) << OCToUtf8(c.source);
        EXPECT_EQ(info.jpegCompression, 40);
    }
    PictureExportInfo unnamed;
    unnamed.FillForResource(site, naming, nullptr, L"/pics/a.gif");
    EXPECT_TRUE(unnamed.fileName.empty() && unnamed.folderPath.empty());
    EXPECT_EQ(unnamed.format, WebPictureOptions::kPng);

    // The object's published path is known only once its name is decided.
    WebExportInfo own;
    EXPECT_EQ(GetPictureOutputPath(site, naming, nullptr, L"/pics/Logo.gif"), L"");
    site.useOriginalNames = true;
    EXPECT_EQ(GetPictureOutputPath(site, naming, nullptr, L"/pics/Logo.gif"), L"logo.gif");
    own.webPictureOption = WebExportInfo::kUserName;
    own.GetOutputFile().SetSavedPath(L"art/");
    own.GetOutputFile().SetFileName(L"Mine.png");
    EXPECT_EQ(GetPictureOutputPath(site, naming, &own, L"/pics/Logo.gif"), L"art/Mine.png");
}

} // namespace

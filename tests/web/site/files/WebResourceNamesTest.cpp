// The published names of resources follow the document's naming flags
// until the user stores a name of their own; the characters a typed name
// may not hold.
#include "attributes/WebOutputFile.h"
#include "document/core/KendrelDoc.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "web/site/files/WebPaths.h"
#include "web/site/files/WebResourceNames.h"

#include <gtest/gtest.h>

namespace {

struct NamingCase {
    bool symbols, spaces, lower;
    const wchar_t* source;
    const wchar_t* expected;
};

TEST(WebResourceNames, AResourcesNameFollowsTheDocumentsFlags)
{
    const NamingCase cases[] = {
        {false, false, false, L"/home/u/My Photo (2).JPG", L"My Photo (2).JPG"},
        {true, true, true, L"/home/u/My Photo (2).JPG", L"myphoto2.jpg"},
        {false, true, false, L"/home/u/My Photo (2).JPG", L"MyPhoto(2).JPG"},
        {true, false, false, L"/x/a.b c.png", L"abc.png"},
        {true, false, false, L"/x/+++.gif", L"+++.gif"},
        {false, false, true, L"/x/Read Me.TXT", L"read me.txt"},
    };
    for (const NamingCase& c : cases) {
        KendrelDoc doc;
        SiteSettings& site = doc.GetSiteSettings();
        site.removeSymbolsFromResFileNames = c.symbols;
        site.removeSpacesFromResFileNames = c.spaces;
        site.makeResFileNamesLowerCase = c.lower;
        Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
        resource->SetFileName(c.source);
        EXPECT_EQ(MakeResourceFileName(&doc, resource.get()), c.expected) << c.source;
    }
    EXPECT_EQ(MakeResourceFileName(nullptr, nullptr), L"");
}

TEST(WebResourceNames, AStoredNameWinsUntilItEqualsTheResourcesOwnName)
{
    KendrelDoc doc;
    doc.GetSiteSettings().makeResFileNamesLowerCase = true;
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    resource->SetFileName(L"/pics/Logo.PNG");
    WebOutputFile file;
    file.SetSavedPath(L"img/");
    EXPECT_EQ(GetResourceName(&doc, file, resource.get()), L"logo.png");
    EXPECT_EQ(GetResourcePath(&doc, file, resource.get()), L"img/logo.png");

    SetResourceName(&doc, file, resource.get(), L"brand.png");
    EXPECT_EQ(file.GetFileName(), L"brand.png");
    resource->SetFileName(L"/pics/Other.PNG");
    EXPECT_EQ(GetResourceName(&doc, file, resource.get()), L"brand.png") << "the stored name stays";

    SetResourceName(&doc, file, resource.get(), L"other.png");
    EXPECT_EQ(file.GetFileName(), L"") << "the resource's own name is not stored";
    EXPECT_EQ(GetResourcePath(&doc, file, resource.get()), L"img/other.png");

    // Without a resource only a stored name counts.
    SetResourceName(&doc, file, nullptr, L"kept.bin");
    EXPECT_EQ(file.GetFileName(), L"kept.bin");
    EXPECT_EQ(GetResourceName(&doc, file, nullptr), L"kept.bin");
}

TEST(WebResourceNames, TypedFolderAndFileNamesMayNotHoldPathOrReservedCharacters)
{
    const std::wstring invalid = GetInvalidUrlPathCharacters();
    for (wchar_t ch : std::wstring(L"\\:*?\"<>|\x01\x1F"))
        EXPECT_NE(invalid.find(ch), std::wstring::npos) << int(ch);
    EXPECT_NE(invalid.find(wchar_t(0)), std::wstring::npos);
    EXPECT_EQ(invalid.find(L'/'), std::wstring::npos) << "callers split at '/' first";
    for (wchar_t ch : std::wstring(L"aZ09 .-_()~"))
        EXPECT_EQ(invalid.find(ch), std::wstring::npos) << char(ch);
}

} // namespace

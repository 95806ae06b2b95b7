#include "attributes/WebLightBoxInfo.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebPopupInfo.h"

#include "AttributeTestSupport.h"
#include "platform/geometry/CRect.h"

#include <gtest/gtest.h>

using namespace attrtest;

TEST(WebPopupInfo, WindowFeatures)
{
    WebPopupInfo popup;
    std::wstring text;
    popup.BuildWindowFeatures(text);
    EXPECT_EQ(text, L"menubar=no,resizable=no,scrollbars=no,status=no,toolbar=no");

    popup.width = 400;
    popup.height = 300;
    popup.left = 10;
    popup.top = 20;
    popup.validFlags = WebPopupInfo::kWidthValid | WebPopupInfo::kHeightValid | WebPopupInfo::kTopValid;
    popup.chromeFlags = WebPopupInfo::kScrollBars | WebPopupInfo::kLocation;
    text.clear();
    popup.BuildWindowFeatures(text);
    EXPECT_EQ(text, L"width=400,height=300,top=20,location=yes,menubar=no,resizable=no,scrollbars=yes,status=no,"
                    L"toolbar=no");

    // A size rectangle wins over the stored size and its flags.
    popup.validFlags = 0;
    const CRect size(0, 0, 640, 480);
    popup.BuildWindowFeatures(text, &size);
    EXPECT_EQ(text.substr(0, 22), L"width=640,height=480,l");
}

TEST(WebPopupInfo, SamenessAndStoredForms)
{
    WebPopupInfo a, b;
    a.width = 100;
    b.width = 900; // not set: not compared
    EXPECT_TRUE(a.IsSame(b));
    a.validFlags = b.validFlags = WebPopupInfo::kWidthValid;
    EXPECT_FALSE(a.IsSame(b));

    WebPopupInfo source;
    source.width = 1;
    source.height = 2;
    source.left = 3;
    source.top = 4;
    source.validFlags = 0x17;
    source.chromeFlags = 0x7F;
    WebPopupInfo read;
    LoadRecord(read, StoreRecord(source));
    EXPECT_TRUE(read.IsSame(source));
    EXPECT_EQ(read.GetHash(), source.GetHash());

    // Version 1 carried one more value after left and after top.
    WebPopupInfo old;
    LoadRecord(old, Store([](CArchive& ar) {
        ar << int32_t(1) << int32_t(1) << int32_t(2) << int32_t(3) << int32_t(99) << int32_t(4) << int32_t(99)
           << int32_t(0x17) << int32_t(0x7F);
    }));
    EXPECT_TRUE(old.IsSame(source));

    Bag bag;
    source.GetProperties(bag.node);
    WebPopupInfo fromBag;
    fromBag.SetProperties(bag.node);
    EXPECT_TRUE(fromBag.IsSame(source));
}

TEST(WebLightBoxInfo, CopiesTakeTheirOwnIdAndRevAttribute)
{
    WebLightBoxInfo box;
    EXPECT_EQ(box.GetUniqueId().size(), 8u);
    EXPECT_TRUE(box.HasDefaultSize());
    box.SetGallery(L"g#1");
    box.SetCaption(L"Say \"hi\"");
    WebLightBoxInfo copy(box);
    EXPECT_NE(copy.GetUniqueId(), box.GetUniqueId());
    EXPECT_TRUE(copy.IsSame(box, WebLightBoxInfo::kIgnoreUniqueId));
    EXPECT_FALSE(copy.IsSame(box, 0));

    std::wstring rev;
    box.BuildRevAttribute(rev, true, false);
    EXPECT_EQ(rev, L"rev=\"vtlightbox[g&#35;1]~#~~#~Say &#34;hi&#34;\"");
    box.SetSize(800, 600);
    box.SetGallery(L"");
    box.BuildRevAttribute(rev, true, true);
    EXPECT_EQ(rev, L"rev=\"vtlightbox~#~" + box.GetUniqueId() + L"~#~Say &#34;hi&#34;~#~800~#~600\"");

    Bag bag;
    box.GetProperties(bag.node);
    WebLightBoxInfo read;
    read.SetProperties(bag.node);
    EXPECT_TRUE(read.IsSame(box, 0));
}

TEST(WebOutputFile, LocationsAndStoredForms)
{
    WebOutputFile a, b;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_TRUE(a.IsSameLocation(b));
    a.SetSavedPath(L"images/");
    b.SetSavedPath(L"images/");
    a.SetFileName(L"Index.html");
    b.SetFileName(L"index.html");
    EXPECT_FALSE(a.IsSameLocation(b));
    b.SetName(L"index.html", L"index.html"); // the default name: follow the source
    EXPECT_TRUE(b.GetFileName().empty());
    EXPECT_EQ(a.GetStoredPath(), L"images/Index.html");

    // Stored paths are given '/' and a trailing '/' on reading.
    WebOutputFile raw;
    raw.SetSavedPath(L"pics\\large");
    raw.SetFileName(L"a.png");
    WebOutputFile read;
    LoadRecord(read, StoreRecord(raw));
    EXPECT_EQ(read.GetStoredPath(), L"pics/large/a.png");
    Bag bag;
    raw.GetProperties(bag.node);
    WebOutputFile fromBag;
    fromBag.SetProperties(bag.node);
    EXPECT_TRUE(fromBag.IsSameLocation(read));
}

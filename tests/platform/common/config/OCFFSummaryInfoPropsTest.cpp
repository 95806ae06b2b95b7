#include "platform/common/config/OCFFSummaryInfoProps.h"

#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/archive/OCFFSummaryInfo.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"

#include <gtest/gtest.h>

TEST(OCFFSummaryInfoProps, SummaryForkRoundTripsThroughAPackage)
{
    OCFFSummaryInfo info;
    info.title = L"Summer fair";
    info.author = L"Ann \"A\" Smith";
    info.appName = L"Veltora 1.0";
    info.pageCount = 12;
    info.created = 1600000000;
    info.modified = 1700000000;
    info.thumbnail = std::string("\0\x01\xff", 3);

    auto out = OCClassPropertySession::Create();
    ASSERT_TRUE(OCFFSummaryInfoProps::GetProperties(info, out->GetFork(L"summary", true)));
    OCCompressionArchive archive;
    ASSERT_TRUE(archive.NewArchive());
    ASSERT_GT(XMLSaveAllUsedForksToArchive(out.get(), archive), 0);
    ASSERT_TRUE(archive.CloseArchive());
    const std::string package = archive.TakeMemory();

    // Files are recognised by the application name without loading the fork.
    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchiveInMemory(package));
    std::string xml;
    ASSERT_TRUE(in.Extract(xml, XmlForkEntryName(L"summary")));
    EXPECT_NE(xml.find("AppName=\"Veltora 1.0\""), std::string::npos);

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = GetFromXMLInArchive(session.get(), L"summary", in);
    ASSERT_NE(node, nullptr);
    OCFFSummaryInfo back;
    back.keywords = L"kept";  // absent from the bag, and defaults are not loaded
    ASSERT_TRUE(OCFFSummaryInfoProps::SetProperties(back, node));
    EXPECT_EQ(back.title, info.title);
    EXPECT_EQ(back.author, info.author);
    EXPECT_EQ(back.pageCount, 12);
    EXPECT_EQ(back.created, 1600000000);
    EXPECT_EQ(back.modified, 1700000000);
    EXPECT_EQ(back.thumbnail, info.thumbnail);
    EXPECT_EQ(back.keywords, L"kept");

    session->SetLoadDefaults(true);
    ASSERT_TRUE(OCFFSummaryInfoProps::SetProperties(back, node));
    EXPECT_TRUE(back.keywords.empty());
    EXPECT_EQ(back.title, info.title);
}

#include "platform/common/font/OCFontMap.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCBinaryMarshall.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"

#include <gtest/gtest.h>

namespace {

OCFontMap SampleMap()
{
    OCFontMap map;
    map.SetMapping({L"Frutiger Light", {{L"DejaVu Sans", 0}, {L"Liberation Sans", 3}}});
    map.SetMapping({L"Old Face", {}});
    map.Embed({L"House Script", std::string("\0\1\0\0font", 8), true});
    return map;
}

TEST(OCFontMapTest, LookupsIgnoreCaseAndReplaceByFace)
{
    OCFontMap map = SampleMap();
    ASSERT_NE(map.GetMapFullFace(L"frutiger light"), nullptr);
    EXPECT_EQ(map.GetMapFullFace(L"FRUTIGER LIGHT")->substitutes.size(), 2u);
    EXPECT_EQ(map.GetMapFullFace(L"Frutiger"), nullptr);
    EXPECT_TRUE(map.SetMapping({L"FRUTIGER LIGHT", {{L"Cantarell", 1}}}));
    EXPECT_EQ(map.GetMappings().size(), 2u);
    EXPECT_EQ(map.GetMapFullFace(L"Frutiger Light")->substitutes.front().fullFace, L"Cantarell");
    EXPECT_FALSE(map.SetMapping({L"", {}}));
    EXPECT_TRUE(map.RemoveMapping(L"old face"));
    EXPECT_FALSE(map.RemoveMapping(L"old face"));

    EXPECT_TRUE(map.IsEmbedded(L"house script"));
    EXPECT_TRUE(map.GetEmbeddedFont(L"House Script")->restricted);
    EXPECT_FALSE(map.Embed({L"No Data", "", false}));
    auto clone = map.Clone();
    EXPECT_EQ(*clone, map);
    clone->RemoveEmbeddedFonts();
    EXPECT_FALSE(clone->HasEmbedded());
    EXPECT_TRUE(map.HasEmbedded());  // the clone is independent
    EXPECT_NE(*clone, map);
}

TEST(OCFontMapTest, ArchiveRecordRoundTripsAndDamageLeavesTheMap)
{
    const OCFontMap map = SampleMap();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const_cast<OCFontMap&>(map).Serialize(ar);
        ar.Close();
    }
    const std::string bytes = file.Detach();
    OCFontMap read;
    {
        CMemFile in(bytes);
        CArchive ar(&in, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read, map);

    OCFontMap kept;
    kept.SetMapping({L"Kept", {}});
    CMemFile cut(bytes.substr(0, bytes.size() - 3));
    CArchive ar(&cut, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar), CArchiveException);
    EXPECT_NE(kept.GetMapFullFace(L"Kept"), nullptr);
    EXPECT_EQ(kept.GetMappings().size(), 1u);
}

TEST(OCFontMapTest, PropertiesRoundTripWithFontBytesAsBinaryParts)
{
    const OCFontMap map = SampleMap();
    OCCompressionArchive archive;
    ASSERT_TRUE(archive.NewArchive());
    OCBinaryMarshall marshall(&archive);
    auto out = OCClassPropertySession::Create();
    out->SetMarshall(&marshall);
    IClassProperty* node = out->GetFork(L"document", true);
    ASSERT_TRUE(map.GetProperties(node));
    std::string xml;
    ASSERT_TRUE(WriteProperties(node, xml));
    EXPECT_EQ(xml.find("font"), std::string::npos);  // the bytes are not inline
    ASSERT_TRUE(archive.CloseArchive());

    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchiveInMemory(archive.TakeMemory()));
    OCBinaryMarshall reader(&in);
    auto session = OCClassPropertySession::Create();
    session->SetMarshall(&reader);
    IClassProperty* root = session->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(root, xml));
    OCFontMap read;
    read.SetMapping({L"Dropped", {}});
    ASSERT_TRUE(read.SetProperties(root));
    EXPECT_EQ(read, map);
}

} // namespace

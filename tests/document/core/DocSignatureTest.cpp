#include "document/core/DocSignature.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

namespace {

DocSignature Make(int32_t version, const std::wstring& product, const std::wstring& compatible = {},
                  int32_t minVersion = 0)
{
    DocSignature s;
    s.Clear();
    s.SetSignature(DocSignature::kSignature);
    s.SetVersion(version);
    s.SetProductId(product);
    s.SetCompatibleProductIds(compatible);
    s.SetMinVersion(minVersion);
    return s;
}

const std::wstring kOther = L"Someone Else 3";

} // namespace

TEST(DocSignature, WhichFilesOpen)
{
    const std::wstring self = DocSignature::CurrentProductId();
    const std::wstring kendrel = DocSignature::ProductOfVersion(900);
    ASSERT_NE(kendrel.find(L"Kendrel"), std::wstring::npos);
    struct Case {
        DocSignature signature;
        bool canOpen;
        bool newerFamilyFile;
        bool fromNewerVersion;
        const char* what;
    } cases[] = {
        {Make(1650, self), true, false, false, "this product"},
        {Make(1651, self), true, false, true, "this product, newer version"},
        {Make(1650, self, {}, 1651), false, false, false, "needs a newer reader"},
        {Make(900, kendrel), true, false, false, "old family file"},
        {Make(1200, kendrel), false, true, false, "newer family file"},
        {Make(1650, kOther), false, false, false, "another product"},
        {Make(1650, kOther, L"x AllApps y"), true, false, false, "another product open to all"},
        {Make(1650, kOther, self), true, false, false, "another product naming this one"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.signature.CanOpen(), c.canOpen) << c.what;
        EXPECT_EQ(c.signature.IsNewerKendrelFile(), c.newerFamilyFile) << c.what;
        EXPECT_EQ(c.signature.IsFromNewerVersion(), c.fromNewerVersion) << c.what;
    }
}

TEST(DocSignature, OverwriteAsksOnlyForOtherVersionsOfThisProduct)
{
    bool ask = false, older = false;
    EXPECT_EQ(Make(1650, DocSignature::CurrentProductId()).CheckOverwrite(ask, older), DocSignature::kOverwrite);
    EXPECT_FALSE(ask);
    EXPECT_EQ(Make(1699, kOther).CheckOverwrite(ask, older), DocSignature::kSaveToNewFile);
    EXPECT_FALSE(ask);
    Make(1550, DocSignature::CurrentProductId()).CheckOverwrite(ask, older);
    EXPECT_TRUE(ask && older);
    Make(1651, DocSignature::CurrentProductId()).CheckOverwrite(ask, older);
    EXPECT_TRUE(ask && !older);
}

TEST(DocSignature, HistoryKeepsOneEntryPerWriterLastWriterLast)
{
    DocSignature file;
    file.Clear();
    file.AddSaveHistory(DocSignature::CurrentSaver());
    file.AddSaveHistory(L"Older Writer");
    DocSignature saved;
    saved.TakeHistoryFrom(file);
    EXPECT_EQ(saved.GetSaveHistory(), (std::vector<std::wstring>{L"Older Writer", DocSignature::CurrentSaver()}));

    DocSignature imported;
    imported.SetImportedVersion(600);
    DocSignature fromImport;
    fromImport.TakeHistoryFrom(imported);
    EXPECT_EQ(fromImport.GetVersion(), 600);
    EXPECT_TRUE(fromImport.GetSaveHistory().empty());
}

TEST(DocSignature, ProductComesFromTheVersionTableOrTheApplicationName)
{
    DocSignature s;
    s.Clear();
    s.SetUnknownProduct(L"Something Kendrel 9");
    EXPECT_EQ(s.GetProductId(), DocSignature::ProductOfVersion(900));
    EXPECT_EQ(s.GetSaveHistory(), (std::vector<std::wstring>{L"Unknown", L"Something Kendrel 9"}));
    // A version in the table wins over the name.
    s.SetVersion(1550);
    s.TakeProductFromApplicationName(L"Kendrel");
    EXPECT_NE(s.GetProductId().find(L"Kendrel"), std::wstring::npos) << "1550 is in the table: name not used";
    EXPECT_EQ(DocSignature::ProductOfVersion(1650), DocSignature::CurrentProductId())
        << "a file this program wrote keeps its own product";
    EXPECT_TRUE(DocSignature::ProductOfVersion(1100).empty());
}

TEST(DocSignature, RecordFormRoundTripsAndStopsAtAForeignSignature)
{
    CMemFile file;
    {
        DocSignature s;
        CArchive ar(&file, CArchive::store);
        s.Serialize(ar);
    }
    file.SeekTo(0);
    DocSignature back;
    back.Clear();
    {
        CArchive ar(&file, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_TRUE(back.IsValid());
    EXPECT_EQ(back.GetVersion(), 1650);
    EXPECT_EQ(back.GetMinVersion(), 1650) << "the record form carries no minimum: it equals the version";
    EXPECT_EQ(back.GetProductId(), DocSignature::CurrentProductId());
    EXPECT_FALSE(back.GetCompileTime().empty());

    CMemFile foreign;
    {
        CArchive ar(&foreign, CArchive::store);
        ar << uint32_t(1234) << uint32_t(99);
    }
    foreign.SeekTo(0);
    DocSignature none;
    CArchive ar(&foreign, CArchive::load);
    none.Serialize(ar);
    EXPECT_FALSE(none.IsValid());
    uint32_t next = 0;
    ar >> next;
    EXPECT_EQ(next, 99u) << "nothing is read past the first word";
}

TEST(DocSignature, NamedPropertiesRoundTrip)
{
    DocSignature s = Make(1651, DocSignature::CurrentProductId(), L"AllApps");
    s.AddSaveHistory(L"first");
    s.AddSaveHistory(L"second");
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"summary", true);
    ASSERT_TRUE(s.GetProperties(node));
    DocSignature back;
    back.Clear();
    back.AddSaveHistory(L"stale");
    ASSERT_TRUE(back.SetProperties(node));
    EXPECT_EQ(back, s);
}

TEST(DocSignature, LoadFailureMessageNamesTheFileAndTheLastSaver)
{
    DocSignature newer = Make(1200, DocSignature::ProductOfVersion(900));
    newer.AddSaveHistory(L"Kendrel 12");
    const std::wstring text = newer.LoadFailureMessage(L"/tmp/a.vtp", false);
    EXPECT_NE(text.find(L"version 9 or earlier"), std::wstring::npos) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L"/tmp/a.vtp"), std::wstring::npos);
    EXPECT_NE(text.find(L"\"Kendrel 12\""), std::wstring::npos);

    DocSignature invalid;
    invalid.Clear();
    EXPECT_NE(invalid.LoadFailureMessage(L"/x", false).find(L"is not a valid"), std::wstring::npos);
    EXPECT_TRUE(Make(1650, DocSignature::CurrentProductId()).NewerVersionMessage().empty());
    EXPECT_FALSE(Make(1651, DocSignature::CurrentProductId()).NewerVersionMessage().empty());
}

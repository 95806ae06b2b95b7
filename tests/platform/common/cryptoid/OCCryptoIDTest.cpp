#include "platform/common/OCCryptoID.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

template <class Fn>
std::string Store(Fn fn)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fn(ar);
        ar.Close();
    }
    return file.Detach();
}

template <class Fn>
void Load(std::string bytes, Fn fn)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    fn(ar);
}

} // namespace

TEST(OCCryptoID, GeneratedIdsAreDistinctAndNotNull)
{
    EXPECT_TRUE(OCCryptoID().IsNull());
    EXPECT_FALSE(OCCryptoID());
    EXPECT_TRUE(OCCryptoID::GetDefaultCatId());
    EXPECT_EQ(OCCryptoID::GetDefaultCatId(), OCCryptoID::GetDefaultCatId());
    std::unordered_set<OCCryptoID> seen;
    for (int i = 0; i < 200; ++i) {
        OCCryptoID id = OCCryptoID::GenerateId();
        EXPECT_FALSE(id.IsNull());
        EXPECT_TRUE(seen.insert(id).second);
    }
    OCCryptoID a = OCCryptoID::GenerateId();
    OCCryptoID b = a;
    EXPECT_EQ(a, b);
    b.SetNull();
    EXPECT_NE(a, b);
    EXPECT_TRUE(b.IsNull());
}

TEST(OCCryptoID, StringFormIsHexOnlyAndParsesBack)
{
    OCCryptoID::Bytes bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(0x10 * i + 0x0A);
    OCCryptoID id(bytes);
    EXPECT_EQ(id.AsString(), L"0A1A2A3A4A5A6A7A8A9AAABACADAEAFA");

    OCCryptoID parsed;
    ASSERT_TRUE(OCCryptoID::FromString(L"0a1a2a3a4a5a6a7a8a9aaabacadaeafa", parsed));
    EXPECT_EQ(parsed, id);

    OCCryptoID kept = OCCryptoID::GenerateId();
    const OCCryptoID before = kept;
    for (const wchar_t* bad : {L"", L"0A1A", L"0A1A2A3A4A5A6A7A8A9AAABACADAEAFA0", L"{0A1A2A3A4A5A6A7A8A9AAABACADAEAF}",
                               L"0A1A2A3A4A5A6A7A8A9AAABACADAEAFG"}) {
        EXPECT_FALSE(OCCryptoID::FromString(bad, kept)) << bad;
        EXPECT_EQ(kept, before);
    }
}

TEST(OCCryptoID, ArchiveFormsRoundTrip)
{
    OCCryptoID id = OCCryptoID::GenerateId();
    std::string bytes = Store([&](CArchive& ar) { id.Serialize(ar); });
    EXPECT_EQ(bytes.size(), 16u);
    OCCryptoID read;
    Load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read, id);

    // The old form keeps a 32-bit number; it reads back as the same id.
    OCCryptoID legacy = OCCryptoID::FromDWORD(0x12345678u);
    EXPECT_FALSE(legacy.IsNull());
    EXPECT_EQ(legacy.AsDWORD(), 0x12345678u);
    EXPECT_EQ(legacy.AsString().substr(0, 8), L"78563412");
    bytes = Store([&](CArchive& ar) { legacy.SerializeFromDWORD(ar); });
    EXPECT_EQ(bytes, std::string("\x78\x56\x34\x12", 4));
    OCCryptoID readLegacy = OCCryptoID::GenerateId();
    Load(bytes, [&](CArchive& ar) { readLegacy.SerializeFromDWORD(ar); });
    EXPECT_EQ(readLegacy, legacy);
    EXPECT_TRUE(OCCryptoID::FromDWORD(0).IsNull());

    // A short record is an archive error, not a partly read id.
    EXPECT_THROW(Load(std::string(10, '\1'), [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
}

TEST(OCCryptoID, PropertyFormRoundTripsAndRejectsBadText)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Bag");
    OCCryptoID id = OCCryptoID::GenerateId();
    ASSERT_TRUE(id.GetProperties(bag));
    OCCryptoID read;
    ASSERT_TRUE(read.SetProperties(bag));
    EXPECT_EQ(read, id);

    IClassProperty* bad = session->CreateProperty(L"Bad");
    bad->AddAttribute(L"ID", CVariant(L"not an id"));
    IClassProperty* empty = session->CreateProperty(L"Empty");
    for (bool loadDefaults : {false, true}) {
        session->SetLoadDefaults(loadDefaults);
        for (IClassProperty* node : {bad, empty}) {
            OCCryptoID kept = id;
            EXPECT_FALSE(kept.SetProperties(node));
            EXPECT_EQ(kept.IsNull(), loadDefaults);
        }
    }
}

#include "document/Layout.h"
#include "document/LogoSpread.h"
#include "document/PageSize.h"
#include "document/RegisterDocumentClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// An object written by run-time class starts with the new-class tag, then
// the class schema (16 bits, little-endian).
constexpr size_t kSchemaOffset = 2;

std::string WriteByClass(const CObject& object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&object);
    ar.Close();
    return file.Detach();
}

uint16_t StoredSchema(const std::string& bytes)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[kSchemaOffset]) |
                                 (static_cast<unsigned char>(bytes[kSchemaOffset + 1]) << 8));
}

std::unique_ptr<CObject> ReadByClass(std::string bytes, const CRuntimeClass* required)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> back(ar.ReadObject(required));
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return back;
}

struct SchemaCase {
    const char* name;
    std::function<std::unique_ptr<CObject>()> make;
    // Whether a read-back object holds what was written.
    std::function<bool(const CObject&)> same;
};

TEST(ClassSchema, DocumentClassesWriteSchemaTenAndReadAnEarlierSchema)
{
    RegisterDocumentClasses();
    const SchemaCase cases[] = {
        {"PageSize", [] { return std::make_unique<PageSize>(L"Banner", 500000, 200000); },
         [](const CObject& o) { return static_cast<const PageSize&>(o).IsEqual(PageSize(L"Banner", 500000, 200000)); }},
        {"LogoSpread", [] { return std::make_unique<LogoSpread>(); }, [](const CObject&) { return true; }},
        {"CGridGuides", [] { return std::make_unique<CGridGuides>(false, false, -100, 72000, 9000); },
         [](const CObject& o) { return static_cast<const CGridGuides&>(o) == CGridGuides(false, false, -100, 72000, 9000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = c.make();
        const CRuntimeClass* cls = object->GetRuntimeClass();
        ASSERT_STREQ(cls->m_lpszClassName, c.name);
        EXPECT_TRUE(cls->IsVersionable());

        std::string bytes = WriteByClass(*object);
        ASSERT_GT(bytes.size(), kSchemaOffset + 2);
        EXPECT_EQ(StoredSchema(bytes), 10);
        auto back = ReadByClass(bytes, cls);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), cls);
        EXPECT_TRUE(c.same(*back));

        // PageSize and LogoSpread were saved under class schema 1; such files must still load.
        bytes[kSchemaOffset] = 1;
        bytes[kSchemaOffset + 1] = 0;
        back = ReadByClass(bytes, cls);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), cls);
        EXPECT_TRUE(c.same(*back));
    }
}

} // namespace

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Layout.h"
#include "document/LogoSpread.h"
#include "document/PageSize.h"
#include "document/PasteboardSpread.h"
#include "document/Spread.h"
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

template <class T>
std::unique_ptr<CObject> Labelled(const wchar_t* label)
{
    auto object = std::make_unique<T>();
    object->SetLabel(label);
    return object;
}

template <class T>
std::function<bool(const CObject&)> HasLabel(const wchar_t* label)
{
    return [label](const CObject& o) { return static_cast<const T&>(o).GetLabel() == label; };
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
        {"LogoSpread", [] { return Labelled<LogoSpread>(L"Logo"); }, HasLabel<LogoSpread>(L"Logo")},
        {"CGridGuides", [] { return std::make_unique<CGridGuides>(false, false, -100, 72000, 9000); },
         [](const CObject& o) { return static_cast<const CGridGuides&>(o) == CGridGuides(false, false, -100, 72000, 9000); }},
        {"LayerInfo", [] { return std::make_unique<LayerInfo>(L"Ink"); },
         [](const CObject& o) { return static_cast<const LayerInfo&>(o).GetName() == L"Ink"; }},
        {"Layer",
         [] {
             auto layer = std::make_unique<Layer>(std::make_shared<LayerInfo>(L"Ink"), 0);
             layer->SetLabel(L"Front");
             return layer;
         },
         [](const CObject& o) {
             const auto& layer = static_cast<const Layer&>(o);
             return layer.GetLabel() == L"Front" && layer.GetInfo() && layer.GetInfo()->GetName() == L"Ink";
         }},
        {"Spread", [] { return Labelled<Spread>(L"Home"); }, HasLabel<Spread>(L"Home")},
        {"PasteboardSpread", [] { return Labelled<PasteboardSpread>(L"Board"); }, HasLabel<PasteboardSpread>(L"Board")},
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

        // All but the grid guides were saved under class schema 1; such files must still load.
        bytes[kSchemaOffset] = 1;
        bytes[kSchemaOffset + 1] = 0;
        back = ReadByClass(bytes, cls);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), cls);
        EXPECT_TRUE(c.same(*back));
    }
}

} // namespace

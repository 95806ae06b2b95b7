// The archive names, schemas and bases of the document and draw-object
// classes are part of the file format: a renamed class or a changed schema of
// a class that is not versionable makes stored files unreadable.
#include "document/RegisterDocumentClasses.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr uint32_t kVersionable10 = VERSIONABLE_SCHEMA | 10;
constexpr uint32_t kAbstract = 0xFFFFFFFFu; // no factory; schema not checked

struct Row {
    const char* name;
    uint32_t schema;
    const char* base;
};

const Row kRows[] = {
    {"Tree", kVersionable10, "CObject"},
    {"WrapOutline", kVersionable10, "CObject"},
    {"DrawObject", kAbstract, "Tree"},
    {"Symbiote", 1, "CObject"},
    {"AnchorInfo", kVersionable10, "CObject"},
    {"PictureObject", kVersionable10, "DrawObject"},
    {"BitmapObject", kVersionable10, "PictureObject"},
    {"EPSObject", kVersionable10, "PictureObject"},
    {"MetaFileObject", kVersionable10, "PictureObject"},
    {"OMetaFileObject", kVersionable10, "PictureObject"},
    {"AnimatedGIFObject", kVersionable10, "DrawObject"},
    {"DecorationObject", kVersionable10, "DrawObject"},
    {"Spread", kVersionable10, "DrawObject"},
    {"PasteboardSpread", kVersionable10, "Spread"},
    {"LogoSpread", kVersionable10, "Spread"},
    {"Layer", kVersionable10, "DrawObject"},
    {"LayerInfo", kVersionable10, "CObject"},
    {"PageSize", kVersionable10, "CObject"},
    {"Layout", kVersionable10, "CObject"},
    {"CGridGuides", kVersionable10, "CObject"},
    {"Page", kVersionable10, "CObject"},
    {"Guides", kVersionable10, "CObject"},
    {"GuidePosition", kVersionable10, "CObject"},
    {"DocModel", kVersionable10, "CObject"},
    {"DocModelMultiple", kVersionable10, "DocModel"},
    {"DocModelSingle", kVersionable10, "DocModelMultiple"},
    {"DocModelFolding", kVersionable10, "DocModelMultiple"},
    {"DocModelSpecialFolding", kVersionable10, "DocModel"},
    {"WebPageProperties", kVersionable10, "CObject"},
};

TEST(ClassRegistration, EachNameResolvesToItsClassWithItsSchemaAndBase)
{
    RegisterDocumentClasses();
    RegisterPictureClasses();
    RegisterDecorationClasses();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const CRuntimeClass* cls = CRuntimeClass::FromName(std::string_view(row.name));
        ASSERT_NE(cls, nullptr);
        EXPECT_STREQ(cls->m_lpszClassName, row.name);
        ASSERT_NE(cls->m_pBaseClass, nullptr);
        EXPECT_STREQ(cls->m_pBaseClass->m_lpszClassName, row.base);
        if (row.schema == kAbstract) {
            EXPECT_EQ(cls->CreateObject(), nullptr);
            continue;
        }
        EXPECT_EQ(cls->m_wSchema, row.schema);
        std::unique_ptr<CObject> object(cls->CreateObject());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetRuntimeClass(), cls);
        // The named-property form names the class as the archive does.
        if (const auto* handler = dynamic_cast<const IPropHandler*>(object.get())) {
            EXPECT_STREQ(handler->GetRuntimeClassName(), row.name);
        }
    }
    // Names match exactly.
    EXPECT_EQ(CRuntimeClass::FromName(std::string_view("layer")), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(std::wstring_view(L"PictureObject ")), nullptr);
}

} // namespace

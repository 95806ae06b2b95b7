#include "platform/classlib/CArchive.h"
#include "platform/common/config/Key.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using vt::test::TempDir;

namespace {

class RgKey : public Key {
    VT_DECLARE_SERIAL(RgKey)
public:
    int32_t size = 0;
    std::wstring face;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << size << face;
        } else {
            ar >> size >> face;
        }
    }
};
VT_IMPLEMENT_SERIAL(RgKey, Key, 1)

std::unique_ptr<OCRegistry> OpenTree(const TempDir& dir)
{
    return std::make_unique<OCRegistry>(L"Software\\Test", std::vector<std::filesystem::path>{dir / "user.reg"}, false);
}

} // namespace

TEST(OCAttributesMgrRegistry, ValuesLoadAsTheTypesTheKeysHave)
{
    TempDir dir;
    auto reg = OpenTree(dir);
    reg->Set(L"Attributes", L"Undo/Redo Levels", 5);
    reg->SetBool(L"Attributes", L"Snapping", false);
    reg->Set(L"Attributes", L"Grid Dots Value", L"7500.25");
    reg->Set(L"Attributes", L"Replicate Rotation", L"not a number");
    reg->Set(L"Attributes", L"Colour Scheme", L"Ocean");
    reg->Set(L"Attributes", L"Brand New Count", 12);
    reg->Set(L"Attributes", L"Brand New Text", L"hello");
    reg->Set(L"Attributes", L"autosave interval", L"soon");  // not an integer: the key keeps its value

    OCAttributesMgr mgr;
    mgr.Set(L"Undo/Redo Levels", 99);
    mgr.Set(L"Snapping", true);
    mgr.Set(L"Grid Dots Value", 15000.0);
    mgr.Set(L"Replicate Rotation", 1.5);
    mgr.Set(L"Colour Scheme", L"Default");
    mgr.Set(L"AutoSave Interval", 900000);
    ASSERT_TRUE(mgr.LoadRegKey(*reg, L"Attributes"));

    EXPECT_EQ(mgr.GetInt(L"Undo/Redo Levels", 0), 5);
    EXPECT_FALSE(mgr.GetBool(L"Snapping", true));
    EXPECT_EQ(mgr.GetDouble(L"Grid Dots Value", 0), 7500.25);
    EXPECT_EQ(mgr.GetDouble(L"Replicate Rotation", 0), 1.5);
    EXPECT_EQ(mgr.GetString(L"Colour Scheme"), L"Ocean");
    EXPECT_EQ(mgr.GetInt(L"AutoSave Interval", 0), 900000);
    EXPECT_EQ(mgr.GetType(L"Brand New Count"), OCAttributesMgr::Type::Int);
    EXPECT_EQ(mgr.GetString(L"Brand New Text"), L"hello");
    EXPECT_FALSE(mgr.LoadRegKey(*reg, L"No Such Section"));
}

TEST(OCAttributesMgrRegistry, SaveWritesBackOnlyValuesTheStoreHas)
{
    TempDir dir;
    {
        auto reg = OpenTree(dir);
        reg->Set(L"Attributes", L"Undo/Redo Levels", 5);
        reg->Set(L"Attributes", L"Grid Dots Value", L"1");
        reg->SetBinary(L"Attributes", L"DefaultFontMap", "", 0);
        OCAttributesMgr mgr;
        mgr.Set(L"Undo/Redo Levels", 20);
        mgr.Set(L"Grid Dots Value", 0.1);
        mgr.Set(L"Snapping", false);  // no store value: stays out of the store
        auto key = std::make_unique<RgKey>();
        key->size = 11;
        key->face = L"DejaVu Sans";
        mgr.Set(L"DefaultFontMap", std::move(key));
        ASSERT_TRUE(mgr.SaveRegKey(*reg, L"Attributes"));
    }
    auto reg = OpenTree(dir);  // what reached the file
    EXPECT_EQ(reg->GetInt(L"Attributes", L"Undo/Redo Levels"), 20);
    EXPECT_EQ(reg->GetString(L"Attributes", L"Grid Dots Value"), L"0.1");
    EXPECT_FALSE(reg->HasValue(L"Attributes", L"Snapping"));

    OCAttributesMgr back;
    back.Set(L"DefaultFontMap", std::unique_ptr<CObject>(new RgKey));
    back.Set(L"Grid Dots Value", 5.0);
    ASSERT_TRUE(back.LoadRegKey(*reg, L"Attributes"));
    const CObject* loaded = nullptr;
    ASSERT_TRUE(back.GetConst(L"DefaultFontMap", loaded));
    EXPECT_EQ(static_cast<const RgKey*>(loaded)->size, 11);
    EXPECT_EQ(static_cast<const RgKey*>(loaded)->face, L"DejaVu Sans");
    EXPECT_EQ(back.GetDouble(L"Grid Dots Value", 0), 0.1);
}

TEST(OCAttributesMgrRegistry, ADamagedKeyValueLeavesTheKeyAlone)
{
    TempDir dir;
    auto reg = OpenTree(dir);
    reg->SetBinary(L"Attributes", L"K", "\x05\x00\x00", 3);  // size only partly there
    RgKey key;
    key.size = 9;
    key.face = L"Serif";
    EXPECT_FALSE(key.Load(*reg, L"Attributes", L"K"));
    EXPECT_EQ(key.size, 9);
    EXPECT_EQ(key.face, L"Serif");
    EXPECT_FALSE(key.Load(*reg, L"Attributes", L"Missing"));
}

#include "platform/common/config/OCAttributesMgr.h"

#include "platform/classlib/CArchive.h"

#include <gtest/gtest.h>

namespace {

// A document-like owner that settings objects point at.
class TestOwner : public CObject {
    VT_DECLARE_SERIAL(TestOwner)
};
VT_IMPLEMENT_SERIAL(TestOwner, CObject, 1)

class TestSetting : public CObject {
    VT_DECLARE_SERIAL(TestSetting)
public:
    int width = 0;
    CObject* owner = nullptr;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << width;
            ar.WriteObject(owner);
        } else {
            ar >> width;
            owner = ar.ReadObject();
        }
    }
};
VT_IMPLEMENT_SERIAL(TestSetting, CObject, 1)

class NotSerial : public CObject {
    VT_DECLARE_DYNAMIC(NotSerial)
};
VT_IMPLEMENT_DYNAMIC(NotSerial, CObject)

struct Registered {
    Registered()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(TestOwner));
        CRuntimeClass::Register(RUNTIME_CLASS(TestSetting));
    }
} registered;

} // namespace

TEST(OCAttributesMgr, GetLeavesTheValueAloneForMissingKeysAndOtherTypes)
{
    OCAttributesMgr mgr;
    mgr.Set(L"Count", 5);
    mgr.Set(L"Flag", true);
    mgr.Set(L"Ratio", 2.5);
    mgr.Set(L"Name", L"Ann");

    int i = -1;
    bool b = false;
    double d = -1;
    std::wstring s = L"unchanged";
    for (const wchar_t* key : {L"Missing", L"Flag", L"Ratio", L"Name"})
        EXPECT_FALSE(mgr.Get(key, i)) << key;
    EXPECT_EQ(i, -1);
    EXPECT_FALSE(mgr.Get(L"Count", b));
    EXPECT_FALSE(mgr.Get(L"Count", d));
    EXPECT_FALSE(mgr.Get(L"Count", s));
    EXPECT_EQ(s, L"unchanged");

    EXPECT_TRUE(mgr.Get(L"count", i));  // keys ignore case
    EXPECT_EQ(i, 5);
    EXPECT_EQ(mgr.GetInt(L"Flag", 9), 9);
    EXPECT_TRUE(mgr.GetBool(L"FLAG", false));
    EXPECT_EQ(mgr.GetDouble(L"Ratio", 0), 2.5);
    EXPECT_EQ(mgr.GetString(L"Nope", L"def"), L"def");

    mgr.Set(L"count", L"now text");  // a new type replaces the old value, first spelling kept
    EXPECT_EQ(mgr.GetType(L"Count"), OCAttributesMgr::Type::String);
    EXPECT_EQ(mgr.GetKeys(), (std::vector<std::wstring>{L"Count", L"Flag", L"Name", L"Ratio"}));
    EXPECT_TRUE(mgr.RemoveKey(L"COUNT"));
    EXPECT_FALSE(mgr.HasKey(L"Count"));
    EXPECT_FALSE(mgr.RemoveKey(L"Count"));
}

TEST(OCAttributesMgr, RectanglesAreStoredAsText)
{
    OCAttributesMgr mgr;
    mgr.Set(L"Wrap Borders Text", OCAttrRect{4500, -1, 4500, 2147483647});
    EXPECT_EQ(mgr.GetString(L"Wrap Borders Text"), L"4500,-1,4500,2147483647");
    OCAttrRect r;
    ASSERT_TRUE(mgr.Get(L"Wrap Borders Text", r));
    EXPECT_EQ(r, (OCAttrRect{4500, -1, 4500, 2147483647}));

    const OCAttrRect before{1, 2, 3, 4};
    for (const wchar_t* bad : {L"", L"1,2,3", L"1,2,3,4,5", L"a,b,c,d", L"1,,3,4", L"1,2,3,99999999999"}) {
        mgr.Set(L"R", bad);
        OCAttrRect out = before;
        EXPECT_FALSE(mgr.Get(L"R", out)) << bad;
        EXPECT_EQ(out, before) << bad;
    }
}

TEST(OCAttributesMgr, ObjectSettingsAreCopiedInAndOut)
{
    OCAttributesMgr mgr;
    TestSetting line;
    line.width = 750;
    ASSERT_TRUE(mgr.Set(L"DefaultLineStyle", line));
    line.width = 1;  // the manager holds its own copy

    const CObject* stored = nullptr;
    ASSERT_TRUE(mgr.GetConst(L"DefaultLineStyle", stored));
    EXPECT_EQ(static_cast<const TestSetting*>(stored)->width, 750);

    std::unique_ptr<CObject> copy;
    ASSERT_TRUE(mgr.Get(L"DefaultLineStyle", copy));
    ASSERT_NE(copy.get(), stored);
    EXPECT_EQ(DynamicDowncast<TestSetting>(copy.get())->width, 750);

    NotSerial odd;
    EXPECT_FALSE(mgr.Set(L"Odd", odd));
    EXPECT_FALSE(mgr.HasKey(L"Odd"));
    mgr.Set(L"DefaultLineStyle", std::unique_ptr<CObject>());
    EXPECT_FALSE(mgr.HasKey(L"DefaultLineStyle"));
}

TEST(OCAttributesMgr, CopiesReferToTheContextInsteadOfCopyingIt)
{
    TestOwner document;
    auto setting = std::make_unique<TestSetting>();
    setting->owner = &document;
    OCAttributesMgr mgr;
    mgr.Set(L"S", std::move(setting));

    std::unique_ptr<CObject> copy;
    ASSERT_TRUE(mgr.Get(L"S", copy, &document));
    EXPECT_EQ(static_cast<TestSetting*>(copy.get())->owner, &document);
}

TEST(OCAttributesMgr, CopyFromIsDeep)
{
    OCAttributesMgr source;
    source.Set(L"A", 1);
    auto line = std::make_unique<TestSetting>();
    line->width = 3;
    source.Set(L"Line", std::move(line));
    OCAttributesMgr target;
    target.Set(L"Old", true);
    target.CopyFrom(source);

    EXPECT_FALSE(target.HasKey(L"Old"));
    EXPECT_EQ(target.GetInt(L"A", 0), 1);
    const CObject* a = nullptr;
    const CObject* b = nullptr;
    ASSERT_TRUE(source.GetConst(L"Line", a));
    ASSERT_TRUE(target.GetConst(L"Line", b));
    EXPECT_NE(a, b);
    EXPECT_EQ(static_cast<const TestSetting*>(b)->width, 3);
}

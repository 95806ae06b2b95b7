#include "attributes/NamedPropertyAccess.h"

#include "platform/classlib/CObject.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

namespace {

class NpFill : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(NpFill)
public:
    bool GetProperties(IClassProperty* node) const override
    {
        PropWriteDword(node, L"Colour", colour, 0);
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        ReadPropertyInt(node, L"Colour", colour);
        return true;
    }
    const char* GetRuntimeClassName() const override { return "NpFill"; }
    uint32_t colour = 0;
};
VT_IMPLEMENT_SERIAL(NpFill, CObject, VERSIONABLE_SCHEMA | 10)

} // namespace

TEST(NamedPropertyAccess, IntOrDefault)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Bag");
    bag->AddAttribute(L"Present", CVariant(int32_t(12)));
    for (bool load : {false, true}) {
        session->SetLoadDefaults(load);
        int32_t missing = 5, present = 5;
        EXPECT_FALSE(ReadPropertyIntOrDefault(bag, L"Missing", missing, 99));
        EXPECT_TRUE(ReadPropertyIntOrDefault(bag, L"Present", present, 99));
        EXPECT_EQ(missing, load ? 99 : 5);
        EXPECT_EQ(present, 12);
    }
}

TEST(NamedPropertyAccess, ObjectThroughAPointerRoundTrips)
{
    CRuntimeClass::Register(RUNTIME_CLASS(NpFill));
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Bag");
    NpFill fill;
    fill.colour = 0xFF336699u;
    NpFill* held = &fill;
    NpFill* none = nullptr;
    WritePropertyObjectPtr(bag, L"Fill", &held);
    WritePropertyObjectPtr(bag, L"NoFill", &none);
    WritePropertyObjectPtr(bag, &none, L"EmptyFill", true);
    EXPECT_EQ(bag->GetChild(L"NoFill"), nullptr);
    ASSERT_NE(bag->GetChild(L"EmptyFill"), nullptr);
    EXPECT_FALSE(bag->GetChild(L"EmptyFill")->HoldsObject());

    NpFill* read = nullptr;
    int error = 0;
    ASSERT_TRUE(ReadPropertyObject(bag, L"Fill", read, nullptr, error));
    EXPECT_EQ(read->colour, 0xFF336699u);
    delete read;
}

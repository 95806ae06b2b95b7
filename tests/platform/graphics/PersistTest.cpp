#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/graphics/CCMYKColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CHSLColour.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRegistrationColour.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "platform/graphics/CTransparencyEllipse.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/graphics/RegisterGraphicsClasses.h"

#include <gtest/gtest.h>

#include <functional>

using namespace OrvelGDI;

namespace {

// Every kind with values away from their defaults.
std::vector<std::unique_ptr<CObject>> Samples()
{
    std::vector<std::unique_ptr<CObject>> v;
    auto rgb = std::make_unique<CRGBColour>(MakeRGB(1, 2, 3), L"Mine \u00e9", -30, 200);
    rgb->SetSchemeIndex(7);
    v.push_back(std::move(rgb));
    v.push_back(std::make_unique<CHSLColour>(35.5, 0.25, 0.75, L"", 12));
    v.push_back(std::make_unique<CCMYKColour>(MakeKYMC(77, 77, 77, 255), L"Rich Black"));
    v.push_back(std::make_unique<CMonoColour>(200, 5));
    v.push_back(std::make_unique<CRegistrationColour>());

    auto solid = std::make_unique<CFillSolid>(CHSLColour(120, 1, 0.5), L"Leaf", 99);
    solid->SetShade(-40);
    v.push_back(std::move(solid));
    v.push_back(std::make_unique<CTransparencyFlat>(64));
    v.push_back(std::make_unique<CTransparencyNone>());
    auto conical = std::make_unique<CFillConical>();
    conical->Add(CColourIntPair(CRGBColour(5), 1250));
    conical->Add(CColourIntPair(CCMYKColour(MakeKYMC(1, 2, 3, 4)), 3750));
    conical->SetControls({10.5, -20}, {1e6, 3});
    v.push_back(std::move(conical));
    auto ellipse = std::make_unique<CTransparencyEllipse>();
    ellipse->Add(CColourIntPair(CMonoColour(255), 0));
    ellipse->SetControls({1, 2}, {3, 4}, {5, 6});
    v.push_back(std::move(ellipse));

    auto dashed = std::make_unique<CLineStyleDashed>(3000, std::vector<uint16_t>{400, 200, 100});
    dashed->SetCap(LineCap::Round);
    dashed->SetJoin(LineJoin::Bevel, 4);
    dashed->SetStartLineEnd(43);
    dashed->SetEndScale(150);
    dashed->SetAlignment(1, 0);
    dashed->SetScaleWithObject(true);
    dashed->SetIsInternalEnds(true);
    dashed->SetDoubleLine(2);
    v.push_back(std::move(dashed));
    v.push_back(std::make_unique<CLineStyleNone>());

    auto mapper = std::make_unique<CColourMapper>();
    mapper->Add(CRGBColour(MakeRGB(255, 0, 0)), CMonoColour(9));
    v.push_back(std::move(mapper));
    auto attributes = std::make_unique<CTransparencyAttributes>();
    attributes->SetTransparencyColour(MakeRGB(250, 251, 252));
    attributes->SetTransparencyIndex(17);
    v.push_back(std::move(attributes));
    return v;
}

bool SameValue(const CObject& a, const CObject& b)
{
    if (a.GetRuntimeClass() != b.GetRuntimeClass())
        return false;
    if (auto* c = dynamic_cast<const CColour*>(&a))
        return c->IsEqual(static_cast<const CColour&>(b)) && c->GetSchemeIndex() == static_cast<const CColour&>(b).GetSchemeIndex();
    if (auto* f = dynamic_cast<const CFill*>(&a))
        return *f == static_cast<const CFill&>(b);
    if (auto* l = dynamic_cast<const CLineStyle*>(&a))
        return *l == static_cast<const CLineStyle&>(b);
    if (auto* t = dynamic_cast<const CTransparencyAttributes*>(&a))
        return *t == static_cast<const CTransparencyAttributes&>(b) && t->IsTransparent();
    return static_cast<const CColourMapper&>(a) == static_cast<const CColourMapper&>(b);
}

std::string Store(const CObject* object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << object;
        ar.Close();
    }
    return file.GetData();
}

CObject* Load(std::string bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    return ar.ReadObject();
}

} // namespace

class GraphicsPersist : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGraphicsClasses(); }
};

TEST_F(GraphicsPersist, ArchiveRoundTripsEveryKind)
{
    for (const auto& sample : Samples()) {
        const char* name = sample->GetRuntimeClass()->m_lpszClassName;
        std::unique_ptr<CObject> back(Load(Store(sample.get())));
        ASSERT_TRUE(back) << name;
        EXPECT_TRUE(SameValue(*sample, *back)) << name;
    }
}

TEST_F(GraphicsPersist, PropertyBagRoundTripsEveryKind)
{
    for (const auto& sample : Samples()) {
        const char* name = sample->GetRuntimeClass()->m_lpszClassName;
        OCClassProperty node(L"value");
        ASSERT_TRUE(node.WriteObject(name, dynamic_cast<const IPropHandler*>(sample.get()))) << name;
        IPropHandler* handler = nullptr;
        int error = 0;
        ASSERT_TRUE(node.ReadObject(handler, nullptr, error)) << name << " error " << error;
        std::unique_ptr<CObject> back(dynamic_cast<CObject*>(handler));
        ASSERT_TRUE(back) << name;
        EXPECT_TRUE(SameValue(*sample, *back)) << name;
    }
}

TEST_F(GraphicsPersist, TruncatedOrDamagedArchivesThrow)
{
    auto samples = Samples();
    for (const auto& sample : samples) {
        const std::string bytes = Store(sample.get());
        for (size_t cut : {bytes.size() / 2, bytes.size() - 1})
            EXPECT_THROW(delete Load(bytes.substr(0, cut)), CArchiveException)
                << sample->GetRuntimeClass()->m_lpszClassName << " cut at " << cut;
    }
    // A gradient whose point count is not its kind's.
    CFillConical conical;
    conical.Add(CColourIntPair(CRGBColour(5), 0));
    std::string bytes = Store(&conical);
    const size_t at = bytes.size() - 4 * 8 - 2; // the 16-bit point count, before four doubles
    ASSERT_EQ(bytes[at], 2);
    bytes[at] = 3;
    EXPECT_THROW(delete Load(bytes), CArchiveException);
}

TEST_F(GraphicsPersist, PropertyReadersRefuseIncompleteNodes)
{
    struct Case {
        const char* what;
        std::function<void(OCClassProperty&)> damage;
        const CObject* object;
    };
    CFillSolid solid(CRGBColour(3));
    CFillConical conical;
    conical.Add(CColourIntPair(CRGBColour(5), 0));
    CLineStyleDashed dashed(10, {100, 50});
    const Case cases[] = {
        {"fill without colour", [](OCClassProperty& n) { n.RemoveChild(n.GetChild(L"colour")); }, &solid},
        {"gradient missing a point", [](OCClassProperty& n) { n.RemoveChild(n.GetChild(L"point")); }, &conical},
        {"point not a number", [](OCClassProperty& n) { n.GetChild(L"point")->AddAttribute(L"x", CVariant(L"abc")); }, &conical},
        {"line without width", [](OCClassProperty& n) { n.RemoveAttribute(L"width"); }, &dashed},
        {"negative dash", [](OCClassProperty& n) { n.AddAttribute(L"spacing", CVariant(L"100 -5")); }, &dashed},
        {"dash not a number", [](OCClassProperty& n) { n.AddAttribute(L"spacing", CVariant(L"100 x")); }, &dashed},
    };
    for (const Case& c : cases) {
        OCClassProperty node(L"value");
        const auto* handler = dynamic_cast<const IPropHandler*>(c.object);
        ASSERT_TRUE(node.WriteObject(handler->GetRuntimeClassName(), handler)) << c.what;
        c.damage(node);
        IPropHandler* read = nullptr;
        int error = 0;
        EXPECT_FALSE(node.ReadObject(read, nullptr, error)) << c.what;
        node.OnReadFailed(error, read);
    }
}

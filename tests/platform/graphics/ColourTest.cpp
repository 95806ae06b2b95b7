#include "platform/graphics/CCMYKColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/CHSLColour.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRefColour.h"
#include "platform/graphics/CRegistrationColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(Colour, TintMixesTowardsWhiteOrBlack)
{
    struct Case {
        COLORREF rgb;
        int tint;
        COLORREF expected;
    };
    const Case cases[] = {
        {MakeRGB(100, 0, 255), 0, MakeRGB(100, 0, 255)},
        {MakeRGB(100, 0, 255), 100, MakeRGB(255, 255, 255)},
        {MakeRGB(100, 0, 255), -100, MakeRGB(0, 0, 0)},
        {MakeRGB(100, 0, 255), 50, MakeRGB(178, 128, 255)},
        {MakeRGB(100, 0, 255), -50, MakeRGB(50, 0, 128)},
        {MakeRGB(0, 0, 0), 75, MakeRGB(191, 191, 191)},
        {MakeRGB(10, 20, 30), 250, MakeRGB(255, 255, 255)}, // clamped to 100
    };
    for (const Case& c : cases)
        EXPECT_EQ(CColour::GetTintedRGB(c.rgb, c.tint), c.expected) << c.tint;

    CRGBColour colour(MakeRGB(100, 0, 255), L"Violet", 50);
    EXPECT_EQ(colour.GetRGB(), MakeRGB(178, 128, 255));
    EXPECT_EQ(colour.GetUntintedRGB(), MakeRGB(100, 0, 255));
    colour.SetTint(-300);
    EXPECT_EQ(colour.GetTint(), -100);
}

TEST(Colour, NameWithTint)
{
    CRGBColour c(0, L"Red");
    EXPECT_EQ(c.GetNameWithTint(), L"Red");
    c.SetTint(20);
    EXPECT_EQ(c.GetNameWithTint(), L"Red +20%");
    c.SetTint(-30);
    EXPECT_EQ(c.GetNameWithTint(), L"Red -30%");
}

TEST(Colour, ModelsConvertToRGB)
{
    struct Case {
        const char* what;
        std::unique_ptr<CColour> colour;
        COLORREF rgb;
    };
    Case cases[] = {
        {"hsl red", std::make_unique<CHSLColour>(0, 1, 0.5), MakeRGB(255, 0, 0)},
        {"hsl green", std::make_unique<CHSLColour>(120, 1, 0.5), MakeRGB(0, 255, 0)},
        {"hsl negative hue", std::make_unique<CHSLColour>(-120, 1, 0.5), MakeRGB(0, 0, 255)},
        {"hsl grey", std::make_unique<CHSLColour>(200, 0, 0.5), MakeRGB(128, 128, 128)},
        {"cmyk cyan", std::make_unique<CCMYKColour>(MakeKYMC(255, 0, 0, 0)), MakeRGB(0, 255, 255)},
        {"cmyk white", std::make_unique<CCMYKColour>(MakeKYMC(0, 0, 0, 0)), MakeRGB(255, 255, 255)},
        {"cmyk half black", std::make_unique<CCMYKColour>(MakeKYMC(0, 0, 0, 127)), MakeRGB(128, 128, 128)},
        {"mono", std::make_unique<CMonoColour>(77), MakeRGB(77, 77, 77)},
        {"registration", std::make_unique<CRegistrationColour>(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.colour->GetRGB(), c.rgb) << c.what;
}

TEST(Colour, RGBAndInksRoundTrip)
{
    for (COLORREF rgb : {MakeRGB(0, 0, 0), MakeRGB(255, 255, 255), MakeRGB(255, 0, 0), MakeRGB(12, 200, 99),
                         MakeRGB(128, 64, 32)}) {
        const KYMC inks = CColour::RGBToKYMC(rgb);
        const COLORREF back = CColour::KYMCToRGB(inks);
        EXPECT_NEAR(RedOf(back), RedOf(rgb), 1) << std::hex << rgb;
        EXPECT_NEAR(GreenOf(back), GreenOf(rgb), 1) << std::hex << rgb;
        EXPECT_NEAR(BlueOf(back), BlueOf(rgb), 1) << std::hex << rgb;
    }
    EXPECT_EQ(CColour::RGBToKYMC(0), MakeKYMC(0, 0, 0, 255));
    const CCMYKColour process(MakeKYMC(77, 77, 77, 255), L"Rich Black");
    EXPECT_EQ(process.GetUntintedKYMC(), MakeKYMC(77, 77, 77, 255));
    EXPECT_TRUE(process.IsCMYKPreferred());
    // A lighter tint thins every ink; a darker one adds black.
    EXPECT_EQ(CColour::GetTintedKYMC(MakeKYMC(200, 100, 0, 50), 50), MakeKYMC(100, 50, 0, 25));
    EXPECT_EQ(CColour::GetTintedKYMC(MakeKYMC(200, 100, 0, 50), -100), MakeKYMC(200, 100, 0, 255));
}

TEST(Colour, HSLFromRGBRoundTrips)
{
    for (COLORREF rgb : {MakeRGB(255, 0, 0), MakeRGB(26, 164, 126), MakeRGB(200, 200, 200), MakeRGB(3, 7, 250)}) {
        EXPECT_EQ(CHSLColour::FromRGB(rgb).GetRGB(), rgb) << std::hex << rgb;
    }
}

TEST(Colour, EqualityAndHash)
{
    const CRGBColour red(MakeRGB(255, 0, 0), L"Red");
    const CRGBColour redOtherName(MakeRGB(255, 0, 0), L"Scarlet");
    const CHSLColour hslRed(0, 1, 0.5, L"Red");
    const CRGBColour tinted(MakeRGB(255, 0, 0), L"Red", 10);
    const CRGBColour halfAlpha(MakeRGB(255, 0, 0), L"Red", 0, 128);

    EXPECT_TRUE(red.IsEqual(*red.Clone()));
    EXPECT_EQ(red.GetHash(), red.Clone()->GetHash());
    EXPECT_FALSE(red.IsEqual(redOtherName));
    EXPECT_TRUE(red.IsEqual(redOtherName, kCompareIgnoreName));
    EXPECT_EQ(red.GetHash(), redOtherName.GetHash());
    EXPECT_FALSE(red.IsEqual(hslRed)); // different kinds
    EXPECT_TRUE(red.IsEqual(hslRed, kCompareRGB));
    EXPECT_FALSE(red.IsEqual(tinted));
    EXPECT_FALSE(red.IsEqual(tinted, kCompareRGB));
    EXPECT_FALSE(red.IsEqual(halfAlpha, kCompareRGB));
    EXPECT_NE(red.GetHash(), tinted.GetHash());
}

TEST(Colour, CloneKeepsKindAndState)
{
    CHSLColour hsl(35, 1, 0.5, L"Orange", -20, 200);
    hsl.SetSchemeIndex(4);
    auto copy = hsl.Clone();
    ASSERT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CHSLColour)));
    EXPECT_TRUE(copy->IsEqual(hsl));
    EXPECT_EQ(copy->GetSchemeIndex(), 4);
    EXPECT_EQ(copy->GetAlpha(), 200);
    hsl.SetTint(0);
    EXPECT_EQ(copy->GetTint(), -20); // the copy is independent
}

namespace {

// A reference to a colour held elsewhere, as scheme colours are.
class Ref : public CRefColour {
public:
    explicit Ref(const CColour* target, short tint = 0) : CRefColour(L"Slot", tint), m_target(target) {}
    std::unique_ptr<CColour> Clone() const override { return std::make_unique<Ref>(*this); }
    const CColour* GetColour() const override { return m_target; }

private:
    const CColour* m_target;
};

} // namespace

TEST(Colour, ReferenceFollowsItsTarget)
{
    CRGBColour target(MakeRGB(0, 100, 200), L"Accent");
    Ref ref(&target, 50);
    EXPECT_EQ(ref.GetUntintedRGB(), MakeRGB(0, 100, 200));
    EXPECT_EQ(ref.GetRGB(), MakeRGB(128, 178, 228));
    target.SetRGB(MakeRGB(255, 255, 255));
    EXPECT_EQ(ref.GetRGB(), MakeRGB(255, 255, 255));

    auto plain = ref.CloneGDI();
    EXPECT_TRUE(plain->IsKindOf(RUNTIME_CLASS(CRGBColour)));
    EXPECT_EQ(plain->GetTint(), 50);
    target.SetRGB(0);
    EXPECT_EQ(plain->GetUntintedRGB(), MakeRGB(255, 255, 255)); // free-standing now

    const Ref broken(nullptr);
    EXPECT_EQ(broken.GetRGB(), MakeRGB(255, 255, 255));
    EXPECT_TRUE(broken.CloneGDI()->IsKindOf(RUNTIME_CLASS(CRGBColour)));
}

TEST(ColourMapper, MapsFirstMatchingPairAndKeepsTint)
{
    CColourMapper mapper;
    EXPECT_TRUE(mapper.IsDefault());
    EXPECT_EQ(mapper.Map(MakeRGB(1, 2, 3)), MakeRGB(1, 2, 3));

    mapper.Add(CRGBColour(MakeRGB(255, 0, 0)), CRGBColour(MakeRGB(0, 0, 255), L"Blue"));
    mapper.Add(CHSLColour(0, 1, 0.5), CRGBColour(MakeRGB(0, 255, 0))); // same red: never used
    mapper.Add(CMonoColour(9), CMonoColour(9));
    EXPECT_FALSE(mapper.IsDefault());
    EXPECT_EQ(mapper.Map(MakeRGB(255, 0, 0)), MakeRGB(0, 0, 255));
    EXPECT_EQ(mapper.Map(MakeRGB(9, 9, 9)), MakeRGB(9, 9, 9));

    auto replaced = mapper.Map(CCMYKColour(MakeKYMC(0, 255, 255, 0), L"", 0));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->GetColourName(), L"Blue");
    // The tint of the replaced colour is kept, so the comparison is on the tinted value.
    CRGBColour tintedRed(MakeRGB(255, 0, 0), L"", 40);
    EXPECT_FALSE(mapper.Map(tintedRed));

    CColourMapper identity;
    identity.Add(CMonoColour(9), CMonoColour(9));
    EXPECT_TRUE(identity.IsDefault());
}

TEST(ColourMapper, CopyEqualityHashAndVisitor)
{
    CColourMapper mapper;
    mapper.Add(CRGBColour(MakeRGB(255, 0, 0)), CRGBColour(MakeRGB(0, 0, 255)));
    auto copy = mapper.Clone();
    EXPECT_TRUE(*copy == mapper);
    EXPECT_EQ(copy->GetHash(), mapper.GetHash());

    struct Whiten : CColourVisitor {
        void VisitColour(std::unique_ptr<CColour>& c) override
        {
            if (c->GetRGB() == MakeRGB(0, 0, 255))
                c = std::make_unique<CRGBColour>(MakeRGB(255, 255, 255));
        }
    } whiten;
    copy->Accept(whiten);
    EXPECT_FALSE(*copy == mapper);
    EXPECT_EQ(copy->Map(MakeRGB(255, 0, 0)), MakeRGB(255, 255, 255));
    EXPECT_EQ(mapper.Map(MakeRGB(255, 0, 0)), MakeRGB(0, 0, 255));
}

#include "objects/WrapOutline.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "text/AnchoredObjectSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::wstring>;

Keys SortedKeys(const OCAttributesMgr& settings)
{
    Keys keys = settings.GetKeys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

Keys Sorted(Keys keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

const Keys kInlineKeys{L"AnchoredObject Inline Align", L"AnchoredObject Inline Is Scale",
                       L"AnchoredObject Inline Offset", L"AnchoredObject Is Floating"};

const Keys kFloatingAbsKeys{
    L"AnchoredObject Collision Rule", L"AnchoredObject H Abs Offset",  L"AnchoredObject H Align",
    L"AnchoredObject H Area",         L"AnchoredObject H Is Rel",      L"AnchoredObject H Keep Within",
    L"AnchoredObject Is Floating",    L"AnchoredObject Is Mirror",     L"AnchoredObject V Abs Offset",
    L"AnchoredObject V Align",        L"AnchoredObject V Area",        L"AnchoredObject V Is Rel",
    L"AnchoredObject V Keep Within"};

Keys With(Keys keys, std::initializer_list<const wchar_t*> add, std::initializer_list<const wchar_t*> drop = {})
{
    for (const wchar_t* k : drop)
        keys.erase(std::find(keys.begin(), keys.end(), std::wstring(k)));
    keys.insert(keys.end(), add.begin(), add.end());
    return Sorted(std::move(keys));
}

AnchoredObjectSettings Floating(bool hRel, bool vRel)
{
    AnchoredObjectSettings s;
    s.h = {AnchoredObjectSettings::INSIDE_RIGHT, AnchoredObjectSettings::AREA_PAGE, false, hRel, 12.5, -3000};
    s.v = {AnchoredObjectSettings::OUTSIDE_AFTER, AnchoredObjectSettings::AREA_FRAME, true, vRel, -40.0, 7200};
    s.isMirror = true;
    s.collision = AnchoredObjectSettings::COLLISION_RIGHT_TO_LEFT;
    return s;
}

AnchoredObjectSettings Inline(bool scaling)
{
    AnchoredObjectSettings s;
    s.isFloating = false;
    s.inlineAlign = AnchoredObjectSettings::INLINE_DESCENDER;
    s.inlineOffset = -25.0;
    s.isInlineScale = scaling;
    s.inlineScale = 150.0;
    return s;
}

TEST(AnchoredObjectSettings, DefaultsAreTheDocumentDefaults)
{
    const AnchoredObjectSettings s;
    EXPECT_TRUE(s.IsFloating());
    EXPECT_EQ(s.inlineAlign, AnchoredObjectSettings::INLINE_TOP);
    EXPECT_FALSE(s.isInlineScale);
    EXPECT_EQ(s.inlineScale, 100.0);
    EXPECT_EQ(s.inlineOffset, 0.0);
    EXPECT_EQ(s.h, (AnchoredObjectSettings::Axis{AnchoredObjectSettings::INSIDE_LEFT,
                                                 AnchoredObjectSettings::AREA_COLUMN, true, false, 0.0, 0}));
    EXPECT_EQ(s.v, (AnchoredObjectSettings::Axis{AnchoredObjectSettings::INSIDE_LEFT,
                                                 AnchoredObjectSettings::AREA_GLYPH, true, false, 0.0, 0}));
    EXPECT_FALSE(s.isMirror);
    EXPECT_EQ(s.collision, AnchoredObjectSettings::COLLISION_ALLOW);
}

// Which keys each placement writes, with the value types the document
// registers them as, and that loading gives the record back.
TEST(AnchoredObjectSettings, SaveDefaultsWritesThePlacementInUse)
{
    struct Case {
        const char* label;
        AnchoredObjectSettings record;
        Keys keys;
    };
    const Case cases[] = {
        {"inline, not scaling", Inline(false), Sorted(kInlineKeys)},
        {"inline, scaling", Inline(true), With(kInlineKeys, {L"AnchoredObject Inline Scale"})},
        {"floating, absolute offsets", Floating(false, false), Sorted(kFloatingAbsKeys)},
        {"floating, relative offsets", Floating(true, true),
         With(kFloatingAbsKeys, {L"AnchoredObject H Rel Offset", L"AnchoredObject V Rel Offset"},
              {L"AnchoredObject H Abs Offset", L"AnchoredObject V Abs Offset"})},
        {"floating, relative across only", Floating(true, false),
         With(kFloatingAbsKeys, {L"AnchoredObject H Rel Offset"}, {L"AnchoredObject H Abs Offset"})},
    };
    using T = OCAttributesMgr::Type;
    const std::pair<const wchar_t*, T> types[] = {
        {L"AnchoredObject Is Floating", T::Bool},     {L"AnchoredObject Inline Align", T::Int},
        {L"AnchoredObject Inline Offset", T::Double}, {L"AnchoredObject Inline Is Scale", T::Bool},
        {L"AnchoredObject Inline Scale", T::Double},  {L"AnchoredObject H Align", T::Int},
        {L"AnchoredObject H Area", T::Int},           {L"AnchoredObject H Keep Within", T::Bool},
        {L"AnchoredObject H Is Rel", T::Bool},        {L"AnchoredObject H Rel Offset", T::Double},
        {L"AnchoredObject H Abs Offset", T::Int},     {L"AnchoredObject Is Mirror", T::Bool},
        {L"AnchoredObject V Align", T::Int},          {L"AnchoredObject V Area", T::Int},
        {L"AnchoredObject V Keep Within", T::Bool},   {L"AnchoredObject V Is Rel", T::Bool},
        {L"AnchoredObject V Rel Offset", T::Double},  {L"AnchoredObject V Abs Offset", T::Int},
        {L"AnchoredObject Collision Rule", T::Int},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        OCAttributesMgr settings;
        tc.record.SaveDefaults(settings);
        EXPECT_EQ(SortedKeys(settings), tc.keys);
        for (const auto& [key, type] : types) {
            if (settings.HasKey(key)) {
                EXPECT_EQ(settings.GetType(key), type) << OCToUtf8(key);
            }
        }

        // What was not written loads as the default.
        AnchoredObjectSettings expected = tc.record;
        for (AnchoredObjectSettings::Axis* axis : {&expected.h, &expected.v}) {
            if (axis->isOffsetRel)
                axis->absOffset = 0;
            else
                axis->relOffset = 0.0;
        }
        if (!expected.isInlineScale)
            expected.inlineScale = 100.0;
        AnchoredObjectSettings back;
        back.LoadDefaults(settings);
        EXPECT_TRUE(back == expected);
    }
}

TEST(AnchoredObjectSettings, LoadDefaultsKeepsFieldsForMissingWrongOrUnknownValues)
{
    OCAttributesMgr settings;
    settings.Set(L"AnchoredObject H Align", 5);          // one past the last alignment
    settings.Set(L"AnchoredObject V Area", -1);
    settings.Set(L"AnchoredObject Collision Rule", 6);
    settings.Set(L"AnchoredObject Inline Scale", 80);    // an int where a double belongs
    settings.Set(L"AnchoredObject Is Floating", false);
    settings.Set(L"AnchoredObject V Abs Offset", -1440);
    settings.Set(L"AnchoredObject H Area", AnchoredObjectSettings::AREA_PAGE);

    AnchoredObjectSettings loaded = Floating(false, false);
    loaded.LoadDefaults(settings);
    AnchoredObjectSettings expected = Floating(false, false);
    expected.isFloating = false;
    expected.v.absOffset = -1440;
    expected.h.area = AnchoredObjectSettings::AREA_PAGE;
    EXPECT_EQ(loaded, expected);
    EXPECT_FALSE(loaded == Floating(false, false));
}

// Wrap defaults of an object anchored in text: the kind comes from the anchor
// record, the side only for a wrapping style, the borders for a wrapping
// style or inline, then the record's own keys.
TEST(AnchoredObjectSettings, WrapDefaultsFollowTheAnchorRecord)
{
    const AnchoredObjectSettings floating = Floating(false, false);
    const AnchoredObjectSettings inlined = Inline(false);
    struct Case {
        const char* label;
        const AnchoredObjectSettings* anchor;
        int style;
        Keys wrapKeys;
    };
    const Case cases[] = {
        {"no anchor, no wrap", nullptr, Story::WRAP_NONE, {L"Wrap Style Shape"}},
        {"no anchor, wrap", nullptr, Story::WRAP_TIGHT,
         {L"Wrap Borders Shape", L"Wrap Side Shape", L"Wrap Style Shape"}},
        {"floating, no wrap", &floating, Story::WRAP_NONE, {L"Wrap Style Floating"}},
        {"floating, wrap", &floating, Story::WRAP_SQUARE,
         {L"Wrap Borders Floating", L"Wrap Side Floating", L"Wrap Style Floating"}},
        {"inline, no wrap", &inlined, Story::WRAP_NONE, {L"Wrap Borders Inline", L"Wrap Style Inline"}},
        {"inline, wrap", &inlined, Story::WRAP_SQUARE,
         {L"Wrap Borders Inline", L"Wrap Side Inline", L"Wrap Style Inline"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        WrapOutline wrap;
        wrap.SetStyle(tc.style);
        wrap.SetSide(Story::WRAP_SIDE_LEFT);
        wrap.SetDistances(10, 20, 30, 40);
        OCAttributesMgr settings;
        // The kind passed is overridden whenever an anchor record is given.
        wrap.SaveDefaults(settings, WrapOutline::KIND_SHAPE, tc.anchor);

        Keys expected = tc.wrapKeys;
        if (tc.anchor) {
            OCAttributesMgr own;
            tc.anchor->SaveDefaults(own);
            const Keys anchorKeys = own.GetKeys();
            expected.insert(expected.end(), anchorKeys.begin(), anchorKeys.end());
        }
        EXPECT_EQ(SortedKeys(settings), Sorted(expected));
        if (tc.anchor) {
            EXPECT_EQ(settings.GetBool(L"AnchoredObject Is Floating", !tc.anchor->isFloating),
                      tc.anchor->isFloating);
        }

        const std::wstring style = tc.wrapKeys.back();
        EXPECT_EQ(settings.GetInt(style, -1), tc.style);
        const std::wstring kind = style.substr(std::wstring(L"Wrap Style ").size());
        if (settings.HasKey(L"Wrap Side " + kind)) {
            EXPECT_EQ(settings.GetInt(L"Wrap Side " + kind, -1), Story::WRAP_SIDE_LEFT);
        }
        OCAttrRect borders;
        if (settings.Get(L"Wrap Borders " + kind, borders)) {
            EXPECT_EQ(borders, (OCAttrRect{10, 20, 30, 40}));
        }
    }
}

} // namespace

namespace {

// The settings written to a property bag, through XML, and read into `into`.
bool ThroughProperties(const AnchoredObjectSettings& from, AnchoredObjectSettings& into, bool loadDefaults = false)
{
    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->GetFork(L"glyph", true);
    from.WriteProperties(node);
    std::string xml;
    EXPECT_TRUE(WriteProperties(node, xml));
    auto in = OCClassPropertySession::Create();
    in->SetLoadDefaults(loadDefaults);
    IClassProperty* back = in->GetFork(L"glyph", true);
    EXPECT_TRUE(XMLReadProperties(back, xml));
    return into.ReadProperties(back);
}

} // namespace

TEST(AnchoredObjectSettings, EverySettingOfThePlacementInUseSurvivesTheStore)
{
    AnchoredObjectSettings floating;
    floating.h = {AnchoredObjectSettings::OUTSIDE_AFTER, AnchoredObjectSettings::AREA_PAGE, false, true, 12.5, 0};
    floating.v = {AnchoredObjectSettings::INSIDE_RIGHT, AnchoredObjectSettings::AREA_FRAME, false, false, 0, -300};
    floating.isMirror = true;
    floating.collision = AnchoredObjectSettings::COLLISION_BOTTOM_TO_TOP;
    AnchoredObjectSettings read;
    ASSERT_TRUE(ThroughProperties(floating, read));
    EXPECT_TRUE(read == floating);
    EXPECT_EQ(read.GetHash(), floating.GetHash());

    AnchoredObjectSettings inlined;
    inlined.isFloating = false;
    inlined.inlineAlign = AnchoredObjectSettings::INLINE_DESCENDER;
    inlined.isInlineScale = true;
    inlined.inlineScale = 250;
    inlined.inlineOffset = -20;
    // Only the inline keys are written: the floating fields of the reader
    // stay, or take the defaults when the bag asks for them.
    AnchoredObjectSettings over = floating;
    ASSERT_TRUE(ThroughProperties(inlined, over));
    EXPECT_FALSE(over.isFloating);
    EXPECT_EQ(over.inlineAlign, AnchoredObjectSettings::INLINE_DESCENDER);
    EXPECT_EQ(over.inlineScale, 250);
    EXPECT_EQ(over.inlineOffset, -20);
    EXPECT_TRUE(over.h == floating.h);
    AnchoredObjectSettings fresh = floating;
    ASSERT_TRUE(ThroughProperties(inlined, fresh, true));
    EXPECT_TRUE(fresh == inlined);
    EXPECT_NE(fresh.GetHash(), floating.GetHash());

    // A relative offset of 0 is written as not relative.
    AnchoredObjectSettings zero;
    zero.h.isOffsetRel = true;
    AnchoredObjectSettings zeroRead;
    ASSERT_TRUE(ThroughProperties(zero, zeroRead));
    EXPECT_FALSE(zeroRead.h.isOffsetRel);
    EXPECT_EQ(zeroRead.h.absOffset, 0);

    // A bag of an older document has no "isFloating".
    auto session = OCClassPropertySession::Create();
    IClassProperty* old = session->GetFork(L"glyph", true);
    old->AddAttribute(L"align", CVariant(int32_t(3)));
    old->AddAttribute(L"hAlign", CVariant(L"NoSuchAlign"));
    AnchoredObjectSettings untouched = floating;
    EXPECT_FALSE(untouched.ReadProperties(old));
    EXPECT_TRUE(untouched == floating);
    old->AddAttribute(L"isFloating", CVariant(true));
    EXPECT_TRUE(untouched.ReadProperties(old));
    EXPECT_EQ(untouched.h.align, floating.h.align);  // an unknown name counts as absent
}

TEST(AnchoredObjectSettings, LegacyAlignmentValuesMapToSettingsAndWrap)
{
    const AnchoredObjectSettings::Margins margins{10, 20, 30, 40};
    struct Case {
        int value;
        bool floating;
        int hAlign;
        int32_t hOffset;
        int collision;
        int side;
    };
    using S = AnchoredObjectSettings;
    const Case cases[] = {
        {0, false, S::INSIDE_LEFT, 0, S::COLLISION_ALLOW, 1},
        {2, false, S::INSIDE_LEFT, 0, S::COLLISION_ALLOW, 1},
        {3, true, S::INSIDE_LEFT, 10, S::COLLISION_LEFT_TO_RIGHT, 3},
        {4, true, S::INSIDE_CENTER, 0, S::COLLISION_LEFT_TO_RIGHT, 1},
        {5, true, S::INSIDE_RIGHT, -30, S::COLLISION_RIGHT_TO_LEFT, 2},
        {6, true, S::INSIDE_LEFT, 22500, S::COLLISION_LEFT_TO_RIGHT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        S settings;
        S::LegacyWrap wrap;
        ASSERT_TRUE(S::FromLegacy(c.value, 22500, margins, settings, wrap));
        EXPECT_EQ(settings.isFloating, c.floating);
        EXPECT_EQ(settings.h.align, c.hAlign);
        EXPECT_EQ(settings.h.absOffset, c.hOffset);
        EXPECT_EQ(settings.v.absOffset, 20);
        EXPECT_FALSE(settings.h.isOffsetRel || settings.v.isOffsetRel);
        EXPECT_EQ(settings.collision, c.collision);
        EXPECT_EQ(wrap.mode, c.floating ? 2 : 0);
        EXPECT_EQ(wrap.side, c.side);
        EXPECT_EQ(wrap.margins.right, 30);
        if (!c.floating) {
            EXPECT_EQ(settings.inlineAlign, c.value);
        }
    }
    S settings;
    S::LegacyWrap wrap;
    EXPECT_FALSE(S::FromLegacy(7, 0, margins, settings, wrap));
    EXPECT_TRUE(settings == S());
}

#include "app/settings/AppAttributesMgr.h"
#include "app/settings/DocAttributesMgr.h"
#include "app/settings/DocumentDefaults.h"
#include "app/settings/KeyFontMap.h"
#include "app/settings/KeyStory.h"
#include "app/settings/RegisterSettingsClasses.h"
#include "SettingsRoundTrip.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/page/CMargins.h"
#include "platform/common/props/OCBinaryProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/ITextPosition.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using vt::test::ArchiveRoundTrip;
using vt::test::PropertyRoundTrip;
using Story::CGlyphAttsDelta;
using Story::CParaAttsDelta;
using ParaRef = Kernel::CPtr<const CParaAttsDelta>;
using GlyphRef = Kernel::CPtr<const CGlyphAttsDelta>;

class DocumentKeysTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (OrvelGDI::RegisterGraphicsClasses(), RegisterSettingsClasses(), true);
        (void)once;
    }

    static std::string StoreObject(const CObject& object)
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
        return file.Detach();
    }
    template <class T>
    static std::unique_ptr<T> LoadObject(std::string bytes)
    {
        CMemFile file(std::move(bytes));
        CArchive ar(&file, CArchive::load);
        return std::unique_ptr<T>(static_cast<T*>(ar.ReadNewObject(T::GetThisClass())));
    }
    static Kernel::CPtr<CParaAttsDelta> Para(int value, const wchar_t* style = L"")
    {
        Kernel::CPtr<CParaAttsDelta> d(new CParaAttsDelta);
        d->Add(4, CVariant(int32_t(value)));
        d->SetStyleName(style);
        return d;
    }
    static Kernel::CPtr<CGlyphAttsDelta> Glyph(int size)
    {
        Kernel::CPtr<CGlyphAttsDelta> d(new CGlyphAttsDelta);
        d->Add(3, CVariant(int32_t(size)));
        d->Add(CGlyphAttsDelta::kDroppedForDefaults, CVariant(int32_t(12)));
        return d;
    }
    static OCFontMap FontMapWithEmbedded()
    {
        OCFontMap map;
        map.SetMapping({L"Missing Face", {{L"DejaVu Serif", 0}}});
        map.Embed({L"Carried Face", "font bytes", false});
        return map;
    }
};

// A position in text whose attributes the test gives.
class FakePosition : public Story::ITextPosition {
public:
    bool has = true;
    Kernel::CPtr<CParaAttsDelta> para;
    Kernel::CPtr<CGlyphAttsDelta> glyph;
    bool HasPosition() const override { return has; }
    Kernel::CPtr<CParaAttsDelta> GetParaAtts() const override
    {
        return para ? Kernel::CPtr<CParaAttsDelta>(new CParaAttsDelta(*para)) : nullptr;
    }
    Kernel::CPtr<CGlyphAttsDelta> GetGlyphAtts() const override
    {
        return glyph ? Kernel::CPtr<CGlyphAttsDelta>(new CGlyphAttsDelta(*glyph)) : nullptr;
    }
};

TEST_F(DocumentKeysTest, KeyStoryKeepsPrivateCopiesInEveryForm)
{
    auto para = Para(7, L"Heading");
    KeyStory key;
    key.SetParaDelta(para.get());
    para->Add(4, CVariant(int32_t(99)));  // the key holds its own copy
    EXPECT_EQ(key.GetParaDelta()->Get(4)->ToInt(), 7);
    EXPECT_EQ(key.GetGlyphDelta(), nullptr);

    auto archived = LoadObject<KeyStory>(StoreObject(key));
    ASSERT_TRUE(archived);
    ASSERT_TRUE(archived->GetParaDelta());
    EXPECT_EQ(*archived->GetParaDelta(), *key.GetParaDelta());
    EXPECT_EQ(archived->GetGlyphDelta(), nullptr);

    key.SetGlyphDelta(Glyph(24000).get());
    KeyStory bagged;
    PropertyRoundTrip(key, bagged);
    ASSERT_TRUE(bagged.GetParaDelta() && bagged.GetGlyphDelta());
    EXPECT_EQ(*bagged.GetParaDelta(), *key.GetParaDelta());
    EXPECT_EQ(*bagged.GetGlyphDelta(), *key.GetGlyphDelta());

    // Settings store: the whole key as one binary value.
    OCRegistry& store = *OCAppRegistry::Instance().GetRegistry(0);
    ASSERT_TRUE(key.Save(store, L"KeysTest", L"DefaultFrameTextAtts"));
    KeyStory loaded;
    ASSERT_TRUE(loaded.Load(store, L"KeysTest", L"DefaultFrameTextAtts"));
    ASSERT_TRUE(loaded.GetGlyphDelta());
    EXPECT_EQ(*loaded.GetGlyphDelta(), *key.GetGlyphDelta());
    store.DeleteKey(L"KeysTest");
}

TEST_F(DocumentKeysTest, KeyStoryReadsBlocksWhenObjectsAreMissingAndSurvivesBadOnes)
{
    KeyStory key;
    key.SetParaDelta(Para(3).get());
    key.SetGlyphDelta(Glyph(9000).get());
    // A bag of an older writer: the paragraph change only as a block; the
    // character change's block is damaged.
    KeyStory read;
    read.SetGlyphDelta(Glyph(1).get());
    PropertyRoundTrip(key, read, [&](IClassProperty* node) {
        node->RemoveChild(node->GetChild(L"ParaDelta"));
        node->RemoveChild(node->GetChild(L"GlyphDelta"));
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(key.GetParaDelta().get());
        ar.Close();
        WriteBinaryProperty(node, L"ParaDataId", L"ParaData", file.GetData());
        WriteBinaryProperty(node, L"GlyphDataId", L"GlyphData", "not a record");
    });
    ASSERT_TRUE(read.GetParaDelta());
    EXPECT_EQ(*read.GetParaDelta(), *key.GetParaDelta());
    EXPECT_EQ(read.GetGlyphDelta(), nullptr);

    // The same in the archive form: a damaged first block leaves the second readable.
    std::string bytes = StoreObject(key);
    const size_t at = bytes.find("CParaAttsDelta");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'X';  // an unknown class inside the block
    auto archived = LoadObject<KeyStory>(bytes);
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->GetParaDelta(), nullptr);
    ASSERT_TRUE(archived->GetGlyphDelta());
    EXPECT_EQ(*archived->GetGlyphDelta(), *key.GetGlyphDelta());
}

TEST_F(DocumentKeysTest, KeysRefuseAnyStoredSchemaButZero)
{
    KeyStory story;
    KeyFontMap fonts;
    for (const CObject* key : {static_cast<const CObject*>(&story), static_cast<const CObject*>(&fonts)}) {
        const char* name = key->GetRuntimeClass()->m_lpszClassName;
        SCOPED_TRACE(name);
        std::string bytes = StoreObject(*key);
        const size_t at = bytes.find(name);
        ASSERT_NE(at, std::string::npos);
        ASSERT_GE(at, 4u);
        ASSERT_EQ(bytes[at - 4], 0);  // the class's schema, before the name's length
        bytes[at - 4] = 1;
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        try {
            delete ar.ReadNewObject(RUNTIME_CLASS(Key));
            ADD_FAILURE() << "a key of schema 1 was read";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
        }
    }
}

TEST_F(DocumentKeysTest, FontMapKeysDropEmbeddedFontsWhenReadOrSetAsDefault)
{
    KeyFontMap key;
    ASSERT_TRUE(key.GetFontMap());
    EXPECT_TRUE(key.GetFontMap()->IsEmpty());
    key.SetFontMap(FontMapWithEmbedded().Clone());

    auto archived = LoadObject<KeyFontMap>(StoreObject(key));
    ASSERT_TRUE(archived);
    EXPECT_EQ(*archived->GetFontMap(), *key.GetFontMap());  // the archive form keeps all

    KeyFontMap bagged;
    PropertyRoundTrip(key, bagged);
    EXPECT_FALSE(bagged.GetFontMap()->HasEmbedded());
    ASSERT_NE(bagged.GetFontMap()->GetMapFullFace(L"Missing Face"), nullptr);

    DocAttributesMgr mgr;
    EXPECT_EQ(GetDefaultFontMap(mgr), nullptr);
    const OCFontMap map = FontMapWithEmbedded();
    SetDefaultFontMap(mgr, map);
    auto stored = GetDefaultFontMap(mgr);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->HasEmbedded());
    EXPECT_NE(stored->GetMapFullFace(L"Missing Face"), nullptr);
    EXPECT_TRUE(map.HasEmbedded());
}

TEST_F(DocumentKeysTest, TextKeysApplyParagraphStylesThatTheSheetHas)
{
    Story::CStyleSheet sheet;
    sheet.AddStyle(L"Body", Story::CStyleSheet::Kind::Paragraph);
    sheet.AddStyle(L"Table Body", Story::CStyleSheet::Kind::Character);
    DocAttributesMgr empty;
    DocAttributesMgr mgr;
    RegisterDocumentDefaults(mgr, empty, &sheet);

    struct Case {
        int index;
        const wchar_t* style;  // empty: no style applied
    } cases[] = {{0, L"Body"}, {1, L"Body"}, {2, L""}, {3, L""}, {4, L"Body"}, {6, L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ParaRef para;
        GlyphRef glyph;
        ASSERT_TRUE(LookupStoryDefaults(mgr, GetDefaultTextAttsKey(c.index), para, glyph));
        ASSERT_TRUE(para && glyph);
        EXPECT_EQ(para->GetStyleName(), c.style);
        EXPECT_TRUE(glyph->IsEmpty());
    }
    // Without a sheet every kind applies its style.
    DocAttributesMgr open;
    RegisterDocumentDefaults(open, empty);
    ParaRef para;
    GlyphRef glyph;
    ASSERT_TRUE(LookupStoryDefaults(open, L"DefaultArtisticTextTextAttsR2l", para, glyph));
    EXPECT_EQ(para->GetStyleName(), L"Artistic Body");
    EXPECT_FALSE(LookupStoryDefaults(open, L"NoSuchKey", para, glyph));
    ASSERT_TRUE(GetDefaultFontMap(open));
    EXPECT_TRUE(GetDefaultFontMap(open)->IsEmpty());
}

TEST_F(DocumentKeysTest, SavedTextDefaultsFollowTheStoryDirection)
{
    DocAttributesMgr empty;
    DocAttributesMgr mgr;
    RegisterDocumentDefaults(mgr, empty);
    FakePosition position;
    position.para = Para(5, L"Quote");
    position.glyph = Glyph(18000);

    position.has = false;
    SaveStoryDefaults(mgr, L"DefaultFrameTextAtts", L"DefaultFrameTextAttsR2l", position, 1);
    EXPECT_EQ(mgr.GetInt(L"DefaultStoryDirection", -1), 0);

    position.has = true;
    SaveStoryDefaults(mgr, L"DefaultFrameTextAtts", L"DefaultFrameTextAttsR2l", position, 1);
    EXPECT_EQ(mgr.GetInt(L"DefaultStoryDirection", -1), 1);
    ParaRef para;
    GlyphRef glyph;
    int direction = -1;
    ASSERT_TRUE(GetStoryDefaultsForKind(mgr, L"DefaultFrameTextAtts", L"DefaultFrameTextAttsR2l", para, glyph,
                                        direction));
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(para->GetStyleName(), L"Quote");
    EXPECT_EQ(glyph->Get(3)->ToInt(), 18000);
    EXPECT_FALSE(glyph->Has(CGlyphAttsDelta::kDroppedForDefaults));
    EXPECT_EQ(glyph->Get(CGlyphAttsDelta::kClearedForDefaults)->ToInt(), 0);
    // The left-to-right key kept its registered default.
    ASSERT_TRUE(LookupStoryDefaults(mgr, L"DefaultFrameTextAtts", para, glyph));
    EXPECT_EQ(para->GetStyleName(), L"Body");

    mgr.Set(L"DefaultStoryDirection", 2);  // not a direction: reads as left to right
    ASSERT_TRUE(GetStoryDefaultsForKind(mgr, L"DefaultFrameTextAtts", L"DefaultFrameTextAttsR2l", para, glyph,
                                        direction));
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(para->GetStyleName(), L"Body");
}

TEST_F(DocumentKeysTest, DocumentSettingsWithTheNewKeysSurviveBagAndArchive)
{
    DocAttributesMgr empty;
    DocAttributesMgr mgr;
    RegisterDocumentDefaults(mgr, empty);
    FakePosition position;
    position.para = Para(6, L"Caption");
    position.glyph = Glyph(30000);
    SaveStoryDefaults(mgr, L"DefaultTableTextAtts", L"DefaultTableTextAttsR2l", position, 0);
    OCFontMap map;
    map.SetMapping({L"Gone Face", {{L"DejaVu Sans Mono", 1}}});
    SetDefaultFontMap(mgr, map);
    const OrvelGDI::CMargins margins(3600, 1800, 3600, 1800);
    ASSERT_TRUE(mgr.Set(L"DefaultHTMLFrameMargins", margins));

    auto check = [&](const OCAttributesMgr& read) {
        ParaRef para, expectedPara;
        GlyphRef glyph, expectedGlyph;
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(LookupStoryDefaults(read, GetDefaultTextAttsKey(i), para, glyph));
            ASSERT_TRUE(LookupStoryDefaults(mgr, GetDefaultTextAttsKey(i), expectedPara, expectedGlyph));
            ASSERT_TRUE(para && glyph);
            EXPECT_EQ(*para, *expectedPara);
            EXPECT_EQ(*glyph, *expectedGlyph);
        }
        ASSERT_TRUE(GetDefaultFontMap(read));
        EXPECT_EQ(*GetDefaultFontMap(read), map);
        EXPECT_EQ(read.GetInt(L"DefaultFrameColumnGap", 0), 8504);
        const CObject* held = nullptr;
        ASSERT_TRUE(read.GetConst(L"DefaultFrameMargins", held));
        ASSERT_NE(DynamicDowncast<OrvelGDI::CMargins>(held), nullptr);
        EXPECT_TRUE(DynamicDowncast<OrvelGDI::CMargins>(held)->IsNull());
        ASSERT_TRUE(read.GetConst(L"DefaultHTMLFrameMargins", held));
        ASSERT_NE(DynamicDowncast<OrvelGDI::CMargins>(held), nullptr);
        EXPECT_EQ(*DynamicDowncast<OrvelGDI::CMargins>(held), margins);
    };

    DocAttributesMgr bagged;
    PropertyRoundTrip(mgr, bagged);
    check(bagged);

    DocAttributesMgr archived;
    ArchiveRoundTrip(mgr, archived);
    check(archived);

    // A new manager made from these settings carries them.
    DocAttributesMgr copy;
    RegisterDocumentDefaults(copy, mgr);
    check(copy);
}

} // namespace

namespace {

TEST_F(DocumentKeysTest, SavedDefaultsReachNewDocumentsAndTheNextRun)
{
    std::filesystem::remove(AppAttributesMgr::GetSettingsFileName());
    AppAttributesMgr& app = GetAppAttributesMgr();
    app.RemoveAll();
    app.RegisterDefaults();

    DocAttributesMgr doc(nullptr);
    FakePosition position;
    position.para = Para(2, L"Quote");
    position.glyph = Glyph(11000);
    SaveStoryDefaults(doc, L"DefaultShapedFrameTextAtts", L"DefaultShapedFrameTextAttsR2l", position, 0);
    OCFontMap map;
    map.SetMapping({L"Gone Face", {{L"DejaVu Sans", 0}}});
    SetDefaultFontMap(doc, map);
    ASSERT_TRUE(SaveDocumentSettingsAsAppDefaults(doc));

    auto hasSavedDefaults = [&](const OCAttributesMgr& mgr) {
        ParaRef para;
        GlyphRef glyph;
        ASSERT_TRUE(LookupStoryDefaults(mgr, L"DefaultShapedFrameTextAtts", para, glyph));
        ASSERT_TRUE(para && glyph);
        EXPECT_EQ(para->GetStyleName(), L"Quote");
        EXPECT_EQ(glyph->Get(3)->ToInt(), 11000);
        ASSERT_TRUE(GetDefaultFontMap(mgr));
        EXPECT_EQ(*GetDefaultFontMap(mgr), map);
    };
    DocAttributesMgr next(nullptr);
    hasSavedDefaults(next);
    AppAttributesMgr nextRun;  // reads the settings file as the next start does
    nextRun.LoadDefaultConfiguration();
    hasSavedDefaults(nextRun);
    app.RemoveAll();
    std::filesystem::remove(AppAttributesMgr::GetSettingsFileName());
}

} // namespace

namespace {

// Settings come from documents, which are untrusted: a damaged record of a
// key reads or fails with an archive error, never anything worse.
TEST_F(DocumentKeysTest, DamagedKeyRecordsFailCleanly)
{
    KeyStory story;
    story.SetParaDelta(Para(4, L"Body").get());
    story.SetGlyphDelta(Glyph(12000).get());
    KeyFontMap fonts;
    fonts.SetFontMap(FontMapWithEmbedded().Clone());

    std::mt19937 random(1234);
    for (const CObject* key : {static_cast<const CObject*>(&story), static_cast<const CObject*>(&fonts)}) {
        const std::string bytes = StoreObject(*key);
        std::vector<std::string> damaged;
        for (size_t cut = 0; cut < bytes.size(); ++cut)
            damaged.push_back(bytes.substr(0, cut));
        for (int i = 0; i < 300; ++i) {
            std::string flipped = bytes;
            flipped[random() % flipped.size()] = static_cast<char>(random());
            damaged.push_back(std::move(flipped));
        }
        int failed = 0;
        for (const std::string& record : damaged) {
            try {
                CMemFile file(record);
                CArchive ar(&file, CArchive::load);
                std::unique_ptr<CObject> read(ar.ReadNewObject(RUNTIME_CLASS(Key)));
            } catch (const CException&) {
                ++failed;
            }
        }
        EXPECT_GE(failed, static_cast<int>(bytes.size()) - 2) << key->GetRuntimeClass()->m_lpszClassName;
    }
}

} // namespace

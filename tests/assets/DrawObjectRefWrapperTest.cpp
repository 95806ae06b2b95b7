#include "assets/AssetPropertyHelpers.h"
#include "assets/RegisterAssetClasses.h"

#include "objects/DrawObject.h"
#include "objects/RegisterObjectClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/graphics/pictures/DocResource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The least page object: its width alone survives the property bag (the
// draw-object record is tested with the objects).
class Tile : public DrawObject {
    VT_DECLARE_SERIAL(Tile)
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Tile>(*this); }
    bool GetProperties(IClassProperty* node) const override
    {
        PropWriteInt(node, L"Width", GetObjectSize().cx, 0);
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        int32_t w = 0;
        PropReadInt(node, L"Width", w, 0);
        SetSize(CSize(w, 2 * w));
        return true;
    }
    static int s_live;
    Tile() { ++s_live; }
    Tile(const Tile& other) : DrawObject(other) { ++s_live; }
    ~Tile() override { --s_live; }
};
VT_IMPLEMENT_SERIAL(Tile, DrawObject, VERSIONABLE_SCHEMA | 1)
int Tile::s_live = 0;

class RefWrapperTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = [] {
            OrvelGDI::DocResource::RegisterClasses();
            RegisterAssetClasses();
            RegisterObjectClasses();  // the records a page object carries
            CRuntimeClass::Register(RUNTIME_CLASS(Tile));
            return true;
        }();
        (void)once;
        m_live = Tile::s_live;
    }
    void TearDown() override
    {
        m_reader.reset();  // sessions keep the counted objects they met
        m_session.reset();
        EXPECT_EQ(Tile::s_live, m_live) << "page objects leaked or deleted twice";
    }

    static Tile* MakeTile(int w)
    {
        auto* tile = new Tile;
        tile->SetSize(CSize(w, 2 * w));
        return tile;
    }
    static int WidthOf(const Kernel::CPtr<DrawObjectRefWrapper>& w)
    {
        return w && w->GetObject() ? w->GetObject()->GetObjectSize().cx : -1;
    }

    // The node as another session reads it from its XML.
    IClassProperty* Reread()
    {
        std::string xml;
        EXPECT_TRUE(WriteProperties(m_node, xml));
        m_reader = OCClassPropertySession::Create();
        IClassProperty* root = m_reader->GetFork(L"Asset", true);
        EXPECT_TRUE(XMLReadProperties(root, xml));
        m_reader->PrepareObjectMap();
        return root;
    }

    std::shared_ptr<OCClassPropertySession> m_reader;
    std::shared_ptr<OCClassPropertySession> m_session = OCClassPropertySession::Create();
    IClassProperty* m_node = m_session->CreateProperty(L"Asset");
    int m_live = 0;
};

TEST_F(RefWrapperTest, OwnsItsObjectAndIsCreatableByName)
{
    {
        DrawObjectRefWrapper wrapper(MakeTile(5));
        wrapper.SetObject(MakeTile(6));  // the first is deleted
        EXPECT_EQ(Tile::s_live, m_live + 1);
        wrapper.SetObject(wrapper.GetObject());  // the same object stays
        EXPECT_EQ(wrapper.GetObject()->GetObjectSize().cx, 6);
    }
    EXPECT_EQ(Tile::s_live, m_live);
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("DrawObjectRefWrapper"));
    auto* wrapper = DynamicDowncast<DrawObjectRefWrapper>(made.get());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetObject(), nullptr);
}

TEST_F(RefWrapperTest, WrapperAndListReadBackWithTheResultRules)
{
    RefWrapperList list{new DrawObjectRefWrapper(MakeTile(10)), new DrawObjectRefWrapper(), nullptr,
                        new DrawObjectRefWrapper(MakeTile(30))};
    PropWriteRefWrapperList(m_node, L"Objects", list);
    PropWriteObject(m_node, L"One", list[0]);
    // A null wrapper and an empty wrapper differ: the empty one stores no object.
    ASSERT_NE(m_node->GetChild(L"Objects"), nullptr);
    EXPECT_EQ(m_node->GetChild(L"Objects")->CountChildren(IClassProperty::ITEM_TAG), 4);

    IClassProperty* in = Reread();
    Kernel::CPtr<DrawObjectRefWrapper> kept(new DrawObjectRefWrapper(MakeTile(7)));
    RefWrapperList read{kept};
    EXPECT_FALSE(PropReadRefWrapperList(in, L"Objects", read));  // the null item fails
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(WidthOf(read[0]), 10);
    ASSERT_TRUE(read[1]);
    EXPECT_EQ(read[1]->GetObject(), nullptr);
    EXPECT_FALSE(read[2]);
    EXPECT_EQ(WidthOf(read[3]), 30);

    Kernel::CPtr<DrawObjectRefWrapper> one;
    int error = -1;
    ASSERT_TRUE(PropReadRefWrapper(in, L"One", one, nullptr, &error));
    EXPECT_EQ(one, read[0]);  // a second mention shares the wrapper
    EXPECT_FALSE(PropReadRefWrapper(in, L"Missing", kept, nullptr, &error));
    EXPECT_EQ(error, IClassProperty::READ_MISSING);
    EXPECT_EQ(WidthOf(kept), 7);

    // Missing child: untouched, unless the bag loads defaults, which empties it.
    RefWrapperList untouched{kept};
    EXPECT_FALSE(PropReadRefWrapperList(in, L"None", untouched));
    EXPECT_EQ(untouched.size(), 1u);
    m_reader->SetLoadDefaults(true);
    EXPECT_FALSE(PropReadRefWrapperList(in, L"None", untouched));
    EXPECT_TRUE(untouched.empty());
}

TEST_F(RefWrapperTest, EmptyListWritesOnlyWhenSavingDefaults)
{
    PropWriteRefWrapperList(m_node, L"Objects", {});
    EXPECT_EQ(m_node->GetChild(L"Objects"), nullptr);
    m_session->SetSaveDefaults(true);
    PropWriteRefWrapperList(m_node, L"Objects", {});
    EXPECT_NE(m_node->GetChild(L"Objects"), nullptr);
}

TEST_F(RefWrapperTest, AFailedObjectReadKeepsTheWrappedObject)
{
    DrawObjectRefWrapper wrapper(MakeTile(8));
    IClassProperty* stored = m_session->CreateProperty(L"Wrapper");
    stored->AddProperty(L"DrawObject")->WriteClass(L"not an object");
    EXPECT_TRUE(wrapper.SetProperties(stored));
    EXPECT_EQ(wrapper.GetObject()->GetObjectSize().cx, 8);
}

// The record of one object through the object archive.
std::string Record(const CObject* object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
    return file.GetData();
}

CObject* ReadRecord(const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    return ar.ReadObject(RUNTIME_CLASS(DrawObjectRefWrapper));
}

TEST_F(RefWrapperTest, TheArchiveRecordCarriesTheObject)
{
    for (int width : {12, -1}) {
        SCOPED_TRACE(width);
        DrawObjectRefWrapper wrapper(width < 0 ? nullptr : MakeTile(width));
        std::unique_ptr<CObject> read(ReadRecord(Record(&wrapper)));
        auto* back = DynamicDowncast<DrawObjectRefWrapper>(read.get());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetObject() ? back->GetObject()->GetObjectSize().cx : -1, width);
    }
}

TEST_F(RefWrapperTest, ARecordHoldingAnotherClassIsRefusedAndKeepsTheObject)
{
    // A wrapper record whose object is a wrapper, not a page object.
    DrawObjectRefWrapper inner;
    DrawObjectRefWrapper wrapper(MakeTile(4));
    CMemFile in(Record(&inner));
    CArchive ar(&in, CArchive::load);
    try {
        wrapper.Serialize(ar);  // reads the first record where a page object belongs
        FAIL() << "a wrapper was accepted as a page object";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
    EXPECT_EQ(wrapper.GetObject()->GetObjectSize().cx, 4);
}

TEST_F(RefWrapperTest, FileResourcesReadOnlyAsFileResources)
{
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "a.pdf", "%PDF");
    Kernel::CPtr<FileResource> resource(new FileResource);
    ASSERT_TRUE(resource->Create(dir / "a.pdf", true));
    Kernel::CPtr<OrvelGDI::DocResource> plain(new OrvelGDI::DocResource);
    PropWriteObject(m_node, L"File", resource);
    PropWriteObject(m_node, L"Plain", plain);

    IClassProperty* in = Reread();
    Kernel::CPtr<FileResource> read;
    ASSERT_TRUE(PropReadFileResource(in, L"File", read));
    EXPECT_TRUE(*read == *resource);
    Kernel::CPtr<FileResource> held = read;
    int error = 0;
    EXPECT_FALSE(PropReadFileResource(in, L"Plain", held, nullptr, &error));
    EXPECT_EQ(error, IClassProperty::READ_UNKNOWN_CLASS);
    EXPECT_EQ(held, read);
}

} // namespace

#include "text/ColumnProxy.h"
#include "text/RegisterTextClasses.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CFactoryMap.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ColumnProxyTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (RegisterTextClasses(), RegisterTextClasses(), true);  // twice is harmless
        (void)once;
        m_column.SetArea(CRect{7200, 7200, 144000, 288000});
        m_column.SetPageNumber(2);
        m_column.SetFragment(1, L"<p class=\"note\">before</p>");
        m_column.SetFragment(4, L"<!-- after -->");
    }

    static bool SameColumn(ColumnProxy& a, ColumnProxy& b)
    {
        return a.IsEqual(b) && a.IsSameFragments(b);
    }

    ColumnProxy m_column;
};

TEST_F(ColumnProxyTest, TheEnginesColumnNameYieldsANewProgramColumnEachTime)
{
    auto& map = Dynamic::CFactoryMap::Instance();
    std::unique_ptr<CObject> first(map.Create("Story::CColumn"));
    std::unique_ptr<CObject> second(map.Create("Story::CColumn"));
    ASSERT_NE(DynamicDowncast<ColumnProxy>(first.get()), nullptr);
    ASSERT_NE(DynamicDowncast<ColumnProxy>(second.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(map.GetFactory(Dynamic::TypeName<ColumnProxy>()), map.GetFactory("Story::CColumn"));
    std::unique_ptr<CObject> byType(map.Create(Dynamic::TypeName<ColumnProxy>()));
    EXPECT_NE(DynamicDowncast<ColumnProxy>(byType.get()), nullptr);
    EXPECT_TRUE(RUNTIME_CLASS(ColumnProxy)->IsDerivedFrom(Story::CColumn::GetThisClass()));
}

TEST_F(ColumnProxyTest, NeverWrittenThroughTheObjectWriter)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_THROW(ar.WriteObject(&m_column), CArchiveException);
}

TEST_F(ColumnProxyTest, RecordKeepsColumnAndFragmentsAndReadsOlderVersions)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        m_column.Serialize(ar);
        ar.Close();
    }
    {
        CMemFile in(file.Detach());
        CArchive ar(&in, CArchive::load);
        ColumnProxy read;
        read.Serialize(ar);
        EXPECT_TRUE(SameColumn(read, m_column));
    }
    // Versions 80 and 81 hold the column alone; earlier records are refused.
    auto record = [&](int schema) {
        CMemFile out;
        CArchive ar(&out, CArchive::store);
        OCFF::SerializeSchema(ar, schema);
        m_column.Story::CColumn::Serialize(ar);
        ar.Close();
        return out.Detach();
    };
    for (int schema : {80, 81}) {
        CMemFile in(record(schema));
        CArchive ar(&in, CArchive::load);
        ColumnProxy read;
        read.Serialize(ar);
        EXPECT_TRUE(read.IsEqual(m_column)) << schema;
        EXPECT_FALSE(read.HasAnyFragment()) << schema;
    }
    for (int schema : {79, 83}) {
        CMemFile in(record(schema));
        CArchive ar(&in, CArchive::load);
        ColumnProxy read;
        EXPECT_THROW(read.Serialize(ar), CArchiveException) << schema;
    }
}

TEST_F(ColumnProxyTest, ClonesAndPropertiesCarryTheFragments)
{
    Kernel::CPtr<Story::CColumn> clone = m_column.Clone();
    auto* copy = dynamic_cast<ColumnProxy*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(SameColumn(*copy, m_column));
    copy->SetFragment(1, L"changed");
    EXPECT_EQ(m_column.GetFragment(1), L"<p class=\"note\">before</p>");

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Column");
    ASSERT_TRUE(m_column.GetProperties(node));
    ColumnProxy read;
    ASSERT_TRUE(read.SetProperties(node));
    EXPECT_TRUE(SameColumn(read, m_column));
}

} // namespace

#include "platform/common/page/CMargins.h"
#include "platform/common/page/RegisterPageClasses.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using OrvelGDI::CMargins;

TEST(CMarginsTest, RecordAndPropertiesRoundTrip)
{
    RegisterPageClasses();
    const CMargins margins(7200, 0, -3600, 14400);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&margins);
        ar.Close();
    }
    const std::string bytes = file.Detach();
    {
        CMemFile in(bytes);
        CArchive ar(&in, CArchive::load);
        std::unique_ptr<CObject> read(ar.ReadNewObject(CMargins::GetThisClass()));
        auto* back = DynamicDowncast<CMargins>(read.get());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(*back, margins);
    }
    {
        CMemFile in(bytes.substr(0, bytes.size() - 2));
        CArchive ar(&in, CArchive::load);
        EXPECT_THROW(delete ar.ReadNewObject(CMargins::GetThisClass()), CArchiveException);
    }

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Margins");
    ASSERT_TRUE(margins.GetProperties(node));
    EXPECT_FALSE(node->HasAttribute(L"Top"));  // 0 is the default
    CMargins read(1, 2, 3, 4);
    ASSERT_TRUE(read.SetProperties(node));
    EXPECT_EQ(read, margins);
    EXPECT_TRUE(CMargins::GetNull().IsNull());
    EXPECT_EQ(CMargins(), CMargins::GetNull());
    EXPECT_NE(read, CMargins::GetNull());
}

} // namespace

#include "objects/AnchorInfo.h"
#include "objects/RegisterObjectClasses.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AnchorInfoClass, RegisteredByNameAndStoredAsAnEmptyVersionableRecord)
{
    static bool once = (RegisterObjectClasses(), true);
    (void)once;
    ASSERT_EQ(CRuntimeClass::FromName("AnchorInfo"), RUNTIME_CLASS(AnchorInfo));

    // Its title and flag live in the owner's named properties, not in the record.
    AnchorInfo info(L"Top", true);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&info);
        ar.Close();
    }
    const std::string bytes = file.Detach();
    const std::string expected("\xff\xff\x0a\x00\x0a\x00" "AnchorInfo", 16);
    EXPECT_EQ(bytes, expected);

    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<CObject> back(ar.ReadObject(RUNTIME_CLASS(AnchorInfo)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(), RUNTIME_CLASS(AnchorInfo));
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

} // namespace

#include "text/CStoryProxy.h"
#include "text/RegisterTextClasses.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CObject> ReadStory(std::string bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> back(ar.ReadObject(RUNTIME_CLASS(CStoryProxy)));
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return back;
}

TEST(StoryProxySchema, WritesClassSchemaTenAndStillReadsTheEarlierSchemaTwo)
{
    static bool once = (RegisterTextClasses(), true);
    (void)once;
    CStoryProxy story;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&story);
        ar.Close();
    }
    std::string bytes = file.Detach();
    // New-class tag, then the class schema in 16 bits, little-endian.
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]) | (static_cast<unsigned char>(bytes[3]) << 8), 10);

    for (char schema : {char(10), char(2)}) {
        SCOPED_TRACE(int(schema));
        bytes[2] = schema;
        bytes[3] = 0;
        auto back = ReadStory(bytes);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), RUNTIME_CLASS(CStoryProxy));
    }
}

} // namespace

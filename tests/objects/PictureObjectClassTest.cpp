#include "objects/PictureObject.h"
#include "objects/RegisterObjectClasses.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The class tag carries schema 10; frames stored earlier under schema 2 still read.
TEST(PictureObjectClass, StoredWithVersionableSchemaTenAndReadsTheOlderTag)
{
    static bool once = (RegisterObjectClasses(), true);
    (void)once;
    PictureObject frame;
    frame.SetIsFrameObject(true);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&frame);
        ar.Close();
    }
    const std::string bytes = file.Detach();
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xff\xff\x0a\x00", 4));

    for (const char schema : {char(10), char(2)}) {
        SCOPED_TRACE(int(schema));
        std::string stored = bytes;
        stored[2] = schema;
        CMemFile in(stored);
        CArchive ar(&in, CArchive::load);
        std::unique_ptr<CObject> back(ar.ReadObject(RUNTIME_CLASS(PictureObject)));
        ASSERT_NE(back, nullptr);
        auto* picture = dynamic_cast<PictureObject*>(back.get());
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->IsFrameObject());
        EXPECT_EQ(ar.GetRemaining(), 0u);
    }
}

} // namespace

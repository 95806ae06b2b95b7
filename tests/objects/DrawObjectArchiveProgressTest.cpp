#include "DrawTestObjects.h"

#include "document/core/KendrelDoc.h"
#include "document/core/LongOperation.h"
#include "document/core/LongOperationScope.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"

#include <gtest/gtest.h>

namespace {

// A group holding two boxes, each object with an id.
std::unique_ptr<Group> ThreeObjects()
{
    auto group = std::make_unique<Group>();
    group->SetObjectID(L"grp_4");
    auto* a = new Box(10, 10);
    a->SetObjectID(L"obj_7");
    auto* b = new Box(20, 20);
    b->SetObjectID(L"custom");
    group->AppendChild(a);
    group->AppendChild(b);
    return group;
}

std::string Store(const CObject* object, CObject* document)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.SetDocument(document);
    ar.WriteObject(object);
    ar.Close();
    return file.Detach();
}

std::unique_ptr<CObject> Load(const std::string& bytes, CObject* document)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    ar.SetDocument(document);
    return std::unique_ptr<CObject>(ar.ReadObject(RUNTIME_CLASS(DrawObject)));
}

class Other : public CObject {};

} // namespace

TEST(DrawObjectArchiveProgress, EachRecordStepsTheDocumentsLongOperationBothWays)
{
    RegisterDrawTestClasses();
    KendrelDoc doc;
    const auto group = ThreeObjects();

    LongOperation saving(L"", 0, 10);
    std::string bytes;
    {
        LongOperationScope scope(doc, &saving);
        bytes = Store(group.get(), &doc);
    }
    EXPECT_EQ(saving.GetPos(), 3);

    LongOperation opening(L"", 0, 10);
    {
        LongOperationScope scope(doc, &opening);
        ASSERT_NE(Load(bytes, &doc), nullptr);
    }
    EXPECT_EQ(opening.GetPos(), 3);

    // Without a current operation, or with no document, records read as before.
    EXPECT_NE(Load(bytes, &doc), nullptr);
    EXPECT_NE(Load(bytes, nullptr), nullptr);
    EXPECT_EQ(opening.GetPos(), 3);
}

TEST(DrawObjectArchiveProgress, IdsReadWithObjectsAreNotHandedOutAgain)
{
    RegisterDrawTestClasses();
    const std::string bytes = Store(ThreeObjects().get(), nullptr);

    KendrelDoc doc;
    ASSERT_NE(Load(bytes, &doc), nullptr);
    EXPECT_TRUE(doc.IsHtmlIdUsed(L"grp_4"));
    EXPECT_TRUE(doc.IsHtmlIdUsed(L"custom"));
    EXPECT_EQ(doc.AssignNewHtmlId(L"obj_"), L"obj_8");

    // Writing takes no ids, and an archive whose document is of another
    // kind registers nothing.
    KendrelDoc writer;
    Store(ThreeObjects().get(), &writer);
    EXPECT_FALSE(writer.IsHtmlIdUsed(L"grp_4"));
    Other other;
    EXPECT_NE(Load(bytes, &other), nullptr);
}

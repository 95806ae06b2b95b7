#include "DrawTestObjects.h"

#include "document/core/KendrelDoc.h"
#include "document/core/LongOperation.h"
#include "document/core/LongOperationScope.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CLineStyleNone.h"

#include <gtest/gtest.h>

namespace {

// Three objects that hold no other objects (no line style), with ids.
std::unique_ptr<Group> ThreeObjectsWithIds()
{
    auto group = std::make_unique<Group>();
    group->SetObjectID(L"grp_4");
    auto* a = new Box(10, 10);
    a->SetObjectID(L"obj_7");
    group->AppendChild(a);
    group->AppendChild(new Box(20, 20));
    for (DrawObject* o : {static_cast<DrawObject*>(group.get()), static_cast<DrawObject*>(a),
                          static_cast<DrawObject*>(a->GetNextSibling())})
        o->SetLineStyle(OrvelGDI::CLineStyleNone());
    return group;
}

} // namespace

// A bag read or written for a document steps its long operation once per
// object (the session steps it for each object record, so the draw-object
// part adds no step of its own), and the ids read are taken in the document.
TEST(DrawObjectPropertiesProgress, EachObjectStepsTheOperationAndReadIdsAreTaken)
{
    RegisterDrawTestClasses();
    KendrelDoc doc;
    const auto source = ThreeObjectsWithIds();

    auto writing = OCClassPropertySession::Create();
    doc.AttachSession(*writing);
    IClassProperty* root = writing->CreateProperty(L"Root");
    LongOperation saving(L"", 0, 10);
    {
        LongOperationScope scope(doc, &saving);
        WritePropertyObject(root, L"Object", source.get());
    }
    EXPECT_EQ(saving.GetPos(), 3);
    EXPECT_FALSE(doc.IsHtmlIdUsed(L"grp_4")) << "writing takes no ids";

    LongOperation opening(L"", 0, 10);
    DrawObject* back = nullptr;
    {
        LongOperationScope scope(doc, &opening);
        int error = 0;
        ASSERT_TRUE(ReadPropertyObject(root, L"Object", back, nullptr, error));
    }
    std::unique_ptr<DrawObject> owned(back);
    EXPECT_EQ(opening.GetPos(), 3);
    EXPECT_TRUE(doc.IsHtmlIdUsed(L"grp_4"));
    EXPECT_TRUE(doc.IsHtmlIdUsed(L"obj_7"));
    EXPECT_EQ(doc.AssignNewHtmlId(L"obj_"), L"obj_8");
}

#include "platform/classlib/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Shape : public CObject {
    VT_DECLARE_DYNAMIC(Shape)
};
VT_IMPLEMENT_DYNAMIC(Shape, CObject)

class Circle : public Shape {
    VT_DECLARE_SERIAL(Circle)
};
VT_IMPLEMENT_SERIAL(Circle, Shape, VERSIONABLE_SCHEMA | 3)

class Note : public CObject {
    VT_DECLARE_DYNCREATE(Note)
};
VT_IMPLEMENT_DYNCREATE(Note, CObject)

} // namespace

TEST(CRuntimeClass, CreatesRegisteredClassesByName)
{
    CRuntimeClass::Register(RUNTIME_CLASS(Circle));
    CRuntimeClass::Register(RUNTIME_CLASS(Shape));

    std::unique_ptr<CObject> obj(CRuntimeClass::CreateObject("Circle"));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetRuntimeClass(), RUNTIME_CLASS(Circle));
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(Shape)));
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(obj->IsKindOf(RUNTIME_CLASS(Note)));
    EXPECT_NE(DynamicDowncast<Shape>(obj.get()), nullptr);
    EXPECT_EQ(DynamicDowncast<Note>(obj.get()), nullptr);
}

TEST(CRuntimeClass, RefusesUnknownAndAbstractNames)
{
    CRuntimeClass::Register(RUNTIME_CLASS(Shape));
    EXPECT_EQ(CRuntimeClass::CreateObject("NoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("Shape"), nullptr); // not creatable
    EXPECT_EQ(CRuntimeClass::CreateObject("Note"), nullptr);  // never registered
}

TEST(CRuntimeClass, SchemaWord)
{
    const CRuntimeClass* c = RUNTIME_CLASS(Circle);
    EXPECT_TRUE(c->IsSerializable());
    EXPECT_TRUE(c->IsVersionable());
    EXPECT_EQ(c->GetSchemaNumber(), 3u);
    EXPECT_FALSE(RUNTIME_CLASS(Shape)->IsSerializable());
}

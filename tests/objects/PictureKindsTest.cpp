#include "DrawTestObjects.h"

#include "objects/PictureKinds.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

// Picture classes of the test: each shows one kind of resource.
class VectorPicture : public Box {
    VT_DECLARE_DYNAMIC(VectorPicture)
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<VectorPicture>(*this); }
    Kernel::CPtr<DocResource> shown;
};
VT_IMPLEMENT_DYNAMIC(VectorPicture, Box)

class AnimatedPicture : public Box {
    VT_DECLARE_DYNAMIC(AnimatedPicture)
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<AnimatedPicture>(*this); }
    Kernel::CPtr<DocResource> shown;
};
VT_IMPLEMENT_DYNAMIC(AnimatedPicture, Box)

class EmptyFrame : public Box {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<EmptyFrame>(*this); }
};

template <class T>
PictureKind KindOf(const CRuntimeClass* resourceClass, bool inFrames)
{
    PictureKind kind;
    kind.resourceClass = resourceClass;
    kind.objectClass = T::GetThisClass();
    kind.create = []() -> std::unique_ptr<DrawObject> { return std::make_unique<T>(); };
    kind.setResource = [](DrawObject& o, DocResource& r) { static_cast<T&>(o).shown = &r; };
    kind.allowedInFrames = inFrames;
    return kind;
}

struct Registered {
    Registered()
    {
        PictureKinds::Reset();
        PictureKinds::Register(KindOf<VectorPicture>(RUNTIME_CLASS(MetafileResource), true));
        PictureKinds::Register(KindOf<AnimatedPicture>(RUNTIME_CLASS(BitmapResource), false));
        PictureKinds::RegisterEmptyPicture([]() -> std::unique_ptr<DrawObject> { return std::make_unique<EmptyFrame>(); });
    }
    ~Registered() { PictureKinds::Reset(); }
};

} // namespace

TEST(PictureKinds, AnObjectCombinesOnlyWithTheResourcesItsClassShows)
{
    Registered table;
    Kernel::CPtr<DocResource> vector(new MetafileResource());
    Kernel::CPtr<DocResource> bitmap(new BitmapResource());
    VectorPicture picture;
    Box plain(10, 10);
    EXPECT_TRUE(picture.CanCombineWith(vector.get()));
    EXPECT_FALSE(picture.CanCombineWith(bitmap.get()));
    EXPECT_FALSE(picture.CanCombineWith(nullptr));
    EXPECT_FALSE(plain.CanCombineWith(vector.get()));
}

TEST(PictureKinds, AReplacementShowsTheResourceAndKeepsTheObjectsState)
{
    Registered table;
    Kernel::CPtr<DocResource> vector(new MetafileResource());
    Kernel::CPtr<DocResource> bitmap(new BitmapResource());
    Kernel::CPtr<DocResource> unknown(new DocResource());

    Box source(20000, 10000);
    source.SetTransform(O2DLtGeneral(1, 0, 3000, 0, 1, 4000));
    source.SetObjectID(L"pic_7");
    source.SetLabel(L"Team photo");

    std::unique_ptr<DrawObject> replacement(source.ReplaceWithResource(vector.get()));
    auto* shown = dynamic_cast<VectorPicture*>(replacement.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->shown, vector);
    EXPECT_EQ(shown->GetLabel(), L"Team photo");
    EXPECT_EQ(shown->GetObjectID(), L"pic_7");
    EXPECT_EQ(shown->GetSpreadBounds(), source.GetSpreadBounds());

    std::unique_ptr<DrawObject> empty(source.ReplaceWithResource(nullptr));
    EXPECT_NE(dynamic_cast<EmptyFrame*>(empty.get()), nullptr) << "no resource: an empty picture frame";
    EXPECT_EQ(source.ReplaceWithResource(unknown.get()), nullptr) << "no picture class shows it";

    // Frames refuse animated pictures; other objects take them.
    std::unique_ptr<DrawObject> animated(source.ReplaceWithResource(bitmap.get()));
    EXPECT_NE(dynamic_cast<AnimatedPicture*>(animated.get()), nullptr);
    source.SetIsFrameObject(true);
    EXPECT_EQ(source.ReplaceWithResource(bitmap.get()), nullptr);
    std::unique_ptr<DrawObject> frameVector(source.ReplaceWithResource(vector.get()));
    EXPECT_NE(frameVector, nullptr);
}

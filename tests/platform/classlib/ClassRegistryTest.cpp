#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RgAppShape : public CObject {
    VT_DECLARE_SERIAL(RgAppShape)
};
VT_IMPLEMENT_SERIAL(RgAppShape, CObject, VERSIONABLE_SCHEMA | 10)

class RgLibShape : public CObject {
    VT_DECLARE_SERIAL(RgLibShape)
};
VT_IMPLEMENT_SERIAL(RgLibShape, CObject, VERSIONABLE_SCHEMA | 10)

// A library class registered under the application class's name.
const CRuntimeClass classShadow = {"RgAppShape", VERSIONABLE_SCHEMA | 10, nullptr, RUNTIME_CLASS(CObject)};

} // namespace

TEST(ClassRegistry, ApplicationClassesComeBeforeLibraryClasses)
{
    AfxClassInit(RUNTIME_CLASS(RgAppShape));
    CRuntimeClass::Register(&classShadow, CRuntimeClass::Registry::Library);
    CRuntimeClass::Register(RUNTIME_CLASS(RgLibShape), CRuntimeClass::Registry::Library);

    EXPECT_EQ(CRuntimeClass::FromName("RgAppShape"), RUNTIME_CLASS(RgAppShape));
    EXPECT_EQ(CRuntimeClass::FromName("RgLibShape"), RUNTIME_CLASS(RgLibShape));
    EXPECT_EQ(CRuntimeClass::FromName(L"RgLibShape"), RUNTIME_CLASS(RgLibShape));
    EXPECT_EQ(CRuntimeClass::FromName("rgappshape"), nullptr); // letter case matters
    EXPECT_EQ(CRuntimeClass::FromName(L"RgAppShap\u00e9"), nullptr);

    // The archive finds library classes too.
    RgLibShape shape;
    CMemFile out;
    CArchive store(&out, CArchive::store);
    store << &shape;
    store.Close();
    CMemFile in(out.Detach());
    CArchive load(&in, CArchive::load);
    std::unique_ptr<CObject> read(load.ReadObject());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRuntimeClass(), RUNTIME_CLASS(RgLibShape));
}

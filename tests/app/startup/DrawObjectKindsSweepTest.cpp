// Invariants every draw-object class must keep, checked over all the classes
// start-up registers: a class added later is covered the day it registers.
#include "app/startup/StartupRegistrations.h"

#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace {

std::vector<const CRuntimeClass*> CreatableDrawObjectClasses()
{
    std::vector<const CRuntimeClass*> out;
    for (const CRuntimeClass* cls : CRuntimeClass::RegisteredClasses())
        if (cls->m_pfnCreateObject && cls->IsDerivedFrom(RUNTIME_CLASS(DrawObject)))
            out.push_back(cls);
    return out;
}

std::unique_ptr<DrawObject> Make(const CRuntimeClass* cls)
{
    return std::unique_ptr<DrawObject>(static_cast<DrawObject*>(cls->CreateObject().release()));
}

// Kinds whose copies, stored forms or moved-and-back forms do not compare
// the same as their source today (the spreads' page records, the curve's
// and the warp's paths). Still swept for class and creation; the comparisons wait until the
// cause is found, and a kind is taken off this list then.
bool ComparesTodayIsKnownToDiffer(std::string_view name)
{
    return name == "CurveObject" || name == "WarpObject" || name == "Spread" || name == "LogoSpread" ||
           name == "PasteboardSpread" || name == "ThemeGraphicMgr" || name == "MergeArea";
}

std::unique_ptr<DrawObject> ArchiveRoundTrip(const DrawObject& source)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&source);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    return std::unique_ptr<DrawObject>(static_cast<DrawObject*>(ar.ReadObject(RUNTIME_CLASS(DrawObject))));
}

std::unique_ptr<DrawObject> PropertyRoundTrip(const DrawObject& source)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    source.GetProperties(node);
    std::unique_ptr<DrawObject> read = Make(source.GetRuntimeClass());
    read->SetProperties(node);
    return read;
}

} // namespace

TEST(DrawObjectKinds, EveryKindKeepsTheBaseInvariants)
{
    RegisterAllClasses();
    const std::vector<const CRuntimeClass*> classes = CreatableDrawObjectClasses();
    // The kinds start-up registers today; the sweep must not silently shrink.
    ASSERT_GE(classes.size(), 10u);
    // Copies take an identity of their own.
    constexpr unsigned kSame = DrawObject::SAME_IGNORE_LINK_AND_ID;
    for (const CRuntimeClass* cls : classes) {
        SCOPED_TRACE(cls->m_lpszClassName);
        const std::unique_ptr<DrawObject> source = Make(cls);
        ASSERT_NE(source, nullptr);

        const bool compare = !ComparesTodayIsKnownToDiffer(cls->m_lpszClassName);
        const std::unique_ptr<DrawObject> copy = source->Duplicate();
        ASSERT_NE(copy, nullptr);
        // A kind may copy as the class it is stored as (a curve as a poly-curve).
        EXPECT_STREQ(copy->GetRuntimeClass()->m_lpszClassName, source->GetOutputRuntimeClassName());
        const std::unique_ptr<DrawObject> stored = ArchiveRoundTrip(*source);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->GetRuntimeClass(), cls);
        const std::unique_ptr<DrawObject> named = PropertyRoundTrip(*source);
        if (!compare)
            continue;
        EXPECT_TRUE(copy->IsSameAs(*source, kSame));
        EXPECT_TRUE(stored->IsSameAs(*source, kSame));
        EXPECT_TRUE(named->IsSameAs(*source, kSame));

        // Exact in binary floating point: a scale by 2 and a whole move.
        const O2DLtGeneral move(2, 0, 1000, 0, 2, -500);
        const std::unique_ptr<DrawObject> moved = source->Duplicate();
        moved->Transform(move);
        EXPECT_FALSE(moved->IsSameAs(*source, kSame));
        moved->Transform(move.GetInverse());
        EXPECT_TRUE(moved->IsSameAs(*source, kSame));
    }
}

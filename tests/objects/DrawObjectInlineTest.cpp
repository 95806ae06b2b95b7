#include "DrawTestObjects.h"

#include "document/core/KendrelDoc.h"
#include "objects/IInlineHolder.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/OCTranslate.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A glyph holding an object inline in the story of a document.
struct Glyph : IInlineHolder {
    KendrelDoc* document = nullptr;
    DrawObject* object = nullptr;
    int removals = 0;
    long refs = 1;

    KendrelDoc* GetTextDocument() override { return document; }
    void SetObject(DrawObject* o) override { object = o; }
    DrawObject* GetObject() const override { return object; }
    void RemoveFromStory() override { ++removals; }
    void AddRef() override { ++refs; }
    void Release() override { --refs; }
};

} // namespace

TEST(DrawObjectInline, AnInlineObjectReachesTheDocumentOfItsTextAndLeavesTheStory)
{
    KendrelDoc document;
    Glyph glyph;
    glyph.document = &document;
    auto box = std::make_unique<Box>(10, 10);
    EXPECT_EQ(box->GetDocument(), nullptr) << "detached and not inline";
    box->SetInlineHolder(&glyph);
    glyph.object = box.get();
    EXPECT_EQ(box->GetDocument(), &document);

    // Taken out of the tree: the glyph lets go of it and leaves its story,
    // with its reference count back where it was.
    Group parent;
    parent.AppendChild(box.release());
    auto* child = DrawObject::AsDrawObject(parent.GetFirstChild());
    child->Unlink();
    std::unique_ptr<DrawObject> owned(child);
    EXPECT_EQ(glyph.object, nullptr);
    EXPECT_EQ(glyph.removals, 1);
    EXPECT_EQ(glyph.refs, 1);
    EXPECT_EQ(owned->GetInlineHolder(), nullptr);
    owned.reset();
    EXPECT_EQ(glyph.removals, 1) << "once only";

    // Dying while inline takes it out as well.
    Glyph other;
    auto inlineBox = std::make_unique<Box>(5, 5);
    inlineBox->SetInlineHolder(&other);
    other.object = inlineBox.get();
    inlineBox.reset();
    EXPECT_EQ(other.object, nullptr);
    EXPECT_EQ(other.removals, 1);
}

TEST(DrawObjectInline, LabelsAndAnchorNamesAreTranslatedOnReading)
{
    RegisterDrawTestClasses();
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(OCTranslate::FileIn(dir.Path()), "10\tLogo\tEmbl\xC3\xA8me\n16\ttop\thaut\n4\tLogo\tnot a label\n");
    OCTranslate::Reset();
    ASSERT_TRUE(OCTranslate::InitTranslation(dir.Path()));
    Box source(10, 10);
    source.SetLabel(L"Logo");
    source.SetAnchorName(L"top");

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&source);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(DrawObject)));
    auto* fromArchive = static_cast<DrawObject*>(read.get());
    EXPECT_EQ(fromArchive->GetLabel(), L"Emblème");
    EXPECT_EQ(fromArchive->GetAnchorName(), L"haut");

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    source.GetProperties(node);
    Box fromBag;
    fromBag.SetProperties(node);
    EXPECT_EQ(fromBag.GetLabel(), L"Emblème");
    EXPECT_EQ(fromBag.GetAnchorName(), L"haut");
    OCTranslate::Reset();
}

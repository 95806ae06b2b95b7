#include "document/DocModelMultiple.h"
#include "document/DocModelSingle.h"
#include "document/RegisterDocumentClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void SetAwayFromDefaults(DocModelMultiple& model)
{
    model.AssignPageSize(PageSize(L"Card", 300000, 200000));
    Layout layout;
    layout.SetMargins(CRect(1, 2, 3, 4));
    layout.SetColumns(3);
    model.SetLayout(layout);
    model.SetOrientation(false, false);
    model.SetBinding(DocModel::kRightToLeft); // no document: stored only
    model.SetFacing(true);
    model.SetLeftStart(true);
    model.SetVertical(true);
    model.SetDoubleMasterPage(true);
}

void ExpectSame(const DocModelMultiple& read, const DocModelMultiple& source, bool withBinding)
{
    EXPECT_EQ(read.GetPageSizeRecord().GetName(), source.GetPageSizeRecord().GetName());
    EXPECT_EQ(read.GetPageSizeRecord().GetSize(), source.GetPageSizeRecord().GetSize());
    EXPECT_TRUE(read.GetLayout().IsEqual(source.GetLayout()));
    EXPECT_EQ(read.IsPortrait(), source.IsPortrait());
    EXPECT_EQ(read.IsFacing(), source.IsFacing());
    EXPECT_EQ(read.IsLeftStart(), source.IsLeftStart());
    EXPECT_EQ(read.IsVertical(), source.IsVertical());
    EXPECT_EQ(read.IsDoubleMasterPage(), source.IsDoubleMasterPage());
    if (withBinding)
        EXPECT_EQ(read.GetBinding(), source.GetBinding());
    else
        EXPECT_EQ(read.GetBinding(), DocModel::kLeftToRight) << "the archive holds no binding";
}

} // namespace

TEST(DocModelRecord, EachKindRoundTripsThroughArchiveAndProperties)
{
    RegisterDocumentClasses();
    std::unique_ptr<DocModelMultiple> kinds[] = {std::make_unique<DocModelMultiple>(),
                                                 std::make_unique<DocModelSingle>()};
    for (auto& source : kinds) {
        SCOPED_TRACE(source->GetRuntimeClassName());
        SetAwayFromDefaults(*source);

        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar.WriteObject(source.get());
            ar.Close();
        }
        CMemFile in(file.Detach());
        CArchive ar(&in, CArchive::load);
        std::unique_ptr<CObject> back(ar.ReadObject(RUNTIME_CLASS(DocModel)));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), source->GetRuntimeClass());
        ExpectSame(static_cast<DocModelMultiple&>(*back), *source, false);

        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->CreateProperty(L"Model");
        ASSERT_TRUE(node->WriteObject(source->GetRuntimeClassName(), source.get()));
        EXPECT_EQ(node->GetAttributeStr(L"Binding"), L"RightToLeft");
        IPropHandler* handler = nullptr;
        int error = 0;
        session->ResetObjectTable();
        ASSERT_TRUE(node->ReadObject(handler, nullptr, error));
        std::unique_ptr<DocModelMultiple> bagged(dynamic_cast<DocModelMultiple*>(handler));
        ASSERT_NE(bagged, nullptr);
        ExpectSame(*bagged, *source, true);
    }
}

TEST(DocModelRecord, DefaultsAreNotWrittenAndReadBack)
{
    RegisterDocumentClasses();
    DocModelMultiple model;
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Model");
    model.GetProperties(node);
    for (const wchar_t* key : {L"IsPortrait", L"Binding", L"Facing", L"LeftStart", L"Vertical", L"DoubleMasterPage"})
        EXPECT_FALSE(node->HasAttribute(key)) << "key " << key;
    EXPECT_NE(node->GetChild(L"PageSize"), nullptr);
    DocModelMultiple read;
    read.SetProperties(node);
    EXPECT_TRUE(read.IsPortrait());
    EXPECT_EQ(read.GetBinding(), DocModel::kLeftToRight);
}

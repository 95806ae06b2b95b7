#include "PropTestClasses.h"

#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCBinaryMarshall.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"

#include <gtest/gtest.h>

namespace {

// Size of a package holding one binary part of `bytes` stored in `mode`.
size_t PackageSize(int mode, const std::string& bytes, long& id)
{
    OCCompressionArchive archive;
    EXPECT_TRUE(archive.NewArchive());
    OCBinaryMarshall marshall(&archive, mode);
    id = marshall.StoreBinary(bytes);
    EXPECT_GT(id, 0);
    EXPECT_TRUE(archive.CloseArchive());
    std::string package = archive.TakeMemory();
    // Whatever the mode, the part reads back as it was.
    OCCompressionArchive in;
    EXPECT_TRUE(in.OpenArchiveInMemory(package));
    OCBinaryMarshall reader(&in);
    std::string back;
    EXPECT_TRUE(reader.LoadBinary(id, back));
    EXPECT_EQ(back, bytes);
    return package.size();
}

TEST(OCBinaryMarshallTest, ModeDecidesCompressionAndPackaging)
{
    const std::string bytes(200000, 'a');
    long id = 0;
    const size_t stored = PackageSize(OCBinaryMarshall::kModeStore, bytes, id);
    const size_t compressed = PackageSize(OCBinaryMarshall::kModeCompress, bytes, id);
    const size_t package = PackageSize(OCBinaryMarshall::kModePackage, bytes, id);
    EXPECT_GT(stored, bytes.size());
    EXPECT_LT(compressed, bytes.size() / 20);
    EXPECT_LT(package, bytes.size() / 20);

    struct Case {
        int mode;
        bool compress, carry;
    };
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{3, true, true}}) {
        OCBinaryMarshall m(nullptr, c.mode);
        EXPECT_EQ(m.CompressesParts(), c.compress) << c.mode;
        EXPECT_EQ(m.CarriesLinkedFiles(), c.carry) << c.mode;
    }
}

TEST(OCBinaryMarshallTest, ClosedMarshallStoresNothingAndKeepsTheOutcome)
{
    OCCompressionArchive archive;
    ASSERT_TRUE(archive.NewArchive());
    OCBinaryMarshall marshall(&archive, OCBinaryMarshall::kModeStore);
    EXPECT_GT(marshall.StoreBinary("x"), 0);
    marshall.Close(true, true, "/tmp/site.vtp");
    EXPECT_TRUE(marshall.IsClosed());
    EXPECT_TRUE(marshall.Succeeded());
    EXPECT_TRUE(marshall.ReplacedDocument());
    EXPECT_EQ(marshall.GetSavedPath(), "/tmp/site.vtp");
    EXPECT_LT(marshall.StoreBinary("y"), 0);
    EXPECT_FALSE(marshall.StoreRootBinary("named", "y"));
    OCBinaryMarshall none(nullptr);
    EXPECT_LT(none.StoreBinary("z"), 0);
}

class SessionPreviewTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (RegisterPropTestClasses(), true);
        (void)once;
    }
};

TEST_F(SessionPreviewTest, PreviewTravelsInItsOwnForkThroughThePackage)
{
    PtShape first, second;
    first.width = 11;
    first.label = L"first";
    second.width = 22;

    OCCompressionArchive archive;
    ASSERT_TRUE(archive.NewArchive());
    OCBinaryMarshall marshall(&archive);
    auto out = OCClassPropertySession::Create();
    out->SetMarshall(&marshall);
    out->SetSaveDirection(1);
    EXPECT_FALSE(out->SavePreview(nullptr, true));
    ASSERT_TRUE(out->SavePreview(&first, true));
    EXPECT_TRUE(out->SavePreview(&second, false));  // the first stays
    out->GetFork(L"document", true)->AddAttribute(L"Name", CVariant(std::wstring(L"pack")));
    ASSERT_GE(XMLSaveAllUsedForksToArchive(out.get(), archive), 2);
    ASSERT_TRUE(archive.CloseArchive());

    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchiveInMemory(archive.TakeMemory()));
    EXPECT_TRUE(XmlForkExists(OCClassPropertySession::PREVIEW_FORK, in));
    auto reader = OCClassPropertySession::Create();
    OCBinaryMarshall inMarshall(&in);
    reader->SetMarshall(&inMarshall);
    reader->SetSaveDirection(1);
    ASSERT_GE(XMLLoadAllForksFromArchive(reader.get(), in), 2);
    reader->SetSaveDirection(2);
    std::unique_ptr<IPropHandler> read(reader->LoadPreview());
    auto* shape = dynamic_cast<PtShape*>(read.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->width, 11);
    EXPECT_EQ(shape->label, L"first");
}

TEST_F(SessionPreviewTest, ReplacingAndMissingPreview)
{
    auto s = OCClassPropertySession::Create();
    EXPECT_EQ(s->LoadPreview(), nullptr);
    PtShape first, second;
    first.width = 1;
    second.width = 2;
    ASSERT_TRUE(s->SavePreview(&first, true));
    ASSERT_TRUE(s->SavePreview(&second, true));
    std::unique_ptr<IPropHandler> read(s->LoadPreview());
    auto* shape = dynamic_cast<PtShape*>(read.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->width, 2);
}

} // namespace

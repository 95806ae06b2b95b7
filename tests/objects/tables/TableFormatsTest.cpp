// A document's table formats: filled on first use, the user's formats file
// saved, merged and imported, and the formats kept with the document.
#include "TableTestFixture.h"

#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/TableFormats.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "text/DocumentStoryRoot.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <fstream>

namespace {

// Points the user's formats file into a folder of the test's own.
struct UserFormatsFile {
    vt::test::TempDir dir;
    std::filesystem::path path = dir.Path() / "TableFormats.zip";
    UserFormatsFile()
    {
        OCAppRegistry::Instance().GetRegistry(0)->Set(L"Misc", L"TableFormats", path.wstring());
    }
    ~UserFormatsFile() { OCAppRegistry::Instance().GetRegistry(0)->DeleteValue(L"Misc", L"TableFormats"); }
};

Kernel::CPtr<Table::TableFormat> Named(const wchar_t* name, const wchar_t* comment = L"")
{
    Kernel::CPtr<Table::TableFormat> format(new Table::TableFormat(name));
    format->SetComment(comment);
    return format;
}

std::vector<std::wstring> Comments(const TableFormats& formats)
{
    std::vector<std::wstring> out;
    for (const auto& format : formats)
        out.push_back(format->GetName() + L":" + format->GetComment());
    return out;
}

} // namespace

TEST(TableFormatsFile, TheUsersFormatsAreSavedAndMergedWithTheHeldOnesWinning)
{
    RegisterTableTestClasses();
    UserFormatsFile file;
    EXPECT_EQ(TableFormats::GetUserFormatsPath(), file.path);
    TableFormats saved;
    saved.InitForDocument();
    EXPECT_EQ(saved.size(), 2u) << "no file yet: the initial formats only";
    Kernel::CPtr<Table::TableFormat> mine = Named(L"Mine", L"saved");
    saved.Replace(mine);
    // A saved change to an initial format does not win over the initial one.
    Kernel::CPtr<Table::TableFormat> changed = saved.GetDefaultFormat(false)->Clone();
    changed->SetComment(L"changed in the file");
    saved.Replace(changed);
    ASSERT_TRUE(saved.SaveUserFormats());

    TableFormats fresh;
    fresh.InitForDocument();
    ASSERT_EQ(fresh.size(), 3u);
    EXPECT_NE(fresh.GetByGuid(mine->GetGuid()), nullptr);
    EXPECT_EQ(fresh.GetDefaultFormat(false)->GetComment(), L"") << "the initial format stays";

    // A damaged file changes nothing.
    std::ofstream(file.path, std::ios::binary | std::ios::trunc) << "not formats";
    TableFormats kept;
    kept.Replace(Named(L"Own"));
    kept.LoadUserFormats();
    EXPECT_EQ(Comments(kept), std::vector<std::wstring>{L"Own:"});
}

TEST(TableFormatsFile, ImportMatchesByNameAndKeepsOrReplaces)
{
    RegisterTableTestClasses();
    UserFormatsFile file;
    vt::test::TempDir other;
    const std::filesystem::path previous = other.Path() / "old.zip";
    {
        // A formats file of an earlier installation.
        TableFormats old;
        old.Replace(Named(L"Blue", L"imported"));
        old.Replace(Named(L"Green", L"imported"));
        ASSERT_TRUE(old.SaveUserFormats());
        std::filesystem::rename(file.path, previous);
    }
    for (bool keep : {false, true}) {
        TableFormats formats;
        formats.Replace(Named(L"blue", L"held"));
        formats.Replace(Named(L"Red", L"held"));
        formats.ImportFormats(previous, keep);
        std::vector<std::wstring> got = Comments(formats);
        std::sort(got.begin(), got.end());
        const std::vector<std::wstring> expected =
            keep ? std::vector<std::wstring>{L"Green:imported", L"Red:held", L"blue:held"}
                 : std::vector<std::wstring>{L"Blue:imported", L"Green:imported", L"Red:held"};
        EXPECT_EQ(got, expected) << "keep " << keep;
    }
    // The user's own file, spelt in another case, is not imported.
    TableFormats formats;
    formats.Replace(Named(L"Only"));
    ASSERT_TRUE(formats.SaveUserFormats());
    std::wstring upper = file.path.wstring();
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    formats.ImportFormats(upper, false);
    formats.ImportFormats(other.Path() / "missing.zip", false);
    EXPECT_EQ(formats.size(), 1u);
}

TEST(TableFormatsFile, TheDocumentKeepsItsFormatsAndThoseItsTablesUse)
{
    RegisterTableTestClasses();
    RegisterDocumentClasses();
    DocumentStoryRoot::Install();
    UserFormatsFile file;
    vt::test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "formats.vtp";
    Kernel::CPtr<Table::TableFormat> used = Named(L"Used by a table");
    Kernel::CPtr<Table::TableFormat> held = Named(L"Held by the document");
    {
        KendrelDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        TableFormats* formats = TableFormats::ForDocument(doc);
        ASSERT_NE(formats, nullptr);
        EXPECT_NE(formats->GetDefaultFormat(true), nullptr) << "filled on first use";
        formats->Replace(held);
        auto* table = new TableObject;
        table->InitialiseInRect(CRect(0, 0, 100000, 50000));
        doc.GetSpread(0)->AppendChild(table);
        table->AttachToDocumentTree();
        ASSERT_TRUE(table->CreateTable(&doc, 2, 2));
        table->SetTableFormat(used.get(), true);
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    auto* formats = dynamic_cast<TableFormats*>(back.GetKeyedObject(TableFormats::kKey));
    ASSERT_NE(formats, nullptr);
    EXPECT_EQ(formats->GetDocument(), &back);
    EXPECT_NE(formats->GetByGuid(held->GetGuid()), nullptr);
    EXPECT_NE(formats->GetByGuid(used->GetGuid()), nullptr) << "collected from the table when written";

    KendrelDoc kindFive(TableFormats::kNoFormatsKind);
    ASSERT_NE(TableFormats::ForDocument(kindFive), nullptr);
    EXPECT_TRUE(TableFormats::ForDocument(kindFive)->empty());
}

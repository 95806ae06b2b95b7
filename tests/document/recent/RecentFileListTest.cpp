#include "document/recent/RecentFileList.h"

#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Paths = std::vector<std::filesystem::path>;

struct Registered {
    Registered()
    {
        AfxClassInit(RUNTIME_CLASS(RecentFileItem));
        AfxClassInit(RUNTIME_CLASS(RecentFileList));
    }
};

// Writes a "recent.dat" by hand: entries (name, time) in the given order,
// and one item of another class.
void WriteFile(const std::filesystem::path& file, std::initializer_list<std::pair<const wchar_t*, uint64_t>> entries,
               bool withFiles = true)
{
    OCCompressionArchive archive;
    ASSERT_TRUE(archive.CreateArchive(file));
    auto session = OCClassPropertySession::Create();
    IClassProperty* fork = session->GetFork(L"document", true);
    fork->AddAttribute(L"class", CVariant(L"RecentFileList"));
    // The session keeps a reference to what it wrote, and writes an object
    // it met before as a reference: one shared entry each.
    std::vector<Kernel::CPtr<RecentFileItem>> items;
    if (withFiles) {
        IClassProperty* files = fork->AddProperty(L"Files");
        for (const auto& [name, time] : entries) {
            items.push_back(Kernel::CPtr<RecentFileItem>(new RecentFileItem(name, time)));
            files->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("RecentFileItem", items.back().get());
        }
        items.push_back(Kernel::CPtr<RecentFileItem>(new RecentFileItem(L"/elsewhere.vtp", 99)));
        files->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("RecentFileList", items.back().get());
    }
    ASSERT_GE(XMLSaveAllUsedForksToArchive(session.get(), archive), 0);
    ASSERT_TRUE(archive.CloseArchive());
}

} // namespace

TEST(RecentFileList, AddsMostRecentFirstKeepsCaseAndDropsTheOldest)
{
    Registered registered;
    RecentFileList list(3);
    for (const char* name : {"/s/a.vtp", "/s/b.vtp", "/s/A.vtp", "/s/b.vtp", "/s/c.vtp"})
        EXPECT_TRUE(list.Add(name));
    EXPECT_EQ(list.GetPaths(), (Paths{"/s/c.vtp", "/s/b.vtp", "/s/A.vtp"})) << "a.vtp, the oldest, went";
    EXPECT_EQ(list.Find(L"/s/a.vtp"), -1);
    EXPECT_FALSE(list.Add({}));
    EXPECT_EQ(list.GetCount(), 3);
    for (int i = 0; i + 1 < list.GetCount(); ++i)
        EXPECT_GT(list.GetItems()[i]->GetFileTime(), list.GetItems()[i + 1]->GetFileTime()) << "newest first";

    std::wstring path;
    EXPECT_TRUE(list.GetPathAt(path, 1));
    EXPECT_EQ(path, L"/s/b.vtp");
    EXPECT_FALSE(list.GetPathAt(path, 3));
    list.Remove(5);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Erase(1), 1);
    EXPECT_EQ(list.GetPaths(), (Paths{"/s/c.vtp", "/s/A.vtp"}));
    EXPECT_FALSE(list.WriteList()) << "not bound to a file";
}

TEST(RecentFileList, EveryChangeIsWrittenAndReadsBackNewestFirst)
{
    Registered registered;
    vt::test::TempDir dir;
    const std::filesystem::path file = dir / "Recent" / "recent.dat";
    RecentFileList list(4, file);
    for (const char* name : {"/s/a.vtp", "/s/b.vtp", "/s/c.vtp"})
        list.Add(name);
    RecentFileList read(4, file);
    read.ReadList();
    EXPECT_EQ(read.GetPaths(), list.GetPaths());
    EXPECT_EQ(read.GetItems()[0]->GetFileTime(), list.GetItems()[0]->GetFileTime());

    list.Remove(std::filesystem::path("/s/b.vtp"));
    read.ReadList();
    EXPECT_EQ(read.GetPaths(), (Paths{"/s/c.vtp", "/s/a.vtp"}));
    list.ClearAll();
    read.ReadList();
    EXPECT_EQ(read.GetCount(), 0);
}

// A file written in any order, with more entries than the list keeps and an
// item that is no entry.
TEST(RecentFileList, ReadingSortsCutsAndSkipsWhatIsNoEntry)
{
    Registered registered;
    vt::test::TempDir dir;
    const std::filesystem::path file = dir / "recent.dat";
    WriteFile(file, {{L"/s/old.vtp", 100}, {L"/s/newest.vtp", 400}, {L"/s/mid.vtp", 300}, {L"/s/older.vtp", 200}});
    RecentFileList list(3, file);
    list.ReadList();
    EXPECT_EQ(list.GetPaths(), (Paths{"/s/newest.vtp", "/s/mid.vtp", "/s/older.vtp"}));

    WriteFile(file, {}, true);
    list.ReadList();
    EXPECT_EQ(list.GetCount(), 0) << "an empty Files child";

    std::ofstream(file, std::ios::trunc) << "not a package";
    list.ReadList();
    EXPECT_EQ(list.GetCount(), 0);
    std::filesystem::remove(file);
    list.ReadList();
    EXPECT_EQ(list.GetCount(), 0);
}

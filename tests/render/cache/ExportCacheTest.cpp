#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PagePosition.h"
#include "document/PageSize.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCAppPaths.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "render/cache/CExportCache.h"
#include "render/cache/ExportCacheFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace OrvelGDI;

namespace {

struct SiteDoc {
    SiteDoc()
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->AssignPageSize(PageSize(L"Test", 200000, 300000));
        model->CreateDefaultPages();
    }
    BitmapObject* AddPicture(Spread* spread)
    {
        CLtBitmap bitmap;
        EXPECT_TRUE(bitmap.Create(8, 8, 24));
        Kernel::CPtr<BitmapResource> resource(new BitmapResource);
        EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
        auto* object = new BitmapObject(resource.get());
        spread->GetTopLayer()->AppendChild(object);
        return object;
    }
    KendrelDoc doc;
    DocModelMultiple* model = nullptr;
};

bool Cached(const BitmapObject* object)
{
    return object->GetExportCacheData() && object->GetExportCacheData()->HasCachedImage();
}

} // namespace

TEST(ExportCacheFolder, OnlyOnePlainComponentInsideTheBaseIsTaken)
{
    const fs::path base = ExportCacheFolder::GetBase(false);
    ASSERT_FALSE(base.empty());
    for (const wchar_t* bad : {L"", L".", L"..", L"../x", L"a/b", L"/tmp", L"a b", L"x\\y", L"..\\..\\x"})
        EXPECT_TRUE(ExportCacheFolder::Resolve(base, bad).empty()) << fs::path(bad);
    EXPECT_EQ(ExportCacheFolder::Resolve(base, L"doc_12.ab"), base / "doc_12.ab");

    // A link inside the base that leads out is not followed.
    const fs::path outside = fs::path(OCAppPaths::GetDataHome()) / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "mine";
    fs::create_directory_symlink(outside, base / "leads_out");
    EXPECT_TRUE(ExportCacheFolder::Resolve(base, L"leads_out").empty());
    EXPECT_FALSE(ExportCacheFolder::Remove(base, base / "leads_out"));
    EXPECT_FALSE(ExportCacheFolder::Remove(base, outside));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    fs::remove(base / "leads_out");
}

TEST(CExportCache, AHostileSavedNameGetsAFolderOfItsOwnAndNothingOutsideIsDeleted)
{
    SiteDoc d;
    const fs::path victim = fs::path(OCAppPaths::GetDataHome()) / "victim";
    fs::create_directories(victim);
    std::ofstream(victim / "work.txt") << "precious";
    fs::path folder;
    {
        CExportCache cache(&d.doc, L"../../victim", true, false);
        folder = cache.GetFolder();
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(folder.parent_path(), cache.GetBaseFolder());
        EXPECT_FALSE(cache.IsPersistent());
    }
    EXPECT_FALSE(fs::exists(folder)) << "a new, unsaved document's folder goes with it";
    EXPECT_TRUE(fs::exists(victim / "work.txt"));
}

TEST(CExportCache, ASavedFolderIsReusedAndKept)
{
    SiteDoc d;
    std::wstring name;
    {
        CExportCache cache(&d.doc, L"", false, false);
        name = cache.GetRelativeFolder();
        cache.KeepFolder();
    }
    CExportCache reopened(&d.doc, name, true, false);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetRelativeFolder(), name);
    EXPECT_TRUE(fs::is_directory(reopened.GetFolder()));
}

TEST(CExportCache, WithDeleteCacheFilesTheCacheIsPrivateToTheUser)
{
    SiteDoc d;
    CExportCache cache(&d.doc, L"", false, true);
    const fs::path base = cache.GetBaseFolder();
    EXPECT_EQ(base.filename(), "VeltoraBitmapCache");
    EXPECT_NE(base.string().rfind(OCAppPaths::GetCacheHome().string(), 0), std::string::npos);
    EXPECT_EQ(fs::status(base).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(cache.GetFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(CExportCache, APictureQueuedTwiceIsConvertedOnceAndThePasteboardIsSkipped)
{
    SiteDoc d;
    BitmapObject* onPage = d.AddPicture(d.doc.GetSpread(0));
    BitmapObject* onPasteboard = d.AddPicture(d.doc.GetModeSpread());
    CExportCache cache(&d.doc, L"", false, false);
    cache.HoldThreads();
    cache.AddObject(onPage, nullptr, false);
    cache.AddObject(onPage, nullptr, false);
    cache.AddObject(onPasteboard, nullptr, false);
    EXPECT_EQ(cache.GetExportThread().GetQueueSize(), 2u);
    cache.ReleaseThreads();
    cache.GetExportThread().WaitUntilFinished();
    EXPECT_EQ(cache.GetExportThread().GetWrittenCount(), 1);
    EXPECT_TRUE(Cached(onPage));
    EXPECT_FALSE(Cached(onPasteboard));
    EXPECT_EQ(onPage->GetExportCacheData()->GetCachePath(), cache.GetFolder());
    EXPECT_FALSE(onPage->IsExportCacheBusy());
}

TEST(CExportCache, WalksQueueMissingFilesAndLevelTwoRedoesEveryFile)
{
    SiteDoc d;
    BitmapObject* a = d.AddPicture(d.doc.GetSpread(0));
    BitmapObject* b = d.AddPicture(d.doc.GetSpread(0));
    CExportCache cache(&d.doc, L"", false, false);
    auto walk = [&](int kind, Spread* spread) {
        cache.RequestVisit(kind, spread);
        cache.OnTimer(false);
        cache.GetVisitorThread().WaitUntilFinished();
        cache.GetExportThread().WaitUntilFinished();
    };
    walk(0, nullptr);
    EXPECT_TRUE(Cached(a));
    EXPECT_TRUE(Cached(b));
    EXPECT_EQ(cache.GetExportThread().GetWrittenCount(), 2);

    walk(0, d.doc.GetSpread(0));
    EXPECT_EQ(cache.GetExportThread().GetWrittenCount(), 2) << "nothing missing, nothing queued";

    a->EnsureExportCacheData().Discard();
    walk(0, nullptr);
    EXPECT_EQ(cache.GetExportThread().GetWrittenCount(), 3);

    walk(2, nullptr);
    EXPECT_EQ(cache.GetExportThread().GetWrittenCount(), 5) << "every picture again";
    EXPECT_TRUE(Cached(a));
    EXPECT_TRUE(Cached(b));
}

TEST(CExportCache, APictureWithoutItsSourceIsDropped)
{
    SiteDoc d;
    BitmapObject* linked = d.AddPicture(d.doc.GetSpread(0));
    const fs::path file = fs::path(OCAppPaths::GetDataHome()) / "soon_gone.png";
    CLtBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(4, 4, 24));
    PictureCodecs::WriteFile(bitmap, file, PictureFormat::kPNG);
    Kernel::CPtr<BitmapResource> gone(new BitmapResource);
    ASSERT_TRUE(gone->Create(file, false));
    fs::remove(file);
    linked->SetResource(gone.get());
    CExportCache cache(&d.doc, L"", false, false);
    cache.AddObject(linked, nullptr, false);
    cache.GetExportThread().WaitUntilFinished();
    EXPECT_EQ(cache.GetExportThread().GetDroppedCount(), 1);
    EXPECT_FALSE(Cached(linked));
}

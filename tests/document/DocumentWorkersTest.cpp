// The picture workers the document owns: the export cache and the
// sub-sampling worker, made through the start-up factories, held, stopped
// and dropped by the document.
#include "DocumentFileSupport.h"

#include "document/RegisterDocumentClasses.h"
#include "document/core/IDocExportCache.h"
#include "document/core/IDocSubsampler.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the document asked of its workers, in order.
struct WorkerLog {
    std::vector<std::string> calls;
    std::vector<std::wstring> madeWith;
    int alive = 0;
};

class LoggingCache : public IDocExportCache {
public:
    LoggingCache(WorkerLog& log, std::wstring folder) : m_log(log), m_folder(L"/cache/" + folder), m_name(folder)
    {
        ++m_log.alive;
    }
    ~LoggingCache() override
    {
        --m_log.alive;
        m_log.calls.push_back("gone");
    }
    const std::filesystem::path& GetFolder() const override { return m_folder; }
    std::wstring GetRelativeFolder() const override { return m_name; }
    void KeepFolder() override { m_log.calls.push_back("keep"); }
    void QueueObject(CObject*) override { m_log.calls.push_back("queue"); }
    void HoldThreads() override { m_log.calls.push_back("hold"); }
    void ReleaseThreads() override { m_log.calls.push_back("release"); }
    void StopThreads() override { m_log.calls.push_back("stop"); }
    void RestartThreads() override { m_log.calls.push_back("restart"); }

private:
    WorkerLog& m_log;
    std::filesystem::path m_folder;
    std::wstring m_name;
};

class LoggingSubsampler : public IDocSubsampler {
public:
    LoggingSubsampler(WorkerLog& log, KendrelDoc& document) : m_log(log), m_document(document) {}
    ~LoggingSubsampler() override { m_log.calls.push_back("subsampler gone"); }
    void QueueSubsample(CObject*, int level) override
    {
        m_log.calls.push_back("level " + std::to_string(level));
        ++m_queued;
    }
    void Cancel() override
    {
        // The document holds its lock while the worker gives up: another
        // thread cannot take it.
        const bool locked = std::async(std::launch::async, [this] {
                                OCCriticalSection& lock = m_document.GetLock();
                                const bool free = lock.TryLock();
                                if (free)
                                    lock.Unlock();
                                return !free;
                            }).get();
        m_log.calls.push_back(locked ? "cancel under lock" : "cancel");
        m_queued = 0;
    }
    bool IsIdle() const override { return m_queued == 0; }

private:
    WorkerLog& m_log;
    KendrelDoc& m_document;
    int m_queued = 0;
};

class DocumentWorkers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
    }

    void SetUp() override
    {
        WorkerLog* log = &m_log;
        KendrelDoc::SetExportCacheFactory([log](KendrelDoc&, const std::wstring& saved) {
            log->madeWith.push_back(saved);
            return std::make_unique<LoggingCache>(*log, saved.empty() ? L"fresh" : saved);
        });
    }
    void TearDown() override
    {
        KendrelDoc::SetExportCacheFactory({});
        KendrelDoc::SetSubsamplerFactory({});
    }

    WorkerLog m_log;
};

using Calls = std::vector<std::string>;

TEST_F(DocumentWorkers, TheCacheIsMadeOnFirstUseAndHeldOrOffWhenAsked)
{
    KendrelDoc doc;
    BitmapObject picture;
    EXPECT_EQ(doc.GetExportCache(false), nullptr) << "nothing until it is used";
    doc.SetExportCachingEnabled(false);
    doc.UpdateExportCache(&picture);
    EXPECT_EQ(doc.GetExportCacheFolder(), std::filesystem::path()) << "caching off";
    EXPECT_EQ(doc.GetExportCache(false), nullptr);
    doc.SetExportCachingEnabled(true);

    doc.SetExportCacheHold(true);
    doc.UpdateExportCache(&picture);
    EXPECT_EQ(doc.GetExportCache(false), nullptr) << "nothing is queued while held";
    doc.SetExportCacheHold(false);
    doc.UpdateExportCache(&picture);
    doc.UpdateExportCache(&picture);
    EXPECT_EQ(doc.GetExportCacheFolder(), std::filesystem::path(L"/cache/fresh"));
    EXPECT_EQ(m_log.madeWith.size(), 1u) << "one cache";
    doc.SetExportCacheHold(true);
    doc.SetExportCacheHold(true);
    doc.SetExportCacheHold(false);
    EXPECT_EQ(m_log.calls, (Calls{"queue", "queue", "hold", "release"}));

    // The effects pass holds the cache for its own duration only.
    m_log.calls.clear();
    doc.OnHint(KendrelDoc::HINT_RECOMPUTE_EFFECTS, nullptr);
    EXPECT_EQ(m_log.calls, (Calls{"hold", "release"}));
    EXPECT_FALSE(doc.IsExportCacheHeld());
    doc.SetExportCacheHold(true);
    m_log.calls.clear();
    doc.OnHint(KendrelDoc::HINT_RECOMPUTE_EFFECTS, nullptr);
    EXPECT_TRUE(m_log.calls.empty()) << "held before, held after";
    EXPECT_TRUE(doc.IsExportCacheHeld());
}

TEST_F(DocumentWorkers, WorkersStopBeforeTheDocumentIsEmptiedOrGone)
{
    {
        KendrelDoc doc;
        BitmapObject picture;
        doc.SetQuiet(true);
        doc.UpdateExportCache(&picture);
        ASSERT_EQ(m_log.alive, 1);
        m_log.calls.clear();
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(m_log.calls, (Calls{"stop", "gone"}));
        EXPECT_EQ(doc.GetExportCache(false), nullptr);
        doc.UpdateExportCache(&picture);
        EXPECT_EQ(m_log.alive, 1) << "a new one for the new contents";
        m_log.calls.clear();
    }
    EXPECT_EQ(m_log.alive, 0);
    EXPECT_EQ(m_log.calls, (Calls{"stop", "gone"}));
}

TEST_F(DocumentWorkers, TheSavedDocumentNamesItsCacheFolderAndReopensIt)
{
    vt::test::TempDir dir;
    const auto withCache = dir / "cache.vtp";
    const auto without = dir / "plain.vtp";
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(doc.OnSaveDocument(without));
        EXPECT_TRUE(m_log.madeWith.empty()) << "saving makes no cache";
        BitmapObject picture;
        doc.UpdateExportCache(&picture);
        m_log.calls.clear();
        ASSERT_TRUE(doc.OnSaveDocument(withCache));
        EXPECT_EQ(m_log.calls, (Calls{"keep"})) << "the folder outlives the session";
    }
    m_log.madeWith.clear();
    KendrelDoc back;
    back.SetQuiet(true);
    ASSERT_TRUE(back.OnOpenDocument(withCache));
    EXPECT_EQ(m_log.madeWith, (std::vector<std::wstring>{L"fresh"}));
    ASSERT_NE(back.GetExportCache(false), nullptr);
    ASSERT_TRUE(back.OnOpenDocument(without));
    EXPECT_EQ(back.GetExportCache(false), nullptr) << "the old cache went with the old contents";
    EXPECT_EQ(m_log.madeWith.size(), 1u);
}

TEST_F(DocumentWorkers, SubsamplingNeedsAWorkerAndFlushesUnderTheLock)
{
    KendrelDoc doc;
    BitmapObject picture;
    doc.QueueBitmapSubsample(&picture, 2);
    EXPECT_EQ(doc.GetSubsampler(), nullptr) << "no factory: nothing is queued";
    EXPECT_TRUE(doc.IsSubsampleIdle());

    WorkerLog* log = &m_log;
    bool mainView = false;
    KendrelDoc::SetSubsamplerFactory([log, &mainView](KendrelDoc& document) -> std::unique_ptr<IDocSubsampler> {
        if (!mainView)
            return nullptr;
        return std::make_unique<LoggingSubsampler>(*log, document);
    });
    doc.QueueBitmapSubsample(&picture, 1);
    EXPECT_EQ(doc.GetSubsampler(), nullptr) << "without a main view";
    mainView = true;
    doc.QueueBitmapSubsample(&picture, 3);
    doc.QueueBitmapSubsample(nullptr, 4);
    EXPECT_FALSE(doc.IsSubsampleIdle());
    doc.FlushSubsampling();
    EXPECT_TRUE(doc.IsSubsampleIdle());
    EXPECT_EQ(m_log.calls, (Calls{"level 3", "cancel under lock"}));
}

} // namespace

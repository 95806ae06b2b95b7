#include "ViewTestSupport.h"

#include "document/core/AppSettingsSource.h"
#include "platform/common/OCVersionString.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "support/TempDir.h"
#include "document/tile/TileEngine.h"
#include "view/KendrelDropTarget.h"
#include "view/ViewEvents.h"

#include <gtest/gtest.h>

#include <fstream>

using vt::test::ColourBox;
using vt::test::ViewDoc;

namespace {

// Takes every object; records feedback and drops.
struct TakeAll : MediaBarDropTarget {
    explicit TakeAll(std::vector<std::string>* log) : log(log) {}
    bool Accept(DrawObject*, CPoint) override { return true; }
    void Drop(DrawObject*, DrawObject* picture, CPoint) override
    {
        log->push_back("drop");
        delete picture;
    }
    void Feedback(DrawObject*, CPoint, bool on) override { log->push_back(on ? "on" : "off"); }
    std::vector<std::string>* log;
};

struct DropFixture {
    DropFixture()
    {
        SetAppSettingsSource(&settings);
        settings.Set(L"Picture Import Suggest Embed Size", 0);
        KendrelDropTarget::SetMediaBarFactory([this] {
            std::vector<std::unique_ptr<MediaBarDropTarget>> targets;
            targets.push_back(std::make_unique<TakeAll>(&log));
            return targets;
        });
        KendrelDropTarget::Services s;
        s.canImport = [](const std::filesystem::path& p) { return p.extension() == ".png"; };
        s.openDocument = [this](const std::filesystem::path& p) { opened.push_back(p); };
        s.isOwnDocument = [](const std::filesystem::path& p) { return p.stem() == "mine"; };
        s.importPicture = [](const std::filesystem::path&, KendrelView&) -> DrawObject* {
            return new ColourBox(CRect(0, 0, 10, 10), 0);
        };
        s.warn = [this](const std::wstring& text) { warnings.push_back(text); };
        s.paste = [this](const DragData&, KendrelView&, CPoint, int flags) { pasted.push_back(flags); };
        KendrelDropTarget::SetServices(s);
        target = std::make_unique<KendrelDropTarget>();
        target->AttachView(*d.view);
        // An object under every point of the page for the media targets.
        under = d.AddBox(0, d.doc.GetSpread(0)->GetPageRect(0), 0xFF);
    }
    ~DropFixture()
    {
        target.reset();
        KendrelDropTarget::SetMediaBarFactory(nullptr);
        KendrelDropTarget::SetServices({});
        SetAppSettingsSource(nullptr);
    }
    CPoint PageCentre() const
    {
        Spread* spread = d.doc.GetSpread(0);
        return d.view->PaperToClient(
            d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(spread->GetPageRect(0).CenterPoint()));
    }
    std::filesystem::path File(const std::filesystem::path& name, size_t bytes)
    {
        const auto path = dir.Path() / name;
        std::ofstream(path) << std::string(bytes, 'x');
        return path;
    }
    OCAttributesMgr settings;
    ViewDoc d;
    vt::test::TempDir dir;
    std::vector<std::string> log;
    std::vector<std::filesystem::path> opened;
    std::vector<std::wstring> warnings;
    std::vector<int> pasted;
    std::unique_ptr<KendrelDropTarget> target;
    ColourBox* under = nullptr;
};

} // namespace

TEST(KendrelDropTarget, OnePictureShowsMediaFeedbackTwoNever)
{
    DropFixture f;
    const CPoint at = f.d.view->PaperToClient(f.d.view->GetTileEngine()->GetSpreadToViewTransform(f.d.doc.GetSpread(0)).Applied(f.d.doc.GetSpread(0)->GetPageRect(0).CenterPoint()));
    DragData two{{f.File("a.png", 4000), f.File("b.png", 4000)}};
    f.target->OnDragEnter(two, 0, at);
    f.target->OnDragOver(two, 0, at);
    EXPECT_TRUE(f.log.empty());
    f.target->OnDragLeave();

    DragData one{{f.File("a.png", 4000)}};
    f.target->OnDragEnter(one, 0, at);
    EXPECT_EQ(f.target->OnDragOver(one, 0, at), ViewEvent::kDropCopy);
    EXPECT_EQ(f.target->OnDragOver(one, ViewEvent::kShift, at), ViewEvent::kDropLink);
    EXPECT_EQ(f.target->GetFeedbackObject(), f.under);
    EXPECT_EQ(f.target->OnDrop(one, 0, at), ViewEvent::kDropCopy);
    EXPECT_EQ(f.log.back(), "drop");
    EXPECT_TRUE(f.pasted.empty());
}

TEST(KendrelDropTarget, SmallPictureSuggestsALinkWithoutShift)
{
    DropFixture f;
    f.settings.Set(L"Picture Import Suggest Embed Size", 8);
    DragData small{{f.File("small.png", 3 * 1024)}};
    f.target->OnDragEnter(small, 0, f.PageCentre());
    EXPECT_EQ(f.target->OnDragOver(small, 0, f.PageCentre()), ViewEvent::kDropLink);
    EXPECT_EQ(f.target->OnDragOver(small, ViewEvent::kControl, f.PageCentre()), ViewEvent::kDropCopy);
}

TEST(KendrelDropTarget, ADocumentFileOpensAForeignOneIsRefused)
{
    DropFixture f;
    const std::wstring ext = L"." + OCVersionString(25026).Str();
    DragData mine{{f.File(L"mine" + ext, 10)}};
    EXPECT_EQ(f.target->OnDrop(mine, 0, CPoint(10, 10)), ViewEvent::kDropCopy);
    ASSERT_EQ(f.opened.size(), 1u);
    EXPECT_TRUE(f.pasted.empty()) << "nothing is inserted";

    DragData foreign{{f.File(L"other" + ext, 10)}};
    EXPECT_EQ(f.target->OnDrop(foreign, 0, CPoint(10, 10)), ViewEvent::kDropNone);
    EXPECT_EQ(f.opened.size(), 1u);
    ASSERT_EQ(f.warnings.size(), 1u);
    EXPECT_NE(f.warnings[0].find(L"other"), std::wstring::npos);
}

TEST(KendrelDropTarget, AnythingElseIsPastedAtThePoint)
{
    DropFixture f;
    DragData text;
    text.payload = std::make_shared<int>(1);
    EXPECT_EQ(f.target->OnDrop(text, 0, CPoint(10, 10)), ViewEvent::kDropCopy);
    EXPECT_EQ(f.pasted, (std::vector<int>{34}));
    EXPECT_FALSE(f.target->IsDragging());
}

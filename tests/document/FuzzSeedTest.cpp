// The archive fuzzer's seeds are made here from the records the code writes
// today, so they track every record change: when a record changes, this test
// fails until the seeds are written again (run it with VT_WRITE_SEEDS set).

#include "attributes/Hyperlink.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "objects/PictureObject.h"
#include "objects/pictures/ArchivedBytes.h"
#include "support/TempDir.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

std::unique_ptr<Spread> TwoLayers()
{
    auto spread = std::make_unique<Spread>();
    spread->InsertPage(nullptr, nullptr);
    spread->AppendChild(new Layer(std::make_shared<LayerInfo>(L"Background")));
    auto* front = new Layer(std::make_shared<LayerInfo>(L"Front"));
    spread->AppendChild(front);
    front->SetLabel(L"Front layer");
    return spread;
}

// A picture with a link and wrap settings, on the first of two layers.
std::unique_ptr<Spread> PictureWithLink()
{
    auto spread = std::make_unique<Spread>();
    spread->InsertPage(nullptr, nullptr);
    auto* layer = new Layer(std::make_shared<LayerInfo>(L"Layer 1"));
    spread->AppendChild(layer);
    spread->AppendChild(new Layer(std::make_shared<LayerInfo>(L"Front")));
    auto* picture = new PictureObject;
    const CRect box(0, 0, 72000, 36000);
    picture->SetBoxes(box, box, box);
    picture->SetSize(CSize(72000, 36000));
    Hyperlink link;
    link.SetURL(L"https://example.org/");
    picture->SetHyperlink(&link);
    picture->SetClickScript(L"go()");
    picture->SetWrapSettings(CRect(100, 200, 300, 400), 1, 2);
    layer->AppendChild(picture);
    return spread;
}

} // namespace

TEST(FuzzSeeds, DrawArchiveSeedsAreTheRecordsWrittenToday)
{
    RegisterDocumentClasses();
    const std::filesystem::path folder =
        vt::test::TestDataDir() / ".." / ".." / "fuzz" / "corpus" / "draw_archive";
    const struct {
        const char* file;
        std::function<std::unique_ptr<Spread>()> make;
    } seeds[] = {
        {"spread_two_layers.bin", TwoLayers},
        {"picture_link.bin", PictureWithLink},
    };
    const bool write = std::getenv("VT_WRITE_SEEDS") != nullptr;
    for (const auto& seed : seeds) {
        const std::unique_ptr<Spread> spread = seed.make();
        const std::string bytes = ArchivedBytes(*spread);
        // What the fuzzer starts from must read back whole.
        std::unique_ptr<CObject> back = ObjectFromArchivedBytes(bytes, RUNTIME_CLASS(Spread));
        auto* read = DynamicDowncast<Spread>(back.get());
        ASSERT_NE(read, nullptr) << seed.file;
        EXPECT_TRUE(read->IsSameAs(*spread, 0)) << seed.file;

        if (write)
            vt::test::WriteFileBytes(folder / seed.file, bytes);
        EXPECT_TRUE(vt::test::ReadFileBytes(folder / seed.file) == bytes)
            << seed.file << " is out of date: run this test with VT_WRITE_SEEDS=1 to write it again";
    }
}

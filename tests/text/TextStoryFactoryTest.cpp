#include "text/CStoryProxy.h"
#include "text/ColumnProxy.h"
#include "text/StoryFormat.h"
#include "text/TextStoryFactory.h"

#include "platform/story/CExporter.h"
#include "platform/story/CImporter.h"
#include "platform/story/CStoryFormats.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "text/RegisterTextClasses.h"

#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "platform/system/OCAppRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

TEST(TextStoryFactoryTest, OneFactoryServesEveryThread)
{
    std::vector<TextStoryFactory*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = GetTextStoryFactory(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(std::set<TextStoryFactory*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen[0], GetTextStoryFactory());
    EXPECT_NE(seen[0], nullptr);

    // The engine's operations give the program's classes.
    TextStoryFactory* factory = GetTextStoryFactory();
    Kernel::CPtr<Story::CColumn> column = factory->NewColumn();
    EXPECT_NE(dynamic_cast<ColumnProxy*>(column.get()), nullptr);
    Kernel::CPtr<Story::CStory> story = factory->NewStory();
    EXPECT_EQ(story->GetLength(), 0u);
    EXPECT_NE(factory->NewStory(), story);
    auto* proxy = dynamic_cast<CStoryProxy*>(story.get());
    ASSERT_NE(proxy, nullptr);
    EXPECT_FALSE(proxy->IsHtmlText());
    EXPECT_NE(dynamic_cast<CStoryProxy*>(story->Clone().get()), nullptr);
}

TEST(TextStoryFactoryTest, NewLayoutsShowTheMarksTheSettingsAskFor)
{
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    ASSERT_NE(settings, nullptr);
    TextStoryFactory factory;
    for (bool index : {false, true}) {
        for (bool variables : {false, true}) {
            settings->SetBool(L"Settings", L"Show Index Marks", index);
            settings->SetBool(L"Settings", L"Show Variables", variables);
            for (const Kernel::CPtr<Story::CLayout>& layout : {factory.NewLayout(), factory.NewNoteLayout()}) {
                EXPECT_EQ(layout->Get(TextStoryFactory::kShowIndexMarksOption), index) << index << variables;
                EXPECT_EQ(layout->Get(TextStoryFactory::kShowVariablesOption), variables) << index << variables;
            }
        }
    }
    settings->DeleteValue(L"Settings", L"Show Index Marks");
    settings->DeleteValue(L"Settings", L"Show Variables");
    EXPECT_FALSE(factory.NewLayout()->Get(TextStoryFactory::kShowIndexMarksOption));
}

// Frames that record what was asked of them; a closing frame reports to the
// factory as a window would.
struct FrameLog {
    int made = 0;
    int activated = 0;
    int closed = 0;
    bool fail = false;
};

class FakeFrame : public IStoryFrame {
public:
    FakeFrame(TextStoryFactory& factory, KendrelDoc* document, FrameLog& log)
        : m_factory(factory), m_document(document), m_log(log)
    {
    }
    KendrelDoc* GetDocument() const override { return m_document; }
    void Activate() override { ++m_log.activated; }
    void Close() override
    {
        ++m_log.closed;
        m_factory.OnStoryFrameClosed(this);
        m_open = false;
    }
    bool IsOpen() const { return m_open; }

private:
    TextStoryFactory& m_factory;
    KendrelDoc* m_document;
    FrameLog& m_log;
    bool m_open = true;
};

class FakeTemplate : public IStoryFrameTemplate {
public:
    FakeTemplate(TextStoryFactory& factory, FrameLog& log) : m_factory(factory), m_log(log) {}
    IStoryFrame* CreateFrame(KendrelDoc* document) override
    {
        if (m_log.fail)
            return nullptr;
        ++m_log.made;
        m_frames.push_back(std::make_unique<FakeFrame>(m_factory, document, m_log));
        return m_frames.back().get();
    }

private:
    TextStoryFactory& m_factory;
    FrameLog& m_log;
    std::vector<std::unique_ptr<FakeFrame>> m_frames;
};

TEST(TextStoryFactoryTest, OneStoryEditorForOneDocumentAtATime)
{
    // Documents are only compared, never used: any distinct addresses serve.
    int a = 0, b = 0;
    KendrelDoc* first = reinterpret_cast<KendrelDoc*>(&a);
    KendrelDoc* second = reinterpret_cast<KendrelDoc*>(&b);

    TextStoryFactory factory;
    EXPECT_EQ(factory.OpenStoryFrame(first), nullptr);  // no window can be made yet
    EXPECT_EQ(factory.GetStoryFrame(first), nullptr);

    FrameLog log;
    factory.SetStoryFrameTemplate(std::make_unique<FakeTemplate>(factory, log));
    IStoryFrame* frame = factory.OpenStoryFrame(first);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetDocument(), first);
    EXPECT_EQ(factory.OpenStoryFrame(first), frame);
    EXPECT_EQ(log.made, 1);
    EXPECT_EQ(log.activated, 1);
    EXPECT_EQ(factory.GetStoryFrame(second), frame);  // the open editor, whatever it shows

    IStoryFrame* other = factory.OpenStoryFrame(second);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, frame);
    EXPECT_FALSE(static_cast<FakeFrame*>(frame)->IsOpen());
    EXPECT_EQ(log.closed, 1);
    EXPECT_EQ(factory.GetStoryFrame(first), other);

    // The user closes the window: it is not handed out again.
    other->Close();
    EXPECT_EQ(factory.GetStoryFrame(second), nullptr);
    // A window that cannot be made leaves no editor behind.
    log.fail = true;
    EXPECT_EQ(factory.OpenStoryFrame(second), nullptr);
    EXPECT_EQ(factory.GetStoryFrame(second), nullptr);
}

TEST(TextStoryFactoryTest, FormatTablesInTheOrderTheyAreTried)
{
    using K = StoryFormat::Kind;
    struct Row {
        K kind;
        const wchar_t* description;
        const wchar_t* clipboard;
        const wchar_t* extensions;
    };
    const std::vector<Row> import{
        {K::NamedProperties, L"", L"", L""},
        {K::Native, L"Scrivane Text", L"OrvelStoryKendrel12", L"*.zpt"},
        {K::Native, L"Scrivane Text", L"OrvelStoryKendrel11", L"*.zpt"},
        {K::Native, L"Scrivane Text", L"OrvelStoryKendrel10", L"*.zpt"},
        {K::Native, L"Scrivane 8 Text", L"OrvelStory", L""},
        {K::EngineDefaults, L"", L"", L""},
    };
    const std::vector<Row> exportRows{
        {K::NamedProperties, L"", L"", L""}, {K::EngineDefaults, L"", L"", L""}, {K::ObjectStyles, L"", L"", L""}};
    for (const auto& [table, expected] : {std::pair{StoryFormat::ImportFormats(), import},
                                          std::pair{StoryFormat::ExportFormats(), exportRows}}) {
        ASSERT_EQ(table.size(), expected.size());
        for (size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].kind, expected[i].kind) << i;
            EXPECT_EQ(table[i].GetDescription(), expected[i].description) << i;
            EXPECT_EQ(table[i].GetClipboardName(), expected[i].clipboard) << i;
            EXPECT_EQ(table[i].GetExtensions(), expected[i].extensions) << i;
        }
    }
}

} // namespace

TEST(TextStoryFactoryTest, StoriesTravelInThePropertyFormFirst)
{
    OrvelGDI::RegisterGraphicsClasses();
    RegisterTextClasses();
    TextStoryFactory* factory = GetTextStoryFactory();
    auto importer = factory->NewImporter(nullptr, nullptr);
    std::vector<std::string> names;
    for (const auto& format : importer->GetFormats())
        names.push_back(format->GetClipboardName());
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[0], Story::kPropertyFormatName);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 5),
              (std::vector<std::string>{"OrvelStoryKendrel12", "OrvelStoryKendrel11", "OrvelStoryKendrel10",
                                        "OrvelStory"}));
    EXPECT_EQ(importer->GetFormats()[1]->GetExtensions(), L"*.zpt");
    EXPECT_EQ(importer->GetFormats()[4]->GetDescription(), L"Scrivane 8 Text");
    EXPECT_NE(importer->FindPlainFormat(), nullptr);

    auto exporter = factory->NewExporter(nullptr);
    ASSERT_FALSE(exporter->GetFormats().empty());
    EXPECT_EQ(exporter->GetFormats()[0]->GetClipboardName(), Story::kPropertyFormatName);
    // A story written by the exporter comes back through the importer with the program's attributes.
    Kernel::CPtr<Story::CStory> story = factory->NewStory();
    story->SetText(L"text with the program's defaults");
    Story::CStory::Fragment piece;
    ASSERT_TRUE(importer->Import(exporter->ExportAll(*story, 0, story->GetLength()), piece));
    EXPECT_EQ(piece.text, story->GetText());
    EXPECT_TRUE(Story::CStory::FromFragment(piece)->GetGlyphAtts(0)->GetAtt(TextStoryFactory::kTransparencyAtt));
}

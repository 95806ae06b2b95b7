#include "TargetTestSupport.h"

#include "cmdtargets/ClipboardCmdTarget.h"
#include "cmdtargets/ICommandPrompt.h"
#include "cmdtargets/IClipboard.h"
#include "cmdtargets/InsertCmdTarget.h"
#include "document/Layer.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/story/CRoot.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

namespace {

struct ScriptedPrompt : ICommandPrompt {
    bool ChoosePictures(bool several, PictureChoice& choice) override
    {
        askedForSeveral = several;
        choice = pictures;
        return answer;
    }
    bool ChooseTextFile(std::filesystem::path& file) override
    {
        file = textFile;
        return answer;
    }
    bool ChooseColour(uint32_t&) override { return false; }
    bool answer = true;
    bool askedForSeveral = false;
    PictureChoice pictures;
    std::filesystem::path textFile;
};

struct InsertFixture : BoundTarget<InsertCmdTarget> {
    InsertFixture() : root(GetTextStoryFactory(), 72000)
    {
        static const bool registered = [] {
            OrvelGDI::DocResource::RegisterClasses();
            RegisterPictureClasses();
            RegisterTextClasses();
            RegisterTextObjectClasses();
            return true;
        }();
        (void)registered;
        doc.doc.SetStoryRoot(&root);
        SetCommandPrompt(&prompt);
        SetDocumentPrompt(&messages);
        view.engine.SetCurrentPage(0);
    }
    ~InsertFixture()
    {
        SetCommandPrompt(nullptr);
        SetDocumentPrompt(nullptr);
        doc.doc.SetStoryRoot(nullptr);
    }
    std::vector<DrawObject*> OnPage()
    {
        std::vector<DrawObject*> all;
        for (Tree* t = doc.PageSpread(0)->GetPrimaryLayer()->GetFirstChild(); t; t = t->GetNextSibling())
            all.push_back(DrawObject::AsDrawObject(t));
        return all;
    }
    Story::CRoot root;
    ScriptedPrompt prompt;
    vt::test::RecordingPrompt messages;
    vt::test::TempDir temp;
};

} // namespace

TEST(InsertCmdTarget, InsertsARealPictureOnThePageAsOneUndoStep)
{
    InsertFixture f;
    f.prompt.pictures.files = {vt::test::TestDataDir() / "pictures" / "bitmap_object.png"};
    f.Run(InsertCmdTarget::ID_INSERT_PICTURE);
    EXPECT_TRUE(f.prompt.askedForSeveral);
    auto objects = f.OnPage();
    ASSERT_EQ(objects.size(), 1u);
    auto* picture = DynamicDowncast<BitmapObject>(objects[0]);
    ASSERT_NE(picture, nullptr);
    CSize pixels;
    ASSERT_TRUE(picture->GetPixelSize(pixels));
    EXPECT_GT(pixels.cx, 0);
    EXPECT_EQ(f.view.selection.GetSingleObject(), picture);
    const CRect page = f.doc.PageSpread(0)->GetPageRect(0);
    const CRect box = picture->GetSpreadBounds();
    EXPECT_TRUE(page.PtInRect(box.CenterPoint())) << "placed on the page";

    f.doc.Stack().Undo();
    EXPECT_TRUE(f.OnPage().empty());
    f.doc.Stack().Redo();
    EXPECT_EQ(f.OnPage().size(), 1u);
}

TEST(InsertCmdTarget, RefusedPicturesInsertNothing)
{
    InsertFixture f;
    vt::test::WriteFileBytes(f.temp / "empty.png", "");
    vt::test::WriteFileBytes(f.temp / "notes.png", "not a picture at all");
    const std::vector<std::filesystem::path> cases[] = {
        {f.temp / "empty.png"},
        {vt::test::TestDataDir() / "pictures" / "bitmap_object.png", f.temp / "empty.png"},
        {f.temp / "notes.png"},
    };
    for (const auto& files : cases) {
        f.messages.messages.clear();
        f.prompt.pictures.files = files;
        f.Run(InsertCmdTarget::ID_INSERT_PICTURE);
        EXPECT_TRUE(f.OnPage().empty()) << files.back();
        EXPECT_EQ(f.messages.messages.size(), 1u) << files.back();
    }
    f.prompt.answer = false;
    f.prompt.pictures.files = {vt::test::TestDataDir() / "pictures" / "bitmap_object.png"};
    f.Run(InsertCmdTarget::ID_INSERT_PICTURE);
    EXPECT_TRUE(f.OnPage().empty()) << "cancelled";
    EXPECT_EQ(f.doc.Stack().GetSize(), 0);
}

TEST(InsertCmdTarget, ImportsATextFileIntoANewFrame)
{
    InsertFixture f;
    vt::test::WriteFileBytes(f.temp / "notes.txt", "\xEF\xBB\xBFHello \xC3\xA9t\xC3\xA9\r\nSecond line\rThird\n");
    f.prompt.textFile = f.temp / "notes.txt";
    f.Run(InsertCmdTarget::ID_IMPORT_TEXT);
    auto objects = f.OnPage();
    ASSERT_EQ(objects.size(), 1u);
    auto* frame = DynamicDowncast<Frame>(objects[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetText(), L"Hello \u00e9t\u00e9\nSecond line\nThird");
    EXPECT_EQ(f.view.selection.GetSingleObject(), frame);
    f.doc.Stack().Undo();
    EXPECT_TRUE(f.OnPage().empty());

    f.prompt.textFile = f.temp / "missing.txt";
    f.Run(InsertCmdTarget::ID_IMPORT_TEXT);
    EXPECT_TRUE(f.OnPage().empty());
    EXPECT_EQ(f.messages.messages.size(), 1u);
}

TEST(InsertCmdTarget, ToolCommandsCheckWhileTheirToolIsCurrent)
{
    InsertFixture f;
    EXPECT_FALSE(f.Update(InsertCmdTarget::ID_INSERT_LOGO).enabled);
    const auto state = f.Update(InsertCmdTarget::ID_INSERT_HOTSPOT);
    EXPECT_TRUE(state.enabled);
    EXPECT_EQ(state.check, 0);
}

TEST(InsertCmdTarget, ContinuedNoticesFollowTheSelectedFrame)
{
    InsertFixture f;
    EXPECT_FALSE(f.Update(InsertCmdTarget::ID_CONTINUED_ON).enabled) << "no frame";
    auto* frame = new Frame;
    frame->InitialiseInRect(CRect(0, 0, 100000, 50000));
    f.doc.PageSpread(0)->GetTopLayer()->AppendChild(frame);
    f.Select({frame});
    struct Case {
        int continued;
        bool onEnabled, onChecked, fromEnabled, fromChecked;
    };
    const Case cases[] = {
        {Frame::kNotContinued, true, false, true, false},
        {Frame::kContinuedOn, true, true, false, false},
        {Frame::kContinuedFrom, false, false, true, true},
    };
    for (const Case& c : cases) {
        frame->SetContinuedFrameType(c.continued);
        const auto on = f.Update(InsertCmdTarget::ID_CONTINUED_ON);
        const auto from = f.Update(InsertCmdTarget::ID_CONTINUED_FROM);
        EXPECT_EQ(on.enabled, c.onEnabled) << c.continued;
        EXPECT_EQ(on.check == 1, c.onChecked) << c.continued;
        EXPECT_EQ(from.enabled, c.fromEnabled) << c.continued;
        EXPECT_EQ(from.check == 1, c.fromChecked) << c.continued;
    }
}

TEST(InsertCmdTarget, AnImportedFrameCopiesAndPastesWithItsText)
{
    InsertFixture f;
    MemoryClipboard clipboard;
    ClipboardCmdTarget::SetClipboard(&clipboard);
    ClipboardCmdTarget clip;
    static_cast<BaseCmdTarget&>(clip).Init(&f.doc.doc, &f.view);
    vt::test::WriteFileBytes(f.temp / "notes.txt", "Some words");
    DrawObject* frame = f.target.InsertTextFile(f.temp / "notes.txt");
    ASSERT_NE(frame, nullptr);
    f.Select({frame});
    clip.DoCommand(ClipboardCmdTarget::ID_EDIT_COPY);
    EXPECT_EQ(clipboard.GetContent().text, L"Some words");
    ASSERT_TRUE(clip.PasteFromClipboard(true));
    auto objects = f.OnPage();
    ASSERT_EQ(objects.size(), 2u);
    auto* copy = DynamicDowncast<Frame>(objects[1]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetText(), L"Some words");
    ClipboardCmdTarget::SetClipboard(nullptr);
}

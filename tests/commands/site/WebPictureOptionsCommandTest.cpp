// The site's picture export options swapped in and given back exactly: the
// very options it had, or none when it had none.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/site/WebPictureOptionsCmd.h"
#include "web/site/pictures/WebPictureOptions.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

std::unique_ptr<WebPictureOptions> Jpeg(int compression)
{
    auto options = std::make_unique<WebPictureOptions>();
    options->exportFormat = WebPictureOptions::kJpeg;
    options->jpegCompression = compression;
    return options;
}

const WebPictureOptions* OptionsOf(CmdDoc& d)
{
    return dynamic_cast<const WebPictureOptions*>(d.doc.GetKeyedObject(L"WebPictureOptions"));
}

} // namespace

TEST(WebPictureOptionsCommand, TheOptionsSwapInAndUndoGivesBackWhatTheSiteHad)
{
    for (bool hadOptions : {false, true}) {
        SCOPED_TRACE(hadOptions ? "had options" : "had none");
        CmdDoc d(1);
        if (hadOptions)
            d.doc.SetKeyedObject(L"WebPictureOptions", Jpeg(20));
        const WebPictureOptions* had = OptionsOf(d);
        const std::string before = d.Saved();
        auto* command = new WebPictureOptionsCmd(&d.doc, Jpeg(70));
        EXPECT_EQ(command->GetDescription(0), L"Set Web Site Properties");
        d.Run(Kernel::CPtr<DocumentCmd>(command));
        const WebPictureOptions* made = OptionsOf(d);
        auto done = [&] {
            ASSERT_NE(OptionsOf(d), nullptr);
            EXPECT_EQ(OptionsOf(d), made);
            EXPECT_EQ(OptionsOf(d)->jpegCompression, 70);
        };
        done();
        vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] { EXPECT_EQ(OptionsOf(d), had); });
    }
}

// Auto-flow of photos into the empty picture frames of a site: frames in
// document order take the photos in list order, as one undo step.
#include "../SameSaved.h"
#include "TestBitmap.h"

#include "commands/objects/ImageAutoFlowCmd.h"
#include "commands/objects/ImageAutoFlowVisitor.h"
#include "objects/PictureObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <gtest/gtest.h>

using vt::test::Bitmap;
using vt::test::CmdDoc;

namespace {

struct Site {
    // `frameCount` empty frames spread over two pages, with a shape between
    // the first two so the pictures must keep their places in the order.
    explicit Site(int frameCount)
    {
        RegisterPictureClasses();
        // A walk of the document makes the pasteboard and typed spreads it
        // lacks; an open site has them.
        ImageAutoFlowVisitor().VisitDocument(&d.doc);
        for (int i = 0; i < frameCount; ++i) {
            if (i == 1)
                d.AddShape(0, CRect(0, 0, 1000, 1000));
            auto* frame = new PictureObject;
            const CRect box(0, 0, 20000, 10000);
            frame->SetBoxes(box, box, box);
            frame->SetSize(box.Size());
            frame->Transform(O2DLtTranslate(25000 * i, 0));
            d.PageSpread(i % 2)->GetTopLayer()->AppendChild(frame);
            this->frames.push_back(frame);
        }
    }
    std::vector<Kernel::CPtr<OrvelGDI::DocResource>> Photos(int count)
    {
        std::vector<Kernel::CPtr<OrvelGDI::DocResource>> photos;
        for (int i = 0; i < count; ++i)
            photos.emplace_back(Bitmap(10 + i, 10).get());
        return photos;
    }
    // What stands in the layers of the two pages, in order: the width of a
    // placed picture's image, 0 for an empty frame, -1 for anything else.
    std::vector<int> Contents() const
    {
        std::vector<int> seen;
        for (int page = 0; page < 2; ++page)
            for (Tree* t = d.PageSpread(page)->GetTopLayer()->GetFirstChild(); t; t = t->GetNextSibling()) {
                if (auto* bitmap = dynamic_cast<BitmapObject*>(t))
                    seen.push_back(bitmap->GetBitmapResource()->GetOriginalSize().cx);
                else if (auto* frame = dynamic_cast<PictureObject*>(t); frame && !frame->GetResource())
                    seen.push_back(0);
                else
                    seen.push_back(-1);
            }
        return seen;
    }
    CmdDoc d{2};
    std::vector<PictureObject*> frames;
};

} // namespace

TEST(ImageAutoFlow, FramesInPageOrderTakeThePhotosInListOrder)
{
    const struct {
        const char* name;
        int frames, photos;
        std::vector<int> after; // page 1's layer, then page 2's
    } rows[] = {
        // Frames 0, 2 and 4 lie on the first page, 1 and 3 on the second.
        {"three photos, five frames", 5, 3, {10, -1, 11, 12, 0, 0}},
        {"five photos, three frames", 3, 5, {10, -1, 11, 12}},
        {"no photo", 2, 0, {0, -1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Site s(row.frames);
        const std::string before = s.d.Saved();
        const std::vector<int> empty = s.Contents();
        auto* command = new ImageAutoFlowCmd(&s.d.doc, s.Photos(row.photos));
        s.d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(s.Contents(), row.after);
        EXPECT_EQ(command->GetFilledCount(), std::min(row.frames, row.photos));
        if (row.photos == 0) {
            EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
            continue;
        }
        const std::string after = s.d.Saved();
        ASSERT_EQ(s.d.Stack().GetSize(), 1) << "one undo step";
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(s.d.Stack().Undo());
            EXPECT_EQ(s.Contents(), empty);
            EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before)) << "undo, round " << round;
            ASSERT_TRUE(s.d.Stack().Redo());
            EXPECT_EQ(s.Contents(), row.after);
            EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after)) << "redo, round " << round;
        }
    }
}

TEST(ImageAutoFlow, PhotosWhoseFileIsMissingAndFullPicturesAreLeftOut)
{
    Site s(2);
    // A bitmap already showing an image is never a frame to fill.
    Kernel::CPtr<OrvelGDI::BitmapResource> shown = Bitmap(99, 10);
    s.d.PageSpread(0)->GetTopLayer()->PrependChild(new BitmapObject(shown.get()));
    Kernel::CPtr<OrvelGDI::BitmapResource> missing(new OrvelGDI::BitmapResource);
    missing->SetFileName("/nonexistent/folder/photo.png");
    std::vector<Kernel::CPtr<OrvelGDI::DocResource>> photos{missing.get(), nullptr};
    for (auto& photo : s.Photos(1))
        photos.push_back(photo);
    auto* command = new ImageAutoFlowCmd(&s.d.doc, photos);
    EXPECT_EQ(command->GetPictureCount(), 1u);
    s.d.Run(Kernel::CPtr<DocumentCmd>(command));
    EXPECT_EQ(s.Contents(), (std::vector<int>{99, 10, -1, 0}));
}

TEST(ImageAutoFlow, MasterFramesComeAfterEveryPageFrame)
{
    Site s(1);
    auto* master = new PictureObject;
    const CRect box(0, 0, 5000, 5000);
    master->SetBoxes(box, box, box);
    master->SetSize(box.Size());
    s.d.doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(master);
    s.d.Run(Kernel::CPtr<DocumentCmd>(new ImageAutoFlowCmd(&s.d.doc, s.Photos(1))));
    EXPECT_EQ(s.Contents(), (std::vector<int>{10}));
    EXPECT_EQ(master->GetParent(), s.d.doc.GetMasterSpread(0)->GetTopLayer()) << "the master's frame stays empty";
    s.d.Run(Kernel::CPtr<DocumentCmd>(new ImageAutoFlowCmd(&s.d.doc, s.Photos(1))));
    EXPECT_EQ(master->GetParent(), nullptr) << "filled once the pages have no empty frame";
}

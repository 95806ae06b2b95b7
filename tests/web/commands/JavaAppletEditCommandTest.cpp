// An applet's class file and further files exchanged, undone and redone.
#include "commands/CommandTestDoc.h"

#include "web/commands/JavaAppletEditCmd.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/objects/java/JavaAppletObject.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct AppletScene {
    CmdDoc d{1};
    JavaAppletObject* applet = new JavaAppletObject();
    Kernel::CPtr<FileResource> first{new FileResource};
    Kernel::CPtr<FileResource> second{new FileResource};
    Kernel::CPtr<FileResource> classFile{new FileResource};
    AppletScene()
    {
        applet->InitialiseInRect(CRect(0, 0, 20000, 20000));
        applet->SetClassResource(classFile.get());
        applet->AddJavaResource(first.get());
        applet->AddJavaResource(second.get());
        d.PageSpread(0)->GetTopLayer()->AppendChild(applet);
    }
    void Run(JavaAppletEditCmd* command, std::initializer_list<DrawObject*> objects)
    {
        Selection selection = d.Select(objects);
        d.log.Take();
        d.Run(Kernel::CPtr<SelectionCmd>(command), selection);
    }
    std::vector<FileResource*> Files() const
    {
        std::vector<FileResource*> files;
        for (const auto& f : applet->GetJavaResources())
            files.push_back(f.get());
        return files;
    }
};

} // namespace

TEST(JavaAppletEditCommand, AFurtherFileIsExchangedInItsSlotWithoutHints)
{
    AppletScene s;
    Kernel::CPtr<FileResource> replacement(new FileResource);
    s.Run(new JavaAppletEditCmd(1, replacement.get()), {s.applet});
    const std::vector<FileResource*> done{s.first.get(), replacement.get()};
    const std::vector<FileResource*> undone{s.first.get(), s.second.get()};
    EXPECT_EQ(s.Files(), done);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.Files(), undone);
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(s.Files(), done);
    }
    for (int hint : s.d.log.Take())
        EXPECT_NE(hint, 6) << "the applet changes without feedback hints";
}

TEST(JavaAppletEditCommand, TheClassFileAndItsPlaceAreExchangedWhole)
{
    AppletScene s;
    Kernel::CPtr<FileResource> newClass(new FileResource);
    ResourceOutputPair pair(newClass, nullptr);
    s.Run(new JavaAppletEditCmd(pair), {s.applet});
    EXPECT_EQ(s.applet->GetClassResource(), newClass.get());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(s.applet->GetClassResource(), s.classFile.get());
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_EQ(s.applet->GetClassResource(), newClass.get());
    }
}

// An index out of range, a missing file or another object change nothing,
// and the step still stands on the stack.
TEST(JavaAppletEditCommand, NothingChangesWithoutAnAppletOrASlot)
{
    const struct {
        const char* name;
        int index;
        bool withFile;
        bool onShape;
    } rows[] = {
        {"index equal to the count", 2, true, false},
        {"negative index", -1, true, false},
        {"no file", 0, false, false},
        {"not an applet", 0, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AppletScene s;
        QuickShape* shape = s.d.AddShape(0, CRect(30000, 0, 40000, 10000));
        Kernel::CPtr<FileResource> replacement(new FileResource);
        s.Run(new JavaAppletEditCmd(row.index, row.withFile ? replacement.get() : nullptr),
              {row.onShape ? static_cast<DrawObject*>(shape) : s.applet});
        EXPECT_EQ(s.Files(), (std::vector<FileResource*>{s.first.get(), s.second.get()}));
        EXPECT_EQ(s.d.Stack().GetSize(), 1);
    }
}

// The files of an owner's own HTML code exchanged, whole or by entry.
#include "commands/CommandTestDoc.h"

#include "web/commands/EditObjectResourcesCmd.h"
#include "web/export/code/HTMLAnnotationListOwner.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

std::vector<FileResource*> Files(const HTMLAnnotationListOwner& owner)
{
    std::vector<FileResource*> files;
    for (int i = 0; i < owner.GetResourceCount(); ++i)
        files.push_back(dynamic_cast<ResourceOutputPair&>(*owner.GetResourcePair(i)).GetResource().get());
    return files;
}

struct OwnerScene {
    CmdDoc d{1};
    HTMLAnnotationListOwner owner;
    Kernel::CPtr<FileResource> script{new FileResource};
    Kernel::CPtr<FileResource> style{new FileResource};
    OwnerScene()
    {
        owner.AddResourcePair(std::make_unique<ResourceOutputPair>(script, nullptr));
        owner.AddResourcePair(std::make_unique<ResourceOutputPair>(style, nullptr));
    }
    // Runs the command; undo and redo twice must give the two states.
    void RunWhole(EditObjectResourcesCmd* command, const std::vector<FileResource*>& done)
    {
        const std::vector<FileResource*> before = Files(owner);
        d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(Files(owner), done);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_EQ(Files(owner), before);
            ASSERT_TRUE(d.Stack().Redo());
            EXPECT_EQ(Files(owner), done);
        }
    }
};

} // namespace

TEST(EditObjectResourcesCommand, TheWholeListIsExchanged)
{
    OwnerScene s;
    Kernel::CPtr<FileResource> only(new FileResource);
    ResourceOutputPairList list;
    list.Add(std::make_unique<ResourceOutputPair>(only, nullptr));
    s.RunWhole(new EditObjectResourcesCmd(&s.owner, list), {only.get()});
    s.RunWhole(new EditObjectResourcesCmd(&s.owner, ResourceOutputPairList()), {});
}

TEST(EditObjectResourcesCommand, OneEntryIsExchangedAndAnIndexOutsideChangesNothing)
{
    for (int index : {-1, 0, 1, 2}) {
        SCOPED_TRACE(index);
        OwnerScene s;
        Kernel::CPtr<FileResource> replacement(new FileResource);
        std::vector<FileResource*> done{s.script.get(), s.style.get()};
        if (index == 0 || index == 1)
            done[static_cast<size_t>(index)] = replacement.get();
        s.RunWhole(new EditObjectResourcesCmd(&s.owner, index, replacement.get()), done);
    }
}

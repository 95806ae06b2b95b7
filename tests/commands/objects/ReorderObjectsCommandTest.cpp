// Objects dragged in the object browser onto a layer, into a group, next to
// a group's member or next to another object: the stacking order, the
// places on the page, the groups left too small, and the saved site before,
// after, undone and redone twice.
#include "../SameSaved.h"

#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/ReorderObjectsCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "objects/shapes/GroupObject.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using vt::test::CmdDoc;

namespace {

// s1 s2 G(g1 g2) s3 on the top layer, bottom first; the group moved away
// from where it was made so that its own transform counts.
struct ReorderScene {
    ReorderScene()
    {
        s1 = Shape(L"s1", CRect(1000, 1000, 5000, 5000));
        s2 = Shape(L"s2", CRect(6000, 1000, 9000, 5000));
        g1 = Shape(L"g1", CRect(1000, 8000, 4000, 12000));
        g2 = Shape(L"g2", CRect(5000, 8000, 9000, 12000));
        s3 = Shape(L"s3", CRect(1000, 15000, 5000, 19000));
        Selection members = d.Select({g1, g2});
        d.Run(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd()), members);
        group = dynamic_cast<GroupObject*>(g1->GetParent());
        group->SetLabel(L"G");
        layer->InsertBefore(group);
        s3->Unlink();
        layer->AppendChild(s3);
        Selection moved = d.Select({group});
        d.Run(Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::kMove,
                                                                   O2DLtTranslate(2000, 3000), nullptr, false)),
              moved);
        d.Stack().Clear();
        for (DrawObject* o : {s1, s2, g1, g2, s3})
            boxes[o] = o->GetSpreadBounds();
    }
    QuickShape* Shape(const wchar_t* label, const CRect& r)
    {
        QuickShape* shape = d.AddShape(0, r);
        shape->SetLabel(label);
        return shape;
    }
    static std::wstring Order(const Tree& node)
    {
        std::wstring text;
        for (Tree* t = node.GetFirstChild(); t; t = t->GetNextSibling()) {
            const DrawObject* o = DrawObject::AsDrawObject(t);
            text += (text.empty() ? L"" : L" ") + o->GetLabel();
            if (o->GetFirstChild())
                text += L"(" + Order(*o) + L")";
        }
        return text;
    }
    std::wstring Order() const { return Order(*layer); }
    void ExpectInPlace()
    {
        for (const auto& [o, box] : boxes)
            EXPECT_EQ(o->GetSpreadBounds(), box) << std::wstring(o->GetLabel()).size();
    }

    CmdDoc d{1};
    Layer* layer = d.PageSpread(0)->GetTopLayer();
    QuickShape *s1, *s2, *g1, *g2, *s3;
    GroupObject* group = nullptr;
    std::map<DrawObject*, CRect> boxes;
};

} // namespace

TEST(ReorderObjectsCommand, EachDropIsDoneUndoneAndRedoneWithEveryObjectInPlace)
{
    struct Case {
        const char* name;
        std::function<ReorderObjectsCmd*(ReorderScene&)> make;
        std::wstring done;
    } const cases[] = {
        {"onto the layer: on top",
         [](ReorderScene& s) { return new ReorderObjectsCmd(s.layer, s.d.Select({s.s1, s.s2}), false); },
         L"G(g1 g2) s3 s2 s1"},
        {"out of the group: the lone member dissolves it",
         [](ReorderScene& s) { return new ReorderObjectsCmd(s.layer, s.d.Select({s.g2}), false); },
         L"s1 s2 g1 s3 g2"},
        {"into the group: on top of its members",
         [](ReorderScene& s) { return new ReorderObjectsCmd(s.group, s.d.Select({s.s1, s.s3}), true); },
         L"s2 G(g1 g2 s3 s1)"},
        {"next to a member: into its group, below it",
         [](ReorderScene& s) { return new ReorderObjectsCmd(s.g2, s.d.Select({s.s1, s.s2}), false); },
         L"G(g1 s1 s2 g2) s3"},
        {"next to an object: behind it",
         [](ReorderScene& s) { return new ReorderObjectsCmd(s.s1, s.d.Select({s.s3, s.s2}), false); },
         L"s2 s3 s1 G(g1 g2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReorderScene s;
        const std::wstring order = s.Order();
        ASSERT_EQ(order, L"s1 s2 G(g1 g2) s3");
        const std::string before = s.d.Saved();
        s.d.Run(Kernel::CPtr<DocumentCmd>(c.make(s)));
        EXPECT_EQ(s.d.Stack().GetUndo(0), L"Reorder Objects");
        auto done = [&] {
            EXPECT_EQ(s.Order(), c.done);
            s.ExpectInPlace();
        };
        done();
        vt::test::UndoRedoTwice(s.d, before, s.d.Saved(), done, [&] {
            EXPECT_EQ(s.Order(), order);
            s.ExpectInPlace();
        });
    }
}

TEST(ReorderObjectsCommand, NothingIsDroppedIntoItself)
{
    ReorderScene s;
    const std::string before = s.d.Saved();
    s.d.Run(Kernel::CPtr<DocumentCmd>(new ReorderObjectsCmd(s.g1, s.d.Select({s.group}), false)));
    s.d.Run(Kernel::CPtr<DocumentCmd>(new ReorderObjectsCmd(s.group, s.d.Select({s.group}), true)));
    EXPECT_EQ(s.Order(), L"s1 s2 G(g1 g2) s3");
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
}

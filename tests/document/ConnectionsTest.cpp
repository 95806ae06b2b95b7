#include "document/Connections.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include "DocumentTestObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Leaf = vt::test::PlainObject;

std::string Order(const Tree* parent, const std::vector<const Tree*>& names)
{
    std::string text;
    for (const Tree* c = parent->GetFirstChild(); c; c = c->GetNextSibling())
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == c)
                text += static_cast<char>('a' + i);
    return text;
}

} // namespace

TEST(Connections, PutSiblingsBackInTheirOrderAfterUndoAndRedo)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    auto* spread = new Spread;
    doc.InsertSpread(spread);
    Leaf* objects[5];
    for (Leaf*& o : objects) {
        o = new Leaf;
        spread->AppendChild(o);
    }
    const std::vector<const Tree*> names(objects, objects + 5);
    const Tree* layer = objects[0]->GetParent();
    ASSERT_NE(layer, nullptr);
    // a, c and d leave in this order; each record knows only its previous sibling.
    Selection selection(&doc);
    selection.Add(objects[3]);
    selection.Add(objects[0]);
    selection.Add(objects[2]);
    Connections removed;
    removed.CaptureSelection(selection);
    EXPECT_EQ(Order(layer, names), "be");
    EXPECT_FALSE(removed.AllUnchanged());
    removed.RestoreAll();
    EXPECT_EQ(Order(layer, names), "abcde") << "a returns as the first child";
    EXPECT_TRUE(removed.AllUnchanged());
    removed.CaptureAll();
    EXPECT_EQ(Order(layer, names), "be");
    removed.RestoreAll();
    EXPECT_EQ(Order(layer, names), "abcde");

    // An object that had no parent stays out.
    Leaf loose;
    Selection alone(&doc, &loose);
    Connections none;
    none.CaptureSelection(alone);
    none.RestoreAll();
    EXPECT_EQ(loose.GetParent(), nullptr);

    // A discarded command whose objects are out deletes them with its records.
    auto* shared = new ConnectionsRef;
    Kernel::CPtr<ConnectionsRef> ref(shared);
    Selection last(&doc, objects[4]);
    shared->CaptureSelection(last);
    shared->RemoveAll(true);
    EXPECT_EQ(Order(layer, names), "abcd");
}

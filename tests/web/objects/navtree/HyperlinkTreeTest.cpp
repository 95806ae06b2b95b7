#include "web/objects/navtree/HyperlinkTree.h"

#include "FakeSite.h"
#include "attributes/RegisterAttributeClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "web/objects/navtree/RegisterNavTreeClasses.h"
#include "web/site/actions/RegisterWebActionClasses.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionList.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<HyperlinkTree> Entry(const wchar_t* title)
{
    auto item = std::make_unique<HyperlinkTree>();
    item->SetTitle(title);
    item->SetURL(std::wstring(L"http://example.com/") + title);
    return item;
}

// A(A1 A2(A2x)) B C
std::unique_ptr<HyperlinkTree> Forest()
{
    auto a = Entry(L"A");
    a->AppendChild(Entry(L"A1"));
    auto a2 = Entry(L"A2");
    a2->AppendChild(Entry(L"A2x"));
    a->AppendChild(std::move(a2));
    a->InsertAsLastSibling(Entry(L"B"));
    a->InsertAsLastSibling(Entry(L"C"));
    return a;
}

} // namespace

TEST(HyperlinkTree, ListsAreBuiltAtEitherEnd)
{
    std::unique_ptr<HyperlinkTree> list;
    HyperlinkTree::AddTopLevel(list, nullptr);
    EXPECT_EQ(list, nullptr);
    HyperlinkTree::AddTopLevel(list, Entry(L"b"));
    HyperlinkTree::AddTopLevel(list, Entry(L"c"));
    HyperlinkTree::PrependTopLevel(list, Entry(L"a"));
    EXPECT_EQ(Dump(list.get()), L"a b c");
    EXPECT_EQ(list->GetNextSibling()->GetPreviousSibling(), list.get());

    std::unique_ptr<HyperlinkTree> b = list->GetNextSibling()->Unlink();
    EXPECT_EQ(Dump(list.get()), L"a c");
    EXPECT_EQ(list->GetNextSibling()->GetPreviousSibling(), list.get());
    EXPECT_EQ(b->GetNextSibling(), nullptr);
    list->AppendChild(std::move(b));
    EXPECT_EQ(list->GetFirstChild()->GetParent(), list.get());
    EXPECT_EQ(Dump(list.get()), L"a(b) c");
}

TEST(HyperlinkTree, CloningAFirstRootBringsItsSiblings)
{
    auto forest = Forest();
    auto all = forest->CloneTree();
    EXPECT_EQ(Dump(all.get()), L"A(A1 A2(A2x)) B C");
    EXPECT_TRUE(all->IsSameTree(*forest));
    auto second = forest->GetNextSibling()->CloneTree();
    EXPECT_EQ(Dump(second.get()), L"B");
    auto inner = forest->GetFirstChild()->GetNextSibling()->CloneTree();
    EXPECT_EQ(Dump(inner.get()), L"A2(A2x)");

    all->GetFirstChild()->GetNextSibling()->GetFirstChild()->SetNavDescription(L"x");
    EXPECT_FALSE(all->IsSameTree(*forest));
}

TEST(HyperlinkTree, PropertiesKeepShapeLinksAndAttributes)
{
    RegisterAttributeClasses();
    RegisterWebActionClasses();
    RegisterNavTreeClasses();
    auto forest = Forest();
    forest->SetSeparatorAfter(true);
    forest->GetNextSibling()->SetNavDescription(L"second");
    forest->GetWebActionList(true)->Add(std::make_unique<WebActionCustom>(L"click", L"go()"));
    forest->SetEnabled(false); // navigation flags are not stored

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Tree");
    forest->GetProperties(node);
    EXPECT_EQ(node->CountChildren(L"Sibling"), 2);

    HyperlinkTree back;
    back.GetWebActionList(true);
    back.SetProperties(node);
    EXPECT_EQ(Dump(&back), L"A(A1 A2(A2x)) B C");
    EXPECT_TRUE(back.IsSameTree(*forest));
    EXPECT_TRUE(back.IsEnabled());
    EXPECT_EQ(back.GetFirstChild()->GetNextSibling()->GetFirstChild()->GetURL(), L"http://example.com/A2x");
    EXPECT_EQ(back.GetNextSibling()->GetWebActionList(), nullptr);

    // Reading into a node with actions drops them when the store has none.
    HyperlinkTree plain;
    plain.GetWebActionList(true);
    IClassProperty* bare = session->CreateProperty(L"Bare");
    Entry(L"Z")->GetProperties(bare);
    plain.SetProperties(bare);
    EXPECT_EQ(plain.GetWebActionList(), nullptr);
}

TEST(HyperlinkTree, ClearingTheLinkKeepsChildrenAndAttributes)
{
    auto forest = Forest();
    forest->SetSeparatorBefore(true);
    forest->SetLink(nullptr);
    EXPECT_EQ(forest->GetType(), Hyperlink::kNone);
    EXPECT_TRUE(forest->HasChildren());
    EXPECT_TRUE(forest->GetSeparatorBefore());
    Hyperlink link;
    link.SetPage(7);
    forest->SetLink(&link);
    EXPECT_EQ(forest->GetPageId(), 7);
}

TEST(HyperlinkTree, ALongListIsFreedWithoutDeepRecursion)
{
    std::unique_ptr<HyperlinkTree> list;
    HyperlinkTree* last = nullptr;
    for (int i = 0; i < 200000; ++i) {
        auto item = std::make_unique<HyperlinkTree>();
        HyperlinkTree* raw = item.get();
        if (last)
            last->InsertAsLastSibling(std::move(item)); // the last one: constant time
        else
            list = std::move(item);
        last = raw;
    }
    int count = 0;
    for (const HyperlinkTree* item = list.get(); item; item = item->GetNextSibling())
        ++count;
    EXPECT_EQ(count, 200000);
    list.reset(); // one nested destructor per sibling would overflow the stack
}

namespace {

// The older archive form: count, then per node its link and its children.
void StoreNode(CArchive& ar, const wchar_t* title, const std::vector<const wchar_t*>& children)
{
    Hyperlink link;
    link.SetTitle(title);
    link.SetURL(std::wstring(L"http://example.com/") + title);
    link.Serialize(ar);
    int32_t count = static_cast<int32_t>(children.size());
    OCFF::Serialize(ar, count);
    for (const wchar_t* child : children)
        StoreNode(ar, child, {});
}

} // namespace

TEST(HyperlinkTree, OlderArchivesAreReadAndNeverWritten)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int32_t top = 2;
        OCFF::Serialize(ar, top);
        StoreNode(ar, L"A", {L"A1", L"A2"});
        StoreNode(ar, L"B", {});
        ar.Close();
    }
    const std::string bytes = file.Detach();
    {
        CMemFile in(bytes);
        CArchive ar(&in, CArchive::load);
        HyperlinkTree tree;
        tree.AppendChild(Entry(L"stale"));
        tree.Serialize(ar);
        EXPECT_EQ(Dump(&tree), L"A(A1 A2) B");
        EXPECT_EQ(tree.GetFirstChild()->GetURL(), L"http://example.com/A1");
    }
    {
        CMemFile in(bytes.substr(0, bytes.size() - 3)); // cut short
        CArchive ar(&in, CArchive::load);
        HyperlinkTree tree;
        EXPECT_THROW(tree.Serialize(ar), CArchiveException);
    }
    CMemFile out;
    CArchive ar(&out, CArchive::store);
    HyperlinkTree tree;
    EXPECT_THROW(tree.Serialize(ar), CArchiveException);
}

TEST(HyperlinkTree, AWideArchivedListReadsInOnePassWithItsLinks)
{
    // A damaged or hostile store may list very many entries; reading must
    // not walk the list once per entry (that would take hours here).
    constexpr int32_t kWide = 100000;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        Hyperlink link;
        int32_t none = 0, wide = kWide, one = 1;
        OCFF::Serialize(ar, wide); // top-level entries
        link.Serialize(ar);
        OCFF::Serialize(ar, wide); // the first holds as many children
        for (int32_t i = 0; i < kWide; ++i) {
            link.Serialize(ar);
            OCFF::Serialize(ar, none);
        }
        for (int32_t i = 1; i < kWide; ++i) {
            link.Serialize(ar);
            OCFF::Serialize(ar, i == kWide - 1 ? one : none);
        }
        link.Serialize(ar); // the last entry's only child
        OCFF::Serialize(ar, none);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    HyperlinkTree tree;
    tree.Serialize(ar);

    int32_t siblings = 0, children = 0;
    const HyperlinkTree* last = nullptr;
    for (const HyperlinkTree* item = &tree; item; item = item->GetNextSibling(), ++siblings) {
        EXPECT_EQ(item->GetPreviousSibling(), last);
        last = item;
    }
    for (const HyperlinkTree* item = tree.GetFirstChild(); item; item = item->GetNextSibling(), ++children)
        ASSERT_EQ(item->GetParent(), &tree);
    EXPECT_EQ(siblings, kWide);
    EXPECT_EQ(children, kWide);
    ASSERT_TRUE(last->GetFirstChild());
    EXPECT_EQ(last->GetFirstChild()->GetParent(), last);
}

TEST(HyperlinkTree, NavigationElementsAreFoundAnywhereBelowAndAfter)
{
    auto forest = Forest();
    bool up = true, down = true, left = true, right = true, previous = true, home = true;
    forest->FindNavElements(&up, &down, &left, &right, &previous, &home);
    EXPECT_FALSE(up || down || left || right || previous || home);

    auto deep = Entry(L"deep");
    deep->SetNavElement(Hyperlink::kNavHome);
    forest->GetFirstChild()->GetNextSibling()->AppendChild(std::move(deep));
    auto last = Entry(L"last");
    last->SetNavElement(Hyperlink::kNavPrevious);
    forest->InsertAsLastSibling(std::move(last));
    forest->FindNavElements(&up, nullptr, nullptr, nullptr, &previous, &home);
    EXPECT_FALSE(up);
    EXPECT_TRUE(previous);
    EXPECT_TRUE(home);
}

TEST(HyperlinkTree, ADamagedStoreNestedBeyondAnyMenuIsCutOff)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->CreateProperty(L"Tree");
    IClassProperty* node = root;
    for (int i = 0; i < 5000; ++i)
        node = node->AddProperty(IClassProperty::ITEM_TAG);
    HyperlinkTree tree;
    EXPECT_FALSE(tree.SetProperties(root));
    int depth = 0;
    for (const HyperlinkTree* item = tree.GetFirstChild(); item; item = item->GetFirstChild())
        ++depth;
    EXPECT_EQ(depth, 64);

    IClassProperty* shallow = session->CreateProperty(L"Shallow");
    Forest()->GetProperties(shallow);
    EXPECT_TRUE(tree.SetProperties(shallow));
}

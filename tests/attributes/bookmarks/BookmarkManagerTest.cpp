// The bookmark tree: searches in depth-first order, and both stored forms
// (named properties and the archive record) keep the nesting, the links,
// the names and the manager's number per name.
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/bookmarks/Bookmark.h"
#include "attributes/bookmarks/BookmarkManager.h"
#include "attributes/bookmarks/RegisterBookmarkClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "support/PropertyRoundTrip.h"

#include <gtest/gtest.h>

namespace {

class BookmarkTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAttributeClasses();
        RegisterBookmarkClasses();
    }

    static Bookmark* Add(Tree& parent, const wchar_t* name, const wchar_t* url = nullptr)
    {
        auto* bookmark = new Bookmark(name);
        if (url)
            bookmark->GetLink().SetURL(url);
        parent.AppendChild(bookmark);
        return bookmark;
    }

    // intro, chapter (part one (detail "Notes"), part two), "Notes" at the
    // top again, and an anchor link.
    void SetUp() override
    {
        intro = Add(manager, L"Intro", L"http://example.org/intro");
        Bookmark* chapter = Add(manager, L"Chapter");
        partOne = Add(*chapter, L"Part one");
        nestedNotes = Add(*partOne, L"Notes", L"http://example.org/nested");
        Add(*chapter, L"Part two");
        Add(manager, L"Notes", L"http://example.org/top");
        anchored = Add(manager, L"Anchored");
        anchored->GetLink().SetAnchor(L"3#figure");
        manager.SetNameValue(L"Intro", 4);
        manager.SetNameValue(L"Notes", -2);
    }

    static std::vector<std::wstring> Names(const BookmarkManager& m)
    {
        std::vector<std::wstring> names;
        m.ForEach([&](Bookmark& b) { names.push_back(b.GetName()); });
        return names;
    }

    BookmarkManager manager;
    Bookmark* intro = nullptr;
    Bookmark* partOne = nullptr;
    Bookmark* nestedNotes = nullptr;
    Bookmark* anchored = nullptr;
};

const std::vector<std::wstring> kOrder = {L"Intro", L"Chapter", L"Part one", L"Notes", L"Part two", L"Notes",
                                          L"Anchored"};

TEST_F(BookmarkTree, SearchesGoDepthFirstAndMatchNamesExactly)
{
    EXPECT_EQ(Names(manager), kOrder);
    EXPECT_EQ(manager.FindByName(L"Notes"), nestedNotes) << "the nested one comes before the later top-level one";
    EXPECT_EQ(manager.FindByName(L"notes"), nullptr);
    EXPECT_EQ(manager.FindByName(L"Notes", partOne), nestedNotes);
    EXPECT_EQ(manager.FindByName(L"Intro", partOne), nullptr) << "only below the start";
    EXPECT_EQ(manager.FindByLink([](const Hyperlink& l) { return l.GetType() == Hyperlink::kAnchor; }), anchored);
    EXPECT_EQ(manager.FindByAnchor(L"3#figure"), anchored);
    EXPECT_EQ(manager.FindByAnchor(L"3#table"), nullptr);
    EXPECT_EQ(manager.FindByLink(nullptr), nullptr);
}

TEST_F(BookmarkTree, BookmarksCompareAndCopyByNameAndLink)
{
    Bookmark copy(*intro);
    EXPECT_TRUE(copy.IsEqual(*intro));
    EXPECT_FALSE(copy.HasChildren());
    copy.SetName(L"intro");
    EXPECT_FALSE(copy.IsEqual(*intro)) << "case counts";
    copy.SetName(L"Intro");
    copy.GetLink().SetURL(L"http://example.org/other");
    EXPECT_FALSE(copy.IsEqual(*intro));
    copy.Assign(copy);
    EXPECT_EQ(copy.GetName(), L"Intro");
    EXPECT_EQ(anchored->GetKind(), Hyperlink::kAnchor);
}

TEST_F(BookmarkTree, NamedPropertiesKeepTheTreeTheLinksAndTheNameMap)
{
    BookmarkManager back;
    ASSERT_TRUE(vt::test::XmlRoundTrip(manager, back));
    EXPECT_EQ(Names(back), kOrder);
    EXPECT_EQ(back.GetNameMap(), manager.GetNameMap());
    Bookmark* notes = back.FindByName(L"Notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->IsEqual(*nestedNotes));
    ASSERT_NE(notes->GetParent(), nullptr);
    EXPECT_EQ(notes->GetParent()->GetParent(), back.FindByName(L"Chapter")) << "parents relinked";
    EXPECT_EQ(back.FindByName(L"Part two")->GetPrevSibling(), notes->GetParent());
    EXPECT_NE(back.FindByAnchor(L"3#figure"), nullptr);
}

TEST_F(BookmarkTree, AnEmptyNameIsWrittenOnlyWithEveryValue)
{
    Bookmark unnamed;
    for (bool all : {false, true}) {
        auto session = OCClassPropertySession::Create();
        session->SetSaveDefaults(all);
        IClassProperty* node = session->CreateProperty(L"Object");
        ASSERT_TRUE(unnamed.GetProperties(node));
        CVariant value;
        EXPECT_EQ(node->GetAttribute(L"name", value), all);
    }
}

TEST_F(BookmarkTree, TheArchiveRecordKeepsEverythingAndAnOldManagerHasNoNames)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        manager.Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.Detach());
    BookmarkManager back;
    {
        CArchive ar(&in, CArchive::load);
        back.Serialize(ar);
    }
    EXPECT_EQ(Names(back), kOrder);
    EXPECT_EQ(back.GetNameMap(), manager.GetNameMap());
    EXPECT_TRUE(back.FindByName(L"Notes")->IsEqual(*nestedNotes));

    // Schema 0: the tree only.
    CMemFile old;
    {
        CArchive ar(&old, CArchive::store);
        int schema = 0;
        OCFF::SerializeSchema(ar, schema);
        BookmarkManager empty;
        empty.Tree::Serialize(ar);
        ar.Close();
    }
    CMemFile oldIn(old.Detach());
    BookmarkManager fromOld;
    fromOld.SetNameValue(L"stale", 1);
    {
        CArchive ar(&oldIn, CArchive::load);
        fromOld.Serialize(ar);
    }
    EXPECT_TRUE(fromOld.GetNameMap().empty());
}

} // namespace

#include "DrawTestObjects.h"

#include "objects/DrawObjectReplaceSink.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/kernel/CVariant.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

struct TestHost : IReplaceSinkHost {
    bool answer = false;
    int questions = 0;
    std::vector<std::wstring> deletedNames;

    bool AskYesNo(const std::wstring&) override { return ++questions, answer; }
    std::unique_ptr<DrawObject> ClonePlaceholder() override { return std::make_unique<Box>(100, 100); }
    void DeleteObjects(const std::vector<DrawObject*>& objects) override
    {
        for (DrawObject* o : objects) {
            deletedNames.push_back(o->GetObjectName());
            o->Unlink();
            delete o;
        }
    }
};

// A group entry whose children are stored under the given class names.
// The written objects live as long as the test: a session knows what it
// wrote by address, and a later object at a freed address would be written
// as a reference to the earlier one.
void WriteChildren(IClassProperty* node, const std::vector<const char*>& classes)
{
    static std::vector<std::unique_ptr<Group>> written;
    Group& source = *written.emplace_back(std::make_unique<Group>());
    for (size_t i = 0; i < classes.size(); ++i) {
        auto* child = new Box(10, 10);
        child->SetLabel(L"stored label");
        source.AppendChild(child);
    }
    source.GetProperties(node);
    const std::vector<IClassProperty*> items = node->GetChildren(IClassProperty::ITEM_TAG);
    for (size_t i = 0; i < classes.size(); ++i)
        items[i]->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(std::wstring(classes[i], classes[i] + std::strlen(classes[i]))));
}

std::vector<std::wstring> ChildNames(const DrawObject& parent)
{
    std::vector<std::wstring> names;
    for (Tree* c = parent.GetFirstChild(); c; c = c->GetNextSibling())
        names.push_back(DrawObject::AsDrawObject(c)->GetObjectName());
    return names;
}

} // namespace

TEST(DrawObjectReplaceSink, UnknownObjectsBecomeNumberedPlaceholdersAfterOneQuestion)
{
    RegisterDrawTestClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    WriteChildren(node, {"FutureObject", "Box", "FutureObject", "ChartObject", "FutureObject"});

    TestHost host;
    RegisterDrawObjectReplaceSink(nullptr, session.get(), host);
    Group group;
    ASSERT_TRUE(group.SetProperties(node));
    EXPECT_EQ(host.questions, 1);
    // Charts are replaced although their class is registered or not: the
    // session hands every one of them to the sink.
    EXPECT_EQ(ChildNames(group), (std::vector<std::wstring>{L"Replaced FutureObject 1", L"", L"Replaced FutureObject 2",
                                                            L"Replaced ChartObject 1", L"Replaced FutureObject 3"}));
    // The placeholder took the stored entry's common keys.
    EXPECT_EQ(DrawObject::AsDrawObject(group.GetFirstChild())->GetLabel(), L"stored label");

    ReleaseDrawObjectReplaceSink(session.get());
    EXPECT_EQ(DrawObjectReplaceSink::Current(), nullptr);
    // The unreadable entries are reported by the reader; the sink adds one line.
    EXPECT_NE(session->GetWarnings().back().find(L"replaced with placeholders"), std::wstring::npos);
    EXPECT_TRUE(host.deletedNames.empty());
    EXPECT_EQ(session->GetReplaceObjectSink("ChartObject"), nullptr);
}

TEST(DrawObjectReplaceSink, DeleteModeRemovesThePlaceholdersWhenTheLoadEnds)
{
    RegisterDrawTestClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    WriteChildren(node, {"FutureObject", "Box", "OtherFutureObject"});

    TestHost host;
    host.answer = true;
    RegisterDrawObjectReplaceSink(nullptr, session.get(), host);
    Group group;
    group.SetProperties(node);
    EXPECT_EQ(ChildNames(group).size(), 3u);
    ReleaseDrawObjectReplaceSink(session.get());

    EXPECT_EQ(host.deletedNames, (std::vector<std::wstring>{L"Replaced FutureObject 1", L"Replaced OtherFutureObject 1"}));
    EXPECT_EQ(ChildNames(group), std::vector<std::wstring>{L""});
    EXPECT_NE(session->GetWarnings().back().find(L"have been removed"), std::wstring::npos);
}

TEST(DrawObjectReplaceSink, WithoutASinkUnknownObjectsAreSkippedAndALoadWithoutThemWarnsNothing)
{
    RegisterDrawTestClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    WriteChildren(node, {"FutureObject", "Box"});
    Group group;
    group.SetProperties(node);
    EXPECT_EQ(ChildNames(group), std::vector<std::wstring>{L""});

    IClassProperty* known = session->CreateProperty(L"Object");
    WriteChildren(known, {"Box"});
    TestHost host;
    RegisterDrawObjectReplaceSink(nullptr, session.get(), host);
    Group other;
    other.SetProperties(known);
    const size_t warningsBefore = session->GetWarnings().size();
    ReleaseDrawObjectReplaceSink(session.get());
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(session->GetWarnings().size(), warningsBefore);
}

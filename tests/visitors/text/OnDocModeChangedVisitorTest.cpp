#include "TextSite.h"
#include "visitors/text/OnDocModeChangedVisitor.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vt::test;

namespace {

struct PassInstalled {
    PassInstalled()
    {
        KendrelDoc::SetDocModeChangePass([](KendrelDoc& document, int target) {
            OnDocModeChangedVisitor visitor(target);
            visitor.VisitDocument(&document);
        });
    }
    ~PassInstalled() { KendrelDoc::SetDocModeChangePass(nullptr); }
};

} // namespace

// A new mode reaches the frames and artistic text (path text among it) of
// masters, pages, groups, the pasteboard, theme graphics and navigation bars;
// a 3-D object's children are not walked.
TEST(OnDocModeChangedVisitor, ModeChangeRetargetsEveryLayoutTheWalkReaches)
{
    TextSite site;
    PassInstalled pass;
    Hints hints;
    site.doc.AddHintHandler(&hints);
    site.doc.SetDocMode(0);
    site.doc.RemoveHintHandler(&hints);

    EXPECT_EQ(site.doc.GetDocMode(), 0);
    const std::map<std::wstring, int> expected = {
        {L"on the master", 1},   {L"in a group", 1},          {L"on the pasteboard", 1},
        {L"in a theme graphic", 1}, {L"in a navigation bar", 1}, {L"in a 3-D object", 5},
        {L"art text", 1},        {L"path text", 1},
    };
    EXPECT_EQ(site.Targets(), expected);
    ASSERT_EQ(hints.seen.size(), 1u);
    EXPECT_EQ(hints.seen[0], std::make_pair(int(KendrelDoc::HINT_UNITS), static_cast<CObject*>(&site.doc)));
}

// Only a change of target throws the composition away.
TEST(OnDocModeChangedVisitor, ANewTargetLaysTheTextOutAgain)
{
    TextSite site;
    TextObject* frame = site.text.at(L"in a group");
    frame->ComposeText();
    Story::CLayout* layout = frame->GetTextLayout(0);
    ASSERT_TRUE(layout->IsValid());

    OnDocModeChangedVisitor same(5);
    same.VisitDocument(&site.doc);
    EXPECT_TRUE(layout->IsValid());

    OnDocModeChangedVisitor other(3);
    other.VisitDocument(&site.doc);
    EXPECT_FALSE(layout->IsValid());
    EXPECT_EQ(layout->GetComposeTarget(), 3);
}

// An opened document is in mode 1: the pass runs for it, and no hint goes out
// while it loads.
TEST(OnDocModeChangedVisitor, AnOpenedDocumentRunsThePassWithoutAHint)
{
    ModelSite::Registration registration;
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vt-doc-mode.vel";
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        doc.OnNewDocument();
        doc.SetDocMode(0);
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    std::vector<int> targets;
    KendrelDoc::SetDocModeChangePass([&](KendrelDoc&, int target) { targets.push_back(target); });
    KendrelDoc back;
    back.SetQuiet(true);
    back.SetDocMode(0);
    targets.clear();
    Hints hints;
    back.AddHintHandler(&hints);
    const bool opened = back.OnOpenDocument(path);
    back.RemoveHintHandler(&hints);
    KendrelDoc::SetDocModeChangePass(nullptr);
    std::filesystem::remove(path);

    ASSERT_TRUE(opened);
    EXPECT_EQ(back.GetDocMode(), 1);
    EXPECT_EQ(targets, std::vector<int>{1});
    for (const auto& [hint, object] : hints.seen)
        EXPECT_NE(hint, KendrelDoc::HINT_UNITS);
}

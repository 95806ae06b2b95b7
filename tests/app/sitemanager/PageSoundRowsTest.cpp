// The Sound tab's rows: a sound chosen for ticked pages, written with its
// loop and place as one undo step; an output name that keeps the wrong
// extension asks first, and an empty file is refused.
#include "../../commands/SameSaved.h"

#include "app/sitemanager/WebPageManagerSoundRows.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "support/TempDir.h"
#include "web/export/resources/DocResources.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/IResourcePrompt.h"
#include "web/export/resources/ResourceOutputPair.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct Warnings : IResourcePrompt {
    Answer AskMissing(const std::wstring&) override { return kNo; }
    bool ChooseReplacement(const std::wstring&, const std::filesystem::path&, std::filesystem::path&) override
    {
        return false;
    }
    void Warn(const std::wstring& message) override { said.push_back(message); }
    std::vector<std::wstring> said;
};

const ResourceOutputPair* SoundOf(CmdDoc& d, int page)
{
    return dynamic_cast<const ResourceOutputPair*>(d.doc.GetSpread(page)->GetWebPageProperties().GetSound());
}

} // namespace

TEST(WebPageManagerSoundRows, ASoundForTheTickedPagesIsWrittenWithItsLoopAndPlaceInOneStep)
{
    InstallDocumentResourceTables();
    vt::test::TempDir dir;
    const auto tune = dir.Path() / "tune.mp3";
    vt::test::WriteFileBytes(tune, std::string(64, 'x'));
    CmdDoc d(3);
    WebPageManagerSoundRows rows;
    rows.Populate(d.doc, {1, 2}, false);
    EXPECT_EQ(rows.SoundText(1), L"None");
    EXPECT_EQ(rows.ExportText(1), L"None");
    EXPECT_FALSE(rows.SetLoop(1, true)) << "no sound, nothing to loop";
    EXPECT_TRUE(rows.GetRows()[1].embed) << "keeping the file is the default";

    rows.SetSoundFileOfTicked(tune);
    rows.SetLoopOfTicked(true);
    WebSiteDirectoryConnection media;
    media.SetSavedPath(L"media/sounds/");
    ASSERT_TRUE(rows.SetExportLocation(2, media, L""));
    EXPECT_EQ(rows.ExportText(2), L"media\\sounds\\tune.mp3");
    EXPECT_EQ(rows.ExportText(0), L"None") << "not ticked";

    const std::string before = d.Saved();
    EXPECT_EQ(rows.Apply(d.doc), 2);
    for (int page : {1, 2}) {
        const ResourceOutputPair* sound = SoundOf(d, page);
        ASSERT_NE(sound, nullptr) << page;
        ASSERT_TRUE(sound->HasResource());
        EXPECT_EQ(sound->GetResource()->GetFileName(), tune);
        EXPECT_TRUE(d.doc.GetSpread(page)->GetWebPageProperties().GetSoundLoop());
    }
    EXPECT_EQ(SoundOf(d, 2)->GetOutputFile().GetSavedPath(), L"media/sounds/");
    EXPECT_EQ(SoundOf(d, 1)->GetResource(), SoundOf(d, 2)->GetResource()) << "one resource for one file";
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    ASSERT_TRUE(d.Stack().Redo());

    WebPageManagerSoundRows again;
    again.Populate(d.doc, {}, false);
    EXPECT_EQ(again.SoundText(1), tune.wstring());
    again.SwitchOff(1);
    EXPECT_EQ(again.Apply(d.doc, {}), 1);
    EXPECT_TRUE(!SoundOf(d, 1) || !SoundOf(d, 1)->HasResource());
}

TEST(WebPageManagerSoundRows, AWrongOutputExtensionAsksAndAnEmptyFileIsRefused)
{
    InstallDocumentResourceTables();
    vt::test::TempDir dir;
    const auto tune = dir.Path() / "tune.mp3";
    const auto empty = dir.Path() / "silence.wav";
    vt::test::WriteFileBytes(tune, std::string(64, 'x'));
    vt::test::WriteFileBytes(empty, "");
    CmdDoc d(2);
    WebPageManagerSoundRows rows;
    rows.Populate(d.doc, {}, false);
    rows.SetSoundFile(0, tune);
    ASSERT_TRUE(rows.SetExportLocation(0, WebSiteDirectoryConnection(), L"theme.MP3"));
    rows.SetSoundFile(1, tune);

    std::vector<std::wstring> asked;
    bool yes = false;
    WebPageManagerSoundRows::Questions questions;
    questions.renameOutput = [&](const std::wstring& name) {
        asked.push_back(name);
        return yes;
    };
    EXPECT_EQ(rows.Apply(d.doc, questions), 0) << "declined: nothing written";
    EXPECT_EQ(asked, std::vector<std::wstring>{L"theme.mp3"}) << "extensions compare with case";
    EXPECT_NE(rows.GetRows()[1].modified, 0u) << "the later row keeps its edit";
    yes = true;
    EXPECT_EQ(rows.Apply(d.doc, questions), 2);
    ASSERT_NE(SoundOf(d, 0), nullptr);
    EXPECT_EQ(SoundOf(d, 0)->GetOutputFile().GetFileName(), L"theme.mp3");

    Warnings warnings;
    questions.resources = &warnings;
    std::vector<std::wstring> told;
    questions.tell = [&](const std::wstring& message) { told.push_back(message); };
    rows.SetSoundFile(1, empty);
    EXPECT_EQ(rows.Apply(d.doc, questions), 1);
    EXPECT_EQ(warnings.said.size(), 1u) << "the empty file is warned of";
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(!SoundOf(d, 1) || !SoundOf(d, 1)->HasResource()) << "and the page's sound goes";
}

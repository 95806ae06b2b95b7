// The site's colours: the current scheme, the scheme colour names and the
// site colours swapped with the document on do, undo and redo; a template's
// schemes brought into the table and taken out again.
#include "../SameSaved.h"

#include "attributes/ColourScheme.h"
#include "attributes/RegisterAttributeClasses.h"
#include "commands/CmdHints.h"
#include "commands/site/CmdCopyDocumentSchemeTable.h"
#include "commands/site/DocColoursCmd.h"
#include "commands/site/SchemeCmd.h"
#include "commands/site/SchemeColourNamesCmd.h"
#include "document/records/DocColours.h"
#include "document/records/RegisterRecordClasses.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

Kernel::CPtr<ColourScheme> Scheme(const std::wstring& name, OrvelGDI::COLORREF base)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(name);
    for (int i = 0; i < ColourScheme::kSlots; ++i)
        scheme->SetColour(i, OrvelGDI::CRGBColour(base + static_cast<OrvelGDI::COLORREF>(i)));
    return scheme;
}

struct Site {
    Site()
    {
        RegisterAttributeClasses();
        RegisterRecordClasses();
        // The first recolouring pass makes the document's mode spread, which
        // is then saved: made here so that it is in every compared state.
        d.doc.OnHint(CmdHint::kColoursChanged, nullptr);
    }
    CmdDoc d{1};

    // Runs the command, undoes and redoes it twice: the saved site is the
    // one before or after each time, and every run sends the asked hints.
    void RunWhole(Kernel::CPtr<DocumentCmd> command, const std::function<void()>& checkDone,
                  const std::function<void()>& checkUndone, int coloursHints)
    {
        const std::string before = d.Saved();
        d.log.Take();
        d.Run(command);
        EXPECT_EQ(d.log.Count(CmdHint::kColoursChanged), coloursHints);
        const std::string after = d.Saved();
        EXPECT_NE(after, before);
        checkDone();
        d.log.Take();
        vt::test::UndoRedoTwice(d, before, after, checkDone, checkUndone, [&] {
            EXPECT_EQ(d.log.Count(CmdHint::kColoursChanged), coloursHints);
            d.log.Take();
        });
    }
};

} // namespace

TEST(ColourCommands, ASchemeIsSwappedWithTheCurrentOne)
{
    for (bool hadOne : {true, false}) {
        SCOPED_TRACE(hadOne ? "a current scheme" : "no current scheme");
        Site s;
        ColourScheme* current = nullptr;
        if (hadOne) {
            ASSERT_TRUE(s.d.doc.SetKeyedObject(L"CurrentScheme", std::make_unique<ColourScheme>()));
            current = SchemeCmd::CurrentScheme(s.d.doc);
            current->Assign(*Scheme(L"Harbour", 0x100000));
        }
        Kernel::CPtr<ColourScheme> ocean = Scheme(L"Ocean", 0x2000);
        s.RunWhole(
            Kernel::CPtr<DocumentCmd>(new SchemeCmd(&s.d.doc, *ocean)),
            [&] {
                ColourScheme* now = SchemeCmd::CurrentScheme(s.d.doc);
                ASSERT_NE(now, nullptr);
                EXPECT_TRUE(now->IsEqual(*ocean));
                if (current) {
                    EXPECT_EQ(now, current) << "the document's scheme object is kept, others hold it";
                }
            },
            [&] {
                ColourScheme* now = SchemeCmd::CurrentScheme(s.d.doc);
                if (!hadOne) {
                    EXPECT_EQ(now, nullptr);
                    return;
                }
                ASSERT_NE(now, nullptr);
                EXPECT_EQ(now->GetName(), L"Harbour");
                EXPECT_TRUE(now->GetColour(3)->IsEqual(OrvelGDI::CRGBColour(0x100003), OrvelGDI::kCompareRGB));
            },
            1);
    }
}

TEST(ColourCommands, SiteColoursAndSchemeColourNamesAreSwapped)
{
    Site s;
    DocColours colours;
    colours.SetUnderlineLinks(true);
    OrvelGDI::CRGBColour green(0x00FF00);
    colours.SetLinkColour(DocColours::kRollover, &green);
    s.RunWhole(
        Kernel::CPtr<DocumentCmd>(new DocColoursCmd(&s.d.doc, colours)),
        [&] {
            DocColours* now = DocColoursCmd::CurrentColours(s.d.doc);
            ASSERT_NE(now, nullptr);
            EXPECT_TRUE(now->IsEqual(colours));
            EXPECT_NE(now, &colours);
        },
        [&] { EXPECT_EQ(DocColoursCmd::CurrentColours(s.d.doc), nullptr); }, 1);

    s.d.Stack().Clear();
    s.d.doc.SetSchemeColourNames({L"Text", L"Accent"});
    s.RunWhole(
        Kernel::CPtr<DocumentCmd>(new SchemeColourNamesCmd(&s.d.doc, {L"Body", L"Accent 1", L"Accent 2"})),
        [&] { EXPECT_EQ(s.d.doc.GetSchemeColourNames(), (std::vector<std::wstring>{L"Body", L"Accent 1", L"Accent 2"})); },
        [&] { EXPECT_EQ(s.d.doc.GetSchemeColourNames(), (std::vector<std::wstring>{L"Text", L"Accent"})); }, 0);
}

TEST(ColourCommands, ATemplatesSchemesComeInUnderFreeNamesAndGoOnUndo)
{
    const struct {
        const char* name;
        std::vector<Kernel::CPtr<ColourScheme>> target;
        std::vector<std::wstring> added;
    } rows[] = {
        {"the same Ocean is there", {Scheme(L"Ocean", 0x10)}, {L"Forest"}},
        {"another Ocean is there", {Scheme(L"Ocean", 0x99)}, {L"Ocean_1", L"Forest"}},
        {"another Ocean and an Ocean_1", {Scheme(L"Ocean", 0x99), Scheme(L"Ocean_1", 0x77)}, {L"Ocean_2", L"Forest"}},
        {"an empty table", {}, {L"Ocean", L"Forest"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Site s;
        CmdDoc source(1);
        source.doc.AddScheme(std::make_unique<ColourScheme>());
        dynamic_cast<ColourScheme*>(source.doc.GetScheme(0))->Assign(*Scheme(L"Ocean", 0x10));
        source.doc.AddScheme(std::make_unique<ColourScheme>());
        dynamic_cast<ColourScheme*>(source.doc.GetScheme(1))->Assign(*Scheme(L"Forest", 0x4000));
        for (const auto& scheme : row.target) {
            s.d.doc.AddScheme(std::make_unique<ColourScheme>());
            dynamic_cast<ColourScheme*>(s.d.doc.GetScheme(s.d.doc.GetSchemeCount() - 1))->Assign(*scheme);
        }
        auto names = [&] {
            std::vector<std::wstring> all;
            for (int i = 0; i < s.d.doc.GetSchemeCount(); ++i)
                all.push_back(dynamic_cast<ColourScheme*>(s.d.doc.GetScheme(i))->GetName());
            return all;
        };
        const std::vector<std::wstring> before = names();
        std::vector<std::wstring> after = before;
        after.insert(after.end(), row.added.begin(), row.added.end());

        CmdCopyDocumentSchemeTable copy(&source.doc, &s.d.doc);
        copy.Copy();
        EXPECT_EQ(names(), after);
        const int forest = CmdCopyDocumentSchemeTable::IndexOfScheme(s.d.doc, L"Forest");
        ASSERT_GE(forest, 0);
        EXPECT_TRUE(dynamic_cast<ColourScheme*>(s.d.doc.GetScheme(forest))->IsEqual(*Scheme(L"Forest", 0x4000)));
        for (int round = 0; round < 2; ++round) {
            copy.Undo();
            EXPECT_EQ(names(), before);
            copy.Redo();
            EXPECT_EQ(names(), after);
        }
    }
}

TEST(ColourCommands, SiteColoursAndSchemeColourNamesAreKeptWithTheSite)
{
    Site s;
    DocColours colours;
    colours.SetUnderlineLinks(true);
    s.d.Run(Kernel::CPtr<DocumentCmd>(new DocColoursCmd(&s.d.doc, colours)));
    s.d.Run(Kernel::CPtr<DocumentCmd>(new SchemeColourNamesCmd(&s.d.doc, {L"Body", L"Accent"})));
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(s.d.doc.SavePropertyBag(bag, 0));

    KendrelDoc back;
    back.OnNewDocument();
    ASSERT_TRUE(back.LoadPropertyBag(bag, 0));
    DocColours* read = DocColoursCmd::CurrentColours(back);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsEqual(colours));
    EXPECT_EQ(back.GetSchemeColourNames(), (std::vector<std::wstring>{L"Body", L"Accent"}));
    back.DeleteContents();
    EXPECT_TRUE(back.GetSchemeColourNames().empty());
    EXPECT_EQ(DocColoursCmd::CurrentColours(back), nullptr);
}

// Insert Table of Contents asks in two dialogs: the picker of the
// document's contents, whose "<New...>" leads to the naming dialog; without
// contents to repeat the naming dialog comes at once.
#include "cmdtargets/gui/WxCommandPrompt.h"
#include "platform/story/CTocAtts.h"
#include "text/TocDefinitions.h"
#include "text/gui/InsertTocDlg.h"
#include "text/gui/TocAttCombo.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Answers each modal dialog with the script and keeps the dialogs' kinds.
class ContentsAnswers : public wxModalDialogHook {
public:
    ContentsAnswers() { Register(); }
    ~ContentsAnswers() override { Unregister(); }
    std::function<int(TocAttCombo&)> pick;
    std::wstring newName;
    std::vector<std::string> shown;
    std::vector<std::wstring> refusals;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* naming = dynamic_cast<InsertTocDlg*>(dialog)) {
            shown.push_back("naming");
            if (newName.empty())
                return wxID_CANCEL;
            naming->GetNameCtrl()->SetValue(newName);
            naming->SetMessageSink([this](const std::wstring& text) { refusals.push_back(text); });
            return naming->Validate() ? wxID_OK : wxID_CANCEL;
        }
        TocAttCombo* combo = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* found = dynamic_cast<TocAttCombo*>(child))
                combo = found;
        shown.push_back(combo ? "picker" : "other");
        return combo && pick ? pick(*combo) : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

TEST(ContentsPrompt, NoContentsYetGoesStraightToNaming)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    TocDefinitions definitions;
    WxCommandPrompt prompt;
    ContentsAnswers answers;
    ICommandPrompt::ContentsChoice choice;
    choice.definitions = &definitions;
    EXPECT_FALSE(prompt.ChooseContents(choice));
    answers.newName = L"Site";
    ASSERT_TRUE(prompt.ChooseContents(choice));
    EXPECT_EQ(answers.shown, (std::vector<std::string>{"naming", "naming"}));
    EXPECT_EQ(choice.chosen, nullptr);
    EXPECT_EQ(choice.name, L"Site");
    EXPECT_EQ(choice.title, L"Contents");
    EXPECT_EQ(choice.prefix, Story::CTocAtts::kDefaultStylePrefix);
}

TEST(ContentsPrompt, ThePickerRepeatsAContentsOrLeadsToANewOne)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    TocDefinitions definitions;
    auto* main = new Story::CTocAtts(L"Main");
    definitions.Add(main);
    auto* hidden = new Story::CTocAtts(L"Old");
    hidden->SetNoUpgrade(true);
    definitions.Add(hidden);
    WxCommandPrompt prompt;
    ContentsAnswers answers;
    ICommandPrompt::ContentsChoice choice;
    choice.definitions = &definitions;

    int offered = -1;
    answers.pick = [&](TocAttCombo& combo) {
        offered = static_cast<int>(combo.GetCount());
        EXPECT_EQ(combo.GetSelected(), main) << "the first listed is offered";
        return wxID_OK;
    };
    ASSERT_TRUE(prompt.ChooseContents(choice));
    EXPECT_EQ(offered, 2) << "Main and <New...>; the old contents are left out";
    EXPECT_EQ(choice.chosen, main);

    answers.pick = [](TocAttCombo& combo) {
        combo.SetSelection(static_cast<int>(combo.GetCount()) - 1);
        return wxID_OK;
    };
    answers.newName = L"Main"; // taken: the naming dialog refuses it
    answers.shown.clear();
    EXPECT_FALSE(prompt.ChooseContents(choice));
    EXPECT_EQ(answers.shown, (std::vector<std::string>{"picker", "naming"}));
    EXPECT_EQ(answers.refusals, std::vector<std::wstring>{InsertTocDlg::kNameTaken});
    answers.newName = L"Second";
    ASSERT_TRUE(prompt.ChooseContents(choice));
    EXPECT_EQ(choice.chosen, nullptr);
    EXPECT_EQ(choice.name, L"Second");

    answers.pick = [](TocAttCombo&) { return wxID_CANCEL; };
    answers.shown.clear();
    EXPECT_FALSE(prompt.ChooseContents(choice));
    EXPECT_EQ(answers.shown, std::vector<std::string>{"picker"});
}

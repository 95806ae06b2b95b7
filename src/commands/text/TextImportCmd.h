#pragma once
// "Import Text File": a text file (plain text, Rich Text Format, Word 2007)
// goes into the chosen text frame or artistic text, or into a frame or page
// the user picks, or into a new page and frame; text that does not fit can
// flow on into further frames and pages. Frames, pages and the text itself
// are recorded steps of the autoflow, undone and redone as one.
#include "commands/text/AutoFlowCmd.h"

#include <filesystem>
#include <string>

class DrawObject;
namespace Story {
class CStory;
}

class TextImportCmd : public AutoFlowCmd {
public:
    TextImportCmd(KendrelDoc* document, IAutoFlowHost* host);

    std::wstring GetDescription(int) const override;
    // Where the text goes, asked before the command runs (the selected text
    // object or null); false cancels the import.
    bool ChooseTarget(DrawObject* object);
    void SetImportFile(std::filesystem::path path, std::wstring title);

    void Do() override;

private:
    // Reads the file into the end of the story; false, with the reader's
    // message shown, when it cannot.
    bool Import(Story::CStory& story);
    // The setting (1 yes, 2 ask, anything else no).
    bool SettingSaysYes(const wchar_t* key, int fallback, const wchar_t* question) const;
    // The imported story sized to fill its frames, a recorded step.
    void AutoFit();
    void ShowProgress() const;

    std::filesystem::path m_path;
    std::wstring m_title;
    Kernel::CPtr<Story::CStory> m_artStory; // an artistic text chosen as the target
};

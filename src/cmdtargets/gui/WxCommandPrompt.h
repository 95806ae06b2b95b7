#pragma once
// The command targets' questions as the toolkit's file and colour dialogs.
#include "cmdtargets/ICommandPrompt.h"

class wxWindow;

class WxCommandPrompt : public ICommandPrompt {
public:
    // Dialogs are parented to the window (not owned; may be null).
    explicit WxCommandPrompt(wxWindow* parent = nullptr) : m_parent(parent) {}
    void SetParent(wxWindow* parent) { m_parent = parent; }

    bool ChoosePictures(bool several, PictureChoice& choice) override;
    bool ChooseTextFile(std::filesystem::path& file) override;
    bool ChooseColour(uint32_t& colour) override;
    bool EditFrameSetup(FrameSetup& setup) override;
    bool ChooseAlignment(AlignChoice& choice) override;
    bool ChooseSameSize(SizeChoice& choice) override;
    bool ConfirmDeletePage(DeletePageChoice& choice) override;
    bool ChooseLayer(LayerChoice& choice) override;
    bool ChooseSymbol(SymbolChoice& choice) override;
    // The document's contents to repeat, or "<New...>" and the naming
    // dialog; straight to the naming dialog when there are none.
    bool ChooseContents(ContentsChoice& choice) override;
    bool EditFill(FillChoice& choice) override;

private:
    wxWindow* m_parent;
};

// Puts the toolkit's clipboard and dialogs behind every command target.
void InstallCommandTargetsGui(wxWindow* parent);

#pragma once
// What the command targets ask of the user: files to insert and colours.
// The window layer installs the dialog form; without one every question is
// answered with Cancel, so commands change nothing.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class FillChoice;
class TocDefinitions;
namespace Story {
class CTocAtts;
}

class ICommandPrompt {
public:
    struct PictureChoice {
        std::vector<std::filesystem::path> files;
        bool embed = true;
    };
    // A text frame's setup, in document units: its columns and the inset of
    // its text from the frame's edges.
    struct FrameSetup {
        int columns = 1;
        int32_t gap = 0;
        bool textWraps = true;
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const FrameSetup&) const = default;
    };

    // Align Objects: the vertical and horizontal choice (0 none, then the
    // dialog's rows), the spacings of the two spacing rows in document
    // units, and what the objects align to (0 the selection, 1 the last
    // selected object, 2 the margins, 3 the page).
    struct AlignChoice {
        int vertical = 0;
        int horizontal = 0;
        int32_t spacingDown = 0;
        int32_t spacingAcross = 0;
        int relativeTo = 0;
        bool operator==(const AlignChoice&) const = default;
    };
    // Size Objects: take the last selected object's width, height.
    struct SizeChoice {
        bool sameWidth = false;
        bool sameHeight = false;
    };

    // Delete Page for a page of the site: the page's name, the other pages
    // its links may go to, whether redirecting is offered; when the page
    // writes the site's index file, that file's name (a second question
    // before OK). Out: the chosen target (-1 removes the links) and whether
    // links to the page's anchors are removed.
    struct DeletePageChoice {
        std::wstring pageName;
        std::vector<std::wstring> targets;
        bool canRedirect = true;
        std::wstring indexFile;
        int redirect = -1;
        bool removeAnchorLinks = true;
    };

    // Send to Layer: the layers offered, top first, and the one chosen
    // (preselected on entry; -1 none).
    struct LayerChoice {
        std::vector<std::wstring> names;
        int chosen = -1;
    };

    // Insert Symbol: the character chosen and the face it was chosen from
    // (on entry the face of the text at the caret).
    struct SymbolChoice {
        wchar_t code = 0;
        std::wstring face;
    };

    // Insert Table of Contents: the document's contents definitions (in);
    // out, the one chosen, or none and the new one's name, title and style
    // prefix.
    struct ContentsChoice {
        const TocDefinitions* definitions = nullptr;
        Story::CTocAtts* chosen = nullptr;
        std::wstring name;
        std::wstring title;
        std::wstring prefix;
    };

    virtual ~ICommandPrompt() = default;
    // One or, when `several`, more picture files; false when cancelled.
    virtual bool ChoosePictures(bool several, PictureChoice& choice) = 0;
    virtual bool ChooseTextFile(std::filesystem::path& file) = 0;
    // A colour (as CRGBColour holds it), starting from `colour`; false when
    // cancelled.
    virtual bool ChooseColour(uint32_t& colour) = 0;
    // The frame setup dialog, starting from `setup`; false when cancelled.
    virtual bool EditFrameSetup(FrameSetup& /*setup*/) { return false; }
    virtual bool ChooseAlignment(AlignChoice& /*choice*/) { return false; }
    virtual bool ChooseSameSize(SizeChoice& /*choice*/) { return false; }
    virtual bool ConfirmDeletePage(DeletePageChoice& /*choice*/) { return false; }
    virtual bool ChooseLayer(LayerChoice& /*choice*/) { return false; }
    virtual bool ChooseSymbol(SymbolChoice& /*choice*/) { return false; }
    virtual bool ChooseContents(ContentsChoice& /*choice*/) { return false; }
    // The Fill or, for a transparency's choice, the Transparency dialog.
    virtual bool EditFill(FillChoice& /*choice*/) { return false; }
};

// Not owned; null removes it.
void SetCommandPrompt(ICommandPrompt* prompt);
// The installed prompt, or the one that cancels everything.
ICommandPrompt& CommandPrompt();

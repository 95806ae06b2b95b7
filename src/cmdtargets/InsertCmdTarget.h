#pragma once
// The Insert menu of the page view: pictures and text files brought in from
// disk, and the commands that pick a placing tool. New objects land in the
// middle of the current page, each insert one undo step, and are selected.
#include "platform/kernel/CRefCount.h"
#include "view/BaseCmdTarget.h"

#include <filesystem>
#include <memory>
#include <vector>

class Layer;
class Spread;

class InsertCmdTarget : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : uint32_t {
        ID_INSERT_TABLE = 40884,
        ID_INSERT_HTML_CODE = 40830,
        ID_INSERT_HOTSPOT = 41364,
        ID_DOCUMENT_FRAME_TOOL = 41366,
        ID_PAGE_HINT = 40854,
        ID_INSERT_LOGO = 40843,
        ID_INSERT_PICTURE = 41368,
        ID_IMPORT_TEXT = 40885,
        ID_REPLACE_PICTURE = 41149,
        ID_EDIT_ANIMATED_GIF = 40800,
        ID_CONTINUED_FROM = 40808,
        ID_CONTINUED_ON = 40809,
        ID_INSERT_SYMBOL_OTHER = 40882,
        ID_INSERT_TOC = 40886,
    };

    // Each answers the objects inserted (none when cancelled or refused).
    std::vector<DrawObject*> InsertPictures(const std::vector<std::filesystem::path>& files, bool embed);
    DrawObject* InsertTextFile(const std::filesystem::path& file);

private:
    void OnInsertPicture();
    void OnImportText();
    void OnReplacePicture();
    void OnUpdateReplacePicture(CCmdUI* pCmdUI);
    bool OnToolCommand(uint32_t id);
    void OnUpdateToolCommand(CCmdUI* pCmdUI);
    void OnUpdateNever(CCmdUI* pCmdUI) { pCmdUI->Enable(false); }
    void OnContinued(uint32_t) {}
    void OnUpdateContinued(CCmdUI* pCmdUI);
    void OnInsertSymbol();
    void OnUpdateInsertSymbol(CCmdUI* pCmdUI);
    void OnInsertToc();

    Spread* TargetSpread() const;
    // Inserts the objects, sized to fit the page, around its middle, as one
    // undo step named `description`; they end up selected.
    std::vector<DrawObject*> Place(std::vector<std::unique_ptr<DrawObject>> objects, const wchar_t* description);
};

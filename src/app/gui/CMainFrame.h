#pragma once
// The application's main window. Menu and tool commands go through its
// command router to the chain of command targets. It holds the open site
// document and carries the File commands: New, Open, Save, Save As, Close,
// the recent files, and the automatic copies on a timer.

#include "app/RecentFileList.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <filesystem>
#include <memory>

class CCmdTarget;
class FileCmdTarget;
class IPublishPrompt;
class KendrelDoc;
class OUICommandRouter;
class wxMenu;

class CMainFrame : public wxFrame {
public:
    explicit CMainFrame(const wxString& title);
    ~CMainFrame() override;

    // The target asked for menu and tool commands after the File menu's
    // publishing commands (the active view's chain).
    void SetCommandTarget(CCmdTarget* target);
    // The File menu's publishing commands.
    FileCmdTarget& GetFileCommands() { return *m_fileCommands; }
    // The toolkit's menu item id of a program command id: menu ids must stay
    // below 0x7FFF, the program's commands lie above 0x8000.
    static int MenuIdOf(unsigned commandId);
    // Shows the window above the others, as when a second start hands over.
    void BringForward();

    // --- The document. Each command that replaces the document first
    // closes the current one, which may ask to save it; false when the user
    // cancelled or the command failed (the current document then stays). ---
    KendrelDoc* GetDocument() const { return m_document.get(); }
    bool NewDocument();
    bool OpenDocument(const std::filesystem::path& path);
    // Asks for a file and opens it.
    bool OpenWithDialog();
    bool SaveDocument();
    bool SaveDocumentAs();
    // Asks to save a modified document; false when the user cancelled.
    bool CloseDocument();
    // Offers the automatic copies a previous session left and opens the one
    // the user takes; true when one was recovered.
    bool OfferRecovery();
    // Writes the automatic copy when it is due (the timer calls it).
    void AutoSaveTick();

    // "<document> - <product>", with " *" while modified.
    wxString MakeTitle() const;
    void UpdateTitle();
    const RecentFileList& GetRecentFiles() const { return m_recent; }

private:
    void CreateMenus();
    // A menu item that runs a program command through the command targets.
    void AppendCommand(wxMenu* menu, unsigned commandId, const wxString& text);
    void RebuildRecentMenu();
    void AddToRecent(const std::filesystem::path& path);
    void OnCloseWindow(wxCloseEvent& event);

    std::unique_ptr<IPublishPrompt> m_publishPrompt;
    std::unique_ptr<FileCmdTarget> m_fileCommands;
    std::unique_ptr<OUICommandRouter> m_router;
    std::unique_ptr<KendrelDoc> m_document;
    RecentFileList m_recent;
    wxMenu* m_recentMenu = nullptr;
    wxTimer m_autoSaveTimer;
};

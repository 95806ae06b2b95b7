#pragma once
// The main frame's open documents as the restart list sees them.
#include "app/restart/IRestartSession.h"

class CMainFrame;

class FrameRestartSession : public IRestartSession {
public:
    // `frame` may be null: then there is no template to ask.
    explicit FrameRestartSession(CMainFrame* frame) : m_frame(frame) {}

    bool HasTemplate() const override { return m_frame != nullptr; }
    size_t GetDocumentCount() const override;
    Document Describe(size_t index) const override;
    bool SaveCopy(size_t index, const std::filesystem::path& copy) override;
    // Documents carry no asset pack of their own yet.
    bool SaveAssetPackCopy(size_t, const std::filesystem::path&) override { return false; }
    void CloseAll() override;
    void OpenDocument(const std::filesystem::path& path) override;
    int OpenCopy(const std::filesystem::path& copy, const std::filesystem::path& path,
                 const std::wstring& title) override;
    void ReattachAssetPack(int, const std::filesystem::path&) override {}
    void RestoreAssetPack(int, const std::filesystem::path&, const std::filesystem::path&) override {}

private:
    CMainFrame* m_frame;
};

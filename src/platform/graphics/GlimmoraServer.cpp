#include "platform/graphics/GlimmoraServer.h"

#include "platform/common/OCStringConv.h"
#include "platform/system/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace OrvelGDI {

namespace {

// Whether a program name resolves on PATH (or is a path that can be run).
bool Runnable(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

void Stamp(const std::filesystem::path& file, std::filesystem::file_time_type& time, std::uintmax_t& size)
{
    std::error_code ec;
    time = std::filesystem::last_write_time(file, ec);
    size = std::filesystem::file_size(file, ec);
    if (ec)
        size = 0;
}

} // namespace

GlimmoraServer& GlimmoraServer::Instance()
{
    static GlimmoraServer server;
    return server;
}

GlimmoraServer::~GlimmoraServer() = default;

bool GlimmoraServer::FindEditor()
{
    for (const char* editor : {"gimp", "krita", "pinta"})
        if (Runnable(editor)) {
            m_command = {editor};
            return true;
        }
    return false;
}

bool GlimmoraServer::Connect()
{
    m_connected = (!m_command.empty() && Runnable(m_command.front())) || FindEditor();
    return m_connected;
}

void GlimmoraServer::Disconnect()
{
    m_documents.clear();
    m_connected = false;
}

GlimmoraServer::Driver GlimmoraServer::OpenDocument(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!m_connected || !std::filesystem::is_regular_file(file, ec))
        return -1;
    // The file is one argument of its own: no shell reads it.
    std::vector<std::string> args = m_command;
    args.push_back(file.string());
    // Stamped before the editor starts: a quick editor may save at once.
    Document doc{0, file, 0, {}, 0};
    Stamp(file, doc.seen, doc.size);
    const pid_t pid = ChildProcess::Start(args);
    if (pid < 0)
        return -1;
    doc.driver = m_next++;
    doc.pid = pid;
    m_documents.push_back(doc);
    return doc.driver;
}

std::filesystem::path GlimmoraServer::GetPathName(Driver driver) const
{
    for (const Document& d : m_documents)
        if (d.driver == driver)
            return d.file;
    return {};
}

std::wstring GlimmoraServer::GetTitle(Driver driver) const
{
    return OCFromPath(GetPathName(driver).filename());
}

void GlimmoraServer::AbandonDocument(Driver driver)
{
    std::erase_if(m_documents, [driver](const Document& d) { return d.driver == driver; });
}

void GlimmoraServer::SetSavedCallback(Callback callback, void* context)
{
    m_saved = std::move(callback);
    m_savedContext = context;
}

void GlimmoraServer::SetClosedCallback(Callback callback, void* context)
{
    m_closed = std::move(callback);
    m_closedContext = context;
}

void GlimmoraServer::Poll()
{
    // Callbacks may abandon documents: walk a copy of the drivers.
    std::vector<Driver> drivers;
    for (const Document& d : m_documents)
        drivers.push_back(d.driver);
    for (Driver driver : drivers) {
        auto it = std::find_if(m_documents.begin(), m_documents.end(), [driver](auto& d) { return d.driver == driver; });
        if (it == m_documents.end())
            continue;
        int status = 0;
        const bool ended = waitpid(it->pid, &status, WNOHANG) == it->pid;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        Stamp(it->file, time, size);
        if (time != it->seen || size != it->size) {
            it->seen = time;
            it->size = size;
            if (m_saved)
                m_saved(driver, size > 0, m_savedContext);
        }
        if (ended) {
            AbandonDocument(driver);
            if (m_closed)
                m_closed(driver, WIFEXITED(status) && WEXITSTATUS(status) == 0, m_closedContext);
        }
    }
}

} // namespace OrvelGDI

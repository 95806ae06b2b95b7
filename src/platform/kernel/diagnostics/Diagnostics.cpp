#include "platform/kernel/diagnostics/Diagnostics.h"

#include <cstdio>
#include <mutex>

namespace Diagnostics {

namespace {

struct Channel {
    std::mutex lock;
    Sink sink;
    std::atomic<bool> strict{false};
};

Channel& TheChannel()
{
    static Channel channel;
    return channel;
}

void WriteToStderr(Level level, Category category, std::string_view message)
{
    if (level < Level::Warning)
        return;
    std::fprintf(stderr, "%s: %s: %.*s\n", CategoryName(category), LevelName(level), int(message.size()),
                 message.data());
}

} // namespace

const char* LevelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "?";
}

const char* CategoryName(Category category)
{
    switch (category) {
    case Category::General:
        return "general";
    case Category::Files:
        return "files";
    case Category::Settings:
        return "settings";
    case Category::Threads:
        return "threads";
    case Category::Graphics:
        return "graphics";
    case Category::Text:
        return "text";
    case Category::Web:
        return "web";
    case Category::Contract:
        return "contract";
    }
    return "?";
}

void Log(Level level, Category category, std::string_view message)
{
    Channel& channel = TheChannel();
    Sink sink;
    {
        std::lock_guard guard(channel.lock);
        sink = channel.sink;
    }
    // Called outside the lock, so a sink may log in turn.
    if (sink)
        sink(level, category, message);
    else
        WriteToStderr(level, category, message);
}

Sink SetSink(Sink sink)
{
    Channel& channel = TheChannel();
    std::lock_guard guard(channel.lock);
    Sink previous = std::move(channel.sink);
    channel.sink = std::move(sink);
    return previous;
}

void SetStrictContracts(bool strict)
{
    TheChannel().strict = strict;
}

void ContractBroken(const char* file, int line, const char* condition, std::atomic<bool>& reported)
{
    if (reported.exchange(true) && !TheChannel().strict)
        return;
    Log(Level::Error, Category::Contract,
        std::string(file) + ":" + std::to_string(line) + ": broken contract: " + condition);
}

} // namespace Diagnostics

#pragma once
// Diagnostics: a log channel with categories, and contract checks for the
// preconditions the code states with "must". A broken contract is a fault of
// the caller, not a refusal the program answers: it logs at error level once
// per place in a user's build, and every time when strict (the test programs
// turn an error-level entry into a failed test).

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace Diagnostics {

enum class Level { Debug, Info, Warning, Error };

// Where an entry comes from.
enum class Category { General, Files, Settings, Threads, Graphics, Text, Web, Contract };

const char* LevelName(Level level);
const char* CategoryName(Category category);

// Writes an entry to the sink; the default sink writes warnings and errors
// to the standard error stream.
void Log(Level level, Category category, std::string_view message);

// Receives every entry. Replacing the sink answers the previous one; an empty
// function puts the default back. Entries may come from any thread.
using Sink = std::function<void(Level, Category, std::string_view)>;
Sink SetSink(Sink sink);

// Strict: every broken contract is logged, not just the first of its place.
void SetStrictContracts(bool strict);

// Logs a broken contract (see VT_CONTRACT); `reported` is the place's flag.
void ContractBroken(const char* file, int line, const char* condition, std::atomic<bool>& reported);

} // namespace Diagnostics

// Checks a precondition the caller must meet; execution goes on either way,
// so the code after it still handles the case safely.
#define VT_CONTRACT(condition)                                                       \
    do {                                                                             \
        if (!(condition)) {                                                          \
            static std::atomic<bool> vtContractReported{false};                      \
            ::Diagnostics::ContractBroken(__FILE__, __LINE__, #condition, vtContractReported); \
        }                                                                            \
    } while (false)

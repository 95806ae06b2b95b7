// The main frame's update-hint observers hear the documents' hints after the
// views, and the views' activation, once the start-up hooks are in.
#include "view/ViewTestSupport.h"

#include "app/startup/HintObservers.h"
#include "document/core/DocumentHintObserver.h"
#include "view/ViewActivationObserver.h"
#include "document/records/HintManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Log {
    std::vector<std::string> entries;
};

struct LoggingHandler : IHintHandler {
    explicit LoggingHandler(Log& l) : log(l) {}
    void OnUpdateHint(int hint, CObject*) override { log.entries.push_back("view " + std::to_string(hint)); }
    Log& log;
};

struct LoggingObserver : HintObjectNotify {
    LoggingObserver(Log& l, HintManager* manager, std::string n) : HintObjectNotify(nullptr, manager), log(l), name(std::move(n)) {}
    void OnHint(int hint, void* object) override
    {
        log.entries.push_back(name + " " + std::to_string(hint));
        lastObject = object;
    }
    void OnViewActivated(void* view) override { log.entries.push_back(name + " activated " + (view ? "view" : "none")); }
    int OnViewDeactivated(void* view) override
    {
        log.entries.push_back(name + " deactivated " + (view ? "view" : "none"));
        return 0;
    }
    Log& log;
    std::string name;
    void* lastObject = nullptr;
};

struct Hooks {
    Hooks() { InstallHintObservers(); }
    ~Hooks()
    {
        SetDocumentHintObserver(nullptr);
        SetViewActivationObserver(nullptr);
    }
};

} // namespace

TEST(HintObservers, TheManagerInUseHearsDocumentHintsAfterTheViewsLastObserverFirst)
{
    Hooks hooks;
    vt::test::ViewDoc d(1);
    Log log;
    LoggingHandler handler(log);
    d.doc.AddHintHandler(&handler);
    {
        HintManager manager;
        HintManager::SetInUse(&manager);
        LoggingObserver first(log, &manager, "first");
        LoggingObserver second(log, &manager, "second");
        vt::test::ColourBox object(CRect(0, 0, 10, 10), 0);
        d.doc.OnHint(8, &object);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"view 8", "second 8", "first 8"}));
        EXPECT_EQ(first.lastObject, &object);

        log.entries.clear();
        d.view->OnActivateView(true);
        d.view->OnActivateView(false);
        // Activating also sends the views' own hints; here only the calls of activation count.
        std::erase_if(log.entries, [](const std::string& e) { return e.find("activated") == std::string::npos; });
        EXPECT_EQ(log.entries, (std::vector<std::string>{"second activated view", "first activated view",
                                                         "second deactivated view", "first deactivated view"}));
    }
    // The manager gone, nothing is in use and hints reach the views alone.
    EXPECT_EQ(HintManager::GetInUse(), nullptr);
    log.entries.clear();
    d.doc.OnHint(8, nullptr);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"view 8"}));
    d.doc.RemoveHintHandler(&handler);
}

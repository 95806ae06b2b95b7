#include "objects/IObserver.h"
#include "objects/ISubject.h"

#include <gtest/gtest.h>

namespace {

class CountingObserver : public IObserver {
public:
    using IObserver::IObserver;
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(ObserverPair, AttachReplaceDetach)
{
    ISubject subject;
    EXPECT_EQ(subject.GetObserver(), nullptr);

    CountingObserver first(&subject);
    EXPECT_EQ(first.GetSubject(), &subject);
    EXPECT_FALSE(first.GetFlag());
    subject.Attach(&first);
    EXPECT_EQ(subject.GetObserver(), &first);

    CountingObserver second(&subject);
    subject.Attach(&second); // replaces without telling the first
    EXPECT_EQ(subject.GetObserver(), &second);
    EXPECT_EQ(first.GetSubject(), &subject);

    subject.Notify();
    EXPECT_EQ(first.updates + second.updates, 0);

    subject.Detach();
    EXPECT_EQ(subject.GetObserver(), nullptr);

    CountingObserver blank;
    EXPECT_EQ(blank.GetSubject(), nullptr);
    blank.SetSubject(&subject);
    blank.SetFlag(true);
    EXPECT_EQ(blank.GetSubject(), &subject);
    EXPECT_TRUE(blank.GetFlag());
}

} // namespace

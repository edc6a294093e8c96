/*
 * Checks the one-time notification by which Publisher tells its subscribers that initialisation
 * has ended. It is raised in the engine's first Step, with the success flag given at construction;
 * whoever subscribes later is called at once. The engine is declared before the publisher in these
 * tests and so outlives it.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Publisher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(PublisherTest, RaisesOnceInTheFirstFrameToEarlySubscribers) {
    Engine engine;
    Publisher publisher(engine);
    std::vector<std::string> calls;
    auto early = Publisher::Current().SubscribeInitialised(
        [&](bool success) { calls.push_back("early " + std::to_string(success)); });

    EXPECT_TRUE(calls.empty()) << "nothing before the first frame";
    engine.Step();
    // The flag is a bool promoted to int, so true reads as "1".
    EXPECT_EQ(calls, std::vector<std::string>{"early 1"});
    EXPECT_TRUE(publisher.IsInitialised());
    engine.Step();
    engine.Step();
    EXPECT_EQ(calls.size(), 1u);
}

TEST(PublisherTest, LateSubscriberIsCalledAtOnceWithTheSameFlag) {
    Engine engine;
    Publisher publisher(engine, false);
    engine.Step();
    std::vector<bool> calls;
    auto late = publisher.SubscribeInitialised([&](bool success) { calls.push_back(success); });
    EXPECT_EQ(calls, std::vector<bool>{false});
    // The single call has already been made, so the subscription has nothing left to wait for.
    EXPECT_FALSE(late.Active());
    engine.Step();
    EXPECT_EQ(calls.size(), 1u);
}

// Only one notification ever comes, so nobody may miss it: not a handler after one that throws,
// and not one subscribed from inside the notification.
TEST(PublisherTest, EveryHandlerIsToldEvenWhenOneThrowsOrSubscribesAnother) {
    Engine engine;
    Publisher publisher(engine);
    std::vector<std::string> calls;
    // Kept outside the handler, because a Subscription dropped at the handler's end would
    // unsubscribe.
    Subscription nested;
    auto a = publisher.SubscribeInitialised([&](bool) {
        calls.push_back("a");
        nested = publisher.SubscribeInitialised([&](bool) { calls.push_back("nested"); });
    });
    auto b = publisher.SubscribeInitialised([](bool) -> void { throw std::runtime_error("sdk callback broke"); });
    auto c = publisher.SubscribeInitialised([&](bool) { calls.push_back("c"); });

    LogCapture log;
    engine.Step();
    // "nested" stands before "c": a handler subscribed during the notification is called on the
    // spot, not after the others. The throwing handler between them stops neither.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "nested", "c"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sdk callback broke"));
}

TEST(PublisherTest, DroppedSubscriptionIsNotCalled) {
    Engine engine;
    Publisher publisher(engine);
    int calls = 0;
    {
        auto gone = publisher.SubscribeInitialised([&](bool) { ++calls; });
    }
    engine.Step();
    EXPECT_EQ(calls, 0);
}

TEST(PublisherTest, OneAtATimeAndGoneWithItsOwner) {
    Engine engine;
    {
        Publisher publisher(engine);
        EXPECT_EQ(&Publisher::Current(), &publisher);
        // The failed construction must not disturb the publisher already registered, which the
        // next line confirms.
        EXPECT_THROW(Publisher second(engine), std::logic_error);
        EXPECT_EQ(&Publisher::Current(), &publisher);
    }
    EXPECT_FALSE(Publisher::Exists());
    engine.Step();  // the stage hook went with the publisher
}

}  // namespace
}  // namespace engine

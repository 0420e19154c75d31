/*
 * Checks how an event source keeps and calls its listeners, with no native side involved. A
 * listener is identified by its event type together with either an owner and member function or a
 * bare key address, and that identity decides whether an add is a repeat and what a remove takes
 * away. The tests register, dispatch directly and compare a shared log, whose order shows who ran
 * and when. The last test covers the event value itself and its clone.
 */
#include "nativeExtensions/mopub/MoPubEventSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nativeExtensions/mopub/MoPubEvent.h"

namespace lobwick::nativeExtensions {
namespace {

using Names = std::vector<std::string>;

// The using-declaration makes the inherited dispatchEvent public here, so the tests can dispatch
// without an ad object.
struct Source : MoPubEventSource {
    using MoPubEventSource::dispatchEvent;
};

// A listener with an identity of its own (owner and member).
struct Listener {
    std::string name;
    // Not owned: the log has to outlive each dispatch that can reach this listener.
    Names* log;
    void onEvent(const MoPubEvent& e) { log->push_back(name + ":" + e.type); }
};

TEST(MoPubEventSource, TheSameListenerTwiceIsHeardOnceAndOnlyForItsType) {
    Source source;
    Names log;
    Listener a{"a", &log};
    source.addEventListener(MoPubEvent::LOADED, &a, &Listener::onEvent);
    source.addEventListener(MoPubEvent::LOADED, &a, &Listener::onEvent);
    // Serves as the key, by its address, and as the counter. The first lambda adds 1 and the
    // second would add 100, so a final 1 shows that the second was ignored; replacing the first
    // would give 100, and keeping both 101.
    int byKey = 0;
    source.addEventListener(MoPubEvent::LOADED, &byKey, [&](const MoPubEvent&) { ++byKey; });
    source.addEventListener(MoPubEvent::LOADED, &byKey, [&](const MoPubEvent&) { byKey += 100; });
    EXPECT_EQ(source.listenerCount(MoPubEvent::LOADED), 2u);
    source.dispatchEvent(MoPubEvent(MoPubEvent::LOADED));
    source.dispatchEvent(MoPubEvent(MoPubEvent::AD_CLOSED));
    EXPECT_EQ(log, Names{"a:MoPubEvent.LOADED"});
    EXPECT_EQ(byKey, 1) << "the first registration stands";
    // The same listener on another type is another registration.
    source.addEventListener(MoPubEvent::AD_CLOSED, &a, &Listener::onEvent);
    source.dispatchEvent(MoPubEvent(MoPubEvent::AD_CLOSED));
    EXPECT_EQ(log, (Names{"a:MoPubEvent.LOADED", "a:MoPubEvent.AD_CLOSED"}));
}

TEST(MoPubEventSource, RemovingAListenerThatIsNotThereChangesNothing) {
    Source source;
    Names log;
    Listener a{"a", &log}, b{"b", &log};
    source.addEventListener(MoPubEvent::LOADED, &a, &Listener::onEvent);
    // b has the same member function as a but is another object, so the member alone must not be
    // enough for a match.
    EXPECT_FALSE(source.removeEventListener(MoPubEvent::LOADED, &b, &Listener::onEvent));
    EXPECT_FALSE(source.removeEventListener(MoPubEvent::AD_CLOSED, &a, &Listener::onEvent)) << "another type";
    // This form removes by key alone.
    EXPECT_FALSE(source.removeEventListener(MoPubEvent::RV_STARTED, &log)) << "a type nobody hears";
    EXPECT_TRUE(source.removeEventListener(MoPubEvent::LOADED, &a, &Listener::onEvent));
    EXPECT_FALSE(source.removeEventListener(MoPubEvent::LOADED, &a, &Listener::onEvent)) << "twice";
    source.dispatchEvent(MoPubEvent(MoPubEvent::LOADED));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(source.listenerCount(MoPubEvent::LOADED), 0u);
}

TEST(MoPubEventSource, ListenersRunInTheOrderTheyRegistered) {
    Source source;
    Names log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
    source.addEventListener(MoPubEvent::LOADED, &c, &Listener::onEvent);
    source.addEventListener(MoPubEvent::LOADED, &a, &Listener::onEvent);
    // The address of the log is the key here, so a listener with a bare key takes its place among
    // those with an owner and member.
    source.addEventListener(MoPubEvent::LOADED, &log, [&](const MoPubEvent&) { log.push_back("key"); });
    source.addEventListener(MoPubEvent::LOADED, &b, &Listener::onEvent);
    // Registering an early one again keeps its place.
    source.addEventListener(MoPubEvent::LOADED, &c, &Listener::onEvent);
    source.dispatchEvent(MoPubEvent(MoPubEvent::LOADED));
    EXPECT_EQ(log, (Names{"c:MoPubEvent.LOADED", "a:MoPubEvent.LOADED", "key", "b:MoPubEvent.LOADED"}));
}

TEST(MoPubEventSource, ChangesDuringADispatch) {
    Source source;
    Names log;
    Listener later{"later", &log}, added{"added", &log}, self{"self", &log};
    // The first removes the one after it and itself, and adds a new one.
    source.addEventListener(MoPubEvent::LOADED, &log, [&](const MoPubEvent&) {
        log.push_back("first");
        // later has not had its turn yet, so the removal must count at once in the dispatch that
        // is already running.
        source.removeEventListener(MoPubEvent::LOADED, &later, &Listener::onEvent);
        // The running lambda removes its own registration and then goes on using its captures, so
        // the dispatch has to keep the callable alive until it returns.
        source.removeEventListener(MoPubEvent::LOADED, &log);
        source.addEventListener(MoPubEvent::LOADED, &added, &Listener::onEvent);
    });
    source.addEventListener(MoPubEvent::LOADED, &later, &Listener::onEvent);
    source.addEventListener(MoPubEvent::LOADED, &self, &Listener::onEvent);
    source.dispatchEvent(MoPubEvent(MoPubEvent::LOADED));
    EXPECT_EQ(log, (Names{"first", "self:MoPubEvent.LOADED"}))
        << "the removed one is skipped, the new one waits";
    log.clear();
    // Shows what the first dispatch left behind: the key listener and later are gone, and added
    // now runs, after self because it registered after it.
    source.dispatchEvent(MoPubEvent(MoPubEvent::LOADED));
    EXPECT_EQ(log, (Names{"self:MoPubEvent.LOADED", "added:MoPubEvent.LOADED"}));
}

TEST(MoPubEvent, CarriesItsTypeAndFlagsAndACloneKeepsThem) {
    const MoPubEvent plain(MoPubEvent::AD_EXPIRED);
    EXPECT_EQ(plain.type, "MoPubEvent.AD_EXPIRED");
    EXPECT_FALSE(plain.bubbles);
    EXPECT_FALSE(plain.cancelable);
    // The two mixed pairs matter most, since a clone that swapped the flags would still pass with
    // both equal.
    for (const auto& [bubbles, cancelable] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        const MoPubEvent copy = MoPubEvent(MoPubEvent::RV_COMPLETED, bubbles, cancelable).clone();
        EXPECT_EQ(copy.type, MoPubEvent::RV_COMPLETED);
        EXPECT_EQ(copy.bubbles, bubbles);
        EXPECT_EQ(copy.cancelable, cancelable);
    }
}

}  // namespace
}  // namespace lobwick::nativeExtensions

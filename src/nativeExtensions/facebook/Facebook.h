#pragma once

#include <string>
#include <vector>

#include "nativeExtensions/facebook/FBFriend.h"
#include "nativeExtensions/facebook/signals/FBSignal0.h"
#include "nativeExtensions/facebook/signals/FBSignal1.h"

namespace lobwick::nativeExtensions {

// The social network: its login session, the logged-in user, the user's friends, the request
// dialog, notification requests and launch URLs. Requests are answered later through the
// signals; every caller of one kind of request shares its pair of signals, so callers add their
// listeners before they call.
//
// Over the native side when the bridge serves the extension id at first use; otherwise no
// session ever opens and session, user and friend-list requests fail before they return.
class Facebook {
  public:
    Facebook() = delete;

    static constexpr const char* extensionId = "com.quillmoor.nativeExtensions.Facebook";

    struct NativeMethods {
        static constexpr const char* isSessionOpen = "FB_isSessionOpen";
        static constexpr const char* openSession = "FB_openSession";
        static constexpr const char* openSessionWithoutLogin = "FB_openSessionWithoutLogin";
        static constexpr const char* closeSession = "FB_closeSession";
        static constexpr const char* getFriendList = "FB_getFriendList";
        static constexpr const char* getUserInfo = "FB_getUserInfo";
        static constexpr const char* inviteFriend = "FB_inviteFriend";
        static constexpr const char* sendNotification = "FB_sendNotification";
        static constexpr const char* handleOpenURL = "FB_handleOpenURL";
    };

    struct InternalMessages {
        static constexpr const char* activeSessionOpen = "ActiveSessionOpen";
        static constexpr const char* activeSessionNotOpen = "ActiveSessionNotOpen";
        static constexpr const char* loadFriendListComplete = "LoadFriendListComplete";
        static constexpr const char* loadFriendListFailed = "LoadFriendListFailed";
        static constexpr const char* loadUserInfoComplete = "LoadUserInfoComplete";
        static constexpr const char* loadUserInfoFailed = "LoadUserInfoFailed";
        static constexpr const char* requestDialogComplete = "RequestDialogComplete";
        static constexpr const char* requestDialogFailed = "RequestDialogFailed";
        static constexpr const char* loadNotificationDataComplete = "LoadNotificationDataComplete";
        static constexpr const char* loadNotificationDataFailed = "LoadNotificationDataFailed";
    };

    static inline FBSignal0 activeSessionOpen;
    static inline FBSignal0 activeSessionNotOpen;
    static inline FBSignal1<std::vector<FBFriend>> friendListLoadComplete;
    static inline FBSignal0 friendListLoadFailed;
    static inline FBSignal1<FBFriend> userInfoLoadComplete;
    static inline FBSignal0 userInfoLoadFailed;
    static inline FBSignal0 requestDialogComplete;
    static inline FBSignal0 requestDialogFailed;
    // The message's payload text, unchanged.
    static inline FBSignal1<std::string> loadNotificationDataComplete;
    static inline FBSignal0 loadNotificationDataFailed;
    static inline FBSignal0 notificationURLRecieved;

    // Opens the native context and starts handling its messages and launch URLs; once until
    // dispose.
    static void init();
    // The held session answer; when none is held, asks the native side and holds its answer.
    static bool isSessionOpen();
    // Shows the login when needed; answered by activeSessionOpen or activeSessionNotOpen.
    static void openActiveSession(const std::string& appId);
    // Opens a session without the login dialog; answered like openActiveSession.
    static void openSessionWithoutLogin(const std::string& appId);
    static void closeActiveSession();
    static void getFriendList();
    static void getUserInfo(const std::string& userID);
    // For that friend, or for a choice of friends when the id is empty.
    static void inviteFriend(const std::string& friendID, const std::string& title,
                             const std::string& message);
    static void sendNotification(const std::string& friendID, const std::string& title,
                                 const std::string& message, const std::string& data);
    // Releases the native context and drops the listeners of the user and friend-list signals;
    // the next operation opens a new context.
    static void dispose();

    // Back to the state at start: no context, no held answer, no listeners, and the variant
    // chosen again at the next use (tests, a new run).
    static void reset();
};

}  // namespace lobwick::nativeExtensions

# Build constants of the game (AppConfig) and its service settings. Non-secret values are cache
# options; secrets come from the environment at configure time, else from dev-secrets.cmake.
# Secret values are never printed.

set(LOBWICK_APP_VERSION "2.7.0" CACHE STRING "Game version text")
set(LOBWICK_APP_BUILD "427.0.1" CACHE STRING "Game build text")
set(LOBWICK_BUILD_DATE "1566565797" CACHE STRING "Build date, whole seconds of Unix time")
set(LOBWICK_PLATFORM "android" CACHE STRING "Platform word of this build")
set(LOBWICK_STORE "google" CACHE STRING "App store of this build")
set(LOBWICK_QUICK_CHALLENGE_LIMIT "10" CACHE STRING "Most friend challenges listed at once")
option(LOBWICK_FRIENDS_CHALLENGE "Friend challenges switched on" OFF)
set(LOBWICK_PROD_URL_PREFIX "https://game.lobwick.invalid" CACHE STRING "Game server base address")
set(LOBWICK_CONTENT_URL_PREFIX "https://content.lobwick.invalid" CACHE STRING "Content server base address")
set(LOBWICK_RATE_URL "market://details?id=com.lobwick.tennis" CACHE STRING "Store page of the game")
set(LOBWICK_MORE_GAMES_URL "https://play.google.com/store/search?q=pub:Lobwick&c=apps" CACHE STRING "Store search for the maker's games")
# The game service's achievement ids: this prefix (16 letters and digits) and two per achievement.
set(LOBWICK_ACHIEVEMENT_ID_PREFIX "CgkIlobwickdevEA" CACHE STRING "Shared start of the achievement ids")
foreach(sw AI_AUTO_PLAY DEBUG AD_TESTING USER_DONE_OLD_TUTORIAL ALWAYS_SHOW_BANNERS NOTIFICATION_MINUTES
           ALWAYS_SHOW_RATING SHOW_FPS_COUNTER)
  option(LOBWICK_SWITCH_${sw} "Test switch ${sw}" OFF)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/dev-secrets.cmake)
function(lobwick_secret var env dev)
  if(DEFINED ENV{${env}} AND NOT "$ENV{${env}}" STREQUAL "")
    set(${var} "$ENV{${env}}" PARENT_SCOPE)
  else()
    set(${var} "${dev}" PARENT_SCOPE)
  endif()
endfunction()
lobwick_secret(LOBWICK_SECRET_API_KEY LOBWICK_API_KEY "${LOBWICK_DEV_API_KEY}")
lobwick_secret(LOBWICK_SECRET_FACEBOOK_APP_ID LOBWICK_FACEBOOK_APP_ID "${LOBWICK_DEV_FACEBOOK_APP_ID}")
lobwick_secret(LOBWICK_SECRET_ANALYTICS_KEY LOBWICK_ANALYTICS_KEY "${LOBWICK_DEV_ANALYTICS_KEY}")
lobwick_secret(LOBWICK_SECRET_CONFIG_PASS_PHRASE LOBWICK_CONFIG_PASS_PHRASE "${LOBWICK_DEV_CONFIG_PASS_PHRASE}")
foreach(unit POST_MATCH_INTERSTITIAL POST_MATCH_INTERSTITIAL_TABLET MENU_BANNER MENU_LEADERBOARD
             SCORECARD_BANNER SCORECARD_LEADERBOARD REWARDED_VIDEO_PHONE REWARDED_VIDEO_TABLET CROSS_PROMO)
  lobwick_secret(LOBWICK_AD_${unit} LOBWICK_AD_${unit} "${LOBWICK_DEV_AD_UNIT_ID}")
endforeach()

foreach(sw AI_AUTO_PLAY DEBUG AD_TESTING USER_DONE_OLD_TUTORIAL ALWAYS_SHOW_BANNERS NOTIFICATION_MINUTES
           ALWAYS_SHOW_RATING SHOW_FPS_COUNTER FRIENDS_CHALLENGE)
  if(LOBWICK_SWITCH_${sw} OR (sw STREQUAL "FRIENDS_CHALLENGE" AND LOBWICK_FRIENDS_CHALLENGE))
    set(LOBWICK_CXX_${sw} true)
  else()
    set(LOBWICK_CXX_${sw} false)
  endif()
endforeach()

set(LOBWICK_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file(${CMAKE_SOURCE_DIR}/src/data/config/BuildSettings.h.in
               ${LOBWICK_GENERATED_DIR}/data/config/BuildSettings.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/src/data/config/BuildSecrets.cpp.in
               ${LOBWICK_GENERATED_DIR}/data/config/BuildSecrets.cpp @ONLY)
target_include_directories(lobwick_data PUBLIC ${LOBWICK_GENERATED_DIR})
target_sources(lobwick_data PRIVATE ${LOBWICK_GENERATED_DIR}/data/config/BuildSecrets.cpp)

# The ad services' identifiers, set when the game is configured. The defaults name no real
# account: the build talks only to its own offline services.
set(WULIN_AD_APP_ID "wulin-offline-app" CACHE STRING "Ad network application identifier")
set(WULIN_AD_BANNER_ID "wulin-offline-banner" CACHE STRING "Ad network banner unit identifier")
set(WULIN_AD_INTER_ID "wulin-offline-interstitial" CACHE STRING "Ad network interstitial unit identifier")
set(WULIN_AD_VIDEO_ID "wulin-offline-rewarded-video" CACHE STRING "Ad network rewarded-video unit identifier")
set(WULIN_VIDEO_NET_ID "wulin-offline-video-game" CACHE STRING "Video ad service game identifier")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/ad_settings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  WULIN_AD_APP_ID="${WULIN_AD_APP_ID}"
  WULIN_AD_BANNER_ID="${WULIN_AD_BANNER_ID}"
  WULIN_AD_INTER_ID="${WULIN_AD_INTER_ID}"
  WULIN_AD_VIDEO_ID="${WULIN_AD_VIDEO_ID}"
  WULIN_VIDEO_NET_ID="${WULIN_VIDEO_NET_ID}")

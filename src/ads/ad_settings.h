#pragma once
// The ad services' identifiers, chosen when the game is configured (CMake cache variables
// WULIN_AD_APP_ID, WULIN_AD_BANNER_ID, WULIN_AD_INTER_ID, WULIN_AD_VIDEO_ID, WULIN_VIDEO_NET_ID).
// They initialise Main's identifier fields; game code reads those fields, never these.
namespace wl::ad_settings {

extern const char* const app_id;
extern const char* const banner_id;
extern const char* const inter_id;
extern const char* const video_id;
extern const char* const video_net_id;

}  // namespace wl::ad_settings

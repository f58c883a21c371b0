/*
 * Turns the identifier macros set at configuration into constant strings, so a different
 * identifier needs a rebuild.
 */
#include "ads/ad_settings.h"

namespace wl::ad_settings {

const char* const app_id = WULIN_AD_APP_ID;
const char* const banner_id = WULIN_AD_BANNER_ID;
const char* const inter_id = WULIN_AD_INTER_ID;
const char* const video_id = WULIN_AD_VIDEO_ID;
const char* const video_net_id = WULIN_VIDEO_NET_ID;

}  // namespace wl::ad_settings

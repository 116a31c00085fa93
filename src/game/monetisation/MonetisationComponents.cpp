// Registers the advert, analytics and attribution component types with the content registry.
#include "monetisation/MonetisationComponents.h"

#include "monetisation/AdmobGA_Helper.h"
#include "monetisation/Analytics.h"
#include "monetisation/CCPAHandler.h"
#include "monetisation/CanvasManagerOnAds.h"
#include "monetisation/FirebaseInit.h"
#include "monetisation/FirebaseMaxPaidEvents.h"
#include "monetisation/GameAnalyticsRemoteConfigs.h"
#include "monetisation/LocalNotificationManager.h"
#include "monetisation/PHCrossPromotionHandler.h"
#include "monetisation/SolarEngineObject.h"
#include "monetisation/UMPConsentManagerAppLovin.h"
#include "monetisation/ApplovinAdsManager.h"
#include "platform/content/Registry.h"

namespace tabby {

// Passes the one registry to the static Register of each component class in the list, and those
// methods declare the type under its name, as LocalNotificationManager does together with its
// gameName field. This function creates no component and keeps no state of its own. A component
// type added to this group needs a line here as well as its own Register, since writing that
// method does not call it.
void RegisterMonetisationComponents(platform::ContentRegistry& registry) {
    ApplovinAdsManager::Register(registry);
    Analytics::Register(registry);
    CCPAHandler::Register(registry);
    CanvasManagerOnAds::Register(registry);
    FirebaseInit::Register(registry);
    FirebaseMaxPaidEvents::Register(registry);
    GameAnalyticsRemoteConfigs::Register(registry);
    LocalNotificationManager::Register(registry);
    PHCrossPromotionHandler::Register(registry);
    SolarEngineObject::Register(registry);
    UMPConsentManagerAppLovin::Register(registry);
}

}  // namespace tabby

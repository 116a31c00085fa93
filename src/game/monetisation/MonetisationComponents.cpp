// Registers the advert, analytics and attribution component types with the content registry.
#include "monetisation/MonetisationComponents.h"

#include "monetisation/ApplovinAdsManager.h"
#include "platform/content/Registry.h"

namespace tabby {

void RegisterMonetisationComponents(platform::ContentRegistry& registry) {
    ApplovinAdsManager::Register(registry);
}

}  // namespace tabby

// The advertising network's record of one advert, handed with each of its callbacks.
#pragma once

#include <string>

namespace platform {

struct AdInfo {
    std::string networkName;       // the network that filled the advert
    double revenue = 0;            // US dollars for this impression
    std::string revenuePrecision;  // "exact", "estimated", ...
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", ...
};

}  // namespace platform

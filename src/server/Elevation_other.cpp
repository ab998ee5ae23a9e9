// Linux: the sector server is not needed by the application here and serves only a card named on
// its command line, with the rights it was started with.
#include "Elevation.h"

Elevation ensureElevated(const std::vector<std::string>&) {
    return Elevation::Elevated;
}

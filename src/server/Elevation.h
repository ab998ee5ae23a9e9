// Administrator rights for the sector server, which opens raw drives. A process without them
// relaunches itself with them (the system asks the user) and only the relaunched instance serves.
#pragma once

#include <string>
#include <vector>

enum class Elevation {
    Elevated,   // this process has the rights (or needs none on this system): go on
    Relaunched, // an instance with the rights was started: this one ends
    Refused,    // the user declined, or the relaunch failed: this one ends
};

// args: the arguments after the program name, passed on to the relaunched instance.
Elevation ensureElevated(const std::vector<std::string>& args);

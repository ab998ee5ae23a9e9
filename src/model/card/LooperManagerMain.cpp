// Command-line check of discovery: lists the looper disks this computer can see.
#include "LooperManager.h"

#include <cstdio>
#include <exception>
#include <string>

// Scans once for looper cards and prints them as a bracketed list, followed by a line for each
// device that permissions kept closed; it returns 0 even for an empty list "[]", and 1 when an
// exception ends the scan.
int main() {
    try {
        LooperManager manager;
        LooperDiskList loopers = manager.getLooperList();
        std::string list = "[";
        for (std::size_t i = 0; i < loopers.size(); ++i) {
            if (i) list += ", ";
            list += loopers[i]->toString();
        }
        list += "]";
        std::printf("List of looper disks found:\n%s\n\n", list.c_str());
        // Read after getLooperList, because that call clears and refills the list of refused
        // devices.
        for (const std::string& name : manager.permissionDenied())
            std::printf("A looper may be connected as %s, but it could not be opened: permission denied.\n",
                        name.c_str());
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "LooperManager: %s\n", e.what());
        return 1;
    }
}

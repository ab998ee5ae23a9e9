/*
 * Answers questions about a slot header's loops from its named fields.
 */
#include "CardFacts.h"

namespace cardfacts {

namespace {
const NamedItems& loopOf(const NamedItems& header, int index) {
    return header.rec("Loop").at(index).rec();
}
} // namespace

// AudioRec is one flag for the whole header, so BasePosition has to tell the two loops apart.
bool loopRecorded(const NamedItems& header, int index) {
    return header.bits("Flags").get("AudioRec") != 0 && loopOf(header, index).u32("BasePosition") > 0;
}

bool loopHoldsAudio(const NamedItems& header, int index) {
    // Base position 4 counts as recorded but fails here.
    return loopRecorded(header, index) && loopOf(header, index).u32("Length") > 0 &&
           loopOf(header, index).u32("BasePosition") <= 3;
}

std::uint32_t loopLength(const NamedItems& header, int index) {
    return loopOf(header, index).u32("Length");
}

} // namespace cardfacts

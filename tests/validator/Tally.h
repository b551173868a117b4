// How often each kind of gesture was played and how often it changed what a person sees (the
// documents, their layers, the panel, the alerts, the print jobs, the files of an export): a
// kind that never changes anything is a gesture the generator makes wrongly.
#pragma once

#include "World.h"

#include <iosfwd>
#include <map>
#include <string>

namespace validator {

struct KindTally {
    int played = 0;
    int changed = 0;
};

using Tally = std::map<std::string, KindTally>;

// What a person could see of the world, as one text: equal texts, nothing seen changed.
std::string fingerprint(const World& world);

void printTally(std::ostream& out, const Tally& tally);

} // namespace validator

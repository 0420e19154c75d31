/*
 * Builds the venue records once, at program start, and hands out shared pointers to them. The
 * named members own the records, while the quick-challenge list and the id lookup return further
 * pointers to the same objects, so a change made through one pointer is seen by every holder. The
 * members must be initialised before either function is called.
 */
#include "data/config/Venues.h"

namespace lobwick::data {

namespace {
using engine::VenueConfig;
// The flags are positional and of one type, so a swapped pair still compiles; their order is
// crowd, umpire, french. Leaving out the last argument gives a venue with no ambient sounds.
std::shared_ptr<VenueConfig> venue(const char* id, const char* surface, const char* d1, const char* d2,
                                   bool crowd, bool umpire, bool french,
                                   std::vector<std::string> ambient = {}) {
    return std::make_shared<VenueConfig>(id, surface, d1, d2, crowd, umpire, french, std::move(ambient));
}
}  // namespace

const std::shared_ptr<VenueConfig> Venues::training =
    venue("training", "Hard", "Training1", "Training2", false, false, false,
          {"TrainingAmbient1", "TrainingAmbient2"});
const std::shared_ptr<VenueConfig> Venues::park =
    venue("park", "Hard", "Park1", "Park2", false, false, false, {"ParkAmbient"});
const std::shared_ptr<VenueConfig> Venues::wimbledon =
    venue("wimbledon", "Grass", "Wimbledon1", "Wimbledon2", true, true, false);
const std::shared_ptr<VenueConfig> Venues::rolandGarros =
    venue("rolandGarros", "Clay", "RolandGarros1", "RolandGarros2", true, true, true);
const std::shared_ptr<VenueConfig> Venues::melbournePark =
    venue("melbournePark", "Hard", "MelbournePark1", "MelbournePark2", true, true, false);
const std::shared_ptr<VenueConfig> Venues::flushingMeadows =
    venue("flushingMeadows", "Hard", "FlushingMeadows1", "FlushingMeadows2", true, true, false);
const std::shared_ptr<VenueConfig> Venues::masters =
    venue("masters", "Hard", "Masters1", "Masters2", true, true, false);
const std::shared_ptr<VenueConfig> Venues::madrid =
    venue("madrid", "Clay", "Madrid1", "Madrid2", true, true, false);
const std::shared_ptr<VenueConfig> Venues::parkGrass =
    venue("parkGrass", "Grass", "ParkGrass1", "ParkGrass2", true, true, false);
const std::shared_ptr<VenueConfig> Venues::queens =
    venue("queens", "Grass", "Queens1", "Queens2", true, true, false);

// The list is filled on the first call by copying the four pointers, so a call made during static
// initialisation, before this file's members are set, would keep null entries for the rest of the
// run.
const std::array<std::shared_ptr<VenueConfig>, 4>& Venues::quickChallengeVenues() {
    static const std::array<std::shared_ptr<VenueConfig>, 4> list{wimbledon, rolandGarros, melbournePark,
                                                                  flushingMeadows};
    return list;
}

// Compares whole ids, case included: "park" finds the park, "Park" gives null. A new venue must be
// added to this list as well, or its id stays unknown here.
std::shared_ptr<VenueConfig> Venues::byId(std::string_view id) {
    for (const auto* v : {&training, &park, &wimbledon, &rolandGarros, &melbournePark, &flushingMeadows,
                          &masters, &madrid, &parkGrass, &queens})
        if ((*v)->id == id) return *v;
    return nullptr;
}

}  // namespace lobwick::data

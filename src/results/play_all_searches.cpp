#include "results/play_all_searches.h"

namespace orv {

play_all_searches::play_all_searches() : FormRoutines(busyOf<play_all_searches>()) {}

void play_all_searches::Form_Load() {}

}  // namespace orv

#pragma once

#include <vector>

#include "runner/lettergenerator.h"

namespace lr {

class Log;

/// The pictures "Charactercollection/char" + letter, A to Z, drawn once per process: a white
/// capital on a violet disc, so a letter on the road reads against asphalt and sky alike.
const std::vector<Lettergenerator::Picture>& letterPictures(Log& log);

}  // namespace lr

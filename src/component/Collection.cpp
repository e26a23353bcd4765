/*
 * Gives TCollection class info naming TPersistent as its parent.
 */
#include "kiv/component/Collection.h"

namespace kiv {

const TClassInfo& TCollection::StaticClassInfo() {
  static const TClassInfo Info{"TCollection", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

}  // namespace kiv

#pragma once
// TCollection: an owned, ordered list of persistent items, streamed as < item ... end >.
#include "kiv/component/Persistent.h"

namespace kiv {

class TCollection : public TPersistent {
  KIV_PERSISTENT(TCollection)

  virtual int Count() const = 0;
  virtual TPersistent& Item(int Index) = 0;
  virtual const TPersistent& Item(int Index) const = 0;
  // Appends a new item with default values and returns it.
  virtual TPersistent& AddItem() = 0;
  virtual void Clear() = 0;
};

}  // namespace kiv

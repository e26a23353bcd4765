#pragma once
// TTreeImagePool: the program-wide pictures that nodes show by ImageIndex.
// One slot per built-in picture, filled on first use; pictures added at run
// time take the following slots.
#include <QString>
#include <memory>
#include <vector>

#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class TPicture;

/// The program-wide pictures that nodes show by ImageIndex.
class TTreeImagePool {
 public:
  TTreeImagePool();
  ~TTreeImagePool();
  TTreeImagePool(const TTreeImagePool&) = delete;
  TTreeImagePool& operator=(const TTreeImagePool&) = delete;

  // The picture of a slot, loaded on first use; none for tiFolderOpenClose
  // and for an index outside the pool.
  TPicture* Get(int Index);
  // Appends a copy of the picture; its slot number.
  TTreeNodeImageIndex Add(const TPicture& Picture);
  // Appends a picture read from a file (empty when it cannot be read).
  TTreeNodeImageIndex Add(const QString& FileName);
  int Count() const { return int(FImages.size()); }

 private:
  std::vector<std::unique_ptr<TPicture>> FImages;
};

// The pool of the program, created on first use.
TTreeImagePool& TreeImagePool();

}  // namespace kiv

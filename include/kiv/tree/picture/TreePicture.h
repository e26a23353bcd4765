#pragma once
// TTreePicture: a node's own picture. Transparent reports whether it holds
// a graphic (its alpha channel is drawn as it is); writing it has no effect.
#include "kiv/canvas/attributes/KivPicture.h"

namespace kiv {

/// A node's own picture.
class TTreePicture : public TKivPicture {
  KIV_PERSISTENT(TTreePicture)

 public:
  using TKivPicture::TKivPicture;

  bool Transparent() const { return !IsEmpty(); }
  void SetTransparent(bool) {}
};

}  // namespace kiv

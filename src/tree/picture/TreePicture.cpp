/*
 * Registers TTreePicture's class info, adding a Transparent property to those of TKivPicture.
 */
#include "kiv/tree/picture/TreePicture.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TTreePicture::StaticClassInfo() {
  using P = TTreePicture;
  static const TClassInfo Info =
      TClassBuilder<P>("TTreePicture", &TKivPicture::StaticClassInfo())
          .Boolean("Transparent", &P::Transparent, &P::SetTransparent, [](const P&) { return false; })
          .Build();
  return Info;
}

}  // namespace kiv

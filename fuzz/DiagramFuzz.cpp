// A whole file as kivtree and the demo read it: decoded, read as a
// stored-form diagram or a text tree, laid out and painted, or refused with
// the reader's error.
#include <QByteArray>
#include <cstdint>

#include "FuzzApplication.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/files/DiagramFileReader.h"

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  kiv::fuzz::StartApplication(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const QByteArray Bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));
  kiv::TTree Tree(nullptr);
  Tree.SetBounds(0, 0, 320, 240);
  try {
    kiv::LoadDiagramBytes(Tree, Bytes);
    Tree.KivCreateBitmap(0, kiv::TRectF{0, 0, 320, 240});
  } catch (const kiv::EKivError&) {
  }
  return 0;
}

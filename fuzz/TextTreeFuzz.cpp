// The text-tree loader on any bytes: decoded and loaded into a tree, or
// refused as not text.
#include <QByteArray>
#include <cstdint>

#include "FuzzApplication.h"
#include "kiv/platform/KivExceptions.h"
#include "tree/text/TreeTextLoad.h"

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  kiv::fuzz::StartApplication(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const QByteArray Bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(Data), qsizetype(Size));
  QStringList Lines;
  try {
    Lines = kiv::SplitTextLines(kiv::DecodeTextFile(Bytes));
  } catch (const kiv::EReadError&) {
    return 0;
  }
  kiv::TTree Tree(nullptr);
  Tree.LoadFromStrings(Lines);
  return 0;
}

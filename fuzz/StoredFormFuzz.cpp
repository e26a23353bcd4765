// The stored-form reader on any text: it reads or raises the reader's error;
// whatever it reads writes out, reads back and writes out the same again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzApplication.h"
#include "kiv/component/Component.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  kiv::fuzz::StartApplication(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  std::unique_ptr<kiv::TComponent> Read;
  try {
    Read = kiv::ReadComponentFromString(std::string_view(reinterpret_cast<const char*>(Data), Size));
  } catch (const kiv::EKivError&) {
    return 0;
  }
  const std::string First = kiv::WriteComponentToString(*Read);
  std::unique_ptr<kiv::TComponent> Again;
  try {
    Again = kiv::ReadComponentFromString(First);
  } catch (const kiv::EKivError& E) {
    kiv::fuzz::Finding(std::string("a written form does not read back: ") + E.what() + "\n" + First);
  }
  const std::string Second = kiv::WriteComponentToString(*Again);
  if (Second != First)
    kiv::fuzz::Finding("a form read back writes differently:\n" + First + "----\n" + Second);
  return 0;
}

// Every published property of a panel, set to a value other than its
// default, survives a stored form.
#include <gtest/gtest.h>

#include <memory>

#include "PublishedRoundTrip.h"
#include "kiv/component/StoredForm.h"
#include "kiv/panel/control/KivPanelExtended.h"

namespace kiv::test {
namespace {

TEST(PanelPublishedTest, EveryValueOtherThanTheDefaultReadsBack) {
  const TPublishedSubject Subject{[] { return std::make_unique<TCustomKivPanelExtended>(nullptr); },
                                  [](TPersistent& Panel) -> TPersistent& { return Panel; },
                                  [](const TPersistent& Panel) -> std::unique_ptr<TPersistent> {
                                    auto Copy = std::make_unique<TCustomKivPanelExtended>(nullptr);
                                    ReadPersistentFromString(*Copy, WritePersistentToString(Panel));
                                    return Copy;
                                  }};
  for (const std::string& Fault : PublishedRoundTripFaults(Subject)) ADD_FAILURE() << Fault;
}

}  // namespace
}  // namespace kiv::test

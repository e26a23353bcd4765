// The tree's Qt face: its signals object, made as a TTreeSignals.
#include "kiv/tree/Tree.h"

namespace kiv {

TTreeSignals& TCustomTree::Signals() {
  return static_cast<TTreeSignals&>(TCustomKivPanelExtended::Signals());
}

std::unique_ptr<TKivPanelSignals> TCustomTree::CreateSignals() const {
  return std::make_unique<TTreeSignals>();
}

}  // namespace kiv

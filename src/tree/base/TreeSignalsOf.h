#pragma once
// A tree's Qt face as its parts reach it: null until a program asked for it,
// so that the parts emit nothing for a tree nobody connected to.
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/base/TreeSignals.h"

namespace kiv {

inline TTreeSignals* SignalsOf(ITreeHost& Host) {
  // The tree makes its face as a TTreeSignals (TCustomTree::CreateSignals).
  return static_cast<TTreeSignals*>(Host.Panel().SignalsIfAny());
}
// Null for an element outside a tree.
inline TTreeSignals* SignalsOf(ITreeHost* Host) { return Host ? SignalsOf(*Host) : nullptr; }

// Whether a slot is connected to the host's Signal: for events whose work
// (a hit test, say) is done only when someone listens.
template <class Signal>
bool SignalConnected(ITreeHost& Host, Signal S) {
  const TTreeSignals* Signals = SignalsOf(Host);
  return Signals && Signals->IsConnected(S);
}

}  // namespace kiv

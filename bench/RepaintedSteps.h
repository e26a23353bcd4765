#pragma once
// Steps of an interaction timed until the widget has repainted: the step
// turns direction each time, so the view stays where it is, and a run in
// which some step did not reach the widget as a paint is reported as failed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace kiv::bench {

/// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget* Widget) { Widget->installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

// Runs Step(Direction), Direction 1 and -1 by turns, then the event loop,
// once an iteration; Painted must have repainted after every step.
inline void RunRepaintedSteps(benchmark::State& State, QWidget* Painted,
                              const std::function<void(int)>& Step) {
  TPaintCounter Counter(Painted);
  int Direction = 1;
  for (auto _ : State) {
    Step(Direction);
    Direction = -Direction;
    QApplication::processEvents();
  }
  if (Counter.Paints < State.iterations()) State.SkipWithError("a step was not repainted");
}

}  // namespace kiv::bench

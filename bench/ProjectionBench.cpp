// Projection throughput: chart points projected per second in the orthogonal
// view the tree uses and in a full 3D view with rotation, tilt and perspective.
#include <benchmark/benchmark.h>

#include <vector>

#include "kiv/canvas/contract/Projection.h"
#include "kiv/canvas/contract/View3DOptions.h"

namespace kiv {
namespace {

constexpr int GridSide = 64;  // points per side of the projected grid

TKivProjection MakeProjection(bool Orthogonal) {
  TView3DOptions Options;
  Options.SetOrthogonal(Orthogonal);
  Options.SetZoomFloat(137.5);
  Options.SetHorizOffset(-40);
  Options.SetVertOffset(25);
  Options.SetTilt(10);
  Options.SetPerspective(Orthogonal ? 0 : 30);
  TKivProjection P;
  P.Init(&Options, true);
  P.Projection(100, RectF(0, 0, 1024, 768), {}, &Options);
  return P;
}

template <class TCoord>
void ProjectGrid(benchmark::State& State, bool Orthogonal) {
  const TKivProjection P = MakeProjection(Orthogonal);
  for (auto _ : State) {
    for (int I = 0; I < GridSide; ++I)
      for (int J = 0; J < GridSide; ++J) {
        TPointF D = P.Calculate3DPosition(TCoord(I * 16), TCoord(J * 12), TCoord(J & 7));
        benchmark::DoNotOptimize(D);
      }
  }
  State.SetItemsProcessed(State.iterations() * GridSide * GridSide);
}

void BM_ProjectOrthogonalInteger(benchmark::State& S) { ProjectGrid<int>(S, true); }
void BM_ProjectOrthogonalFloat(benchmark::State& S) { ProjectGrid<float>(S, true); }
void BM_Project3DInteger(benchmark::State& S) { ProjectGrid<int>(S, false); }
void BM_Project3DFloat(benchmark::State& S) { ProjectGrid<float>(S, false); }

BENCHMARK(BM_ProjectOrthogonalInteger);
BENCHMARK(BM_ProjectOrthogonalFloat);
BENCHMARK(BM_Project3DInteger);
BENCHMARK(BM_Project3DFloat);

}  // namespace
}  // namespace kiv

BENCHMARK_MAIN();

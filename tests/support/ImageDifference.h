#pragma once
// Counts the pixels where two images of the same size differ: any channel
// by more than Tolerance (0: any difference at all).
#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace kiv::test {

inline int DifferentPixels(const QImage& A, const QImage& B, int Tolerance = 0) {
  int Count = 0;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X) {
      const QRgb P = A.pixel(X, Y), Q = B.pixel(X, Y);
      const int Most = std::max({std::abs(qRed(P) - qRed(Q)), std::abs(qGreen(P) - qGreen(Q)),
                                 std::abs(qBlue(P) - qBlue(Q)), std::abs(qAlpha(P) - qAlpha(Q))});
      Count += Most > Tolerance ? 1 : 0;
    }
  return Count;
}

}  // namespace kiv::test

#pragma once
// An outline like a directory listing, made from a fixed seed: one node a
// line, a space a level, folders holding files and folders. Every name is
// unique, so a test can find each one in what a renderer wrote. Tests and
// benchmarks share it.
#include <QByteArray>
#include <QStringList>
#include <random>

namespace kiv {

struct TListingOutline {
  QByteArray Text;
  // The names, in the order of the lines.
  QStringList Names;
};

inline TListingOutline ListingOutline(int Lines, std::uint32_t Seed) {
  static const char* const Folders[] = {"usr", "share", "lib", "doc", "locale", "include", "bin", "etc"};
  static const char* const Files[] = {"README",     "copyright", "changelog.gz",
                                      "index.html", "config.h",  "libc.so"};
  std::mt19937 Random(Seed);
  TListingOutline Outline;
  int Depth = 0;
  for (int Line = 0; Line < Lines; ++Line) {
    // Into the folder above, on at its level, or back up a few levels.
    const std::uint32_t Step = Random() % 8;
    if (Line > 0 && Step < 3)
      ++Depth;
    else if (Step > 5)
      Depth = int(Random() % std::uint32_t(Depth + 1));
    const bool Folder = Random() % 3 == 0;
    const QString Name = QStringLiteral("%1-%2")
                             .arg(QLatin1String(Folder ? Folders[Random() % 8] : Files[Random() % 6]))
                             .arg(Line);
    Outline.Text += QByteArray(Depth, ' ') + Name.toUtf8() + '\n';
    Outline.Names << Name;
  }
  return Outline;
}

}  // namespace kiv

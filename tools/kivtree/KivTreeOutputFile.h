#pragma once
// Writing one of kivtree's output files whole or not at all.
#include <QIODevice>
#include <QString>
#include <functional>

namespace kivtree {

// Writes FileName through Write, which returns an error text or an empty
// one. kiv::EFileError on failure, and then an existing file stays as it was.
void WriteFileWhole(const QString& FileName, const std::function<QString(QIODevice& Device)>& Write);

}  // namespace kivtree

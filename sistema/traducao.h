#pragma once
// The interface is in Portuguese whatever the user's language: the few words
// of Qt itself that the programs show (the command-line help and its errors)
// come from a small catalogue compiled in, in the Portuguese of Portugal.

class QCoreApplication;

namespace nuvelta {

// Installs the catalogue on the application; false if it could not be read.
bool instalaTraducaoQt(QCoreApplication& app);

}  // namespace nuvelta

// Points the tests at the assets staged and rendered in the build (the
// icons exist only there), unless the environment already names a place.

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool assets_dir_set =
    qEnvironmentVariableIsSet("LANVIK_ASSETS_DIR") || qputenv("LANVIK_ASSETS_DIR", QByteArray(BUILT_ASSETS_DIR));

}  // namespace

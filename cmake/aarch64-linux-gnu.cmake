# Cross-compiling for 64-bit ARM with Debian's cross toolchain
# (g++-aarch64-linux-gnu) against a private tree of Debian's arm64 library
# packages, LV_SYSROOT (tools/cross_build.sh makes it). The C library and the
# C++ runtime are the cross toolchain's own; the tree holds the rest. Test
# programs run under qemu-aarch64.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT LV_SYSROOT)
  set(LV_SYSROOT $ENV{LV_SYSROOT})
endif()
if(NOT IS_DIRECTORY "${LV_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "LV_SYSROOT (${LV_SYSROOT}) is not an arm64 library tree")
endif()
# Try-compile projects see the same tree.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LV_SYSROOT)

set(CMAKE_FIND_ROOT_PATH ${LV_SYSROOT} /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${LV_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} "${LV_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${LV_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Headers of arm64 libraries that keep them in the multiarch directory
# (Qt, OpenSSL's configuration); the shared libraries' own dependencies are
# found in the tree at link time.
set(lib_dirs ${LV_SYSROOT}/usr/lib/aarch64-linux-gnu ${LV_SYSROOT}/lib/aarch64-linux-gnu)
string(JOIN ":" rpath_link ${lib_dirs})
set(CMAKE_C_FLAGS_INIT "-isystem ${LV_SYSROOT}/usr/include/aarch64-linux-gnu")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${LV_SYSROOT}/usr/include/aarch64-linux-gnu")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${rpath_link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,-rpath-link,${rpath_link}")

string(JOIN ":" ld_path ${lib_dirs})
# Programs of the build that run at build time (the interface's picture
# renderers) load Qt's plugins from the tree too.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=${ld_path}
    -E QT_PLUGIN_PATH=${LV_SYSROOT}/usr/lib/aarch64-linux-gnu/qt5/plugins)

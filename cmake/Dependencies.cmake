# Every library is a Debian package; tools/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)

foreach(module cairo cpp-httplib egl freetype2 glesv2 libcurl libjpeg libpng librsvg-2.0 libsodium libzstd pugixml sdl2 SDL2_mixer zlib)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

# Diagnostics, containers, string and host helpers: the static library
# kzcommon, which every program links. Every .cpp of this folder joins it.
file(GLOB KZ_COMMON_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/common/*.cpp)
add_library(kzcommon STATIC ${KZ_COMMON_SOURCES})
target_include_directories(kzcommon PUBLIC ${KZ_SRC} ${KZ_GEN})

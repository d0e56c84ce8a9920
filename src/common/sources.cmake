add_library(kzcommon STATIC
  ${KZ_SRC}/common/cerror.cpp
  ${KZ_SRC}/common/errdefs.cpp
  ${KZ_SRC}/common/assert.cpp
  ${KZ_SRC}/common/hash.cpp
  ${KZ_SRC}/common/list.cpp
  ${KZ_SRC}/common/strutil.cpp
  ${KZ_SRC}/common/float.cpp
  ${KZ_SRC}/common/platform.cpp
  ${KZ_SRC}/common/child.cpp
  ${KZ_SRC}/common/alloc.cpp
)
target_include_directories(kzcommon PUBLIC ${KZ_SRC} ${KZ_GEN})

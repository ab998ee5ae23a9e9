# Read by cpack for every package it makes. Without dpkg-shlibdeps (package dpkg-dev) CPack would
# quietly make a Debian package that depends on nothing but SoX; refuse instead.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    find_program(_vorendal_shlibdeps dpkg-shlibdeps)
    if(NOT _vorendal_shlibdeps)
        message(FATAL_ERROR "dpkg-shlibdeps not found: install dpkg-dev (scripts/install-deps.sh build) "
                            "so that the package names the libraries it needs")
    endif()
endif()

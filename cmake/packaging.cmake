# The Debian package (cpack -G DEB): vexa_<version>_<arch>.deb, the same tree
# that cmake --install puts under /usr, its libraries found by dpkg-shlibdeps.

set(CPACK_PACKAGE_NAME vexa)
set(CPACK_PACKAGE_VENDOR "VEXA developers")
set(CPACK_PACKAGE_CONTACT "${VEXA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Directories are made by the install, whatever the umask of whoever packs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The synopsis comes from the project's description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A diver collects the pearls that sink through the sea and brings them up
into the air above a drifting boat, while schools of fish hunt it and bite
away its energy. A faithful port of a 1990s DOS arcade game: 640 x 480
pixels in 16 colours, Slovak texts, the keyboard or a gamepad.
.
The package also holds vexa-replay, which runs the game headless from a
script of key events.")

include(CPack)

# The Debian package of the game (`cpack` in the build tree): what `cmake --install`
# lays out, under /usr. The shared libraries' packages come from dpkg-shlibdeps; the
# fonts are found at run time through fontconfig, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orlaine)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orlaine developers")
set(CPACK_PACKAGE_CONTACT "The Orlaine developers <developers@orlaine.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual dress-up game")
set(CPACK_PACKAGE_DESCRIPTION "\
Dress a paper doll from a catalogue of hair, faces, clothes and accessories,
tint her hair and save her. Place saved dolls in a room with backgrounds,
decorations, word stickers and speech bubbles, take a photo of the room, and
unlock outfit suits in the suit book. In English, Simplified and Traditional
Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orlaine.example.com/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")

include(CPack)
